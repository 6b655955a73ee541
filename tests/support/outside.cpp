/*
 * Runs a program for a test and hands back what it printed, reporting a hang, a failed start or a
 * bad exit as a test failure.
 */
#include "support/outside.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace jaje {

QString outputOf(const QString &program, const QStringList &arguments)
{
    constexpr int patienceMs = 200'000;
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    // False after 200 seconds, or when the program could not start. The failure does not end the
    // function, so the output is returned regardless.
    if (!process.waitForFinished(patienceMs))
        ADD_FAILURE() << program.toStdString() << ": " << process.errorString().toStdString();
    else if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " ended with " << process.exitCode() << ":\n"
                      << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace jaje
