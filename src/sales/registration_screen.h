#pragma once

#include "frame/screen.h"
#include "sales/statements.h"

namespace jaje {

class Grid;

// 명세서등록: the sales of one customer, or of one of its sites, over the period, and the one button that
// makes them a statement. Opened by the statement screen with s_11code, s_11cname, s_16code, s_16cname,
// start_date, last_date, PRTDATE, C_DATE (the work date), 구분 and S_GONO.
class 명세서등록 : public Screen
{
public:
    명세서등록(Workstation &workstation, QWidget *parent, const Record &opening);

protected:
    void start() override;

private:
    void 등록();

    NewStatement m_statement;
    const QDate m_workDate;
    Grid *m_sales;
};

} // namespace jaje
