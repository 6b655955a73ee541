#include "frame/items.h"

#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {

Table readItems(Workstation &ws)
{
    return readRows(ws, "jego110", 법인구분_swhere(ws)).orderBy({"k1_code1", "k1_code2", "k1_code3"});
}

Expr itemCode()
{
    return col("k1_code1") + col("k1_code2") + col("k1_code3");
}

} // namespace jaje
