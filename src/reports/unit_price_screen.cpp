/*
 * Defines the unit price screen: an item range, three views and unitPrices as the rule that makes
 * the rows. The grid columns are named after the outputs of that rule, and the stock columns,
 * which it doesn't supply, are computed here from receipts and issues.
 */
#include "reports/report_screens.h"
#include "reports/unit_prices.h"

namespace jaje {
namespace {

ReportDefinition definition()
{
    return {.name = "단가분석",
            .title = "품목별단가분석",
            .range = RangeDefinition::items(),
            .views = {{"품목별/일자별", "품목별단가분석"},
                      {"품목별", "품목별단가분석"},
                      {"품목별/단가별", "품목별단가분석"}},
            .rule = unitPrices};
}

// Receipts less issues of one month. Without a measure it gives the quantity; with "1" it gives
// the value, so stock("전월", "1") is 전월입고1 less 전월출고1.
Expr stock(const QString &month, const QString &measure = {})
{
    return col(month + "입고" + measure) - col(month + "출고" + measure);
}

} // namespace

단가분석::단가분석(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent)
{
    arrange();
}

std::vector<GridColumn> 단가분석::columns(const Selection &selection) const
{
    // View 1 alone shows the remark, which marks an opening row with 이월; the other views get an
    // empty text, and the column is typed only in view 1.
    const Expr remark = selection.view == 1 ? col("비고1") : Expr(QString());
    // The sources must match the output names in unitPrices. The cumulative columns add both
    // months: a previous stock of 30 and a current one of -5 show 25.
    return {{"일자", "일자1"},
            {"거래처명", "거래처명1"},
            {.caption = "품목명", .source = "자재명1", .typed = true},
            {"단위", "단위1"},
            {"단가", "단가1", "99,999,999"},
            {"전월입고량", "전월입고", "999,999,999.99"},
            {"전월출고량", "전월출고", "999,999,999.99"},
            {"전월재고량", stock("전월"), "99,999,999.99"},
            {.caption = "당월입고량", .source = "당월입고", .mask = "99,999,999.99", .typed = true},
            {.caption = "당월출고량", .source = "당월출고", .mask = "99,999,999.99", .typed = true},
            {"당월재고량", stock("당월"), "99,999,999.99"},
            {"누계재고량", stock("전월") + stock("당월"), "999,999,999.99"},
            {"누계재고금액", stock("전월", "1") + stock("당월", "1"), "99,999,999,999"},
            {.caption = "비고", .source = remark, .typed = selection.view == 1},
            {.caption = "구 분", .source = "회사구분", .typed = true}};
}

} // namespace jaje
