#pragma once

#include "workstation/programs.h"

namespace jaje {

// The outside archiver of the backups, run with argument lists. Each step throws what went wrong, with what
// the archiver said.
class Archiver
{
public:
    Archiver(QString program, RunProgram run) : m_program(std::move(program)), m_run(std::move(run)) {}

    // Adds the files, named relative to the root, to the archive, which is made when missing.
    void add(const QString &archive, const QString &root, const QStringList &files) const;
    // Throws unless every file of the archive reads back whole.
    void test(const QString &archive) const;
    // Every file of the archive into the folder, without the folders stored with it.
    void extractFlat(const QString &archive, const QString &folder) const;

private:
    void runIn(const QString &directory, const QStringList &arguments, const QString &archive) const;

    QString m_program;
    RunProgram m_run;
};

} // namespace jaje
