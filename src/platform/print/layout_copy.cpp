/*
 * Reads and rewrites single statements of a layout file, and derives whole copies from its lines.
 * The functions on a file parse one Statement per line, so that a statement's index is also that
 * of its line; the setters use it to replace, remove or insert lines and write the file back,
 * leaving the other lines as they were. expandedLines() and blankForm() return lines and write
 * nothing.
 */
#include "platform/print/layout_copy.h"

#include "platform/files/files.h"
#include "platform/print/layout_reader.h"
#include "platform/print/statement.h"

#include <QRegularExpression>

namespace jaje::printout {
namespace {

constexpr int deepestInclude = 8;

// The statements of a file's lines, each with its line; a line that does not read is a Failure that names it.
std::vector<Statement> statementsOf(const QString &path, const QStringList &lines)
{
    std::vector<Statement> statements;
    for (int index = 0; index < lines.size(); ++index) {
        try {
            // Blank lines get a Statement too, one without words. Skipping them would shift the
            // indexes by which the callers find a statement's line.
            statements.emplace_back(lines[index]);
        } catch (const SyntaxError &error) {
            throw Origin{path, index + 1}.damaged(error.reason);
        }
    }
    return statements;
}

bool is(const Statement &statement, const QString &keyword, const QString &kind = {})
{
    const QStringList &words = statement.words();
    // A line without words has no front(), so the test for emptiness has to come first.
    return !words.isEmpty() && words.front() == keyword && (kind.isEmpty() || words.value(1) == kind);
}

// Lines as layoutLines() reads them: the last is the empty text after the final line break.
void save(const QString &path, QStringList lines)
{
    if (lines.isEmpty() || !lines.back().isEmpty())
        lines << QString();
    saveFile(path, lines.join(u'\n').toUtf8());
}

void expandInto(QStringList &expanded, const QString &path, int depth)
{
    // This limit is what ends an include that leads back to itself. The layout has depth 0, so
    // eight includes within one another pass and a ninth is refused.
    if (depth > deepestInclude)
        throw Origin{path, 1}.damaged("양식이 자기 자신을 포함합니다");
    const QStringList lines = layoutLines(path);
    const std::vector<Statement> statements = statementsOf(path, lines);
    for (int index = 0; index < lines.size(); ++index) {
        // The path is resolved from the file that holds the include, not from the outermost
        // layout. An include without a file name stays as it is written.
        if (is(statements[index], "include") && statements[index].words().size() > 1)
            expandInto(expanded, includedFile(path, unquotedWord(statements[index].words()[1])), depth + 1);
        else
            expanded << lines[index];
    }
}

} // namespace

QString printerSetupOf(const QString &layoutFile)
{
    QStringList setup;
    for (const Statement &statement : statementsOf(layoutFile, layoutLines(layoutFile))) {
        if (is(statement, "printer") && statement.words().size() > 1)
            setup << unquotedWord(statement.words()[1]);
    }
    return setup.join(u'\n');
}

void setPrinterSetup(const QString &layoutFile, const QString &text)
{
    QStringList lines = layoutLines(layoutFile);
    const std::vector<Statement> statements = statementsOf(layoutFile, lines);
    qsizetype place = -1;
    // Goes from the last line to the first, because removing a line shifts those below it and the
    // statements would no longer match. With printer statements at indexes 2 and 5, 5 goes first,
    // then 2, and place ends at 2, where the new ones are inserted.
    for (qsizetype index = qsizetype(statements.size()) - 1; index >= 0; --index) {
        if (is(statements[index], "printer")) {
            lines.removeAt(index);
            place = index;
        }
    }
    if (place < 0) // at the head of the layout, below the comments that open it
        place = std::ranges::find_if(statements, [](const Statement &s) { return !s.words().isEmpty(); }) -
                statements.begin();
    QStringList setup;
    // Empty lines are dropped, so an empty text just removes the old statements.
    for (const QString &line : text.split(QRegularExpression("\r\n|\r|\n"), Qt::SkipEmptyParts))
        setup << "printer " + quotedWord(line);
    for (qsizetype at = 0; at < setup.size(); ++at)
        lines.insert(place + at, setup[at]);
    save(layoutFile, lines);
}

std::optional<double> footerHeightOf(const QString &layoutFile)
{
    for (const Statement &statement : statementsOf(layoutFile, layoutLines(layoutFile))) {
        // Looks at the file's own lines and does not follow includes, as setFooterHeight() does
        // not either; the two therefore mean the same statement.
        if (is(statement, "band", "footer") && statement.words().size() > 2)
            return statement.words()[2].toDouble();
    }
    return std::nullopt;
}

void setFooterHeight(const QString &layoutFile, double millimetres)
{
    QStringList lines = layoutLines(layoutFile);
    std::vector<Statement> statements = statementsOf(layoutFile, lines);
    for (size_t index = 0; index < statements.size(); ++index) {
        if (is(statements[index], "band", "footer") && statements[index].words().size() > 2) {
            // Ten significant digits, where the default of six would turn 123.4567 into 123.457.
            statements[index].setWord(2, QString::number(millimetres, 'g', 10));
            lines[qsizetype(index)] = statements[index].line();
            save(layoutFile, lines);
            return;
        }
    }
}

QStringList expandedLines(const QString &layoutFile)
{
    QStringList expanded;
    expandInto(expanded, layoutFile, 0);
    return expanded;
}

QStringList blankForm(const QStringList &lines, const std::function<bool(const QString &expression)> &keeps)
{
    QStringList blank;
    for (const QString &line : lines) {
        Statement statement(line);
        // field X Y WIDTH HEIGHT EXPRESSION …; column "caption" WIDTH EXPRESSION …
        const int expression = is(statement, "field") ? 5 : is(statement, "column") ? 3 : -1;
        // A statement too short to have an expression is passed on unchanged. The expression is a
        // single word, counted from the keyword at 0.
        if (expression > 0 && statement.words().size() > expression &&
            !keeps(statement.words()[expression])) {
            statement.setWord(expression, "gong_prt");
            blank << statement.line();
        } else {
            blank << line;
        }
    }
    return blank;
}

} // namespace jaje::printout
