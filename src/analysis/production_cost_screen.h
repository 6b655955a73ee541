#pragma once

#include "analysis/production_cost.h"
#include "frame/work_screen.h"

class QTabWidget;

namespace jaje {

class DateBox;
class Grid;
class NumberBox;
class OptionGroup;

// 생산원가분석: the materials that the production of a period consumed, as quantities or at the unit prices
// of 원가, by mix type, by day or both; on its second page the same spread over the calendar months.
class 생산원가분석 : public WorkScreen
{
public:
    생산원가분석(Workstation &workstation, QWidget *parent);

    void setVisible(bool visible) override;

protected:
    void start() override;
    QString reportName() const override;
    Table currentRows() const override { return 매입 == 1 ? 생산일보 : 월일보1; }
    Record reportVariables() const override;

private:
    QWidget *pricePanel();
    void refresh();
    void 인쇄();
    CostView view() const;
    CostSetting setting() const;

    DateBox *m_from;
    DateBox *m_to;
    OptionGroup *m_views;
    OptionGroup *m_settings;
    std::array<NumberBox *, costMaterialCount> m_prices{};
    QTabWidget *m_pages;
    Grid *m_daily;
    Grid *m_monthly;

    int 매입 = 1; // the first page is current
    int REC_POS = 1;
    QDate S_DATE;
    QDate L_DATE;
    Table 생산일보;
    Table 월일보1;
};

} // namespace jaje
