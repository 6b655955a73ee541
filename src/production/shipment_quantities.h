#pragma once

#include "workstation/books.h"

#include <QDate>

namespace jaje {

// The previous-stock columns of the log's first `materials` materials, which a rebuilt document carries
// from its former first row into every new row.
QStringList openingStockColumns(int materials);
// Those of the concrete plant's fourteen.
QStringList concreteOpeningStock();

// 출하량입력: rebuilds the document `docuno` from the day's shipment slips, one row per mix code in code
// order, all in one change of the production log. The new rows take the unit masses, multipliers and
// correction figures of the log's last row, and `carried` from the document's former first row: the
// concrete plant's fourteen opening stocks unless the caller names more. A day without slips is refused
// and leaves the document as it was.
void 출하량입력(Books &books, const QString &docuno, QDate day,
                const QStringList &carried = concreteOpeningStock());

} // namespace jaje
