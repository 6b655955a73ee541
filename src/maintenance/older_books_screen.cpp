/*
 * Opens a tabbed window over the older local books, where each page pairs input boxes and buttons
 * with a grid. The constructor creates and fills the boxes, then the page methods lay them out and
 * tie the buttons to handlers. A handler reads the boxes when its button is pressed, passes their
 * values to a free function outside the class, and puts what comes back, or what was stored, into
 * a label or grid. The stock page sums up JEGO21_NUGE, the table that the gathering page fills, so
 * slips have to be gathered before they can be summed up.
 */
#include "maintenance/older_books_screen.h"

#include "analysis/monthly_slips.h"
#include "analysis/monthly_slips_screen.h"
#include "maintenance/older_payables.h"
#include "maintenance/stock_summary.h"
#include "maintenance/truck_scale.h"
#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "reports/report_screens.h"
#include "workstation/local_tables.h"
#include "workstation/work_folder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace jaje {
namespace {

// The ledger only shows.
std::vector<GridColumn> ledgerColumns()
{
    // This is the function's own copy, so clearing typed here leaves the columns of other users of
    // unpaidColumns() as they are.
    std::vector<GridColumn> columns = unpaidColumns();
    for (GridColumn &column : columns)
        column.typed = false;
    return columns;
}

// Each entry gives a heading, the field under it and, for numbers, a mask. A run writes K33_전입 and
// K33_전출 only for rows inside its range, so the other rows show what an earlier run left there, or
// nothing.
std::vector<GridColumn> summaryColumns()
{
    return {{"일자", "k33_date"},
            {"품목코드", "k33_code"},
            {"품목명", "k33_inven"},
            {"규격", "k33_size"},
            {"단위", "k33_unit"},
            {"단가", "k33_pri", "999,999,999"},
            {"입고량", "k33_i_qty", "999,999,999.99"},
            {"출고량", "k33_o_qty", "999,999,999.99"},
            {"전일입고", "K33_전입", "999,999,999.99"},
            {"전일출고", "K33_전출", "999,999,999.99"}};
}

// The columns of the weighings are the truck scale's own.
std::vector<GridColumn> columnsOf(const Table &rows)
{
    std::vector<GridColumn> columns;
    // The record number is bookkeeping of DbaseTable and is left out. A table without fields gives
    // no columns at all.
    for (const Field &field : rows.fields()) {
        if (field.name != DbaseTable::recordNumber)
            columns.push_back({field.name, field.name, field.kind == Kind::Number ? "999,999,999.99" : ""});
    }
    return columns;
}

// Shows the tot_ figures. The first arg() uses up %1 alone; the second then fills %2 to %6 in one
// pass, so its five texts must stay in the order of the labels.
QString totalsText(const StockTotals &totals)
{
    const Mask quantity("9,999,999,999.99");
    return QString("건수 %1   전일입고 %2   전일출고 %3   입고 %4   출고 %5   재고금액 %6")
        .arg(totals.custcnt)
        .arg(quantity.format(totals.tot_oi_qty), quantity.format(totals.tot_oo_qty),
             quantity.format(totals.tot_ni_qty), quantity.format(totals.tot_no_qty),
             Mask("999,999,999,999,999").format(totals.tot_nj_amt));
}

// Gives a layout a widget of its own, because a tab holds a widget. It has no parent until
// addTab() takes it over.
QWidget *page(const form::Item &content)
{
    auto *widget = new QWidget;
    content.attachTo(widget);
    return widget;
}

} // namespace

