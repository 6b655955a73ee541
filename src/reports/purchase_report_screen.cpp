/*
 * Connects the grid of a purchase report to its totals panel and builds the lists such reports
 * share. A derived class passes its definition up, calls arrangeWithPanel from its constructor and
 * supplies the figures through panelFigures. Choosing a row then passes its supplier name to
 * panelFigures and shows the answer.
 */
#include "reports/purchase_report_screen.h"

#include "reports/column_widths.h"
#include "reports/totals_panel.h"

namespace jaje {

PurchaseReportScreen::PurchaseReportScreen(Workstation &workstation, ReportDefinition definition,
                                           QWidget *parent)
    : ReportScreen(workstation, std::move(definition), parent),
      m_panel(new TotalsPanel({"기간중매입총액", "기간중소모총액", "기간중기타총액"}))
{
    grid()->setToolTip("거래처명을 클릭하면 품목별 합계를 표시 합니다!!!");
    // The handler runs only when a row is chosen later. Calling showPanel from this constructor
    // could reach panelFigures before the derived class exists.
    on(grid(), &Grid::chosen, [this] { showPanel(); });
    onRightClick(grid(), [this] { ws.messages.show({columnWidths(*grid())}); });
}

void PurchaseReportScreen::arrangeWithPanel(Extras extras)
{
    // A panel already set in the extras is replaced.
    extras.panel = m_panel;
    arrange(extras);
}

void PurchaseReportScreen::showPanel()
{
    const std::optional<TableRow> row = grid()->current();
    // A row without a supplier name leaves the panel unchanged, as does a view without figures.
    if (!row || (*row)["거래처명"].text().isEmpty())
        return;
    if (const std::optional<PanelFigures> figures = panelFigures((*row)["거래처명"].text()))
        m_panel->show(*figures);
}

std::vector<ReportView> purchaseViews(const std::array<QString, 9> &reportNames)
{
    const std::array<std::pair<const char *, const char *>, 9> views{
        {{"전체보기", "(전체)"},
         {"일 자 별", "(일자별)"},
         {"일자별/거래처별", "(일자별/거래처별)"},
         {"일자별/품목별", "(일자별/품목별)"},
         {"거래처별", "(거래처별)"},
         {"거래처별/품목별", "(거래처/품목별)"},
         {"거래처/품목별/일자별", "(거래처/품목별/일자별)"},
         {"품목별", "(품목별)"},
         {"품목별/일자별", "(품목별/일자별)"}}};
    std::vector<ReportView> result;
    // Names and views are paired by position, so reportNames[4] is the layout of view 5.
    for (size_t view = 0; view < views.size(); ++view)
        result.push_back({views[view].first, reportNames[view], views[view].second});
    return result;
}

std::vector<GridColumn> withCompanyLabel(std::vector<GridColumn> columns)
{
    columns.push_back({.caption = "비 고", .source = "회사구분", .typed = true});
    return columns;
}

} // namespace jaje
