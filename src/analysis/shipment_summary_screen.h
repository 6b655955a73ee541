#pragma once

#include "analysis/shipments.h"
#include "frame/work_screen.h"

class QLabel;

namespace jaje {

class DateBox;
class Grid;
class NumberBox;
class ShipmentChartPanel;

// 일출하집계: the delivery slips of a period copied into song, and summarised there view by view. The
// screen registers no sales, whatever its caption says.
class Form1 : public WorkScreen
{
public:
    Form1(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
    QString reportName() const override;
    Table currentRows() const override { return m_summary; }
    Record reportVariables() const override;

private:
    void 일집계();
    void showView(ShipmentView view);
    void 인쇄();
    void pickDate(DateBox *box);
    void takeStartDate();

    DateBox *m_from;
    DateBox *m_to;
    QLabel *m_message;
    QLabel *m_title;
    Grid *m_grid;
    NumberBox *m_total;
    ShipmentChartPanel *m_chart;

    int prt_chk = 0;
    QDate start_date;
    QDate last_date;
    QString lcyy;
    int tmg1 = 0;
    int tmg2 = 0;
    Decimal lube_total;
    Decimal ga_total;
    Table m_summary; // myResult, or MmyResult after the month view
};

} // namespace jaje
