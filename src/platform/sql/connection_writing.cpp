/*
 * Carries out every write of a connection: single rows, conditional changes, and many rows at
 * once. Each write first checks that writing is allowed, and the methods that know their table
 * report it through changed() after the server has accepted the statement. All but load() and the
 * free-form statements fit the values to the declared columns before sending them. insertAll() and
 * load() prepare a repeated statement once and run it themselves, so they also do the recording
 * and watching that send() does for the others.
 */
#include "platform/sql/connection.h"

#include "platform/sql/statement_record.h"

#include <QSqlError>
#include <QSqlQuery>

namespace jaje {
namespace {

// One wording for the whole statement: pieced together from an Sql for each name, it cost a run of small
// inserts as much as the server's work.
Sql insertStatement(const QString &table, const QStringList &names, std::vector<Value> values)
{
    // The text is made only when a dialect asks for it, so the names are captured by copy. Two
    // names give VALUES (?, ?), and the values must stand in the order of the names.
    return Sql(
        [table, names](const Dialect &dialect) {
            QStringList quoted;
            for (const QString &name : names)
                quoted << dialect.quoted(name);
            return "INSERT INTO " + table + " (" + quoted.join(", ") + ") VALUES (" +
                   QStringList(names.size(), "?").join(", ") + ")";
        },
        std::move(values));
}

// Refused here, not left to the server, which would be sent a statement that no engine parses.
void requireCondition(const Sql &condition, const QString &statement, Place place)
{
    if (condition.isEmpty())
        throw Failure(Fault::Internal, "조건 없이 모든 행을 바꾸거나 지울 수는 없습니다.", statement, place);
}

} // namespace

void Connection::checkWritable() const
{
    if (m_refusal)
        throw Refusal(*m_refusal);
}

// Inside a transaction the table is only noted, once however its name is capitalised, because the
// change may still be taken back. Outside one, the listener hears of it at once.
void Connection::changed(const QString &table)
{
    if (m_isInTransaction) {
        if (!m_changedInTransaction.contains(table, Qt::CaseInsensitive))
            m_changedInTransaction << table;
    } else if (m_onCommitted) {
        m_onCommitted(table);
    }
}

int Connection::execute(const Sql &statement, Place place)
{
    checkWritable();
    // Cleared before sending, so a statement that fails cannot leave an old description behind
    // either. References from columnsOf() end here.
    m_columns.clear(); // the statement may alter a table
    return send(statement, place).numRowsAffected();
}

int Connection::executeNative(const Sql &statement, Place place)
{
    checkWritable();
    m_columns.clear();
    // Skips the recording that send() does; the cached columns are dropped as in execute().
    return sendNative(statement, place).numRowsAffected();
}

// Gives each column's quoted name with its value fitted to the declaration. fitted() may refuse a
// value, and then nothing has been sent.
std::vector<std::pair<Sql, Value>> Connection::assignments(const QString &table, const Record &row,
                                                           Place place)
{
    checkWritable();
    const std::vector<ColumnDefinition> &columns = columnsOf(table, place);
    std::vector<std::pair<Sql, Value>> result;
    for (const auto &[name, value] : row) {
        // An unknown column is left for the server to refuse, in its own words.
        const ColumnDefinition *column = findColumn(columns, name);
        result.emplace_back(quotedName(column ? column->name : name),
                            column ? fitted(value, *column) : value);
    }
    return result;
}

int Connection::insert(const QString &table, const Record &row, Place place)
{
    // Comes before columnsOf(), so a refused write does not even ask the server for the table.
    checkWritable();
    const std::vector<ColumnDefinition> &columns = columnsOf(table, place);
    QStringList names;
    std::vector<Value> values;
    for (const auto &[name, value] : row) {
        // An unknown column is left for the server to refuse, in its own words.
        const ColumnDefinition *column = findColumn(columns, name);
        // The declared spelling replaces the caller's, because the name will be quoted and
        // PostgreSQL compares quoted names by case.
        names << (column ? column->name : name);
        values.push_back(column ? fitted(value, *column) : value);
    }
    const int inserted = send(insertStatement(table, names, std::move(values)), place).numRowsAffected();
    // Reached only when the server took the row, since send() throws otherwise.
    changed(table);
    return inserted;
}

int Connection::update(const QString &table, const Record &values, const Sql &condition, Place place)
{
    // Checked first, so a missing condition is reported even where assignments() would refuse the
    // write.
    requireCondition(condition, "UPDATE " + table, place);
    std::vector<Sql> changes;
    for (const auto &[name, value] : assignments(table, values, place))
        changes.push_back(name + Sql(" = ?", {value}));
    // The values are bound in the order of the text: first those of SET, then those of the
    // condition.
    const int updated =
        send("UPDATE " + Sql(table) + " SET " + Sql::joined(changes, ", ") + " WHERE " + condition, place)
            .numRowsAffected();
    changed(table);
    return updated;
}

int Connection::remove(const QString &table, const Sql &condition, Place place)
{
    checkWritable();
    requireCondition(condition, "DELETE FROM " + table, place);
    const int removed = send("DELETE FROM " + Sql(table) + " WHERE " + condition, place).numRowsAffected();
    changed(table);
    return removed;
}

// Works in two stages, first fitting all rows and then sending them. A row that does not fit
// therefore stops the whole call before anything is written. If the server refuses a row later,
// the rows before it are undone only when the caller has a transaction open.
void Connection::insertAll(const QString &table, const Table &rows, Place place)
{
    checkWritable();
    const std::vector<ColumnDefinition> &columns = columnsOf(table, place);
    std::vector<Field> fields = rows.fields();
    std::vector<const ColumnDefinition *> declared;
    QStringList names;
    for (Field &field : fields) {
        // Null for a column that the table does not declare; its values go unfitted and the server
        // judges them. The pointers lead into the cached description, which must stay unchanged
        // while they are used.
        declared.push_back(findColumn(columns, field.name));
        if (declared.back() != nullptr)
            field.name = declared.back()->name;
        names << field.name;
    }
    // Every row is checked before the first is sent.
    std::vector<std::vector<Value>> checked;
    checked.reserve(size_t(rows.rowCount()));
    for (int row = 0; row < rows.rowCount(); ++row) {
        std::vector<Value> &values = checked.emplace_back();
        values.reserve(fields.size());
        for (int column = 0; column < int(fields.size()); ++column) {
            const Value value = rows.at(row, column);
            values.push_back(declared[column] != nullptr ? fitted(value, *declared[column]) : value);
        }
    }
    // An engine that can insert whole arrays gets the fitted rows through load(), which also
    // reports the change.
    if (!dialect().arrayInsert({table}, fields).isEmpty()) {
        Table whole(fields);
        for (const std::vector<Value> &values : checked)
            whole.appendValues(values);
        load({table}, whole, place);
        return;
    }
    // One row to a statement prepared once: SQLite binds each of many values to one statement slower than
    // the last.
    QSqlQuery query(m_database);
    QString text;
    for (const std::vector<Value> &values : checked) {
        if (text.isEmpty()) { // the others differ from it only in their values
            const Sql first = insertStatement(table, names, values);
            // Recorded once for all rows, as their text is the same.
            recordForSqlServer(first);
            text = first.text(dialect());
            if (!query.prepare(text))
                throw SqlFailure(query.lastError(), text, m_handle, place);
        }
        // These rows do not pass through sendNative(), so each one is counted here as a statement
        // of its own.
        if (!statementFaults().pass())
            throw refusedOnPurpose(text, m_handle, place);
        // The watcher gets a statement with this row's values, built only when someone watches.
        if (m_watcher)
            m_watcher(insertStatement(table, names, values));
        for (int column = 0; column < int(values.size()); ++column)
            query.bindValue(column, dialect().bound(values[size_t(column)]));
        if (!query.exec())
            throw SqlFailure(query.lastError(), text, m_handle, place);
    }
    changed(table);
}

// Chooses between one statement with an array for each column and many statements with several
// rows each. The names and values go in as given, so the caller must have them right.
void Connection::load(const TableName &table, const Table &rows, Place place)
{
    checkWritable();
    // An empty text means that this engine has no such insert. Otherwise 1000 rows of 3 columns
    // need only 3 bound values.
    if (const QString whole = dialect().arrayInsert(table, rows.fields()); !whole.isEmpty()) {
        std::vector<Value> arrays;
        for (int column = 0; column < int(rows.fields().size()); ++column)
            arrays.emplace_back(dialect().arrayOf(rows, column));
        // Its own words: SQL Server is sent the rows in batches, as SQLite is.
        sendNative(Sql(whole, std::move(arrays)), place);
        changed(table.table);
        return;
    }
    constexpr int valuesPerStatement = 900; // within every engine's limit
    const int columns = int(rows.fields().size());
    // With 7 columns a batch holds 900 / 7 = 128 rows, or 896 values. The inner maximum prevents a
    // division by zero, and the outer one still sends one row at a time when there are more than
    // 900 columns.
    const int batch = std::max(1, valuesPerStatement / std::max(columns, 1));
    QStringList names;
    for (const Field &field : rows.fields())
        names << field.name;
    const QString oneRow = u'(' + QStringList(columns, "?").join(", ") + u')';
    // Everything is captured by copy, as the text may be asked for after this call has returned.
    const auto statementOf = [&](int count, std::vector<Value> values) {
        return Sql(
            [=](const Dialect &dialect) {
                return "INSERT INTO " + dialect.tableName(table) + " (" + names.join(", ") + ") VALUES " +
                       QStringList(count, oneRow).join(", ");
            },
            std::move(values));
    };

    // Preparing costs more than binding, so a full batch is prepared once and bound afresh each time.
    QSqlQuery full(m_database);
    QString fullText;
    for (int first = 0; first < rows.rowCount(); first += batch) {
        // 300 rows in batches of 128 go as 128, 128 and 44.
        const int count = std::min(batch, rows.rowCount() - first);
        std::vector<Value> values;
        values.reserve(size_t(count) * columns);
        // Walks the batch row by row: with 7 columns, cell 9 is column 2 of the batch's second
        // row, which matches the order of the placeholders.
        for (int cell = 0; cell < count * columns; ++cell)
            values.push_back(rows.at(first + cell / columns, cell % columns));
        const Sql statement = statementOf(count, std::move(values));
        // A shorter rest has fewer placeholders and cannot use the prepared statement, so it goes
        // the ordinary way.
        if (count < batch) {
            send(statement, place);
            continue;
        }
        recordForSqlServer(statement);
        if (m_watcher)
            m_watcher(statement);
        // Prepared at the first full batch, so a table smaller than one batch never prepares it.
        // Later batches have the same text and replace all the bound values.
        if (fullText.isEmpty()) {
            fullText = statement.text(dialect());
            if (!full.prepare(fullText))
                throw SqlFailure(full.lastError(), fullText, m_handle, place);
        }
        for (int value = 0; value < count * columns; ++value)
            full.bindValue(value, dialect().bound(statement.values()[size_t(value)]));
        if (!full.exec())
            throw SqlFailure(full.lastError(), fullText, m_handle, place);
    }
    changed(table.table);
}

} // namespace jaje
