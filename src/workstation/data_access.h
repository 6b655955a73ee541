#pragma once

#include "workstation/books.h"

namespace jaje {

// A local result set: mode 'R' fills its rows, modes 'P' and 'K' write its current row.
struct Cursor {
    Table rows;
    Record current;
};

class [[nodiscard]] Status
{
public:
    explicit Status(int rowsAffected) : m_rowsAffected(rowsAffected) {}
    explicit Status(std::exception_ptr failure) : m_failure(std::move(failure)) {}

    int code() const { return m_failure ? -1 : 1; }
    // The rows read or changed; throws what went wrong instead.
    int orThrow() const;

private:
    int m_rowsAffected = 0;
    std::exception_ptr m_failure;
};

// The one routine for the server's tables; the table's name picks the connection. It shows nothing.
//   'R' reads the fields vqdata    'P' inserts    'K' updates    'D' deletes    'W', 'U' run vqdata
Status 데이타처리(Books &books, const Sql &vqdata, const QString &vrdata, const Sql &vwhere, Cursor &vcurname,
                  char vwork, Place place = Place::here());

Connection &connectionFor(Books &books, const QString &table);

// The routine's modes for callers that go on only after success: each throws what the server refuses.
Table readRows(Books &books, const QString &table, const Sql &condition = {}, const Sql &fields = "*",
               Place place = Place::here());
void insertRow(Books &books, const QString &table, const Record &row, Place place = Place::here());
int updateRows(Books &books, const QString &table, const Record &values, const Sql &condition,
               Place place = Place::here());
int deleteRows(Books &books, const QString &table, const Sql &condition, Place place = Place::here());
int runStatement(Books &books, const QString &table, const Sql &statement, Place place = Place::here());

} // namespace jaje
