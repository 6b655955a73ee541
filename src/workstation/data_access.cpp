/*
 * Sends every read and write of a server table through one routine, which picks the connection by
 * table name and the operation by a mode letter. That routine returns its result or the caught
 * exception in a Status. The short functions below it prepare a Cursor, call it with a fixed mode
 * and unwrap the Status with orThrow(), so their callers see exceptions again.
 */
#include "workstation/data_access.h"

namespace jaje {

int Status::orThrow() const
{
    if (m_failure)
        std::rethrow_exception(m_failure);
    return m_rowsAffected;
}

// The order decides: a name containing both PDRT and SONGJANG goes to the sales database. Names
// with neither go to nhnd().
Connection &connectionFor(Books &books, const QString &table)
{
    if (table.contains("PDRT", Qt::CaseInsensitive))
        return books.nhnd1();
    return table.contains("SONGJANG", Qt::CaseInsensitive) ? books.nhnd2() : books.nhnd();
}

Status 데이타처리(Books &books, const Sql &vqdata, const QString &vrdata, const Sql &vwhere, Cursor &vcurname,
                  char vwork, Place place)
{
    // The connection is looked up inside the try, so a missing one also comes back as a failed
    // Status.
    try {
        Connection &server = connectionFor(books, vrdata);
        switch (vwork) {
        case 'R':
            vcurname.rows =
                server.read(Select(vrdata).columns(vqdata.text(server.dialect())).where(vwhere), place);
            // An empty result leaves a blank record made from the result table, so there is no
            // access to a row 0 that does not exist.
            vcurname.current =
                vcurname.rows.isEmpty() ? vcurname.rows.blankRecord() : vcurname.rows[0].record();
            return Status(vcurname.rows.rowCount());
        case 'P':
            return Status(server.insert(vrdata, vcurname.current, place));
        case 'K':
            return Status(server.update(vrdata, vcurname.current, vwhere, place));
        case 'D':
            return Status(server.remove(vrdata, vwhere, place));
        case 'W':
        case 'U': {
            const int changed = server.execute(vqdata, place);
            // The table of a free statement is known only from vrdata, so it is reported as
            // changed here, and only after the statement has succeeded.
            server.changed(vrdata);
            return Status(changed);
        }
        default:
            // Thrown inside the try, so an unknown mode also reaches the caller as a Status.
            throw Failure(Fault::UnknownName, "알 수 없는 작업 구분입니다.", QChar(vwork), place);
        }
    } catch (const std::exception &) {
        return Status(std::current_exception());
    }
}

Table readRows(Books &books, const QString &table, const Sql &condition, const Sql &fields, Place place)
{
    Cursor result;
    데이타처리(books, fields, table, condition, result, 'R', place).orThrow();
    return result.rows;
}

void insertRow(Books &books, const QString &table, const Record &row, Place place)
{
    Cursor workRow{.current = row};
    데이타처리(books, {}, table, {}, workRow, 'P', place).orThrow();
}

int updateRows(Books &books, const QString &table, const Record &values, const Sql &condition, Place place)
{
    Cursor workRow{.current = values};
    return 데이타처리(books, {}, table, condition, workRow, 'K', place).orThrow();
}

int deleteRows(Books &books, const QString &table, const Sql &condition, Place place)
{
    // Mode 'D' neither reads nor fills the cursor; the parameter just has to be given.
    Cursor unused;
    return 데이타처리(books, {}, table, condition, unused, 'D', place).orThrow();
}

int runStatement(Books &books, const QString &table, const Sql &statement, Place place)
{
    Cursor unused;
    return 데이타처리(books, statement, table, {}, unused, 'U', place).orThrow();
}

} // namespace jaje
