/*
 * Declares the widget class of each report, which derives from ReportScreen or
 * PurchaseReportScreen and overrides only the steps where it differs: query for the rows, columns
 * for the grid, panelFigures for the totals panel. 단가분석 and 거래처수불상세 get their rows from the rule
 * in their ReportDefinition instead of a query override.
 */
#pragma once

#include "reports/purchase_report_screen.h"

namespace jaje {

class TotalsPanel;
class OptionGroup;

// The columns of the suppliers' unpaid amounts, as their grid shows them.
std::vector<GridColumn> unpaidColumns();

class 매입소모일보 : public PurchaseReportScreen
{
public:
    매입소모일보(Workstation &workstation, QWidget *parent);

protected:
    std::vector<GridColumn> columns(const Selection &selection) const override;
    Record reportVariables() const override;
    std::optional<PanelFigures> panelFigures(const QString &supplier) const override;
};

class 매입소모월보 : public ReportScreen
{
public:
    매입소모월보(Workstation &workstation, QWidget *parent);

protected:
    Table query(const Selection &selection) override;
    std::vector<GridColumn> columns(const Selection &selection) const override;
    Record reportVariables() const override;

private:
    void showPanels();

    OptionGroup *m_shown;
    Table m_lines;
    TotalsPanel *m_panel;
    Grid *m_months;
};

class 단가분석 : public ReportScreen
{
public:
    단가분석(Workstation &workstation, QWidget *parent);

protected:
    std::vector<GridColumn> columns(const Selection &selection) const override;
};

class 차량별운반현황 : public ReportScreen
{
public:
    차량별운반현황(Workstation &workstation, QWidget *parent);
};

class 거래처별수불 : public PurchaseReportScreen
{
public:
    거래처별수불(Workstation &workstation, QWidget *parent);

protected:
    // Overridden because a definition's rule receives only the workstation and the selection,
    // while the item range is held by this screen in m_items.
    Table query(const Selection &selection) override;
    std::vector<GridColumn> columns(const Selection &selection) const override;
    std::optional<PanelFigures> panelFigures(const QString &supplier) const override;

private:
    // The second range of the screen; the supplier codes are the selection's own range.
    RangeBoxes m_items;
};

class 거래처수불상세 : public ReportScreen
{
public:
    거래처수불상세(Workstation &workstation, QWidget *parent);
};

} // namespace jaje
