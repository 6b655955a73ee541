/*
 * Runs a program through QProcess, blocking the caller, and folds start, exit and output into one
 * ProgramRun.
 */
#include "workstation/programs.h"

#include <QProcess>

namespace jaje {

ProgramRun runProgram(const QString &program, const QStringList &arguments, const QString &directory)
{
    QProcess process;
    process.setWorkingDirectory(directory);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted())
        return {};
    // Gives the program an end of input, so that one that reads its input cannot hold up the
    // unlimited wait below.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const bool crashed = process.exitStatus() == QProcess::CrashExit;
    return {true, crashed ? -1 : process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

} // namespace jaje
