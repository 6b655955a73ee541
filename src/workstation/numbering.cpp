/*
 * Puts both kinds of write on one path: insertLocked hands its insert to writeLocked as a step,
 * which runs between the table's lock and the commit.
 */
#include "workstation/numbering.h"

#include "platform/sql/transaction.h"
#include "workstation/data_access.h"

namespace jaje {

void insertLocked(Books &books, const QString &table, const std::function<Record()> &row)
{
    writeLocked(books, table, [&] { insertRow(books, table, row()); });
}

void writeLocked(Books &books, const QString &table, const std::function<void()> &step)
{
    Transaction transaction(connectionFor(books, table));
    transaction.lock(table);
    step();
    transaction.commit();
}

} // namespace jaje
