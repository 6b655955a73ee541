#include "workstation/numbering.h"

#include "platform/sql/transaction.h"
#include "workstation/data_access.h"

namespace jaje {

void insertLocked(Books &books, const QString &table, const std::function<Record()> &row)
{
    Transaction transaction(connectionFor(books, table));
    transaction.lock(table);
    insertRow(books, table, row());
    transaction.commit();
}

} // namespace jaje
