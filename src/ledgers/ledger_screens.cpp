/*
 * Declares two screens, the ledger and the register, as data for the common report screen: ranges,
 * views, columns and a rule that computes the rows. They differ in the rule and in the columns,
 * while stock after a row is worked out for both by stockAfter(). The constructors pass the
 * definition to the base class and then lay the screen out.
 */
#include "ledgers/ledger_screens.h"

#include "ledgers/item_ledger.h"
#include "ledgers/item_register.h"

namespace jaje {
namespace {

constexpr char carriedForward[] = "전년 이월 데이타 생성완료!";

// The argument is the ending that completes the column names: 량 for quantities, 액 for values. With
// 50 carried in, 20 received and 5 issued, the row shows 65.
Expr stockAfter(const QString &measure)
{
    return col("전월이월" + measure) + col("당일입고" + measure) - col("당일출고" + measure);
}

ReportDefinition ledgerDefinition()
{
    // Column sources are the names that itemLedger() returns, which lack the ending 1 of the
    // register's. itemLedger() does not look at the view itself, so it returns the same rows for
    // either one.
    return {.name = "품목별수불",
            .title = "품목별수불일보",
            .range = RangeDefinition::items(),
            .views = {{"품목별/일자별", "품목수불원장"}, {"품목별", "품목수불원장1"}},
            .presetView = 2,
            .namesReport = NamesReport::OnOpening,
            .doneMessage = carriedForward,
            .columns = {{"일자", "일자"},
                        {"자재명", "자재명"},
                        {"전월이월량", "전월이월량", "999,999,999.99"},
                        {"전월이월액", "전월이월액", "999,999,999,999"},
                        {"입고수량", "당일입고량", "999,999.99"},
                        {"입고단가", "입고단가", "9,999,999.99"},
                        {"입고액", "당일입고액", "999,999,999"},
                        {"출고량", "당일출고량", "999,999.99"},
                        {"출고단가", "출고단가", "9,999,999.99"},
                        {"출고액", "당일출고액", "999,999,999"},
                        {"재고량", stockAfter("량"), "999,999,999.99"},
                        {"재고액", stockAfter("액"), "999,999,999,999"},
                        {"구분", "회사구분"}},
            .rule = [](Workstation &ws, const Selection &selection) {
                return itemLedger(ws, selection, ws.ssday);
            }};
}

ReportDefinition registerDefinition()
{
    // The first view must stay the one by item and day, because itemRegister() tests for view 1
    // and groups by item alone otherwise. The preset is the second, one row per item.
    return {.name = "품목수불대장",
            .title = "품목별수불대장",
            .caption = "품목수불대장",
            .range = RangeDefinition::items(),
            .views = {{"품목별/일자별", "품목수불대장"}, {"품목별", "품목수불대장1"}},
            .presetView = 2,
            .namesReport = NamesReport::OnOpening,
            .hasOperatorStrip = true,
            .doneMessage = carriedForward,
            .columns = {{"일자", "일자1"},
                        {"  자재명", "자재명1"},
                        {"단 위", "단위1"},
                        {"단 가", "단가1", "999,999.99"},
                        {"전월이월수량", "전월이월량", "99,999,999.999"},
                        {"입 고 량", "당일입고량", "999,999,999.999"},
                        {"출 고 량", "당일출고량", "999,999,999.999"},
                        {"재 고 량", stockAfter("량"), "99,999,999.999"},
                        {"구 분", "회사구분"}},
            .rule = [](Workstation &ws, const Selection &selection) {
                // As in the ledger, ssday is where the opening sums begin.
                return itemRegister(ws, selection, ws.ssday);
            }};
}

} // namespace

품목수불원장::품목수불원장(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, ledgerDefinition(), parent)
{
    arrange();
}

품목수불대장::품목수불대장(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, registerDefinition(), parent)
{
    arrange();
}

} // namespace jaje
