#include "platform/ui/boxes.h"
#include "reports/column_widths.h"
#include "reports/report_screens.h"
#include "reports/supplier_movements.h"
#include "reports/totals_panel.h"

namespace jaje {
namespace {

ReportDefinition definition()
{
    return {.name = "거래처별수불",
            .title = "거래처별수불일/월보",
            .caption = "거래처별수불일보",
            .range = RangeDefinition::suppliers(),
            .viewsCaption = "데이타보기 구분",
            .views = {{"전체보기", "거별수불일보_거", "(전체)"},
                      {"일 자 별", "거별수불일보_거", "(일자별)"},
                      {"일자별/거래처별", "거별수불일보_거", "(일자별/거래처별)"},
                      {"일자별/품목별", "거별수불일보_품", "(일자별/품목별)"},
                      {"거래처별", "거별수불일보_거", "(거래처별)"},
                      {"거래처별/품목별", "거별수불일보_거", "(거래처/품목별)"},
                      {"거래처/품목별/일자별", "거별수불일보_거", "(거래처/품목별/일자별)"},
                      {"품목별", "거별수불일보", "(품목별)"},
                      {"품목별/일자별", "거별수불일보_품", "(품목별/일자별)"}},
            .hasOperatorStrip = true,
            .layoutBox = "Check2"};
}

} // namespace

거래처별수불::거래처별수불(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent),
      m_items(RangeDefinition::items(), "시작품목", "끝품목"),
      m_panel(new TotalsPanel({"기간중매입총액", "기간중소모총액", "기간중기타총액"}))
{
    grid()->setToolTip("거래처명을 클릭하면 품목별 합계를 표시 합니다!!!");
    on(grid(), &Grid::chosen, [this] { showPanel(); });
    onRightClick(grid(), [this] { ws.messages.show({columnWidths(*grid())}); });
    onLeave(m_items.last, [this] { ReportScreen::매입소모일보(); });
    arrange({.selection = {rangeRow(RangeDefinition::items(), m_items)}, .panel = m_panel});
}

Table 거래처별수불::query(const Selection &selection)
{
    return supplierMovements(ws, selection, m_items.value());
}

std::vector<GridColumn> 거래처별수불::columns(const Selection &selection) const
{
    std::vector<GridColumn> columns = supplierColumns().columns(selection.view);
    columns.push_back({.caption = "비 고", .source = "회사구분", .typed = true});
    return columns;
}

void 거래처별수불::showPanel()
{
    const std::optional<TableRow> row = grid()->current();
    if (row && !(*row)["거래처명"].text().isEmpty())
        m_panel->show(supplierPanel(grid()->rows(), (*row)["거래처명"].text()));
}

} // namespace jaje
