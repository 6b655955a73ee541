/*
 * Runs the screen on which a month's statements are listed, registered and corrected. Leaving the
 * work date loads the month's list; choosing a row there fills the customer boxes and the lines
 * grid and sets the serial range to that statement. Edits of lines gather in a buffer and are
 * stored a moment later through one queued call, while edits in the list are stored cell by cell.
 * When headers or lines change in the books, both grids are read again, but lines with unstored
 * edits are left alone. In view-only mode the lines grid has no buffer, and the storing steps rest
 * on that.
 */
#include "sales/statement_screen.h"

#include "frame/catalogue.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/values/failure.h"
#include "sales/customer_lookup_panel.h"
#include "sales/lines_grid_panel.h"
#include "sales/statement_list_panel.h"
#include "workstation/data_access.h"
#include "workstation/today.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace jaje {

using namespace form;

namespace {

constexpr QColor chosenRow{153, 255, 255};
constexpr QSize comfortableSize(1300, 720);

std::vector<GridColumn> listColumns(bool isEditable)
{
    // The numbers are positions in the shared column list, counted from 0: the site code is
    // hidden, and the delivery number and the remark can be typed in unless the screen is
    // view-only.
    std::vector<GridColumn> columns =
        statementListColumns({.quantityMask = "999,999.99",
                              .lastCaption = "국세청상태",
                              .hidden = {5},
                              .typed = isEditable ? std::vector{14, 15} : std::vector<int>{}});
    columns[0].tooltip = "추가 =Inser Key, 삭제=Del Key";
    return columns;
}

// Serial 7 becomes "  7", the full width of the three-character serial boxes; a longer serial is
// not cut.
QString threePlaces(int serial)
{
    return QString::number(serial).rightJustified(3);
}

} // namespace

