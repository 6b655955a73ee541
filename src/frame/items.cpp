#include "frame/items.h"

#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {

Table readItems(Workstation &ws)
{
    return readRows(ws, "jego110", 법인구분_swhere(ws)).orderByValue(itemCode());
}

Expr itemCode()
{
    return trimmed("k1_code1") + trimmed("k1_code2") + trimmed("k1_code3");
}

} // namespace jaje
