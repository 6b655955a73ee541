#pragma once

#include <QDate>
#include <QString>

namespace jaje {

// The asphalt plant's documents of the last three working days before today, beside the concrete plant's:
// a second document of each day, its stock rolled from line to line, with the bank balances and remarks.
void storeSampleAsphalt(const QString &directory, QDate today);

} // namespace jaje
