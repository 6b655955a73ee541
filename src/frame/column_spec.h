#pragma once

#include "platform/ui/grid_model.h"

namespace jaje {

// Field n of a text that begins with ":" and ends each field with one: what stands between its n-th and
// its (n+1)-th colon.
QString cut_off(const QString &text, int n);

// A result's columns described once, eleven fields to a column: source, target, mask, width, caption,
// alignment (0 left, 1 right), header and cell font sizes, header and back colours, and the digits of the
// views that show it (a blank for none). A source is a column, or sum() over columns added or subtracted.
class ColumnSpec
{
public:
    struct Entry {
        QString source;
        QString target;
        Mask mask;
        int width = 0;
        QString caption;
        bool right = false;
        QString views;
    };

    explicit ColumnSpec(const QString &text);

    const std::vector<Entry> &entries() const { return m_entries; }
    // Every column, shown or not, for Table::groupBy(): a bare column is the group's last value.
    Outputs outputs() const;
    // What the view shows, in the order of the entries. All but the first column take typing.
    std::vector<GridColumn> columns(int view) const;

private:
    std::vector<Entry> m_entries;
};

} // namespace jaje
