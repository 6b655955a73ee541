/*
 * Keeps a column as one typed list inside a variant, so the kind is settled once, in the
 * constructor, and not per cell. Writing goes through the store() overload for the list's element
 * type, and reading wraps the element in a Value again. A missing figure is held as a marker
 * number that at() turns back into nothing.
 */
#include "platform/table/cells.h"

namespace jaje {
namespace {

// Stands for "no figure", so that a cell needs no flag beside it. It sorts before every real figure.
Decimal nothing()
{
    static const Decimal marker = *Decimal::parse(u"-9999999999999999999999999999.99999999");
    return marker;
}

void store(QString &cell, const Value &value)
{
    cell = value.text();
}

void store(Decimal &cell, const Value &value)
{
    cell = value.isNothing() ? nothing() : value.number();
}

void store(QDate &cell, const Value &value)
{
    cell = value.date();
}

} // namespace

// The variant starts with its first alternative, so any other kind is held as text.
Cells::Cells(Kind kind)
{
    if (kind == Kind::Number)
        m_values = QList<Decimal>();
    else if (kind == Kind::Date)
        m_values = QList<QDate>();
}

Value Cells::at(int row) const
{
    if (const auto *figures = std::get_if<QList<Decimal>>(&m_values);
        figures && figures->at(row) == nothing())
        return {};
    return std::visit([row](const auto &values) { return Value(values.at(row)); }, m_values);
}

void Cells::set(int row, const Value &value)
{
    std::visit([&](auto &values) { store(values[row], value); }, m_values);
}

void Cells::append(const Value &value)
{
    std::visit([&](auto &values) { store(values.emplace_back(), value); }, m_values);
}

void Cells::appendAll(const Cells &other)
{
    // Lists of different kinds make std::get throw std::bad_variant_access.
    std::visit([&](auto &values) { values.append(std::get<std::decay_t<decltype(values)>>(other.m_values)); },
               m_values);
}

int Cells::compare(int rowA, int rowB) const
{
    if (const auto *texts = std::get_if<QList<QString>>(&m_values)) {
        const QString &a = texts->at(rowA);
        const QString &b = texts->at(rowB);
        // Texts sharing one block at equal length are equal without reading a character; others
        // compare by code unit, case included.
        return a.isSharedWith(b) && a.size() == b.size() ? 0 : a.compare(b);
    }
    return std::visit(
        [=](const auto &values) {
            // Missing figures hold the marker and blank dates sort lowest, so both come first.
            return values.at(rowA) < values.at(rowB) ? -1 : values.at(rowB) < values.at(rowA) ? 1 : 0;
        },
        m_values);
}

Cells Cells::picked(const std::vector<int> &rows) const
{
    // The copy brings the right kind along; its values are then replaced. Rows may repeat and come
    // in any order: {2, 0, 2} gives three cells.
    Cells result = *this;
    std::visit(
        [&](auto &values) {
            std::remove_reference_t<decltype(values)> chosen;
            chosen.reserve(qsizetype(rows.size()));
            for (const int row : rows)
                chosen.append(values.at(row));
            values = std::move(chosen);
        },
        result.m_values);
    return result;
}

} // namespace jaje
