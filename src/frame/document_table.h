#pragma once

#include "workstation/local_tables.h"

#include <QObject>

namespace jaje {

// An older document table, held open under its report name: the rows of a local table in the order of their
// document numbers, with one current row or none. The screen that shows it and the dialogs that act on it
// share it; each of its writes is read back at once, so that all of them show the same.
class DocumentTable : public QObject
{
    Q_OBJECT

public:
    // The table is one of local::; its rows are read at once.
    DocumentTable(Books &books, const char *table, QString reportName);

    const char *table() const { return m_table; }

    const QString &reportName() const { return m_reportName; }
    const Table &rows() const { return m_rows; }
    std::optional<int> current() const { return m_current; }
    std::optional<TableRow> currentRow() const;
    // 현레코드위치: the current row's record number in the file.
    std::optional<int> currentRecord() const;
    // ddocuno: the current row's document number, or the empty text.
    QString currentNumber() const;

    // No row, or one that is not there, leaves no row current.
    void setCurrent(std::optional<int> row);
    // The file as it now is; the current row stays on its record while that exists.
    void read();
    // From now on the rows stand in this column's order, by number within it; the current row stays.
    void orderBy(const QString &column);
    // Into the current row; nothing without one.
    void store(const Record &values);
    // Appends the row that `make` builds from the file's rows under its lock, and makes it current.
    void append(const std::function<Record(const Table &stored)> &make);
    // Marks as deleted, under the lock, every row for which `chosen` holds.
    void markDeleted(const std::function<bool(const TableRow &stored)> &chosen);

signals:
    void rowsRead();
    void currentChanged();

private:
    DbaseFile file() const { return localTable(m_books, m_table); }
    void moveTo(std::optional<int> record);

    Books &m_books;
    const char *m_table;
    QString m_reportName;
    Table m_rows;
    std::optional<int> m_current;
    QString m_order;
};

// 데이타입력: today's next document, made under the table's lock as a copy of the last row with the next
// number, the next line number and these values besides. It becomes the current row.
void 데이타입력(DocumentTable &document, QDate today, const Record &alsoSet = {});

// 분석단추's 입력: today's next document as a copy of the current row, or empty without one.
void copyToNextDocument(DocumentTable &document, QDate today);

// Document numbers are yyyymmdd and a sequence of the day from 01.
namespace documents {

// The number of today's next document: the sequence after the highest of today's stored ones, whatever
// order the rows stand in. A day holds 99 documents; the 100th is refused.
QString nextNumber(const Table &stored, QDate today);
// The rows in the order in which a document screen holds them: by number, and the lines of a document as
// they were made.
Table inHeldOrder(const Table &stored);
// The last row in that order, of which a new row is a copy. None in an empty table.
std::optional<Record> lastRow(const Table &stored);

} // namespace documents

} // namespace jaje