명세서::명세서(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "명세서", "세금 계산서", parent, TitleButtons::MinimiseAndClose),
      m_pages(new QTabWidget), m_workDate(new DateBox("text8", ws.clock, {.allowsBlank = false})),
      m_transferDate(new DateBox("Text4", ws.clock, {.allowsBlank = false})),
      m_periodStart(new DateBox("시작일자", ws.clock, {.allowsBlank = false})),
      m_periodEnd(new DateBox("끝일자", ws.clock, {.allowsBlank = false})),
      m_issueDate(new DateBox("발행일자", ws.clock, {.allowsBlank = false})),
      m_list(new Grid("Grid1", listColumns(ws.조회용 != "Y"))),
      m_lines(new Grid("Grid2", statementLineColumns(ws.조회용 != "Y", false))),
      m_customerCode(new TextBox("거래처코드", {.columns = 6, .maxLength = 6, .grows = false})),
      m_customerName(new TextBox("거래처명1", {.columns = 16, .maxLength = 30, .script = Script::Korean})),
      m_siteCode(new TextBox("현장코드", {.columns = 4, .maxLength = 6, .grows = false})),
      m_siteName(new TextBox("현장명1", {.columns = 16, .maxLength = 40, .script = Script::Korean})),
      m_issueKind(new TextBox("구분", {.columns = 2, .maxLength = 1, .grows = false})),
      m_deliveryNumber(new TextBox("관수납품번호", {.columns = 16, .maxLength = 30})),
      m_quantity(new NumberBox("수량", "999,999.99")), m_amount(new NumberBox("금액", "999,999,999,999")),
      m_vat(new NumberBox("세액", "99,999,999,999")), m_remark(new TextBox("비고", {.columns = 16})),
      m_firstSerial(rangeBox("Text12", 3, "1")), m_lastSerial(rangeBox("Text14", 3, "1")),
      m_firstCustomer(rangeBox("Text15", 4, "0000")), m_lastCustomer(rangeBox("Text16", 5, "Z999")),
      m_firstSpecification(rangeBox("Text17", 5, "0000")), m_lastSpecification(rangeBox("Text18", 5, "9999"))
{
    setWindowTitle("세금 계산서");
    m_issueKind->setText("1");
    m_lines->setHighlight(chosenRow);
    // Having no edit triggers is also the sign by which grid2_ini() knows to show plain rows
    // instead of the edit buffer.
    if (ws.조회용 == "Y")
        m_lines->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A changed quantity is worked into amount and VAT before the store is queued, so all three
    // are stored together. A fresh edit also lifts an earlier refusal, so the store is tried
    // again.
    m_lines->afterEdits([this](int row, const QString &column) {
        if (sameName(column, u"d31_qty"))
            refigureLine(row);
        m_isStoreRefused = false;
        storeLinesSoon();
    });
    m_lines->onCellLeft("d31_qty", [this](int row) { refigureLine(row); });
    m_lines->markOnClicks({0, 7}, [this](int column) {
        if (column == 7)
            m_lines->setCurrentRow(0);
    });
    m_list->setMinimumHeight(160);
    m_lines->setMinimumHeight(120);
    m_list->orderOnClicks({{3, col("d11_code")}, {4, col("d11_cname")}, {7, col("d52_si")}});
    // No statement has the serial -1, so no row is marked until one is chosen.
    m_list->markRows({{"d52_si", -1}}, chosenRow);
    m_list->checkEditsWith(
        [this](int row, const QString &column, Value &typed) { return storeListEdit(row, column, typed); });

    auto *transfer = new QWidget;
    transfer->setObjectName("Page1");
    // The page's work date only follows the one of the list: the invoices are sent from the e-tax inquiry.
    m_transferDate->setValue(ws.today());
    Column{heading("전자세금계산서 전송"), field("작업일자", m_transferDate), space}.attachTo(transfer);
    m_pages->addTab(transfer, "전자세금계산서 전송");
    m_pages->addTab(registrationPage(), "세금계산서 발행");
    // The electronic transfer has a screen of its own.
    m_pages->setTabEnabled(0, false);
    m_pages->setCurrentIndex(1);
    setContent(Column{stretched(m_pages)});

    on(m_list, &Grid::chosen, [this] { chooseStatement(); });
    // Choosing a row of the lines is a further moment to store what has been edited; with nothing
    // edited the store returns at once.
    connect(m_lines, &Grid::chosen, this, [this] { storeLinesSoon(); });
    onLeave(m_workDate, [this] {
        grid1_ini();
        m_transferDate->setValue(m_workDate->value());
    });
    // Registration takes S_GONO and not the box. Choosing a statement or loading a month clears
    // S_GONO while the text in the box stays, so the number counts again once the box has been
    // left.
    onLeave(m_deliveryNumber, [this] { S_GONO = m_deliveryNumber->text(); });
    onLeave(m_firstSerial, [this] { SS_CODE = m_firstSerial->text(); });
    onLeave(m_lastSerial, [this] { LS_CODE = m_lastSerial->text(); });
    // The handlers below hold their own copies of this, since it ends with the constructor.
    const CustomerLookups lookUps(ws, {m_customerCode, m_customerName, m_siteCode, m_siteName},
                                  CustomerLookups::SitesOnCode::Kept);
    for (const auto &[box, lookUp] :
         {std::pair<QWidget *, Action>{m_customerCode, [lookUps] { lookUps.byCode(); }},
          {m_customerName, [lookUps] { lookUps.byName(); }},
          {m_siteName, [lookUps] { lookUps.site(); }}}) {
        onKey(box, Qt::Key_Return, lookUp);
        onKey(box, Qt::Key_F1, lookUp);
    }
    onBooksChanged({headerTable, lineTable}, [this] {
        readList();
        readLines();
    });
    resize(comfortableSize);
}

QWidget *명세서::registrationPage()
{
    auto *page = new QWidget;
    page->setObjectName("Page2");
    auto *title = heading("전자 계산서 등록");
    Column{Row{title, space, "원하는", "작업을", "클  릭", "하세요", printCommands()},
           dateRow(),
           stretched(m_list, 3),
           Group("", Column{headerBoxes(), rangeBoxes()}),
           stretched(m_lines, 2),
           commandRow()}
        .attachTo(page);
    return page;
}

Item 명세서::dateRow()
{
    // Only the registration of all is wrapped as a write here; the other button opens a screen of
    // its own.
    return Row{field("작업일자", m_workDate),
               "   ",
               field("시작일자", m_periodStart),
               field("종료일자", m_periodEnd),
               "   ",
               field("발행일자", m_issueDate),
               space,
               button("Label17", "전 체 등 록", writing<"명세서", "전 체 등 록">([this] { 전체등록(); })),
               button("Label18", "등      록", [this] { 등록(); })};
}

