/*
 * Edits a layout as lines of text, which are the one state that changes; layouts and documents are
 * read from them anew whenever they are asked for. change() compares the wanted properties with
 * those of the present lines, writes the differences into a copy, and builds a trial Document from
 * it. When that succeeds the copy replaces the lines and the old ones go to the history for
 * undo(). The file is written by save() alone.
 */
#include "platform/print/layout_draft.h"

#include "platform/files/files.h"
#include "platform/print/layout_reader.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace jaje::printout {
namespace {

using Sort = Properties::Sort;

// Enough to show every band, and few enough to paginate at each key press.
constexpr int sampleRows = 500;

Table sampleOf(Table rows)
{
    // A table without rows gets one blank row, so that there is a row to show.
    if (rows.isEmpty())
        rows.append({});
    std::vector<int> first(std::min(rows.rowCount(), sampleRows));
    std::iota(first.begin(), first.end(), 0);
    return rows.picked(first);
}

QString keywordOf(const QString &line)
{
    return Statement(line).words().value(0);
}

QString lengthWord(double length)
{
    // Hundredths are kept: 12.347 becomes "12.35", and -0.001 becomes "0" rather than "-0", which
    // writeColumn() relies on when it looks for a zero.
    return QString::number(std::round(length * 100) / 100 + 0.0); // the sum turns -0 into 0
}

template <typename Edit>
void editLine(QString &line, const Edit &edit)
{
    Statement statement(line);
    const QStringList before = statement.words();
    edit(statement);
    // A line whose words come out the same stays exactly as it was typed.
    if (statement.words() != before)
        line = statement.line();
}

// Writes just what differs, so that a value the layout takes from elsewhere does not become fixed
// on the line. Sizes are compared as they would be written, which ignores differences below a
// hundredth. Align::ByKind matches none of the three flags and so clears them.
void writeStyle(Statement &statement, int firstFlag, const Style &was, const Style &style)
{
    if (style.family != was.family)
        statement.setOption("font", quotedWord(style.family));
    if (lengthWord(style.size) != lengthWord(was.size))
        statement.setOption("size", lengthWord(style.size));
    if (style.isBold != was.isBold)
        statement.setFlag(firstFlag, "bold", style.isBold);
    if (style.align != was.align) {
        statement.setFlag(firstFlag, "left", style.align == Align::Left);
        statement.setFlag(firstFlag, "center", style.align == Align::Center);
        statement.setFlag(firstFlag, "right", style.align == Align::Right);
    }
}

void writeItem(Statement &statement, const Properties &was, const Properties &item)
{
    int word = 1;
    for (const double length : {item.frame.x(), item.frame.y(), item.frame.width(), item.frame.height()})
        statement.setWord(word++, lengthWord(length));
    if (item.sort == Sort::Drawing)
        return;
    if (item.text != was.text) {
        // An expression has to stay one word of the statement: price is written as it is, but a +
        // b falls into several words and becomes (a + b).
        const bool needsParentheses = Statement(item.text).words() != QStringList{item.text};
        statement.setWord(word, item.sort == Sort::Text ? quotedWord(item.text)
                                : needsParentheses      ? u'(' + item.text + u')'
                                                        : item.text);
    }
    writeStyle(statement, word + 1, was.style, item.style);
}

void writeColumn(Statement &statement, const Properties &was, const Properties &column)
{
    constexpr int firstFlag = 4;
    statement.setWord(1, quotedWord(column.text));
    statement.setWord(2, lengthWord(column.frame.width()));
    // For a column the corner of the frame is the nudge of its text, as propertiesOf() fills it
    // in, and not a place on the paper.
    if (column.frame.topLeft() != was.frame.topLeft()) {
        const auto unlessZero = [](const QString &word) { return word == "0" ? QString() : word; };
        statement.setOption("dx", unlessZero(lengthWord(column.frame.x())));
        statement.setOption("dy", unlessZero(lengthWord(column.frame.y())));
    }
    writeStyle(statement, firstFlag, was.style, column.style);
}

// A caption above several columns is written on the line of each.
void writeCaption(QStringList &lines, const Origin &caption, const QString &was, const QString &text)
{
    for (int index = caption.line - 1; index < lines.size(); ++index) {
        editLine(lines[index], [&](Statement &statement) {
            // The neighbours are recognised by the old caption. If they kept it, the columns would
            // no longer have the same one and the shared caption would break apart.
            const bool sharesIt = caption.option == "under" && unquotedWord(statement.option("under")) == was;
            if (index == caption.line - 1 || sharesIt)
                statement.setOption(caption.option, quotedWord(text));
        });
    }
}

void write(QStringList &lines, const Origin &item, const Properties &was, const Properties &wanted)
{
    if (wanted.sort == Sort::Caption)
        return writeCaption(lines, item, was.text, wanted.text);
    const bool isColumn = wanted.sort == Sort::Column;
    editLine(lines[item.line - 1],
             [&](Statement &s) { (isColumn ? writeColumn : writeItem)(s, was, wanted); });
    const QString height = lengthWord(wanted.frame.height());
    // The row height belongs to the list and not to a column, so resizing one column changes the
    // rows of the whole table.
    if (isColumn && height != lengthWord(was.frame.height())) {
        for (QString &line : lines) {
            if (keywordOf(line) == "list")
                editLine(line, [&](Statement &list) { list.setOption("height", height); });
        }
    }
}

} // namespace

