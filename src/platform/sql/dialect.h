#pragma once

#include "platform/sql/definitions.h"
#include "platform/sql/sql.h"
#include "platform/table/table.h"

#include <QVariant>

namespace jaje {

enum class Engine { Sqlite, PostgreSql, SqlServer };

// What the columns of a sum hold, as their table declares them: decimals and integers are exact.
enum class Declared { Any, Exact };

// How long a statement waits for another workstation's lock before it fails. Under the address sanitizer
// every step takes several times as long, and so may a neighbour's transaction.
#if defined(__SANITIZE_ADDRESS__)
constexpr int lockTimeoutMs = 120'000;
#else
constexpr int lockTimeoutMs = 30'000;
#endif

// Everything that one engine says differently from the others. The defaults are standard SQL.
class Dialect
{
public:
    virtual ~Dialect() = default;
    static const Dialect &of(Engine engine);

    virtual QString quoted(const QString &name) const;
    virtual QString tableName(const TableName &name) const;
    virtual QVariant bound(const Value &value) const;
    virtual QString exactSum(const QString &figure, int places, Declared declared) const;
    // The test that a column differs from one bound value, where NULL differs from every value.
    virtual QString differsFrom(const QString &column) const;
    // Whether exactSum() yields the sum times ten to the power of its places.
    virtual bool scalesSums() const { return false; }
    // Whether a plain column of a grouped query takes its value from the row of the query's one MAX().
    virtual bool takesColumnsFromTheMaxRow() const { return false; }
    // Whether scans run on several workers, where a test of every row costs less than a lookup per group.
    virtual bool scansInParallel() const { return true; }

    // One statement for many rows, binding an array for each column; empty where the engine has no arrays.
    virtual QString arrayInsert(const TableName & /*table*/, const std::vector<Field> & /*fields*/) const
    {
        return {};
    }
    // The column of the rows as such an array.
    virtual QString arrayOf(const Table & /*rows*/, int /*column*/) const { return {}; }

    virtual QString sessionSettings() const = 0;
    // Makes every other writer of the table wait for this transaction, even while the table is empty.
    virtual QString lockTable(const QString &table) const = 0;
    // A named point in a transaction, and the way back to it, which keeps what was written before it.
    virtual QString savepoint(const QString &name) const { return "SAVEPOINT " + name; }
    virtual QString rollbackTo(const QString &name) const { return "ROLLBACK TO SAVEPOINT " + name; }
    // Forgets the point and keeps what was written after it in the transaction.
    virtual QString release(const QString &name) const { return "RELEASE SAVEPOINT " + name; }

    // A row for each column: its name, type, width and decimals. None for a missing table.
    virtual QString describeTable() const = 0; // binds the table and the foreign database
    // A row for each column of each index: the index, 1 if it is unique, and the column.
    virtual QString describeIndexes() const = 0; // binds the table
    virtual bool isCp949(const QString & /*type*/) const { return false; }
    // Whether a comparison counts the blanks at the end of a text, with which CHAR columns are padded.
    virtual bool countsTrailingBlanks() const { return false; }

    QString createTable(const TableDefinition &table) const;
    QString addColumn(const TableName &table, const ColumnDefinition &column) const;
    QString createIndex(const QString &table, const IndexDefinition &index) const;
    virtual QStringList widenColumn(const QString &table, const ColumnDefinition &column) const = 0;
    // The column as a key compares it.
    virtual QString keyExpression(const ColumnDefinition &column) const = 0;

protected:
    virtual QString textType(const ColumnDefinition &column) const;
    QString typeOf(const ColumnDefinition &column) const;
    QString declaration(const ColumnDefinition &column) const;
};

const Dialect &sqliteDialect();
const Dialect &postgreSqlDialect();
const Dialect &sqlServerDialect();

} // namespace jaje
