#include "workstation/numbering.h"

#include "platform/sql/transaction.h"
#include "workstation/data_access.h"

namespace jaje {

int insertNumbered(Workstation &ws, const QString &table, const std::function<int()> &next,
                   const std::function<Record(int number)> &row)
{
    Transaction transaction(connectionFor(ws, table));
    transaction.lock(table);
    const int number = next();
    insertRow(ws, table, row(number));
    transaction.commit();
    return number;
}

} // namespace jaje
