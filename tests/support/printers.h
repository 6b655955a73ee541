#pragma once

#include "platform/table/table.h"

#include <QRect>

#include <ostream>

// How GoogleTest shows our values when a check fails.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDate &date, std::ostream *out)
{
    *out << jaje::dateText(date).toStdString();
}

inline void PrintTo(const QRect &rect, std::ostream *out)
{
    *out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

namespace jaje {

inline void PrintTo(const Decimal &figure, std::ostream *out)
{
    *out << figure.toString().toStdString();
}

inline void PrintTo(const Value &value, std::ostream *out)
{
    *out << (value.isNothing() ? "nothing" : value.text().toStdString());
}

// Each row as its values joined by "|", to compare a whole result at a glance.
inline QStringList lines(const Table &table)
{
    QStringList result;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < int(table.fields().size()); ++column)
            cells << table.at(row, column).text();
        result << cells.join(u'|');
    }
    return result;
}

} // namespace jaje
