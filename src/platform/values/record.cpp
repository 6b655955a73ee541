/*
 * Keeps the pairs in a vector and searches it from the front. Entries are added through set(), so
 * a name stands only once, whatever its case.
 */
#include "platform/values/record.h"

#include "platform/values/failure.h"

#include <algorithm>

namespace jaje {

bool sameName(QStringView a, QStringView b)
{
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0;
}

Record::Record(std::initializer_list<Entry> entries)
{
    // For a name given twice, the later value wins in the earlier place.
    for (const auto &[name, value] : entries)
        set(name, value);
}

// The pointer leads into the vector, so a set() that adds an entry may invalidate it.
const Value *Record::find(QStringView name) const
{
    const auto entry =
        std::ranges::find_if(m_entries, [&](const Entry &e) { return sameName(e.first, name); });
    return entry == m_entries.end() ? nullptr : &entry->second;
}

Value Record::valueOr(QStringView name, Value otherwise) const
{
    const Value *value = find(name);
    return value ? *value : std::move(otherwise);
}

const Value &Record::operator[](const QString &name) const
{
    if (const Value *value = find(name))
        return *value;
    throw Failure(Fault::UnknownName, "'" + name + "' 항목이 없습니다.", name);
}

Record &Record::set(const QString &name, Value value)
{
    // A known name keeps its position and first spelling; only the value changes.
    const auto entry =
        std::ranges::find_if(m_entries, [&](const Entry &e) { return sameName(e.first, name); });
    if (entry == m_entries.end())
        m_entries.emplace_back(name, std::move(value));
    else
        entry->second = std::move(value);
    return *this;
}

Record Record::with(const Record &other) const
{
    // The other's values win, and its new names follow at the end.
    Record merged = *this;
    for (const auto &[name, value] : other)
        merged.set(name, value);
    return merged;
}

} // namespace jaje
