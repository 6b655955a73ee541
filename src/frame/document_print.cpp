/*
 * Turns the lines of a document table into report prints. workingCopy writes an altered copy of
 * the report's layout under one fixed name and returns a request that points to it; prt_docu then
 * picks rows by print kind through documentPrints and sends a request for each document and copy.
 * All requests of one call share that one layout, so it has to be written before the first of them
 * prints. The functions in documentPrints work on tables and texts alone and touch no files.
 */
#include "frame/document_print.h"

#include "frame/reports.h"
#include "platform/files/files.h"
#include "platform/print/layout_copy.h"
#include "platform/values/text.h"

namespace jaje {

PrintRequest workingCopy(Workstation &ws, const QString &reportName, const DocumentPrint &print, bool preview,
                         const std::function<bool(const QString &expression)> &keepsOnBlankForm)
{
    QStringList copy = printout::expandedLines(ws.path("PRINT/" + reportName + ".layout"));
    if (print.blankForms > 0)
        copy = printout::blankForm(copy, keepsOnBlankForm);
    saveFile(ws.path("PRINT/PRT_DOCU.layout"), copy.join(u'\n').toUtf8()); // its last line is empty
    // The shift is negative because a larger margin figure pulls the page towards the top left
    // corner: a left margin of 2000 gives 2000 * 0.005 = 10, so the page moves 10 mm to the left.
    return {.reportName = reportName,
            .variables = print.variables,
            .preview = preview,
            .layout = "PRT_DOCU",
            .shift = QPointF(-print.leftMargin, -print.topMargin) * millimetresPerUnit,
            .printer = print.printer.trimmed()};
}

void prt_docu(Workstation &ws, const DocumentTable &document, const DocumentPrint &print, bool preview,
              QWidget *parent)
{
    const QString &reportName = document.reportName();
    const PrintRequest request = workingCopy(ws, reportName, print, preview, [&](const QString &expression) {
        return documentPrints::keepsOnBlankForm(reportName, expression);
    });
    std::vector<Table> runs;
    // Kind 2 without a current row leaves runs empty, and then nothing prints.
    if (print.kind == 2 && document.currentRow())
        runs.push_back(documentPrints::currentForm(document.rows(), document.currentNumber()));
    else if (print.kind == 1)
        runs = documentPrints::inRange(document.rows(), print.from, print.to);
    for (const Table &rows : runs) {
        for (int copy = 0; copy < (preview ? 1 : print.copies); ++copy) {
            PrintRequest one = request;
            one.rows = rows;
            printReport(ws, one, parent);
        }
    }
}

namespace documentPrints {
namespace {

Table documentOf(const Table &rows, const std::function<bool(const QString &number)> &chosen)
{
    Table lines(rows.fields());
    for (const TableRow row : rows) {
        if (chosen(row["docuno"].text()))
            lines.append(row.record());
    }
    return lines;
}

} // namespace

Table currentForm(const Table &rows, const QString &number)
{
    // The number is converted once here, and each line's number is compared as a number too, so
    // spaces around either do not matter.
    const Decimal wanted = numericValue(number);
    Table form = documentOf(rows, [&](const QString &line) { return numericValue(line) == wanted; });
    // The lines carry the number of the document they are of, whatever the range shows.
    for (int row = 0; row < form.rowCount(); ++row)
        form.set(row, "docuno", number);
    return form;
}

std::vector<Table> inRange(const Table &rows, const QString &from, const QString &to)
{
    // Both ends and the numbers between them compare as texts, character by character: "10" comes
    // before "9", so the numbers need one common width to fall in numeric order.
    const QString lower = std::min(from, to).trimmed();
    const QString upper = std::max(from, to).trimmed();
    QStringList numbers;
    for (const TableRow row : rows) {
        const QString number = row["docuno"].text().trimmed();
        if (number >= lower && number <= upper && !numbers.contains(number))
            numbers << number;
    }
    numbers.sort();
    std::vector<Table> documents;
    for (const QString &number : numbers) {
        // The search starts at index 1, so a leading "-" does not count. This ends the whole run
        // and does not just skip one number.
        if (number.indexOf(u'-', 1) > 0)
            break;
        documents.push_back(documentOf(rows, [&](const QString &line) { return line.trimmed() == number; }));
    }
    return documents;
}

const QStringList &headingNames()
{
    static const QStringList names{"YANG1",  "TFORM7", "TFORM8", "결재11", "결재21", "결재22",
                                   "결재31", "결재32", "결재33", "결재41", "결재42", "결재43",
                                   "결재44", "결재51", "결재52", "결재53", "결재54", "결재55"};
    return names;
}

bool keepsOnBlankForm(const QString &reportName, const QString &expression)
{
    // Expressions that begin with "agg" stay only for these two report families; in other reports
    // they are blanked like the rest.
    const bool isGrading = reportName.startsWith("GRADE25") || reportName.startsWith("NEWGR25");
    return std::ranges::any_of(headingNames(),
                               [&](const QString &name) { return expression.startsWith(name); }) ||
           (isGrading && expression.startsWith("agg"));
}

} // namespace documentPrints
} // namespace jaje