// The initialisers already use ws, which works because the base Screen is constructed first.
// m_weighings starts without columns, since they are known only once a table of weighings has been
// read.
구자료관리::구자료관리(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "구자료관리", "구 자료 관리", TitleButtons::All, parent),
      m_suppliers(RangeDefinition::suppliers(4), "시작코드", "끝코드"),
      시작일자(new DateBox("시작일자", ws.clock)), 끝일자(new DateBox("끝일자", ws.clock)),
      sortopt(new OptionGroup("sortopt", {"거래처/품목/일자별", "거래처별"})),
      sortopt2(new OptionGroup("sortopt2", {"코드순", "거래처명순"})),
      grid1(new Grid("grid1", ledgerColumns())), S_DATE(new DateBox("S_DATE", ws.clock)),
      L_DATE(new DateBox("L_DATE", ws.clock)), m_gathered(new QLabel),
      m_nuge(new Grid("nuge", monthlySlipColumns())), start_date(new DateBox("start_date", ws.clock)),
      last_date(new DateBox("last_date", ws.clock)),
      m_items(RangeDefinition::items(), "start_code", "last_code"), m_totals(new QLabel),
      m_summary(new Grid("jego330", summaryColumns())), ddate(new DateBox("ddate", ws.clock)),
      m_delay(new NumberBox("delay", "99")), m_imported(new QLabel), m_weighings(new Grid("carinfom", {}))
{
    using namespace form;
    // One reading of the day serves all the date boxes, so the ranges agree. Opened on 17 May, the
    // three ranges run from 1 May to 17 May, and ddate is 17 May.
    const QDate today = ws.today();
    const QDate monthStart(today.year(), today.month(), 1);
    for (DateBox *first : {시작일자, S_DATE, start_date})
        first->setValue(monthStart);
    for (DateBox *last : {끝일자, L_DATE, last_date})
        last->setValue(today);
    ddate->setValue(today);
    m_gathered->setObjectName("Label1");
    m_totals->setObjectName("Label2");
    m_imported->setObjectName("Label3");

    auto *pages = new QTabWidget;
    pages->setObjectName("Pageframe1");
    pages->addTab(ledgerPage(), "미지급 원장");
    pages->addTab(gatheringPage(), "누계 전표");
    pages->addTab(stockPage(), "일일 수불");
    pages->addTab(scalePage(), "계량 자료");
    setModal(false);
    placeAt({ws.vleft, ws.vtop}); // beside the side panel, as the work screens
    setMinimumSize(900, 540);
    setContent(Column{stretched(pages), Row{space, closeButton("Command9", "종  료")}});
}

// The ledger is calculated afresh for the default range, while the other grids only show what
// earlier runs left in the local files.
void 구자료관리::start()
{
    미수계산();
    m_nuge->setRows(localTable(ws, local::JEGO21_NUGE).read());
    m_summary->setRows(localTable(ws, local::JEGO330).read());
    showWeighings();
}

// The ledger does not follow a changed date, supplier or option by itself; it is calculated again
// when Command1 is pressed.
QWidget *구자료관리::ledgerPage()
{
    using namespace form;
    return page(Column{Row{Group("조회 범위", Fields{{{"거래처", m_suppliers.first}, {"~", m_suppliers.last}},
                                                     {{"기 간", 시작일자}, {"~", 끝일자}}}),
                           Group("보기", Column{sortopt, sortopt2}), space,
                           button("Command1", "조  회", [this] { 미수계산(); })},
                       stretched(grid1)});
}

// The handler goes through writing<> with the screen's name and the button's caption, as do the
// others on this screen that change stored data. The ledger's query only reads and goes without
// it.
QWidget *구자료관리::gatheringPage()
{
    using namespace form;
    return page(
        Column{Row{Group("누계 파일 기간", Row{field("부 터", S_DATE), field("까 지", L_DATE)}), space,
                   button("Command2", "누계파일 작성",
                          writing<"구자료관리", "누계파일 작성">([this] { gather(); }))},
               Row{m_gathered, space}, stretched(m_nuge)});
}

// Both buttons run the same job over the same range; the flag only decides the order in which the
// rows are shown.
QWidget *구자료관리::stockPage()
{
    using namespace form;
    return page(Column{
        Row{Group("집계 범위", Fields{{{"일 자", start_date}, {"~", last_date}},
                                      {{"품 목", m_items.first}, {"~", m_items.last}}}),
            space,
            Column{button("Command3", "집  계", writing<"구자료관리", "집  계">([this] { sumUp(false); })),
                   button("Command4", "일자순 집계",
                          writing<"구자료관리", "일자순 집계">([this] { sumUp(true); }))}},
        Row{m_totals, space}, stretched(m_summary)});
}

