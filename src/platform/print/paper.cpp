/*
 * Keeps the settings of the reports in one text file beside their layouts, a line for each.
 * paperOf looks for the line whose first word is the report's name and falls back to a default
 * Paper; savePaper rewrites the file with that line replaced. Both parse with Statement and turn a
 * syntax error into damage at the line's number, counted from 1.
 */
#include "platform/print/paper.h"

#include "platform/files/files.h"
#include "platform/print/layout_reader.h"
#include "platform/print/statement.h"

#include <QFileInfo>

namespace jaje::printout {

QString paperFile(const QString &layoutFile)
{
    return locate(QFileInfo(layoutFile).path(), "paper.txt");
}

namespace {

constexpr double farthest = 100;

// The name without its folder and last suffix: a.b.txt gives a.b.
QString reportOf(const QString &layoutFile)
{
    return QFileInfo(layoutFile).completeBaseName();
}

// One line a report: "명세서" dx=1.5 dy=-2 plain printer="2층 프린터"
QString lineOf(const QString &report, const Paper &paper)
{
    Statement line(quotedWord(report));
    // Values at their default are left out, as paperOf fills them in.
    if (paper.shift.x() != 0)
        line.setOption("dx", QString::number(paper.shift.x()));
    if (paper.shift.y() != 0)
        line.setOption("dy", QString::number(paper.shift.y()));
    line.setFlag(1, "plain", paper.isPlain);
    if (!paper.printer.isEmpty())
        line.setOption("printer", quotedWord(paper.printer));
    return line.line();
}

} // namespace

Paper paperOf(const QString &layoutFile)
{
    const QString path = paperFile(layoutFile);
    if (!QFileInfo::exists(path))
        return {};
    const QStringList lines = layoutLines(path);
    for (int index = 0; index < lines.size(); ++index) {
        try {
            // A malformed line of another report ends the search with an error too, when it stands
            // before the wanted one.
            const Statement statement(lines[index]);
            if (statement.words().isEmpty() ||
                unquotedWord(statement.words().front()) != reportOf(layoutFile))
                continue;
            Words words(statement);
            words.next();
            Paper paper{.shift = {words.length("dx", 0, -farthest), words.length("dy", 0, -farthest)},
                        .isPlain = words.flag("plain"),
                        .printer = unquotedWord(words.option("printer").value_or(""))};
            words.finish();
            // 100 itself passes. The error thrown here is caught just below, where it gets its
            // line number.
            if (paper.shift.x() > farthest || paper.shift.y() > farthest)
                throw SyntaxError{"용지 위치는 100mm 안에서 옮깁니다"};
            return paper;
        } catch (const SyntaxError &error) {
            throw Origin{path, index + 1}.damaged(error.reason);
        }
    }
    return {};
}

// The other reports' lines stay as they were, comments too.
void savePaper(const QString &layoutFile, const Paper &paper)
{
    const QString path = paperFile(layoutFile);
    const QString report = reportOf(layoutFile);
    QStringList lines;
    if (QFileInfo::exists(path)) {
        const QStringList old = layoutLines(path);
        for (int index = 0; index < old.size(); ++index) {
            try {
                const Statement statement(old[index]);
                if (statement.words().isEmpty() || unquotedWord(statement.words().front()) != report)
                    lines << old[index];
            } catch (const SyntaxError &error) {
                // Thrown before anything is saved, so the file stays as it was.
                throw Origin{path, index + 1}.damaged(error.reason);
            }
        }
    }
    // Blank lines at the end go, so that the new line follows the last one directly.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // A default Paper needs no line, since paperOf returns the same without one.
    if (paper != Paper())
        lines << lineOf(report, paper);
    saveFile(path, (lines.join(u'\n') + u'\n').toUtf8());
}

} // namespace jaje::printout
