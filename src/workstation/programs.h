#pragma once

#include <QStringList>

#include <functional>

namespace jaje {

// What an outside program did.
struct ProgramRun {
    bool started = false;
    int exitCode = -1; // -1 also when it crashed
    QString output;    // what it wrote, both channels
};

// Runs an outside program to its end, in the directory, with these arguments, never through a shell.
using RunProgram =
    std::function<ProgramRun(const QString &program, const QStringList &arguments, const QString &directory)>;
ProgramRun runProgram(const QString &program, const QStringList &arguments, const QString &directory);

// What a file dialog asks: a file of the folder whose name fits the pattern.
struct FileChoice {
    QString folder;
    QString pattern; // such as "*.ARJ"
    QString prompt;
    QString openCaption;
};

} // namespace jaje