QWidget *구자료관리::scalePage()
{
    using namespace form;
    return page(Column{
        Row{Group("계량 자료", Row{field("계량일자", ddate), field("대기(초)", m_delay)}), space,
            button("Command5", "가져오기", writing<"구자료관리", "가져오기">([this] { importWeighings(); }))},
        Row{m_imported, space}, stretched(m_weighings)});
}

// Worked out from the settings on each call, so nothing here has to be refreshed when they change.
QString 구자료관리::sharedDataFolder() const
{
    return locate(ws.settings.folderOfDrive(ws.sha_j, ws.p_dir), "DAT");
}

void 구자료관리::미수계산()
{
    const Selection selection{.period = {시작일자->value(), 끝일자->value()}, .codes = m_suppliers.value()};
    // The options count from 1: the first of sortopt asks for rows per day, the first of sortopt2
    // for the order by code.
    const LedgerLayout layout{.perDay = sortopt->value() == 1, .byCode = sortopt2->value() == 1};
    // The jaje:: is needed: inside the class the bare name finds the member function, which takes
    // no arguments.
    grid1->setRows(jaje::미수계산(sharedDataFolder(), ws, selection, layout, ws.ssday));
    grid1->setFocus();
}

void 구자료관리::gather()
{
    const int count = nuge_input(ws, sharedDataFolder(), S_DATE->value(), L_DATE->value());
    m_gathered->setText("JEGO21_NUGE : " + QString::number(count) + "건");
    // Read back from the table, so the grid shows what was stored. If nuge_input() throws, label
    // and grid keep their earlier contents.
    m_nuge->setRows(localTable(ws, local::JEGO21_NUGE).read());
}

// The label and the grid are set only after the run has returned, so a run that throws leaves both
// showing the previous result.
void 구자료관리::sumUp(bool byDay)
{
    const StockRange range{start_date->value(), last_date->value(), m_items.first->text(),
                           m_items.last->text()};
    const StockSummary summary =
        byDay ? jego252p(ws, sharedDataFolder(), range) : jego251p(ws, sharedDataFolder(), range);
    m_summary->setRows(summary.rows);
    m_totals->setText(totalsText(summary.totals));
}

void 구자료관리::importWeighings()
{
    // The wait comes before anything is read, and it holds up this handler for the number of
    // seconds in the box.
    delay_time(int(m_delay->value().toInteger()));
    const Settings &settings = ws.settings;
    DataSource source{settings.scaleDataSource, settings.scaleUser, {}};
    // A password is looked up only for a source that names a user. A missing entry becomes an
    // empty password, and the connection is still tried.
    if (!source.user.isEmpty())
        source.password = ws.keys.read(settings.scalePasswordEntry).value_or(QString());
    // On failure the label says that the earlier weighings remain, the grid is loaded from them
    // again, and the exception goes on to the caller, so the error is not swallowed here.
    try {
        const int count = con_car(source, workFolder(ws), ddate->value());
        m_imported->setText(count == 0 ? "이 날의 계량 자료가 없습니다."
                                       : "carinfom : " + QString::number(count) + "건");
    } catch (...) {
        m_imported->setText("계량 자료를 가져오지 못했습니다. 앞서 가져온 자료는 그대로 있습니다.");
        showWeighings();
        throw;
    }
    showWeighings();
}

void 구자료관리::showWeighings()
{
    // Before the first import there is no file. The empty Table then clears the grid's rows and
    // columns together; otherwise the columns are rebuilt from the file's own fields each time.
    const QString file = carinfomFile(workFolder(ws));
    const Table rows = QFile::exists(file) ? DbaseFile(file).read() : Table();
    m_weighings->setRows(rows, columnsOf(rows));
}

} // namespace jaje