Item 명세서::headerBoxes()
{
    auto *legend = new QLabel("1.정상발행 2.수정발행 3.임의발행 4.상품발행 5.선발행");
    return Column{
        // A code and its name side by side, whatever the legend below makes of the columns.
        Fields{{{"거래처코드", Row{m_customerCode, field("거래처명", stretched(m_customerName))}},
                {"현장코드", Row{m_siteCode, field("현 장 명", stretched(m_siteName))}}},
               {{"발행구분", Row{m_issueKind, legend}},
                {"관수납품번호", Row{m_deliveryNumber, field("비   고", stretched(m_remark))}}}},
        Row{field("수   량", m_quantity), field("금  액", m_amount), field("세   액", m_vat), space}};
}

Item 명세서::rangeBoxes()
{
    return Row{field("명세서 순번", Row{m_firstSerial, "-", m_lastSerial}),
               "   ",
               field("거래처", Row{m_firstCustomer, "-", m_lastCustomer}),
               "   ",
               field("규격", Row{m_firstSpecification, "-", m_lastSpecification}),
               space,
               printSwitches()};
}

// One column wider than its text may be long. The customer bounds get Latin script, because a
// customer code may begin with a letter.
TextBox *명세서::rangeBox(const QString &name, int length, const QString &text)
{
    auto *box =
        new TextBox(name, {.columns = length + 1,
                           .maxLength = length,
                           .script = name == "Text15" || name == "Text16" ? Script::Latin : Script::Any,
                           .grows = false});
    box->setText(text);
    box->setToolTip("입력후 엔터를 치세요!!!");
    box->setStyleSheet("QLineEdit:focus { background: rgb(0, 255, 0); }");
    return box;
}

void 명세서::start()
{
    ws.명세조회 = 0;
    // Remembered before it is replaced, so that setVisible() can put it back when the screen is
    // hidden.
    m_reportNameBefore = ws.finame;
    ws.finame = "명_현황";
    ws.미리보기 = 1;
    // Must be read before grid1_ini(), which takes the customers' names for the list from it.
    m_customers = readRows(ws, customerTable).orderBy({"d11_code"});
    m_specifications = readRows(ws, specificationTable).orderBy({"d14_code"});
    // The list shows the work month from the start, not only once the work date has been left.
    grid1_ini();
    // Opens the screen with a statement already chosen; with an empty list there is no current row
    // and nothing is chosen.
    m_list->choose();
}

void 명세서::setVisible(bool visible)
{
    // Runs on the change from shown to hidden, not on a hide call for a screen that is not
    // showing.
    if (!visible && isVisible()) {
        if (!m_reportNameBefore.isEmpty())
            ws.finame = m_reportNameBefore;
        // The windows beside it work on its statements and the agent's functions: they go first.
        for (QWidget *child : findChildren<QWidget *>()) {
            // The search goes through all descendants, so ordinary boxes come up too; just those
            // that are open windows are closed.
            if (child->isWindow() && child->isVisible())
                child->close();
        }
        ws.etaxAgent.releaseAll();
    }
    // Comes last, so that the screen is still visible while its windows close and the agent is
    // released.
    WorkScreen::setVisible(visible);
}

void 명세서::grid1_ini()
{
    const QDate day = m_workDate->value();
    setWorkDateTexts(ws, day);
    // The choice belongs to the month shown before. Dropping it leaves no statement for a queued
    // store or a reread to work on.
    m_chosen.reset();
    S_GONO.clear();
    m_list->markRows({{"d52_si", -1}}, chosenRow);
    m_list->unmarkOrder();
    m_list->setRows(namedFromCustomers(ws, statementsOfMonth(ws, day), m_customers));
    m_lines->setRows(Table());
    // The issue date follows the work date, so a statement registered next falls in the month on
    // show unless the clerk changes it.
    m_issueDate->setValue(day);
}

void 명세서::readList()
{
    // Keyed by serial, so the cursor stays with its statement when rows come or go around it.
    m_list->setRowsKeeping(statementsOfMonth(ws, m_workDate->value()), {"d52_si"});
}

