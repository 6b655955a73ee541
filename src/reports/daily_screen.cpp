/*
 * Describes the daily report to the shared screen frame, with dailyPurchases as the rule that
 * makes its rows. The grid's columns depend on the view, and the carried-over amounts reach the
 * printed report and the panel from the rows already on the grid, without another query.
 */
#include "reports/daily_purchases.h"
#include "reports/report_screens.h"

namespace jaje {
namespace {

constexpr int bySupplier = 5;
constexpr char amount[] = "999,999,999,999";

ReportDefinition definition()
{
    return {.name = "매입소모일보",
            .title = "매입소모일보",
            .range = RangeDefinition::suppliers(4),
            .kindBoxes = KindBoxes::LastChosen,
            .viewsCaption = "데이타보기 구분",
            // The layouts of the nine views, in their order.
            .views = purchaseViews({"매입소모일보_거", "매입소모일보_거", "매입소모일보_거", "매입소모일보",
                                    "매입소모일보_거1", "매입소모일보_거6", "매입소모일보_거7",
                                    "매입소모일보", "매입소모일보"}),
            .namesReport = NamesReport::OnEveryUse,
            .hasOperatorStrip = true,
            .refreshesToday = false,
            .focusesGrid = false,
            .layoutBox = "Check2",
            .rule = dailyPurchases};
}

} // namespace

매입소모일보::매입소모일보(Workstation &workstation, QWidget *parent)
    : PurchaseReportScreen(workstation, definition(), parent)
{
    arrangeWithPanel();
}

std::vector<GridColumn> 매입소모일보::columns(const Selection &selection) const
{
    // Only view 5 has a column list of its own, because it shows the carried-over amount.
    if (selection.view != bySupplier)
        return withCompanyLabel(dailyColumns().columns(selection.view));
    return {{"구분", "거래구분"},
            {.caption = "코드", .source = "거래처코드", .typed = true},
            {.caption = "거래처명", .source = "거래처명", .typed = true},
            {.caption = "단위", .source = "단위", .typed = true},
            {.caption = "수량", .source = "수량", .mask = amount, .typed = true},
            {.caption = "전월이월", .source = "전월이월", .mask = amount, .typed = true},
            {.caption = "금액", .source = "금액", .mask = amount, .typed = true},
            {.caption = "부가세", .source = "부가세", .mask = amount, .typed = true},
            {"합계", col("합계") + col("전월이월"), amount}};
}

Record 매입소모일보::reportVariables() const
{
    // Each supplier is counted once, and the figure is 0 in the views that keep one month.
    return ReportScreen::reportVariables().with({{"이월합계", carriedOver(currentRows())}});
}

std::optional<PanelFigures> 매입소모일보::panelFigures(const QString &supplier) const
{
    // The rows of these views end in total rows, which sums over the grid would count a second
    // time. Without figures the panel keeps what it showed.
    if (keepsOneMonth(shownSelection().view))
        return std::nullopt;
    return dailyPanel(grid()->rows(), supplier);
}

} // namespace jaje
