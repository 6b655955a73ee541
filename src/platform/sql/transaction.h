#pragma once

#include "platform/sql/connection.h"

namespace jaje {

// Everything written on the connection while it lives is taken back unless commit() is reached.
// Never show a window inside one: other workstations are waiting.
class Transaction
{
public:
    explicit Transaction(Connection &connection, Place place = Place::here());
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    // Other writers of the table wait until this transaction ends, so "highest plus one" is safe after it.
    void lock(const QString &table, Place place = Place::here());
    // Runs the step. When it throws, what the step wrote is taken back and what came before it stays, so that
    // the transaction may still be committed; the exception goes on.
    void keepUnlessFails(const std::function<void()> &step, Place place = Place::here());
    void commit(Place place = Place::here());

private:
    Connection &m_connection;
    bool m_isCommitted = false;
    int m_savepoints = 0;
};

} // namespace jaje
