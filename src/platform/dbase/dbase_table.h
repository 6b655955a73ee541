#pragma once

#include "platform/table/table.h"
#include "platform/values/failure.h"

#include <memory>

namespace jaje {

struct DbaseField {
    QString name; // at most ten bytes
    Kind kind = Kind::Text;
    int width = 0; // in bytes
    int places = 0;
};

// The content of a dBase file in CP949, held in memory. Records are addressed by their number, which
// stays the same when others are added or deleted. Columns of types we don't know are kept as they are.
class DbaseTable
{
public:
    // The column of rows() that holds each row's record number.
    static constexpr const char *recordNumber = "#";

    explicit DbaseTable(const std::vector<DbaseField> &fields);
    // Throws a Failure that names the path when the bytes are no sound table.
    DbaseTable(QByteArray content, const QString &path, Place place = Place::here());
    ~DbaseTable();

    const std::vector<DbaseField> &fields() const { return m_fields; }
    // The records that are not marked as deleted, in stored order.
    Table rows() const;
    // The records, those marked as deleted included.
    int recordCount() const;

    // A value that its column cannot hold is a Refusal.
    int append(const Record &values);
    void update(int record, const Record &values);
    void markDeleted(int record);
    // Removes the records marked as deleted for good; the others are renumbered in their order. Refused for
    // a table whose header says that an index file beside it follows its records: the index would go stale.
    int pack();
    void addField(const DbaseField &field);
    void widenField(const QString &name, int width);

    QByteArray content();

private:
    struct File;

    int indexOf(const QString &name) const;
    // Decoded once a change of the header: a value's column is looked up for every cell written.
    void readFields();
    void requireRecord(int record) const;

    std::unique_ptr<File> m_file;
    QString m_path; // of the bytes read, if any
    std::vector<DbaseField> m_fields;
};

// A row as rows() gives it, ready to be appended as a copy: without its record number.
Record copyOfRow(const Record &row);

} // namespace jaje
