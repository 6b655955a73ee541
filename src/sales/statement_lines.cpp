/*
 * Stores a clerk's edited lines together with the totals they give in the header. Each store
 * compares the lines now in the books with those the buffer first read and refuses if they differ,
 * so two windows cannot overwrite one another. A correction goes through the same store and adds
 * its header values by a callback, which sees the header as read under the lock.
 */
#include "sales/statement_lines.h"

#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "workstation/data_access.h"
#include "workstation/numbering.h"

#include <algorithm>

namespace jaje {
namespace {

// Lines have no key and may repeat one another: they are compared as a heap of rows.
QStringList asCompared(const Table &lines, const std::vector<Field> &fields)
{
    QStringList rows;
    for (const TableRow line : lines) {
        QStringList cells;
        // A column that the table lacks counts as an empty text, so tables with different columns
        // can still be compared.
        for (const Field &field : fields)
            cells << (lines.has(field.name) ? line[field.name].text() : QString());
        // The separator keeps cell borders apart: "ab", "c" and "a", "bc" would otherwise join to
        // the same text.
        rows << cells.join(u'\x1f');
    }
    rows.sort();
    return rows;
}

// Whatever the kind's number is, a correction makes it 수정발행; 임의발행 and 선발행 stay what they are.
QString kindAfterCorrection(const QString &issueKind)
{
    // A blank or unreadable kind is neither 3 nor 5 and so becomes 2.
    const Decimal kind = numericValue(issueKind);
    return kind == 3 || kind == 5 ? issueKind : "2";
}

Refusal changedElsewhere()
{
    return Refusal("다른 곳에서 이 명세서가 바뀌었습니다. 다시 불러오십시오.");
}

} // namespace

bool sameLines(const Table &a, const Table &b)
{
    // The columns of the first table decide for both; further columns of the second are ignored.
    return asCompared(a, a.fields()) == asCompared(b, a.fields());
}

StatementTotals totalsOf(const Table &lines)
{
    // A table without columns, as when no statement is chosen, has no d31_qty to total.
    if (lines.fields().empty())
        return {};
    return {lines.total("d31_qty"), lines.total("d31_amt"), lines.total("d31_vat")};
}

Record refigured(const TableRow &line)
{
    const LineFigures figures =
        lineFigures(line["d31_qty"].number(), line["d31_pri"].number(), line["d31_mgcode"].text());
    return {{"d31_amt", figures.amount}, {"d31_vat", figures.vat}};
}

StatementTotals storeLines(Books &books, StatementKey statement, const EditBuffer &lines,
                           const std::function<Record(const TableRow &header)> &alsoSet)
{
    const Table kept = lines.kept();
    const StatementTotals totals = totalsOf(kept);
    // Both checks and both writes stand inside the lock, so nothing can change between the
    // comparison and the replacement.
    writeLocked(books, headerTable, [&] {
        const Table header =
            statementsOfMonth(books, statement.month).where(col("d52_si") == statement.serial);
        if (header.isEmpty())
            throw Refusal(QString("%1월 %2번 명세서는 이미 삭제되었습니다. 다시 불러오십시오.")
                              .arg(statement.month.month())
                              .arg(statement.serial));
        const Table stored = linesOf(books, statement);
        // Compared with the lines as read, not as edited, since the edits are meant to differ.
        if (!sameLines(stored, lines.read()))
            throw changedElsewhere();
        replaceLines(books, statement, kept);
        const Record totalled{{"qty1", totals.quantity}, {"amt1", totals.amount}, {"vat1", totals.vat}};
        changeStatement(books, statement, alsoSet ? totalled.with(alsoSet(header[0])) : totalled);
    });
    return totals;
}

StatementTotals correctStatement(Books &books, StatementKey statement, const EditBuffer &lines,
                                 const std::optional<Record> &customer)
{
    const Table kept = lines.kept();
    return storeLines(books, statement, lines, [&](const TableRow &header) {
        Record values = customer.value_or(Record{});
        if (!kept.isEmpty())
            values.set("d52_yo", kept[0]["d52_yo"]);
        return values.set("d_gubun", kindAfterCorrection(header["d_gubun"].text()));
    });
}

void remarkLines(Books &books, StatementKey statement, QDate day, const QString &remark)
{
    // Serials start afresh each month, so the serial alone would reach other months' lines.
    updateRows(books, lineTable, {{"d31_remk", remark}},
               onDay("baldate", day) && Sql("d52_si = ?", {statement.serial}));
}

} // namespace jaje
