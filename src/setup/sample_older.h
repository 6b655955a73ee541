#pragma once

#include "setup/sample_masters.h"

#include <QDate>

namespace jaje {

// The older local item and partner tables with the year's months up to today, so that the year can be
// closed, and the drive table: two offices and the laboratory, whose password is protected under the key
// where there is one, else left empty.
void storeSampleOlderTables(const QString &directory, const SampleMasters &masters, QDate today,
                            const std::optional<QByteArray> &driveKey, SampleRandom &random);

// The truck scale's weighings of the last month, a file of their own under db/, registered as the data
// source of that name unless the workstation already knows one.
void storeSampleWeighings(const QString &directory, const QString &dataSource, const SampleMasters &masters,
                          QDate today, SampleRandom &random);

} // namespace jaje
