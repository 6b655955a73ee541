/*
 * Defines the supplier ledger screen and the grid columns for its unpaid amounts. The definition
 * holds both the columns and the rule, so the class overrides nothing: the rule hands the
 * selection, the first-use date and today's date to unpaidAmounts, whose column names the grid
 * uses as sources.
 */
#include "reports/report_screens.h"
#include "reports/unpaid_amounts.h"

namespace jaje {
namespace {

Value paymentDate(const TableRow &row)
{
    // A row can carry a payment date label although nothing was paid in it, so the date is shown
    // only when the paid sum is above zero; otherwise the cell is empty text.
    return row["지급합계"].compare(Decimal(0)) > 0 ? dateText(row["지급일"].date()) : QString();
}

} // namespace

std::vector<GridColumn> unpaidColumns()
{
    // Two columns share the caption 코드, the supplier's and the item's; only their sources tell
    // them apart.
    return {{"일자", "일자1"},
            {"코드", "거래코드1"},
            {.caption = "거래처명", .source = "거래명1", .typed = true},
            {"코드", "품목코드1"},
            {"품목명", "품목명1"},
            {"단위", "단위1"},
            {"수량", "수량계", "99,999,999.99"},
            {"단가", "단가1", "999,999,999"},
            {"금액", "금액계", "99,999,999,999"},
            {.caption = "부가세", .source = "부가세계", .mask = "999,999,999", .typed = true},
            {.caption = "합계", .source = "합계금액", .mask = "99,999,999,999", .typed = true},
            {.caption = "전월이월", .source = "전년이월", .mask = "999,999,999,999", .typed = true},
            {"지급일", computed(Kind::Text, paymentDate)},
            {.caption = "지급액", .source = "지급합계", .mask = "999,999,999", .typed = true},
            {.caption = "미지급액", .source = "미지급액", .mask = "999,999,999", .typed = true},
            {.caption = "회사구분", .source = "회사구분", .typed = true}};
}

namespace {

ReportDefinition definition()
{
    // No choice of order is offered, as 미지급액 is a running balance that makes sense only in the
    // ledger's own order: an opening of 500, a purchase of 1,100 and a payment of 600 read 500,
    // 1,600, 1,000 down the rows.
    return {.name = "거래처수불상세",
            .title = "거래처수불상세",
            .range = RangeDefinition::suppliers(),
            .namesKind = true,
            .views = {{"", "거별수불상세"}},
            .order = OrderOption::None,
            .previewBox = "Check3",
            .columns = unpaidColumns(),
            .rule = [](Workstation &ws, const Selection &selection) {
                // Both dates are read when the query runs, not when the definition is made.
                return unpaidAmounts(ws, selection, ws.ssday, ws.today());
            }};
}

} // namespace

거래처수불상세::거래처수불상세(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent)
{
    // Set before the controls are arranged. The rows don't depend on it, since unpaidAmounts
    // filters by the fixed kind 01.
    ws.거래구분 = "매입";
    arrange();
}

} // namespace jaje
