#pragma once

#include "analysis/receivables_summary.h"
#include "frame/work_screen.h"

class QTabWidget;

namespace jaje {

class Grid;

// 미수조회, "미수금 조회": what the customers owed yesterday, by customer and by month of the year, with the
// summary by class below and the three prints. It offers no choice of day or customer.
class 미수조회 : public WorkScreen
{
public:
    미수조회(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
    Table currentRows() const override;

private:
    form::Item buttonRow();
    form::Item optionRow();

    ReceivablesPeriod period() const { return 검색범위확인(start_date, 2); }
    // 거래처미수: the receivables by customer, with the summary.
    void 거래처미수();
    // The same read again for a change of the books, which leaves the report name alone.
    void reread();
    void 월별미수보기();
    void 인쇄(const QString &reportName);
    void 영업보고서();
    void exportCurrent();

    QDate start_date; // also last_date: the day before the screen was opened
    Table m_MY_DBF3;
    Table m_MY_PDBF;
    Table m_YEAR_MY_DBF4;
    bool m_showsMonths = false; // the current result set, which the export writes
    QString ExcelFileName;

    QTabWidget *m_pages;
    Grid *m_byCustomer;
    Grid *m_byMonth;
    Grid *m_summary;
};

} // namespace jaje