void 명세서::grid2_ini()
{
    // With no statement chosen the grid gets an empty table without columns.
    const Table lines = m_chosen ? linesOf(ws, m_chosen->key) : Table();
    if (m_lines->editTriggers() == QAbstractItemView::NoEditTriggers) {
        m_lines->setRows(lines);
        return;
    }
    // Reading afresh drops edits that are not stored and lifts a refusal, which is how a clerk
    // gets on after another window has changed the lines.
    m_lineEdits.reread(lines);
    m_isStoreRefused = false;
    m_lines->editRows(m_lineEdits);
}

void 명세서::readLines()
{
    // Edits not yet stored stay; their store finds out whether another window changed the lines meanwhile.
    if (!m_chosen || m_lineEdits.isModified()) {
        if (!m_chosen)
            grid2_ini();
        return;
    }
    const Table lines = linesOf(ws, m_chosen->key);
    // No buffer means a view-only grid, or one that has not been given a statement to edit yet.
    if (m_lines->buffer() == nullptr) {
        m_lines->setRowsKeeping(lines);
    } else if (!sameLines(lines, m_lineEdits.read())) {
        m_lineEdits.reread(lines);
        m_lines->showEditedAgain();
    }
}

void 명세서::refigureLine(int row)
{
    // The row may be gone by the time its cell is reported as left. Without a buffer there is
    // nothing to edit.
    if (m_lines->buffer() == nullptr || row >= m_lineEdits.rowCount())
        return;
    // Set in the buffer, not just on the screen, so that the new figures are stored along with the
    // quantity.
    for (const auto &[column, figure] : refigured(m_lineEdits.rows()[row]))
        m_lineEdits.set(row, column, figure);
    m_lines->update();
}

void 명세서::storeLinesSoon()
{
    // Not while the grid is still moving its cursor or closing its editor.
    if (!std::exchange(m_isStoreDue, true))
        QTimer::singleShot(0, this, [this] {
            // Lowered before the store, so that an edit made while it runs can queue the next one.
            m_isStoreDue = false;
            perform([this] { storeLineEdits(); });
        });
}

void 명세서::storeLineEdits()
{
    // The choice may have changed between queueing and running, so the conditions are checked here
    // and not when the store is queued.
    if (!m_chosen || m_lines->buffer() == nullptr || !m_lineEdits.isModified() || m_isStoreRefused)
        return;
    try {
        writing<"명세서", "명세 줄 입력">([this] {
            // The buffer's own save runs the store; the totals shown are those just written to the
            // header, so boxes and books agree.
            m_lineEdits.save(
                [this](const EditBuffer &lines) { showTotals(storeLines(ws, m_chosen->key, lines)); });
        })();
    } catch (const Refusal &) {
        // The edits stay in the buffer after a refusal. Without the flag, each click on a line
        // would try again and bring up the same message.
        m_isStoreRefused = true; // told once; choosing the statement again reads its lines afresh
        throw;
    }
    m_lines->showEditedAgain();
}

void 명세서::chooseStatement()
{
    const std::optional<TableRow> row = m_list->current();
    if (!row)
        return;
    const int serial = int((*row)["d52_si"].integer());
    // Holds copies of the row's values, because the list may be read again while the statement
    // stays chosen. The issue date gives the month in which the serial counts.
    m_chosen = Chosen{.key = {(*row)["d31_wdate"].date(), serial},
                      .customerCode = (*row)["d11_code"].text(),
                      .siteCode = (*row)["d16_code"].text(),
                      .period = {(*row)["s_date"].date(), (*row)["e_date"].date()}};
    S_GONO.clear();
    m_customerCode->setValue(m_chosen->customerCode);
    m_siteCode->setValue(m_chosen->siteCode);
    m_customerName->setValue((*row)["d11_cname"].text());
    m_siteName->setValue((*row)["d16_cname"].text());
    // Needs m_chosen set, as it reads the lines of that statement.
    grid2_ini();
    // Both ends are set to the chosen serial, so a print by serial covers this one statement until
    // the clerk widens the range.
    m_firstSerial->setText(threePlaces(serial));
    m_lastSerial->setText(threePlaces(serial));
    m_list->markRows({{"d52_si", serial}}, chosenRow);
}

