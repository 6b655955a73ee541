#pragma once

#include "platform/sql/sql.h"
#include "platform/table/table.h"

// The tables may hold several companies' rows; the program works on the firm's own.
namespace jaje {

struct CompanyScope {
    QString V_법인코드 = "105";
    QString V_공장코드 = "001";
    QString comp1 = "태송"; // the firm's label on its own rows
    QString comp2 = "    "; // and on other companies'
};

// The condition on corporation and plant, for the server.
Sql 법인구분_swhere(const CompanyScope &ws);
// The condition on the corporation alone, for the sales tables.
Sql 법인_구분(const CompanyScope &ws);
// The firm's rows of a local table.
Table 법인_filter(const CompanyScope &ws, const Table &rows);
// The row with the firm's codes stamped on it.
Record 법인_replace(const CompanyScope &ws, const Record &row);
// The column 회사구분: the firm's label on its own rows and on those without a corporation, else blanks.
Output 회사명구분(const CompanyScope &ws);

} // namespace jaje
