#pragma once

#include "platform/sql/dialect.h"
#include "platform/sql/sql.h"
#include "platform/table/table.h"

namespace jaje {

// A query whose result has the same columns, of the same kinds, on every engine:
//   Select("sales").columns("item").sum("sold", "quantity", 3).where(...).groupBy("item")
// It has no order: rows are ordered in C++, so that all engines agree.
class Select
{
public:
    struct Item {
        QString name;
        std::optional<Kind> kind; // none: as the table declares it
        Sql expression;
        int summedPlaces = 0;
    };

    explicit Select(QString table);
    // Over a join or a table of another database, where column() must name each kind.
    static Select from(Sql tables);

    // Columns of the table, joined by commas, or "*".
    Select &columns(const QString &names);
    Select &column(const Field &field, Sql expression);
    // The exact sum of a figure that has at most so many decimals; nothing where no row has one.
    Select &sum(const QString &name, const Sql &figure, int places, Declared declared = Declared::Any);
    // A figure worked out from the sums of an inner query, all of the same places, such as their difference.
    Select &ofSums(const QString &name, Sql figure, int places);
    // Joins the rows of another query, whose columns the result gains under their own names, but for those
    // that serve only to join it.
    Select &joining(const Select &inner, const Sql &condition, const QStringList &onlyJoining = {});
    Select &where(const Sql &condition); // adds to the conditions so far
    Select &groupBy(Sql keys);

    const QString &table() const { return m_table; }
    const std::vector<Item> &items() const { return m_items; }
    Sql statement() const;
    // The same with each column under its name, for a query over its rows.
    Sql namedStatement() const;

private:
    QString m_table;
    Sql m_from;
    std::vector<Item> m_items;
    Sql m_condition;
    Sql m_keys;
};

} // namespace jaje
