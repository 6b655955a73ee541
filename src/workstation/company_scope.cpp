/*
 * Builds the conditions, filters and columns that confine work to the firm's own rows, from the
 * codes in CompanyScope. The server forms carry the codes as parameters, the local forms as table
 * conditions.
 */
#include "workstation/company_scope.h"

namespace jaje {
namespace {

Condition isTheFirms(const CompanyScope &ws)
{
    return col("법인코드") == ws.V_법인코드 && col("공장코드") == ws.V_공장코드;
}

} // namespace

Sql 법인구분_swhere(const CompanyScope &ws)
{
    return {"법인코드 = ? AND 공장코드 = ?", {ws.V_법인코드, ws.V_공장코드}};
}

Sql 법인_구분(const CompanyScope &ws)
{
    return {"법인코드 = ?", {ws.V_법인코드}};
}

Table 법인_filter(const CompanyScope &ws, const Table &rows)
{
    return rows.where(isTheFirms(ws));
}

Record 법인_replace(const CompanyScope &ws, const Record &row)
{
    return row.with({{"법인코드", ws.V_법인코드}, {"공장코드", ws.V_공장코드}});
}

Output 회사명구분(const CompanyScope &ws)
{
    // With codes 105 and 001, a row of 105/001 or one with a blank corporation gets comp1, and a
    // row of 200/001 gets comp2.
    return {"회사구분", when(isTheFirms(ws) || !notBlank("법인코드"), ws.comp1, ws.comp2)};
}

} // namespace jaje
