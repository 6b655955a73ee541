/*
 * Reads the firm's item rows in code order and derives two things from rows the caller already
 * holds: the joined item code and the renamed columns that the item lists show.
 */
#include "frame/items.h"

#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {

Table readItems(Books &ws)
{
    return readRows(ws, "jego110", 법인구분_swhere(ws)).orderBy({"k1_code1", "k1_code2", "k1_code3"});
}

Table t_jego11(const CompanyScope &ws, const Table &items)
{
    return items.select({{"코드1", "k1_code1"},
                         {"코드2", "k1_code2"},
                         {"코드3", "k1_code3"},
                         {"품목이름", "k1_inven"},
                         {"규격", "k1_size"},
                         {"단위", "k1_unit"},
                         {"단가", "k1_pri"},
                         {"비고", "k1_remk"},
                         {"초기수량", "k1_qty00"},
                         회사명구분(ws),
                         "법인코드",
                         "공장코드"});
}

Expr itemCode()
{
    // The parts are joined without a separator, so "01", "02" and "0003" give "01020003".
    return col("k1_code1") + col("k1_code2") + col("k1_code3");
}

} // namespace jaje
