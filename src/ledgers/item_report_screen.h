#pragma once

#include "frame/report_screen.h"
#include "ledgers/curing_oil.h"

namespace jaje {

class 품목별수불 : public ReportScreen
{
public:
    품목별수불(Workstation &workstation, QWidget *parent);

protected:
    Record reportVariables() const override;

private:
    // Nothing where the report has stopped with its message.
    using Build = std::optional<MonthlyReport> (품목별수불::*)(Period month);

    // A monthly report of the start date's month, printed without a question.
    void printMonthly(const QString &reportName, Build build);
    std::optional<MonthlyReport> curingOilReport(Period month);
    std::optional<MonthlyReport> rebarReceiptReport(Period month);
    std::optional<MonthlyReport> rebarIssueReport(Period month);
    void fillWorkbook();
};

} // namespace jaje
