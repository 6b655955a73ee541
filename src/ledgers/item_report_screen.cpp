#include "ledgers/item_report_screen.h"

#include "ledgers/item_report.h"

#include <QTabWidget>

namespace jaje {
namespace {

constexpr bool typed = true;

ReportDefinition definition()
{
    return {.name = "품목별수불",
            .title = "품목별수불일보",
            .range = RangeDefinition::items(),
            .kindBoxes = KindBoxes::None,
            .views = {{"품목별/일자별", "품목수불일보"},
                      {"품목별", "품목수불일보1"},
                      {"일자별/품목별", "품목수불일보2"}},
            .presetView = 2,
            .columns = {{"일자", "일자1"},
                        {"코드", "코드1", {}, typed},
                        {" 자재명", "자재명1"},
                        {"규 격", "규격", {}, typed},
                        {"단위", "단위1"},
                        {"누계입고량", "누계입고량", "99,999,999.999"},
                        {"누계출고량", "누계출고량", "99,999,999.99"},
                        {"전월이월량", carriedQuantity(), "99,999,999,999"},
                        {"당일입고량", "당일입고량", "99,999,999.99"},
                        {"입고단가", "입고단가", "99,999,999.99"},
                        {"입 고 액", "당일입고액", "9,999,999,999", typed},
                        {"출 고 량", "당일출고량", "99,999,999.999", typed},
                        {"출 고 액", "당일출고액", "9,999,999,999", typed},
                        {"재 고 량", stockQuantity(), "999,999,999"},
                        {"재 고 액", stockValue(), "999,999,999,999"},
                        {"구분", "회사구분", {}, typed}},
            .rule = itemReport};
}

} // namespace

품목별수불::품목별수불(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent)
{
    auto *pages = new QTabWidget;
    pages->setObjectName("pf1");
    pages->setFocusPolicy(Qt::NoFocus);
    pages->addTab(grid(), "원재료 수불");
    arrange({.result = pages});
}

} // namespace jaje
