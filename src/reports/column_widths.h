#pragma once

#include <QString>

class QTableView;

namespace jaje {

// The width of every column, each right-aligned in three characters and followed by ":".
QString columnWidths(const QTableView &grid);

} // namespace jaje
