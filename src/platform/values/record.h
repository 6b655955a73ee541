#pragma once

#include "platform/values/value.h"

#include <utility>
#include <vector>

namespace jaje {

// Values under names, in order: a row on its way to a table, or the variables of a print.
// Names are matched without regard to case.
class Record
{
public:
    using Entry = std::pair<QString, Value>;

    Record() = default;
    Record(std::initializer_list<Entry> entries);

    const Value *find(QStringView name) const;
    const Value &operator[](const QString &name) const; // throws when there is none
    Value valueOr(QStringView name, Value otherwise) const;
    Record &set(const QString &name, Value value);
    // A copy with the other's values put in.
    Record with(const Record &other) const;

    bool isEmpty() const { return m_entries.empty(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<Entry> m_entries;
};

bool sameName(QStringView a, QStringView b);

} // namespace jaje
