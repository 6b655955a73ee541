/*
 * Works out the monthly sales balance and keeps it in dBase files. readSummary gathers sales,
 * statement headers and the balance carried in from the previous month's file; summarise turns
 * them into the figures, and summaryVariables names these for the layout. storeSummary writes
 * copies of the previous month's rows and puts the closing balance into the work month's carry
 * file, where the next month's run finds it. File lock and journal tie those writes together, and
 * recoverSummary uses the same two.
 */
#include "sales/sales_summary.h"

#include "platform/dbase/dbase_table.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/values/text.h"
#include "workstation/data_access.h"

#include <QFile>

namespace jaje {
namespace {

constexpr char carryTemplate[] = "DAT/PDRT550.dbf";
constexpr char journalFolder[] = "DAT/매출집계_작업";
// dBase keeps at most this many bytes of a text.
constexpr int longestText = 254;

SummaryFigures figuresOf(const Table &rows, const QString &quantity, const QString &amount,
                         const QString &vat)
{
    return {rows.total(quantity), rows.total(amount), rows.total(vat)};
}

SummaryFigures shipped(const Table &sales)
{
    return figuresOf(sales, "D31_QTY", "d31_amt", "d31_vat");
}

SummaryFigures issued(const Table &headers)
{
    return figuresOf(headers, "QTY1", "amt1", "vat1");
}

QString monthName(QDate month)
{
    // Two digits of the year, then the month: March 2024 gives 2403, and so the carry file
    // DAT/K55_2403.dbf.
    return month.toString(u"yyMM");
}

QDate previousMonth(QDate day)
{
    // The answer is the first day of the month before: 31 March 2024 gives 1 February, 15 January
    // 2024 gives 1 December 2023.
    return QDate(day.year(), day.month(), 1).addMonths(-1);
}

// A column of the server as dBase holds it: figures with room for their sign and point, texts in bytes.
DbaseField dbaseFieldOf(const Field &field, const std::vector<ColumnDefinition> &declared)
{
    const ColumnDefinition *column = findColumn(declared, field.name);
    switch (field.kind) {
    case Kind::Date:
        return {field.name, Kind::Date, 8};
    case Kind::Number: {
        // Without a usable declared width or number of places the figure gets 20 characters with 8
        // places.
        if (column == nullptr || column->width <= 0 || column->places < 0)
            return {field.name, Kind::Number, 20, 8};
        const int places = column->places;
        // The declared width counts digits only. Width 10 with 2 places becomes 12, one more for
        // the sign and one for the point; width 9 without places becomes 10.
        return {field.name, Kind::Number, column->width + 1 + (places > 0 ? 1 : 0), places};
    }
    default: {
        const int characters = column == nullptr ? 0 : column->width;
        // A CP949 column's width is already in bytes; elsewhere a character may need two. Such a
        // column of 40 characters gets 80 bytes, one of 200 would need 400 and is cut to 254. A
        // column of unknown width gets the longest.
        const int bytes = column != nullptr && column->isCp949 ? characters : 2 * characters;
        return {field.name, Kind::Text, characters <= 0 ? longestText : std::min(bytes, longestText)};
    }
    }
}

QByteArray copyOf(Books &books, const QString &table, const Table &rows)
{
    const std::vector<ColumnDefinition> declared = connectionFor(books, table).describe({table});
    std::vector<DbaseField> fields;
    // The fields come from the rows read, in their order. The server's description only supplies
    // the widths.
    for (const Field &field : rows.fields())
        fields.push_back(dbaseFieldOf(field, declared));
    DbaseTable copy(fields);
    for (const TableRow row : rows)
        copy.append(row.record());
    return copy.content();
}

// An empty carry file as the template has it, or with the three figures where the template is missing.
DbaseTable emptyCarryFile(Books &books)
{
    const QString path = books.path(carryTemplate);
    if (QFile::exists(path)) {
        const DbaseTable carried(readFile(path), path);
        // Only the template's fields are taken; rows it may hold aren't carried over.
        return DbaseTable(carried.fields());
    }
    return DbaseTable(
        {{"qty1", Kind::Number, 12, 2}, {"amt1", Kind::Number, 15, 0}, {"vat1", Kind::Number, 15, 0}});
}

SummaryFigures carriedInto(Books &books, QDate month)
{
    const QString path = books.path(carryFileOf(month));
    // A month without a carry file, or with one that has no rows, carries in default figures and
    // isn't an error. Otherwise the first row counts, the same one withClosing writes.
    if (!QFile::exists(path))
        return {};
    const Table rows = DbaseTable(readFile(path), path).rows();
    if (rows.isEmpty())
        return {};
    return {rows[0]["qty1"].number(), rows[0]["amt1"].number(), rows[0]["vat1"].number()};
}

QByteArray withClosing(Books &books, const QString &path, const SummaryFigures &closing)
{
    // Returns the new content and leaves the file as it is; storeSummary saves it. The first row
    // is overwritten, so repeating a month's run replaces its balance and doesn't add a second
    // one.
    DbaseTable carried = QFile::exists(path) ? DbaseTable(readFile(path), path) : emptyCarryFile(books);
    const Record figures{{"qty1", closing.quantity}, {"amt1", closing.amount}, {"vat1", closing.vat}};
    const Table rows = carried.rows();
    if (rows.isEmpty())
        carried.append(figures);
    else
        carried.update(int(rows[0][DbaseTable::recordNumber].integer()), figures);
    return carried.content();
}

} // namespace

SummaryFigures operator+(SummaryFigures a, SummaryFigures b)
{
    return {a.quantity + b.quantity, a.amount + b.amount, a.vat + b.vat};
}

SummaryFigures operator-(SummaryFigures a, SummaryFigures b)
{
    return {a.quantity - b.quantity, a.amount - b.amount, a.vat - b.vat};
}

SalesSummary summarise(const Table &sales, const Table &headers, const Table &earlierHeaders,
                       SummaryFigures carriedIn)
{
    // The two code columns differ: in sales d31_gubun "5" is merchandise, while in headers d_gubun
    // "4" is merchandise and "5" an advance issue. 선발행 goes by balhaeng, so its sales are also
    // counted in one of the shipment parts.
    const Condition isMerchandise = col("d31_gubun") == "5";
    // With 100 carried in, shipments of 30 and 70, statements of 20 and 50, 선발행 10 and 당월선 5, the
    // closing is 30 + 70 - 20 - 50 - 10 + 5 + 100 = 125. 전월선 doesn't enter it.
    SalesSummary summary{
        .carriedIn = carriedIn,
        .상품출하 = shipped(sales.where(isMerchandise)),
        .제품출하 = shipped(sales.where(!isMerchandise)),
        .선발행 = shipped(sales.where(col("balhaeng") == 2)),
        .상품발행 = issued(headers.where(col("d_gubun") == "4")),
        .제품발행 = issued(headers.where(col("d_gubun") != "4" && col("d_gubun") != "5")),
        .당월선 = issued(headers.where(col("d_gubun") == "5")),
        .전월선 = issued(earlierHeaders.where(col("d_gubun") == "5")),
    };
    // The sign of 당월선 is the firm's, as its books have always been kept.
    summary.closing = summary.상품출하 + summary.제품출하 - summary.상품발행 - summary.제품발행 -
                      summary.선발행 + summary.당월선 + summary.carriedIn;
    return summary;
}

QString carryFileOf(QDate month)
{
    return "DAT/K55_" + monthName(month) + ".dbf";
}

QString salesCopyOf(QDate month)
{
    return "DAT/k31_" + monthName(month) + ".dbf";
}

QString headersCopyOf(QDate month)
{
    return "DAT/k56_" + monthName(month) + ".dbf";
}

SummaryRun readSummary(Books &books, QDate workDate, Period period)
{
    // The previous month follows the work date, while the summarised sales and headers follow the
    // period. Both have to be chosen to match, since the closing balance is stored under the work
    // date's month.
    const QDate earlier = previousMonth(workDate);
    SummaryRun run{.workDate = workDate,
                   .period = period,
                   .earlierSales = salesOf(books, monthOf(earlier)),
                   .earlierHeaders = readRows(books, headerTable, during("d31_wdate", monthOf(earlier))),
                   .headers =
                       readRows(books, headerTable, during("d31_wdate", period)).orderBy({"d31_wdate"})};
    run.summary =
        summarise(salesOf(books, period), run.headers, run.earlierHeaders, carriedInto(books, earlier));
    return run;
}

Record summaryVariables(const SummaryRun &run)
{
    // Despite its name yy holds the whole year as text, such as 2024, and mm is a number without a
    // leading zero.
    Record variables{{"yy", QString::number(run.workDate.year())},
                     {"mm", run.workDate.month()},
                     {"gigan", run.period.first.toString(u"yyyyMM")}};
    const SalesSummary &summary = run.summary;
    // Each prefix gets three variables, so the balance carried in becomes j_qty, j_amt and j_vat
    // and the closing t_qty, t_amt and t_vat. The layout depends on these names.
    for (const auto &[name, figures] : {std::pair{"j", summary.carriedIn},
                                        {"상품출하", summary.상품출하},
                                        {"제품출하", summary.제품출하},
                                        {"선발행", summary.선발행},
                                        {"상품발행", summary.상품발행},
                                        {"제품발행", summary.제품발행},
                                        {"당월선", summary.당월선},
                                        {"전월선", summary.전월선},
                                        {"t", summary.closing}}) {
        variables.set(name + QString("_qty"), figures.quantity);
        variables.set(name + QString("_amt"), figures.amount);
        variables.set(name + QString("_vat"), figures.vat);
    }
    return variables;
}

void storeSummary(Books &books, const SummaryRun &run)
{
    // Asked first, so a refused run touches no lock, journal or file.
    if (books.writeRefusal())
        throw Refusal(*books.writeRefusal());
    const QDate earlier = previousMonth(run.workDate);
    const QString earlierCarry = books.path(carryFileOf(earlier));
    const QString carry = books.path(carryFileOf(run.workDate));
    const QString salesCopy = books.path(salesCopyOf(earlier));
    const QString headersCopy = books.path(headersCopyOf(earlier));
    // Both copies are built before the lock is taken, so it isn't held while the server describes
    // the tables.
    const QByteArray sales = copyOf(books, salesTable, run.earlierSales);
    const QByteArray headers = copyOf(books, headerTable, run.earlierHeaders);

    const QString journal = books.path(journalFolder);
    const FileLock lock(journal);
    // Recovery has to come before the carry files are looked at. It may put back files of a
    // stopped run, and both the closing content and the test for the earlier file depend on what
    // is there.
    Journal::recover(journal, books.path("DAT"));
    const QByteArray closing = withClosing(books, carry, run.summary.closing);
    // Each file saved in the step below must be listed here, or the journal wouldn't know of it.
    QStringList changing{salesCopy, headersCopy, carry};
    // An existing carry file of the previous month is left alone, since it holds that month's
    // closing balance.
    const bool isEarlierNew = !QFile::exists(earlierCarry);
    if (isEarlierNew)
        changing << earlierCarry;
    Journal::changeAsOne(journal, books.path("DAT"), changing, [&] {
        saveFile(salesCopy, sales);
        saveFile(headersCopy, headers);
        if (isEarlierNew)
            saveFile(earlierCarry, emptyCarryFile(books).content());
        saveFile(carry, closing);
    });
    // Announced only after the whole change has returned, so nobody is told of a balance that
    // wasn't stored.
    for (const QDate month : {earlier, run.workDate})
        books.announce(carryFileOf(month));
}

void recoverSummary(Books &books)
{
    const QString journal = books.path(journalFolder);
    // The same lock as in storeSummary, so recovery can't run into a store that is still writing.
    const FileLock lock(journal);
    Journal::recover(journal, books.path("DAT"));
}

} // namespace jaje
