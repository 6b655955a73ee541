/*
 * Shows and prints the material cost of a period on two tab pages, and edits the unit prices
 * behind it. The constructor sets the dates from the log and connects the controls. A change of
 * view, setting or page, or leaving the end date, leads to refresh(), which reads the tables again
 * and computes the page shown. The flag 매입 says which page that is, and the report name, the
 * printed rows and refresh() follow it. Printing uses the rows and dates that the last refresh()
 * stored, so one must have run before.
 */
#include "analysis/production_cost_screen.h"

#include "frame/approval_dialog.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/theme.h"
#include "workstation/local_tables.h"
#include "workstation/today.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace jaje {
namespace {

constexpr char dailyReport[] = "생산원가분석";
constexpr char monthlyReport[] = "생산원가분석1";

Condition isAppendedRow(const QString &column)
{
    return contains(column, "합계") || contains(column, "대비%");
}

std::vector<GridColumn> dailyColumns(CostSetting setting)
{
    const Mask mask = setting == CostSetting::Quantities ? "999,999,999.99" : "999,999,999";
    std::vector<GridColumn> columns{{"일자", "일자"}, {"규격", "규격"}, {"M3", "루베"}};
    for (int n = 0; n < costMaterialCount - 1; ++n) // admixture 4 has no column
        columns.push_back({costMaterials[n].column, costMaterials[n].column, mask});
    columns.push_back({"대비%", "대비"});
    return columns;
}

std::vector<GridColumn> monthlyColumns(CostSetting setting)
{
    const Mask mask = setting == CostSetting::Quantities ? "99,999.99" : "999,999,999";
    std::vector<GridColumn> columns{{"일자", "일자1"}, {"규 격", "규격1"}};
    // 기간중월별 builds the names 금액1 to 금액12 in the same way; a change to one place must be made in
    // both.
    for (int month = 1; month <= 12; ++month)
        columns.push_back({QString::number(month) + "월", "금액" + QString::number(month), mask});
    columns.push_back({"계", "합계", mask});
    return columns;
}

} // namespace

생산원가분석::생산원가분석(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "생산원가분석", "생산원가분석", parent, TitleButtons::None),
      m_from(new DateBox("Text1", [&workstation] { return workstation.clock(); })),
      m_to(new DateBox("Text2", [&workstation] { return workstation.clock(); })),
      m_views(new OptionGroup("Optiongroup1", {"규격별", "일자별", "일자별/규격별"})),
      m_settings(new OptionGroup("Optiongroup2", {"금액", "수량"})), m_pages(new QTabWidget),
      m_daily(new Grid("Grid1", dailyColumns(CostSetting::Amounts))),
      m_monthly(new Grid("Grid2", monthlyColumns(CostSetting::Amounts)))
{
    using namespace form;
    setModal(false);
    ws.c_date = ws.today();
    ws.nowdate = dateBanner(ws.c_date);
    m_pages->setObjectName("Pageframe1");
    m_pages->addTab(m_daily, "항목별 자재소모량및 금액");
    m_pages->addTab(m_monthly, "월별 자재소모 금액");
    for (Grid *grid : {m_daily, m_monthly})
        grid->letterRows(isAppendedRow(grid == m_daily ? "규격" : "규격1"), Qt::red);
    m_monthly->setHighlight(Qt::white); // the month page highlights no row

    QPushButton *print = printButton("Command1", "월보인쇄", [this] {
        if (confirm(" 인쇄하시겠습니까?", "인쇄 확인"))
            인쇄();
    });
    QPushButton *approval = button("Command2", "결재난 수정", [this] {
        ws.finame = reportName();
        결재난대화상자(ws, this, {{"finame", reportName()}}).exec();
    });
    QPushButton *quit = button("Command3", "", [this] {
        if (confirm(" 종료하시겠습니까?", "종료 확인"))
            accept();
    });
    quit->setIcon(theme::icon("close"));
    quit->setToolTip("프로그램을 끝냄니다.");

    on(m_views, &OptionGroup::clicked, [this] { refresh(); });
    on(m_settings, &OptionGroup::clicked, [this] { refresh(); });
    // Of the two dates, leaving the end date recomputes the page. A changed start date is taken up
    // by the next refresh(), whatever causes it.
    onLeave(m_to, [this] { refresh(); });
    on(m_pages, &QTabWidget::currentChanged, [this] {
        // The flag is set before refresh(), which chooses the page by it. The tabs were added
        // before this connection was made, so the signal that QTabWidget sends for its first tab
        // does not reach this handler.
        매입 = m_pages->currentIndex() == 0 ? 1 : 0;
        refresh();
    });
    on(m_daily, &Grid::chosen, [this] {
        // Keeps the place of the chosen row, counted from 1, because refresh() replaces the rows
        // and then sets the current row from REC_POS.
        if (const std::optional<TableRow> row = m_daily->current())
            REC_POS = row->index() + 1;
        refresh();
    });

    QLabel *title = heading("생산원가분석");
    setContent(Column{Row{title, space, operatorStrip()},
                      Row{Group("", Row{"시작일자", m_from, "부 터", m_to, "까 지"}),
                          Group("데이타보기 구분", m_views), Group("표시구분", m_settings), space,
                          Column{Row{previewBox("Check1", "미리보기"), layoutBox("Check2", true)},
                                 Row{print, approval, quit}}},
                      pricePanel(), stretched(m_pages)});

    // The dates begin as the first and last of the log, so the screen opens on the whole of it.
    // start() then computes the first page.
    const Table log = productionLog(ws);
    const Period span = productionSpan(log);
    m_from->setValue(span.first);
    m_to->setValue(span.last);
}

