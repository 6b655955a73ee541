#include "workstation/numbering.h"

#include "platform/sql/transaction.h"
#include "workstation/data_access.h"

namespace jaje {

void insertLocked(Workstation &ws, const QString &table, const std::function<Record()> &row)
{
    Transaction transaction(connectionFor(ws, table));
    transaction.lock(table);
    insertRow(ws, table, row());
    transaction.commit();
}

} // namespace jaje
