#pragma once

#include "platform/values/record.h"

#include <QDate>

namespace jaje {

// The older shipping database: a SQLite file whose songjang holds the local shipment slips of the sixty days
// before today, each with its day as ydate, registered under the data source's name unless the workstation
// already knows one; and the designs of each series that the imports of those slips look up, where the
// shared-data drive has none yet.
void storeSampleShippingSource(const QString &directory, const QString &dataSource, QDate today);

// Adds the slips, with the columns of the local shipment slips, to songjang in the file, made when missing.
void storeShippingSlips(const QString &file, const std::vector<Record> &slips);

} // namespace jaje