void 명세서::showTotals(const TableRow &header)
{
    m_quantity->setValue(header["qty1"].number());
    m_amount->setValue(header["amt1"].number());
    m_vat->setValue(header["vat1"].number());
}

void 명세서::showTotals(const StatementTotals &totals)
{
    m_quantity->setValue(totals.quantity);
    m_amount->setValue(totals.amount);
    m_vat->setValue(totals.vat);
}

void 명세서::makeCurrent(int serial)
{
    // A statement just registered is not in the grid's rows yet, so the list is read before the
    // search. If the serial is not found, the cursor stays where it is.
    readList();
    if (const std::optional<int> row = m_list->rows().find(col("d52_si") == serial)) {
        showTotals(m_list->rows()[*row]);
        m_list->setCurrentRow(*row);
        m_list->choose();
    }
}

void 명세서::전체등록()
{
    // View-only mode is turned away before any date is checked or any sale is read.
    if (ws.조회용 == "Y") {
        ws.messages.show({"여기서는 조회만 됩니다!"});
        return;
    }
    // Holds what all the new statements share. Customer and site are left out, since registerAll()
    // gets the sales themselves to work from.
    const NewStatement common{.period = {m_periodStart->value(), m_periodEnd->value()},
                              .issued = m_issueDate->value(),
                              .issueKind = m_issueKind->text(),
                              .deliveryNumber = S_GONO};
    // Checked before the sales are read, as the period decides which sales those are.
    requireSoundDates(common.period, common.issued, m_workDate->value());
    const Table sales = salesOf(ws, common.period);
    if (sales.isEmpty()) {
        ws.messages.show({"판매등록된 내역이 없습니다"});
        return;
    }
    const std::vector<int> serials = registerAll(ws, common, sales);
    // The list shows the work month, so a statement issued in another month could not be found
    // there. Of several new ones the last becomes current.
    if (!serials.empty() && monthOf(common.issued).contains(m_workDate->value()))
        makeCurrent(serials.back());
    ws.messages.show({"등록완료"});
}

void 명세서::등록()
{
    if (ws.조회용 == "Y") {
        ws.messages.show({"여기서는 조회만 됩니다!"});
        return;
    }
    const Period period{m_periodStart->value(), m_periodEnd->value()};
    const QDate issued = m_issueDate->value();
    requireSoundDates(period, issued, m_workDate->value());
    // Counted beforehand to tell whether the registration screen has added a statement: 12 before
    // and 13 after means one was made, while an equal count means the clerk left without
    // registering.
    const int before = int(statementsOfMonth(ws, issued).rowCount());
    // The boxes go over trimmed. f_co is the two codes run together, so "A123" and "01" give
    // "A12301".
    openScreen(ws, "명세서등록", this,
               {{"s_11code", m_customerCode->trimmed()},
                {"s_11cname", m_customerName->trimmed()},
                {"s_16code", m_siteCode->trimmed()},
                {"s_16cname", m_siteName->trimmed()},
                {"f_co", m_customerCode->trimmed() + m_siteCode->trimmed()},
                {"start_date", period.first},
                {"last_date", period.last},
                {"PRTDATE", issued},
                {"C_DATE", m_workDate->value()},
                {"구분", m_issueKind->text()},
                {"S_GONO", S_GONO}});
    const Table after = statementsOfMonth(ws, issued);
    // The last row of the month is taken as the new statement. When the issue date lies outside
    // the work month, the list is left as it is.
    if (after.rowCount() > before && monthOf(issued).contains(m_workDate->value()))
        makeCurrent(int(after[after.rowCount() - 1]["d52_si"].integer()));
}

bool 명세서::storeListEdit(int row, const QString &column, const Value &typed)
{
    // The key comes from the row being edited, which need not be the statement chosen at the
    // moment.
    const TableRow header = m_list->rows()[row];
    // Writes the one column that was typed. The result tells the grid whether the store went
    // through, so a failed one is not taken for an accepted edit.
    return ws.attempt(writing<"명세서", "명세서 칸 입력">([&] {
        changeStatement(ws, {header["d31_wdate"].date(), int(header["d52_si"].integer())}, {{column, typed}});
    }));
}

} // namespace jaje
