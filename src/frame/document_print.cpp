#include "frame/document_print.h"

#include "platform/values/text.h"

namespace jaje::documentPrints {
namespace {

// The lines that a form of the report holds; other reports get no blank lines.
int formLines(const QString &reportName)
{
    if (reportName.startsWith("MWONGA"))
        return 6;
    if (reportName.startsWith("SENGSAN"))
        return 16;
    return 0;
}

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

Table currentForm(const Table &rows, const QString &number, const QString &reportName)
{
    const Decimal wanted = numericValue(number);
    Table form = documentOf(rows, [&](const QString &line) { return numericValue(line) == wanted; });
    // The lines carry the number of the document they are of, whatever the range shows.
    for (int row = 0; row < form.rowCount(); ++row)
        form.set(row, "docuno", number);
    while (form.rowCount() < formLines(reportName))
        form.append(form.blankRecord());
    return form;
}

std::vector<Table> inRange(const Table &rows, const QString &from, const QString &to)
{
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
        if (number.indexOf(u'-', 1) > 0)
            break;
        documents.push_back(documentOf(rows, [&](const QString &line) { return line.trimmed() == number; }));
    }
    return documents;
}

} // namespace jaje::documentPrints
