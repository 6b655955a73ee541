/*
 * Shows the sales a new statement would cover and registers them as one. The constructor copies
 * the opening record into m_statement, and start fills the grid from it. The button then checks
 * the codes and dates, reads the sales again, asks for the kind, registers the statement and
 * closes the screen. Boxes and grid are for display: what gets registered comes from m_statement
 * and the books.
 */
#include "sales/registration_screen.h"

#include "platform/ui/boxes.h"
#include "platform/ui/grid.h"
#include "platform/values/failure.h"
#include "workstation/data_access.h"

#include <QPushButton>

namespace jaje {

using namespace form;

namespace {

std::vector<GridColumn> saleColumns()
{
    return {{"판매일", "d31_date"},
            {"현장코드", "d16_code"},
            {"현장명", "d16_cname"},
            {"규격명", "d14_name"},
            {"단가", "d31_pri", "9,999,999"},
            {"수량", "d31_qty", "9,999.99"},
            {"금 액", "d31_amt", "9,999,999,999"},
            {"부가세", "d31_vat", "999,999,999"}};
}

TextBox *shown(const QString &name, const QString &text, int columns)
{
    auto *box = new TextBox(name, {.columns = columns, .readOnly = true});
    box->setValue(text);
    return box;
}

} // namespace

// An entry missing from the opening record becomes a null date or an empty text, except 구분, which
// falls back to "1".
명세서등록::명세서등록(Workstation &workstation, QWidget *parent, const Record &opening)
    : Screen(workstation, "명세서등록", "명세서 등록", TitleButtons::Close, parent),
      m_statement{.period = {opening.valueOr(u"start_date", QDate()).date(),
                             opening.valueOr(u"last_date", QDate()).date()},
                  .issued = opening.valueOr(u"PRTDATE", QDate()).date(),
                  .customerCode = opening.valueOr(u"s_11code", "").text(),
                  .customerName = opening.valueOr(u"s_11cname", "").text(),
                  .siteCode = opening.valueOr(u"s_16code", "").text(),
                  .siteName = opening.valueOr(u"s_16cname", "").text(),
                  .issueKind = opening.valueOr(u"구분", "1").text(),
                  .deliveryNumber = opening.valueOr(u"S_GONO", "").text()},
      m_workDate(opening.valueOr(u"C_DATE", QDate()).date()), m_sales(new Grid("Grid1", saleColumns()))
{
    setModal(true);
    m_sales->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_sales->setMinimumSize(640, 260);
    const NewStatement &s = m_statement;
    setContent(Column{
        Fields{
            {{"거래처", Row{shown("거래처코드", s.customerCode, 6), shown("거래처명", s.customerName, 16)}},
             {"현 장", Row{shown("현장코드", s.siteCode, 4), shown("현장명", s.siteName, 16)}}},
            {{"판매기간", Row{shown("시작일자", dateText(s.period.first), 9), "~",
                              shown("종료일자", dateText(s.period.last), 9)}},
             {"발행일자", shown("발행일자", dateText(s.issued), 9)}}},
        stretched(m_sales),
        Row{space,
            button("Command1", "등      록", writing<"명세서등록", "등      록">([this] { 등록(); }),
                   Qt::Key_F2),
            closeButton("Command2", "닫기")}});
}

void 명세서등록::start()
{
    m_sales->setRows(linesFromSales(salesOf(ws, m_statement.period), m_statement));
}

void 명세서등록::등록()
{
    // The trimmed codes serve the checks in this method. The statement itself keeps its codes as
    // the opening record gave them.
    const QString customer = m_statement.customerCode.trimmed();
    const QString site = m_statement.siteCode.trimmed();
    if (readRows(ws, customerTable, Sql("d11_code = ?", {customer}), "d11_code").isEmpty())
        throw Refusal("등록되지 않은 거래처코드입니다: " + customer);
    // A blank site is accepted and skips this check. A given site is looked up together with the
    // customer, so the same site code under another customer doesn't count.
    if (!site.isEmpty() &&
        readRows(ws, siteTable, Sql("d11_code = ? AND d16_code = ?", {customer, site}), "d16_code").isEmpty())
        throw Refusal("거래처 " + customer + "에 현장코드 " + site + "가 없습니다.");
    requireSoundDates(m_statement.period, m_statement.issued, m_workDate);
    // The sales are read afresh and not taken from the grid, so sales entered or changed since the
    // screen opened count.
    const Table sales = salesOf(ws, m_statement.period);
    if (linesFromSales(sales, m_statement).isEmpty()) {
        ws.messages.show({"판매내역이 없습니다"});
        return;
    }
    // The answer goes into a copy, so m_statement stays as it was opened if something below
    // throws.
    NewStatement statement = m_statement;
    // The question offers 청구, so Yes means isReceipt is false and another answer makes the
    // statement 영수.
    statement.isReceipt =
        !ws.messages.ask({"청구로 발행하시겠습니까?", "청구 영수", Sign::Question}, Answer::Yes);
    // This only informs the clerk: registration follows in both cases, even where a statement for
    // the day is found.
    if (hasStatementFor(ws, m_workDate, customer, site))
        ws.messages.show({"이미등록됨", "등록된코드 있음"});
    else
        ws.messages.show({"신규등록", "등록된코드 없음"});
    // The lines are worked out again from the copy, which carries the chosen kind. If this throws,
    // accept isn't reached.
    registerStatement(ws, statement, linesFromSales(sales, statement));
    accept();
}

} // namespace jaje
