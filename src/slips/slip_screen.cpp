/*
 * Builds the slip entry window and runs its day list and the operations on it. Slips travel in a
 * circle: readSlips fills m_day for the day in m_listing, listed() narrows that for the grid, a
 * chosen row goes through the bindings of m_slip into the entry boxes, and m_slip.record() takes
 * the boxes back to registerSlip or correctSlip. After each write the day is read again and a slip
 * is chosen. m_workedIn notes which of the three lists was used last and so decides which rows
 * currentRows hands out.
 */
#include "slips/slip_screen.h"

#include "frame/catalogue.h"
#include "frame/reports.h"
#include "masters/item_master.h"
#include "masters/partner_master.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/grid.h"
#include "slips/slip_entry.h"
#include "slips/slip_lists.h"
#include "slips/slip_register.h"
#include "workstation/today.h"

#include <QCheckBox>
#include <QPushButton>

namespace jaje {

using namespace form;

namespace {

std::vector<GridColumn> slipColumns(const CompanyScope &ws)
{
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // Two columns are worked out per row instead of read. K21_GB "1" shows 발행 and any other value
    // 미발행; 법인코드 "002" shows ws.comp2 and any other code ws.comp1, so a further company would need
    // its own case here.
    return {{"일 자", "K21_DATE"},
            {"구 분", "K21_IO_TAG"},
            {"입출", "K21_GUBUN"},
            {"번 호", "K21_SLIPNO", "999999"},
            {"거 래 처", "K21_12COMP"},
            {"코 드", "K21_11CODE"},
            {.caption = "품목명", .source = "K21_11INVE", .alignment = left},
            {"규격", "K21_11SIZE"},
            {"단위", "K21_UNIT"},
            {.caption = "수량",
             .source = "K21_QTY",
             .mask = "999,999.999",
             .alignment = Qt::AlignRight | Qt::AlignVCenter},
            {"단가", "K21_PRI", "999,999.99"},
            {"금 액", "K21_AMT", "99,999,999,999"},
            {"부가세", "K21_VAT", "9,999,999,999"},
            {"계산서", when(col("K21_GB") == "1", "발행", "미발행")},
            {"차번호", "K21_CNO"},
            {"기사명", "K21_NAME"},
            {"회전수", "K21_ROTA", "999,999"},
            {"운반단가", "K21_UPRI", "9,999,999.99"},
            {"비 고", when(col("법인코드") == "002", ws.comp2, ws.comp1)}};
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. m_slip is declared
// last because its bindings take the pointers of the boxes; declared earlier, it would take them
// before they are set.
전표입력1::전표입력1(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "전표입력", "전표 입력", parent),
      m_workDate(new DateBox("txt작업일자", ws.clock, {.allowsBlank = false})),
      m_slips(new Grid("Grid3", slipColumns(ws))), m_partnerSearch(new TextBox("Text3", {.columns = 14})),
      m_partners(new Grid(
          "Grid1",
          {{"코드", "k2_code"}, {"거래처명", "k2_company"}, {"구분", "k2_gubun"}, {"대표자", "k2_name"}})),
      m_itemSearch(new TextBox("Text2", {.columns = 14})),
      m_items(new Grid(
          "Grid2", {{"코드1", "코드1"}, {"코드2", "코드2"}, {"코드3", "코드3"}, {"품목이름", "품목이름"}})),
      m_kind(new CodeChoice("Combo2")),
      m_kindCode(new TextBox("TXT구분코드", {.columns = 2, .readOnly = true, .grows = false})),
      m_kindName(new TextBox("TXT거래구분", {.columns = 6, .maxLength = 20, .script = Script::Korean})),
      m_slipNumber(new NumberBox("TXT전표번호", "999999")),
      m_partnerCode(
          new TextBox("거래처코드", {.columns = 4, .maxLength = 4, .digitsOnly = true, .grows = false})),
      m_partnerName(new TextBox("거래처명", {.columns = 10, .maxLength = 40, .script = Script::Korean})),
      m_partnerShown(new TextBox("txt거래처명", {.columns = 11, .readOnly = true})),
      m_phone(new TextBox("txt전화번호", {.columns = 10, .readOnly = true})),
      m_fax(new TextBox("txt팩시번호", {.columns = 10, .readOnly = true})),
      m_mobile(new TextBox("TXT핸드폰", {.columns = 10, .readOnly = true})),
      m_email(new TextBox("txt이메일", {.columns = 10, .readOnly = true})),
      m_opening(new NumberBox("txt이월금액", "999,999,999,999", true)),
      m_paymentDate(new DateBox("TXT지급일자", ws.clock)),
      m_paymentAmount(new NumberBox("TXT지급금액", "999,999,999")),
      m_remark(new TextBox("txt비고사항", {.columns = 20, .maxLength = 60})),
      m_itemCode(new TextBox("TXT품목코드", {.columns = 8, .readOnly = true, .grows = false})),
      m_itemName(new TextBox("TXT품목명", {.columns = 16, .maxLength = 40, .script = Script::Korean})),
      m_size(new TextBox("TXT규격", {.columns = 15, .maxLength = 30})),
      m_unit(new TextBox("TXT단위", {.columns = 4, .maxLength = 10})),
      m_price(new NumberBox("TXT단가", "999,999.99")), m_quantity(new NumberBox("txt수량", "999,999.999")),
      m_unitWeight(new NumberBox("Text4", "9,999")), m_amount(new NumberBox("TXT금액", "999,999,999")),
      m_vat(new NumberBox("TXT부가세", "99,999,999")),
      m_vatIncluded(checkBox("chk부가세포함", "부가세별도", false)),
      m_time(new TextBox("TXT시간", {.columns = 8, .maxLength = 10})),
      m_vehicle(new TextBox("TXT차번호", {.columns = 8, .maxLength = 20, .script = Script::Korean})),
      m_driver(new TextBox("TXT기사명", {.columns = 8, .maxLength = 20, .script = Script::Korean})),
      m_trips(new NumberBox("Text26", "999,999")), m_haulagePrice(new NumberBox("Text27", "9,999,999.99")),
      m_haulageName(new TextBox("Text5", {.columns = 10, .maxLength = 30, .script = Script::Korean})),
      m_haulageCode(new TextBox("Text6", {.columns = 6, .maxLength = 6, .grows = false})),
      m_invoiced(checkBox("check4", "계산서발행", false)),
      m_periodStart(new DateBox("시작일", ws.clock, {.allowsBlank = false})),
      m_periodEnd(new DateBox("종료일", ws.clock, {.allowsBlank = false})),
      // The code box follows the kind list, and also holds a chosen slip's code that the list lacks.
      m_slip({{"K21_IO_TAG", m_kindCode},
              Binding("K21_SLIPNO", m_slipNumber).shownOnly(),
              {"K21_GUBUN", m_kindName},
              {"K21_12CODE", m_partnerCode},
              {"K21_12COMP", m_partnerName},
              {"K21_J_DATE", m_paymentDate},
              {"K21_J_AMT", m_paymentAmount},
              {"K21_REMK", m_remark},
              {"K21_11CODE", m_itemCode},
              {"K21_11INVE", m_itemName},
              {"K21_11SIZE", m_size},
              {"K21_UNIT", m_unit},
              {"K21_PRI", m_price},
              {"K21_QTY", m_quantity,
               [this](const Value &typed) {
                   // The unit weight has no column of its own and reaches the slip only through
                   // this conversion. chooseSlip sets the weight to 0 because the quantity it
                   // shows has already been converted once.
                   return Value(storedQuantity(typed.number(), m_unitWeight->value()));
               }},
              {"K21_AMT", m_amount},
              {"K21_VAT", m_vat},
              {"K21_TIME", m_time},
              {"K21_CNO", m_vehicle},
              {"K21_NAME", m_driver},
              {"K21_ROTA", m_trips},
              {"K21_UPRI", m_haulagePrice},
              {"U_CODE", m_haulageCode},
              {"U_COMP", m_haulageName},
              {"K21_GB", m_invoiced, "1", "0"}})
{
    setWindowTitle("전표입력");
    m_onlyDay = checkBox("Check5", "해당날자만보기", false, [this] { 그리드_ini(); });
    m_onlyItem = checkBox("Check6", "해당품목만보기", false, [this] { 그리드_ini(); });
    // The box stands under an empty label in listsAndNames, so this is the name that assistive
    // tools read for it.
    m_partnerShown->setAccessibleName("등록 거래처명"); // as the partner list holds it
    m_partnerName->setToolTip("'찾는 거래처명을 입력 하세요(한글자만 입력도 가능)!!!'");
    m_itemName->setToolTip("'여기다 찾을 품목명을 입력 하세요!!'");
    // Tab passes over the box and only a click gives it the focus, which keeps it out of the way
    // of keyboard entry.
    m_vatIncluded->setFocusPolicy(Qt::ClickFocus);
    // The lists are for choosing only. A slip is changed through the entry boxes and 수정, never in
    // a cell.
    for (Grid *list : {m_slips, m_partners, m_items})
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_slips->setMinimumHeight(150);
    // The narrow lists show what fits of a long name rather than a scroll bar in place of a row.
    for (Grid *list : {m_partners, m_items}) {
        list->setMinimumHeight(110);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    setContent(Column{Row{field("작업일자", m_workDate), "  ", m_onlyDay, m_onlyItem, space},
                      stretched(m_slips, 4), stretched(Row{stretched(listsAndNames()), figuresCard()}, 5),
                      bottomRows()});
    connectRules();
    // Two separate rules, so that a write to the slips does not reread the items and partners, nor
    // the other way round.
    onBooksChanged({slipTable}, [this] { rereadSlips(); });
    onBooksChanged({itemTable, partnerTable}, [this] { rereadLists(); });
}

Item 전표입력1::listsAndNames()
{
    return Column{
        stretched(Row{stretched(Column{field("거래처찾기", m_partnerSearch), stretched(m_partners)}),
                      stretched(Column{field("품목코드찾기", m_itemSearch), stretched(m_items)})}),
        // The partner's name as listed stands apart from the typed one: beside it, the card would not fit
        // right of the side panel at 1366 × 768.
        Group("", Fields{{{"거래종류", Row{m_kind, m_kindCode, m_kindName}},
                          {"거래처코드", Row{m_partnerCode, field("거래처명", m_partnerName)}, 2}},
                         {{"전화번호", m_phone}, {"팩시번호", m_fax}, {"핸드폰", m_mobile}},
                         {{"E_MAIL", m_email}, {"초기금액", m_opening}, {"", m_partnerShown}},
                         {{"품목코드", Row{m_itemCode, m_itemName}}, {"규 격", m_size}, {"단 위", m_unit}}})};
}

Item 전표입력1::figuresCard()
{
    // The two check boxes get empty labels because they carry their own captions; computeVatOption
    // changes that of m_vatIncluded.
    return Group(
        "", Column{Fields{{{"전표번호", m_slipNumber}, {"단가", m_price}},
                          {{"수 량", m_quantity}, {"단위중량", m_unitWeight}},
                          {{"금액", m_amount}, {"부가세", m_vat}},
                          {{"시 간", m_time}, {"차번호", m_vehicle}},
                          {{"기사명", m_driver}, {"회전수", m_trips}},
                          {{"운반단가", m_haulagePrice}, {"운반회사", Row{m_haulageName, m_haulageCode}}},
                          {{"지급일자", m_paymentDate}, {"지급(입)금액", m_paymentAmount}},
                          {{"비고사항", m_remark, 2}},
                          {{"", m_invoiced}, {"", m_vatIncluded}}},
                   space});
}

Item 전표입력1::bottomRows()
{
    // The three operations on slips go through writing with the screen's and the operation's name,
    // unlike 인쇄 and 대분류; another button that changes slips needs the same wrapping. 등록 and 수정 have
    // function keys, 삭제 has none.
    return Column{
        Row{operatorStrip(), space, companySelector(), "  ", field("시작일자", m_periodStart),
            field("종료일자", m_periodEnd),
            button("Command2", "출고전표자동입력", [this] { 출고전표자동입력(); })},
        Row{previewBox("Check1", "인쇄미리보기"), layoutBox("Check2"), space,
            button("cmdnew", "등록", writing<"전표입력1", "등록">([this] { 등록(); }), Qt::Key_F2),
            button("Command5", "수정", writing<"전표입력1", "수정">([this] { 수정(); }), Qt::Key_F3),
            button("Command15", "삭제", writing<"전표입력1", "삭제">([this] { 삭제(); })),
            button(
                "Command8", "인쇄", [this] { 인쇄(); }, Qt::Key_F9),
            exportButton("Command9"), approvalButton("Command3"),
            button(
                "Command7", "대분류", [this] { 대분류(); }, Qt::Key_F4),
            closeButton("Command16", "종료")}};
}

void 전표입력1::start()
{
    ws.finame = reportName();
    const Table items = slipItems(ws);
    // m_itemCodes runs parallel to the rows of m_items: showItem reads the code of grid row n from
    // row n here. Both must therefore come from the same reading of slipItems, and the order of
    // one must not change without the other.
    m_itemCodes = items.select({{"코드", itemListCode()}});
    m_items->setRows(items);
    m_kind->offer(ws.kind4, "코드4", "거래처구분");
    // With no kinds to offer, index -1 leaves the combo box without a choice.
    m_kind->setCurrentIndex(ws.kind4.isEmpty() ? -1 : 0);
    m_kindCode->setValue(m_kind->code());
    m_kindName->setValue("매입");
    m_slipNumber->clear();

    // The date has to be in its box before 그리드_ini, which takes the day to read from there.
    m_workDate->setValue(ws.today());
    setWorkDate(ws, m_workDate->value());
    그리드_ini();
    ws.nowdate = dateBanner(ws.today());
    m_partners->setRows(slipPartners(ws));
    // This comes last because choosing a slip looks up its partner and item in the other two
    // lists, which must be filled by then.
    m_slips->choose();
}

Table 전표입력1::currentRows() const
{
    switch (m_workedIn) {
    case List::Partners:
        return m_partners->rows();
    case List::Items:
        return m_items->rows();
    case List::Slips:
        break;
    }
    // The whole day, even while the item filter narrows the grid. 인쇄 differs: it prints the rows
    // that the grid shows.
    return m_day;
}

Record 전표입력1::reportVariables() const
{
    return {{"S_DATE", m_workDate->value()}};
}

void 전표입력1::그리드_ini()
{
    // What was asked for is kept, so that rereadSlips can repeat it even if the date or the item
    // name has been edited since. No value means that the filter is off; an empty name with the
    // filter on lets every slip pass, since any text begins with the empty one.
    m_listing = {m_workDate->value(),
                 m_onlyItem->isChecked() ? std::optional(m_itemName->text()) : std::nullopt};
    m_day = readSlips(ws, m_listing.day);
    m_slips->setRows(listed());
    m_workedIn = List::Slips;
}

void 전표입력1::rereadSlips()
{
    // The day comes from m_listing and not from the date box, which may hold a date still being
    // typed. The current row is found again by date and number, because its position shifts when
    // slips above it come or go.
    m_day = readSlips(ws, m_listing.day);
    m_slips->setRowsKeeping(listed(), {"K21_DATE", "K21_SLIPNO"});
}

Table 전표입력1::listed() const
{
    return m_listing.itemName ? ofItem(m_day, *m_listing.itemName) : m_day;
}

void 전표입력1::rereadLists()
{
    const Table items = slipItems(ws);
    // Renewed together with the grid's rows, or the codes would no longer stand at the same row
    // numbers. An item is recognised by its three code parts together, a partner by its one code.
    m_itemCodes = items.select({{"코드", itemListCode()}});
    m_items->setRowsKeeping(items, {"코드1", "코드2", "코드3"});
    m_partners->setRowsKeeping(slipPartners(ws), {"k2_code"});
}

void 전표입력1::showSlip(int number)
{
    // A number that the grid does not hold, because it was deleted or the item filter hides it,
    // leads to the last row: with three rows, that is row 2. An empty grid gives -1.
    const std::optional<int> row = m_slips->rows().find(col("K21_SLIPNO") == number);
    m_slips->setCurrentRow(row.value_or(m_slips->rows().rowCount() - 1));
}

void 전표입력1::등록()
{
    if (!ws.messages.ask({"입력 하시겠습니까?", "신규입력", Sign::Stop}, Answer::Yes))
        return;
    // The number comes from the register and not from the box, whose binding is shownOnly. It is
    // needed below to find the new slip in the list read afresh.
    const int number = registerSlip(ws, m_workDate->value(), m_slip.record());
    그리드_ini();
    showSlip(number);
    // Every box shows the new slip, so that a correction that follows rewrites this one and no other. The
    // item list takes the keys for the partner's next slip.
    chooseSlip();
    // chooseSlip has just set m_workedIn to Slips, so the change to Items must come after it.
    focusQuietly(m_items);
    m_workedIn = List::Items;
}

void 전표입력1::수정()
{
    const int number = m_slipNumber->value().toInteger();
    // The number is looked up in m_day and not in the grid, so that a slip hidden by the item
    // filter can still be corrected. A number that is not among the day's slips changes nothing.
    if (!ws.messages.ask({"수정 하시겠습니까?", "수정입력", Sign::Stop}, Answer::Yes) ||
        !m_day.find(col("K21_SLIPNO") == number))
        return;
    correctSlip(ws, m_workDate->value(), number, m_slip.record());
    그리드_ini();
    showSlip(number);
    // Choosing the slip fills the boxes from the stored row and sets the unit weight to 0. Without
    // it, a second 수정 would convert the quantity again by the weight still in its box.
    m_slips->choose();
}

void 전표입력1::삭제()
{
    const std::optional<TableRow> current = m_slips->current();
    // The slip to delete is the grid's current row, whatever number the box shows. 0 stands for no
    // current row, and the test before deleteSlip keeps it from getting there.
    const int number = current ? (*current)["K21_SLIPNO"].integer() : 0;
    // The slip above takes the deleted one's place, and has to be noted before the list is read
    // again. With slips 1, 2 and 3, deleting 2 leads to 1. Deleting 1 leaves its own number here,
    // which showSlip no longer finds, so it goes to the last row, slip 3.
    const int before = current && current->index() > 0
                           ? m_slips->rows()[current->index() - 1]["K21_SLIPNO"].integer()
                           : number;
    if (!ws.messages.ask({"현재 선택된 전표번호:" + QString::number(number) + "\n데이타를 삭제 합니까?",
                          "삭제모드", Sign::Question},
                         Answer::Yes))
        return;
    if (current)
        deleteSlip(ws, m_workDate->value(), number);
    그리드_ini();
    showSlip(before);
    m_slips->choose();
}

void 전표입력1::인쇄()
{
    ws.finame = reportName();
    printReport(ws, printOf(reportName(), m_slips->rows(), reportVariables()), this);
    m_workedIn = List::Slips;
}

void 전표입력1::대분류()
{
    // Where 조회용 is "Y", the kinds can be opened only if sha_j is "C:".
    if (ws.조회용 == "Y" && ws.sha_j != "C:") {
        ws.messages.show({"여기서는 조회만 할 수 있습니다!!", "확인"});
        return;
    }
    openScreen(ws, "nkind4", this);
    // The code is taken before offer fills the combo box anew, and restored by code instead of by
    // position, since the kinds may have moved in ws.kind4.
    const QString chosen = m_kind->code();
    m_kind->offer(ws.kind4, "코드4", "거래처구분");
    m_kind->setCode(chosen);
    m_partners->choose();
}

void 전표입력1::출고전표자동입력()
{
    const Period period{m_periodStart->value(), m_periodEnd->value()};
    ws.ins_date = period.first;
    ws.ins_date1 = period.last;
    // Both dates must lie in one calendar month, however short the period: 30 January to 2
    // February is refused, 1 to 31 January passes. The year is compared too, or January of two
    // different years would pass.
    if (period.first.year() != period.last.year() || period.first.month() != period.last.month()) {
        ws.messages.show({"한달씩 작업가능합니다. 날짜확인해주세요!!!"});
        return;
    }
    openScreen(ws, "data_input", this, {{"ins_date", period.first}, {"ins_date1", period.last}});
    // The list follows the box at once, so that no slip is booked on a day other than the one shown.
    m_workDate->setValue(period.first);
    // Setting the box from code is not leaving it, so the two steps of its leave rule in
    // connectRules are repeated here.
    setWorkDate(ws, period.first);
    그리드_ini();
}

} // namespace jaje
