// The commands of the statement screen that act on one statement: 임의발행 with its edit window, 명세서 수정,
// 명세서조회 and 삭제, and the screen's buttons beside them.
#include "frame/catalogue.h"
#include "frame/edit_window.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/statement_changes.h"
#include "sales/statement_lines.h"
#include "sales/statement_screen.h"

#include <QPushButton>

namespace jaje {

using namespace form;

namespace {

// The serial is shown, not typed: a line moves to another statement nowhere.
const std::vector<BrowseColumn> editedColumns{
    {"d52_si", " No", 3, false},   {"d31_date", " 날    자 ", 10},
    {"d11_code", "코드", 6},       {"d11_cname", " 거래처명 ", 10},
    {"d16_code", "코드", 4},       {"d16_cname", " 현.장.명 ", 10},
    {"d14_code", "코드", 4},       {"d14_name", " 규.격.명 ", 10},
    {"d31_code", "코드", 4},       {"d31_name", " 단   가 ", 10},
    {"d15_code", "코드", 4},       {"d15_name", " 담.당.자 ", 10},
    {"d31_chgb", "출하구분", 8},   {"d31_qty", " 수량 ", 6},
    {"d31_pri", " 단가 ", 6},      {"d31_amt", " 금     액 ", 11},
    {"d31_vat", " 부 가 세 ", 10}, {"d31_remk", " 비              고 ", 20}};

} // namespace

// Right-clicking the approval button does the same as clicking it. Of the statement commands, 임의발행
// and 삭제 are wrapped in writing under the screen's name and their own caption, while the two that
// only open another screen are plain.
Item 명세서::commandRow()
{
    QPushButton *excel = exportButton("Command18");
    excel->setToolTip("우측 클릭하면 엑셀파일이 열립니다");
    QPushButton *approval = approvalButton("Command21", 0, "결재난");
    approval->setToolTip("결재난을 수정 합니다");
    onRightClick(approval, [approval] { approval->click(); });
    return Row{button("Label20", "임 의 발 행", writing<"명세서", "임 의 발 행">([this] { 임의발행(); })),
               button("Label21", "명세서 수정", [this] { 명세서수정(); }),
               button("Label22", "명세서조회", [this] { 명세서조회(); }),
               button("Label23", "삭      제", writing<"명세서", "삭      제">([this] { 삭제(); })),
               formButtons(),
               space,
               excel,
               approval,
               closeButton("Command17", "닫기")};
}

bool 명세서::refusedHere()
{
    // All three conditions must hold for a refusal, so a workstation marked for looking only still
    // goes on when its sha_d is C: or its p_dir contains the text tested. The message is shown
    // here, and callers only have to return.
    if (ws.조회용 == "Y" && ws.sha_d != "C:" && !ws.p_dir.contains("솔빛")) {
        ws.messages.show({"여기서는 조회만 할 수 있습니다!!", "확인"});
        return true;
    }
    return false;
}

NewStatement 명세서::fromBoxes(bool isReceipt) const
{
    // The delivery number comes from S_GONO rather than from its box, so text typed there counts
    // only once the box has been left.
    return {.period = {m_periodStart->value(), m_periodEnd->value()},
            .issued = m_issueDate->value(),
            .customerCode = m_customerCode->text(),
            .customerName = m_customerName->text(),
            .siteCode = m_siteCode->text(),
            .siteName = m_siteName->text(),
            .isReceipt = isReceipt,
            .issueKind = m_issueKind->text(),
            .deliveryNumber = S_GONO};
}

void 명세서::임의발행()
{
    if (refusedHere())
        return;
    // Throws a Refusal before the first question, so unsound dates stop the command with nothing
    // issued.
    requireSoundDates({m_periodStart->value(), m_periodEnd->value()}, m_issueDate->value(),
                      m_workDate->value());
    // Answering no does not cancel the command: the statement is then issued as 청구 instead of 영수.
    const bool isReceipt = confirm("영수로 발행하시겠습니까?", "영수 청구");
    const NewStatement statement = fromBoxes(isReceipt);
    // This only informs the clerk. The statement is issued in both cases, so one customer and site
    // can have several in a month.
    if (hasStatementFor(ws, m_workDate->value(), statement.customerCode, statement.siteCode))
        ws.messages.show({"이미등록됨", "등록된코드 있음", Sign::Question});
    else
        ws.messages.show({"신규등록", "등록된코드 없음", Sign::Question});
    const int serial = issueByHand(ws, statement);
    // Needs the serial just given, because the window's lines are read back from the books by
    // issue date and serial.
    editLinesOf({statement.issued, serial});
    // The new statement is the highlighted one, so that the commands act on what the clerk sees.
    if (monthOf(statement.issued).contains(m_workDate->value()))
        makeCurrent(serial);
}

void 명세서::editLinesOf(StatementKey statement)
{
    // The buffer and the key are locals that the window's callback uses by reference, so both must
    // outlive exec. When the window stores, storeLines returns the new totals and the screen's
    // boxes follow them.
    EditBuffer lines(linesOf(ws, statement));
    EditWindow window(
        ws, "계산서수정", " >   계산서 인쇄자료 확인및 수정 화면   < ", editedColumns, lines,
        [&](const EditBuffer &edited) { showTotals(storeLines(ws, statement, edited)); }, this);
    window.exec();
}

void 명세서::명세서수정()
{
    openBeside("명세서수정", {});
}

void 명세서::명세서조회()
{
    openBeside("명세서조회", {{"c_date", m_workDate->value()}});
}

void 명세서::openBeside(const QString &name, const Record &also)
{
    // Tests the flag alone, without the exceptions that refusedHere makes, so a workstation that
    // may delete here can still be refused these screens. With no statement chosen nothing happens
    // and no message appears.
    if (ws.조회용 == "Y") {
        ws.messages.show({"여기서는 조회만 됩니다!"});
        return;
    }
    if (!m_chosen)
        return;
    openScreen(ws, name, this,
               Record{{"serial", m_chosen->key.serial}, {"v_d31_date", m_chosen->key.month}}.with(also));
}

void 명세서::삭제()
{
    if (refusedHere() || !m_chosen)
        return;
    if (!confirm("현재 자료를 삭제 합니다. 진행할까요 ?", "레코드삭제"))
        return;
    deleteStatement(ws, m_chosen->key);
    // The choice is dropped before the list is read again, so that no command can act on the
    // deleted key. If the deletion throws, this is not reached and the choice stays.
    m_chosen.reset();
    readList();
    m_list->choose();
}

} // namespace jaje