LayoutDraft::LayoutDraft(PrintJob job) : m_job(std::move(job)), m_lines(layoutLines(m_job.layoutFile))
{
    m_job.rows = sampleOf(m_job.rows);
    // The row height and the total's caption need a line to be written on.
    const List list = layout().list;
    // A list whose origin is that of its first column has no line of its own. One is inserted
    // before that column, or at the top of the layout if the column comes from another file. This
    // happens in memory, and before m_saved is taken.
    if (!list.columns.empty() && list.origin == list.columns.front().cell.origin)
        m_lines.insert(list.origin.file == m_job.layoutFile ? list.origin.line - 1 : 0, "list");
    m_saved = m_lines;

    try {
        // Built just to see whether it throws. The outcome decides how strictly change() checks
        // names from here on.
        Document(layout(), m_job, m_checkedAs);
    } catch (const Failure &) {
        // The screen has not worked out the rows of this form, so names cannot be checked.
        m_checkedAs = Document::Purpose::Draft;
    }
}

Layout LayoutDraft::layout() const
{
    return readLayout(m_job.layoutFile, m_lines, m_job.house);
}

Document LayoutDraft::document() const
{
    return {layout(), m_job, Document::Purpose::Draft};
}

Properties LayoutDraft::propertiesOf(const Origin &origin) const
{
    const Layout all = layout();
    // Captions share the line of a column, group or list and differ from it by the option of their
    // origin. Items are therefore compared without the option, and a column with it: the same line
    // under another option means the shared caption.
    const Origin line = origin.atOption({});
    for (const Band &band : all.bands) {
        for (const Item &item : band.items) {
            if (item.origin != line)
                continue;
            const Sort sort = item.shape != Shape::Text ? Sort::Drawing
                              : item.content.isText()   ? Sort::Text
                                                        : Sort::Field;
            return {sort, item.frame, item.content.source(), item.style};
        }
    }
    for (const ListColumn &column : all.list.columns) {
        const Item &cell = column.cell;
        if (cell.origin == origin)
            return {Sort::Column,
                    {cell.style.nudge, QSizeF(cell.frame.width(), all.list.rowHeight)},
                    column.caption.source(),
                    cell.style};
        if (cell.origin == line)
            return {.text = column.sharedCaption.source()};
    }
    for (const Group &group : all.groups) {
        if (group.origin == line)
            return {.text = (origin.option == "heading" ? group.heading : group.totalCaption).source()};
    }
    return {.text = all.list.totalCaption.source()};
}

Origin LayoutDraft::adopt(const Origin &item, QStringList &lines) const
{
    for (int index = 0; item.file != m_job.layoutFile && index < lines.size(); ++index) {
        if (keywordOf(lines[index]) != "include")
            continue;
        const QString file = includedFile(m_job.layoutFile, unquotedWord(Statement(lines[index]).words()[1]));
        lines = lines.first(index) << "# " + lines[index] << layoutLines(file) << lines.sliced(index + 1);
        if (file == item.file)
            return {m_job.layoutFile, index + 1 + item.line, item.option};
    }
    return item;
}

Origin LayoutDraft::change(Origin item, const Properties &wanted)
{
    const Properties was = propertiesOf(item);
    if (wanted == was)
        return item;
    const auto refusal = [](const QString &reason) { return Refusal("이렇게 바꿀 수 없습니다.\n" + reason); };
    // The work is done on a copy, so a refusal leaves the draft as it was.
    QStringList lines = m_lines;
    const Origin changed = adopt(item, lines);
    try {
        write(lines, changed, was, wanted);
        Document(readLayout(m_job.layoutFile, lines, m_job.house), m_job, m_checkedAs);
    } catch (const SyntaxError &error) {
        throw refusal(error.reason);
    } catch (const Failure &failure) {
        throw refusal(failure.message());
    }
    // The history keeps the origin from before adopt(), which fits the old lines; the caller goes
    // on with the returned one, which fits the new.
    m_history.push_back({std::exchange(m_lines, lines), std::move(item)});
    return changed;
}

Origin LayoutDraft::undo()
{
    // There has to be a step in the history, since back() of an empty one is undefined.
    const Step step = m_history.back();
    m_history.pop_back();
    m_lines = step.lines;
    return step.item;
}

void LayoutDraft::save()
{
    saveFile(m_job.layoutFile, m_lines.join(u'\n').toUtf8());
    // Set after the file is written, so an exception from saveFile() leaves the old state
    // recorded. The history stays, and undo() can go back beyond a save.
    m_saved = m_lines;
}

} // namespace jaje::printout