QWidget *생산원가분석::pricePanel()
{
    using namespace form;
    const Record prices = unitPrices(ws);
    std::vector<Item> boxes;
    std::vector<QWidget *> columns;
    for (int n = 0; n < costMaterialCount; ++n) {
        const CostMaterial &material = costMaterials[n];
        // The second admixture's box was given no mask: it takes any figure of five digits.
        m_prices[n] = new NumberBox(material.price, n == 10 ? "99999" : "99,999");
        m_prices[n]->setValue(prices[material.price].number());
        auto *caption = new QLabel(material.caption);
        caption->setBuddy(m_prices[n]);
        // The handler gets copies of the name and the pointer, since it runs after this turn of
        // the loop has ended.
        const QString price = material.price;
        NumberBox *box = m_prices[n];
        onLeave(box, [this, price, box] {
            // Enter passes through the boxes: only a changed price is written.
            const Table stored = localTable(ws, local::원가).read();
            // Where no row is stored yet, the price is written even if it is still 0, and
            // storeUnitPrice makes the row. The page shows the amounts at a new price after the
            // next refresh().
            if (!stored.isEmpty() && stored[0][price].number() == box->value())
                return;
            writing<"생산원가분석", "단가">(
                [this, price, box] { storeUnitPrice(ws, price, box->value()); })();
        });
        boxes.emplace_back(Column{caption, box});
        columns.insert(columns.end(), {caption, box});
    }
    // Every caption and box as wide as the widest caption, so that the two lines of prices stand in columns.
    int widest = 0;
    for (QWidget *control : columns)
        widest = std::max(widest, control->sizeHint().width());
    for (QWidget *control : columns)
        control->setFixedWidth(widest + 8);
    std::vector<Item> caption;
    for (const char *letter : {"원", "재", "료", "단", "가"})
        caption.emplace_back(heading(letter));
    // The first seven of the thirteen materials stand in the upper line and the other six in the
    // lower, so the split needs at least seven boxes.
    std::vector<Item> first(boxes.begin(), boxes.begin() + 7);
    std::vector<Item> second(boxes.begin() + 7, boxes.end());
    first.emplace_back(space);
    second.emplace_back(space);
    auto *panel = new QWidget;
    Group("원재료단가 및 단위중량", Row{Column(caption), Column{Row(first), Row(second)}}).attachTo(panel);
    return panel;
}

// The screen leaves form_name to the work screen below it.
void 생산원가분석::setVisible(bool visible)
{
    Screen::setVisible(visible);
}

void 생산원가분석::start()
{
    refresh();
    m_daily->setFocus();
}

// The captions of the option group stand in the order of CostView, whose numbers the cast relies
// on. A caption added or moved there needs the matching change in the enum; the same holds for
// setting().
CostView 생산원가분석::view() const
{
    return CostView(m_views->value());
}

CostSetting 생산원가분석::setting() const
{
    return CostSetting(m_settings->value());
}

QString 생산원가분석::reportName() const
{
    return 매입 == 1 ? dailyReport : monthlyReport;
}

// The dates are those of the last refresh(), so they agree with the rows being printed. View and
// setting are read from their option groups, where a click refreshes the page as well.
Record 생산원가분석::reportVariables() const
{
    return {{"S_DATE", S_DATE}, {"L_DATE", L_DATE}, {"chek", int(view())}, {"opt3chk", int(setting())}};
}

// Reads the log and the prices afresh, and computes the page shown.
void 생산원가분석::refresh()
{
    S_DATE = m_from->value();
    L_DATE = m_to->value();
    const Table log = productionLog(ws);
    const Record prices = unitPrices(ws);
    if (매입 == 1) {
        생산일보 = materialUse(log, {S_DATE, L_DATE}, view(), setting(), prices);
        m_daily->setRows(생산일보, dailyColumns(setting()));
        // REC_POS counts from 1 and the grid from 0. A new period may give fewer rows, so the
        // place is capped: 8 with five rows becomes index 4. materialUse appends at least the
        // total row, which keeps the index from falling below 0.
        m_daily->setCurrentRow(std::min(REC_POS, 생산일보.rowCount()) - 1);
    } else {
        월일보1 = 기간중월별(log, {S_DATE, L_DATE}, view(), setting(), prices);
        m_monthly->setRows(월일보1, monthlyColumns(setting()));
    }
}

void 생산원가분석::인쇄()
{
    ws.finame = reportName();
    printReport(ws, printOf(reportName(), currentRows(), reportVariables()), this);
}

} // namespace jaje
