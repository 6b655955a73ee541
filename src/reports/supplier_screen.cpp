/*
 * Sets up the supplier movements screen: a supplier range from the definition, a second range for
 * items, nine views and the totals panel. A query passes the selection and the item range to
 * supplierMovements; the grid columns follow the selected view, and the panel is worked out from
 * the rows the grid already holds.
 */
#include "platform/ui/boxes.h"
#include "reports/report_screens.h"
#include "reports/supplier_movements.h"

namespace jaje {
namespace {

ReportDefinition definition()
{
    return {.name = "거래처별수불",
            .title = "거래처별수불일/월보",
            .caption = "거래처별수불일보",
            .range = RangeDefinition::suppliers(),
            .viewsCaption = "데이타보기 구분",
            // The layouts of the nine views, in their order.
            .views = purchaseViews({"거별수불일보_거", "거별수불일보_거", "거별수불일보_거",
                                    "거별수불일보_품", "거별수불일보_거", "거별수불일보_거",
                                    "거별수불일보_거", "거별수불일보", "거별수불일보_품"}),
            .hasOperatorStrip = true,
            .layoutBox = "Check2"};
}

} // namespace

거래처별수불::거래처별수불(Workstation &workstation, QWidget *parent)
    : PurchaseReportScreen(workstation, definition(), parent),
      m_items(RangeDefinition::items(), "시작품목", "끝품목")
{
    // Leaving the box for the last item runs the base class's method of this name.
    onLeave(m_items.last, [this] { ReportScreen::매입소모일보(); });
    arrangeWithPanel({.selection = {rangeRow(RangeDefinition::items(), m_items)}});
}

Table 거래처별수불::query(const Selection &selection)
{
    // The item range is read from its boxes at each query, so a change there counts from the next
    // one.
    return supplierMovements(ws, selection, m_items.value());
}

std::vector<GridColumn> 거래처별수불::columns(const Selection &selection) const
{
    return withCompanyLabel(supplierColumns().columns(selection.view));
}

std::optional<PanelFigures> 거래처별수불::panelFigures(const QString &supplier) const
{
    // Taken from the grid's rows, so the panel agrees with the result on display and needs no read
    // of the books.
    return supplierPanel(grid()->rows(), supplier);
}

} // namespace jaje
