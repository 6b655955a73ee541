/*
 * Runs the outside archiver for adding, testing and flat extraction. The three public methods
 * differ only in command, arguments and working directory; runIn() starts the program and turns a
 * failed start or a nonzero exit code into a Failure.
 */
#include "maintenance/archiver.h"

#include "platform/values/failure.h"

#include <QDir>
#include <QFileInfo>

namespace jaje {

void Archiver::add(const QString &archive, const QString &root, const QStringList &files) const
{
    // The root is the working directory because the file names are relative to it.
    runIn(root, QStringList{"a", "-y", "--", archive} + files, archive);
}

void Archiver::test(const QString &archive) const
{
    runIn(QFileInfo(archive).path(), {"t", "-y", "--", archive}, archive);
}

void Archiver::extractFlat(const QString &archive, const QString &folder) const
{
    runIn(folder, {"e", "-y", "--", archive, QDir::toNativeSeparators(folder + "/")}, archive);
}

void Archiver::runIn(const QString &directory, const QStringList &arguments, const QString &archive) const
{
    const ProgramRun run = m_run(m_program, arguments, directory);
    const QString statement = m_program + u' ' + arguments.first() + u' ' + QFileInfo(archive).fileName();
    // Checked before the exit code, which means nothing for a program that never ran.
    if (!run.started)
        throw Failure(Fault::OutsideProgram, "압축 프로그램을 실행할 수 없습니다: " + m_program, statement);
    if (run.exitCode != 0)
        throw Failure(Fault::OutsideProgram,
                      "압축 파일을 처리하지 못했습니다: " + QFileInfo(archive).fileName() + "\n" +
                          run.output.trimmed().split(u'\n').last(),
                      statement);
}

} // namespace jaje
