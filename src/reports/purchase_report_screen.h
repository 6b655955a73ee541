#pragma once

#include "frame/report_screen.h"
#include "reports/panel_figures.h"

#include <array>

namespace jaje {

class TotalsPanel;

// The frame of the two purchase reports that look alike: nine views, and under the grid the totals panel,
// which a click on a supplier's row fills. A right click on the grid tells its column widths.
class PurchaseReportScreen : public ReportScreen
{
protected:
    PurchaseReportScreen(Workstation &workstation, ReportDefinition definition, QWidget *parent);

    // Lays the screen out with the panel under the grid.
    void arrangeWithPanel(Extras extras = {});
    // The panel's figures for the supplier of the row, where the view shown has any.
    virtual std::optional<PanelFigures> panelFigures(const QString &supplier) const = 0;

private:
    void showPanel();

    TotalsPanel *m_panel;
};

// The nine views of a purchase report, each printed with the layout of its place in the list.
std::vector<ReportView> purchaseViews(const std::array<QString, 9> &reportNames);
// The columns with the company's label after them.
std::vector<GridColumn> withCompanyLabel(std::vector<GridColumn> columns);

} // namespace jaje
