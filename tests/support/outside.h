#pragma once

#include <QString>
#include <QStringList>

namespace jaje {

// Runs a program to its end and returns its standard output. The test fails unless it exits with 0.
QString outputOf(const QString &program, const QStringList &arguments);

} // namespace jaje
