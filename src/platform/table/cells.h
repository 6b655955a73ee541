#pragma once

#include "platform/values/value.h"

#include <QList>

#include <variant>
#include <vector>

namespace jaje {

// The values of one column, stored by their kind. Copies share them until one is changed.
class Cells
{
public:
    explicit Cells(Kind kind);

    Value at(int row) const;
    void set(int row, const Value &value);
    void append(const Value &value);
    // The other's values after these; both of one kind.
    void appendAll(const Cells &other);
    int compare(int rowA, int rowB) const;
    Cells picked(const std::vector<int> &rows) const;

private:
    std::variant<QList<QString>, QList<Decimal>, QList<QDate>> m_values;
};

} // namespace jaje
