/*
 * Carries a year's monthly figures into the opening fields of two dBASE tables, clears the months
 * and records who closed the year. closeYear takes the locks first, then works on copies of the
 * tables in memory, and only at the end saves three files under a journal. Cancelling or failing
 * before that point therefore leaves the files untouched, and a failure while saving is rolled
 * back. A closing that a crash interrupted is found again by the prefix of its journal's name.
 */
#include "maintenance/year_end.h"

#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFileInfo>

namespace jaje {
namespace {

constexpr char itemTable[] = "JEGO110.dbf";
constexpr char partnerTable[] = "JEGO120.dbf";
constexpr char recordTable[] = "년마감.dbf";
// closeYear names its journal with this prefix and rollBackUnfinishedClosings searches by it, so
// both must go on using the same one.
constexpr char journalPrefix[] = "년마감_";

// Month 3 of K1_I_QTY gives K1_I_QTY03; without the padding, months 1 to 9 would name other
// columns.
QString month(const QString &field, int number)
{
    return field + QString::number(number).rightJustified(2, u'0');
}

Decimal sumOfMonths(const TableRow &row, const QString &field)
{
    Decimal sum;
    for (int number = 1; number <= 12; ++number)
        sum += row[month(field, number)].number();
    return sum;
}

// One such record serves for all rows of a table. Two fields give 24 zeros, and columns not named
// here keep their values when it is applied.
Record zeroMonths(const QStringList &fields)
{
    Record zero;
    for (const QString &field : fields) {
        for (int number = 1; number <= 12; ++number)
            zero.set(month(field, number), Decimal());
    }
    return zero;
}

// Shows every so many records, so that a long table does not flood the window with its figures.
void showAt(Progress &progress, int position, int count, const QString &text)
{
    // Of 200 records, numbers 1, 64, 128, 192 and 200 are shown.
    if (position % 64 == 0 || position == count || position == 1)
        progress.show(position, count, text);
}

// Without a file it starts an empty table in memory, which reaches the disk only when closeYear
// saves it. The column names must match those that closingsIn reads and closeYear appends.
DbaseTable recordTableOf(const QString &path)
{
    if (QFile::exists(path))
        return DbaseTable(readFile(path), path);
    return DbaseTable({{"년도", Kind::Number, 4},
                       {"마감일", Kind::Date},
                       {"작업자", Kind::Text, 20},
                       {"컴퓨터", Kind::Text, 40}});
}

} // namespace

// 30 June 2024 closes 2023, and 1 July 2024 closes 2024.
int closedYear(QDate today)
{
    return today.month() >= 7 ? today.year() : today.year() - 1;
}

std::vector<Closing> closingsIn(const QString &folder)
{
    const QString path = locate(folder, recordTable);
    std::vector<Closing> closings;
    if (!QFile::exists(path))
        return closings;
    for (const TableRow row : DbaseFile(path).read())
        closings.push_back(
            {int(row["년도"].integer()), row["마감일"].date(), row["작업자"].text(), row["컴퓨터"].text()});
    return closings;
}

void closeYear(Books &books, Progress &progress, const QString &folder, const Closing &closing)
{
    const QString items = locate(folder, itemTable);
    const QString partners = locate(folder, partnerTable);
    const QString record = locate(folder, recordTable);
    // Both locks are taken before the earlier closings are read and are held until the function
    // returns, so that two workstations cannot both find the year open and carry it forward twice.
    const FileLock itemLock(items);
    const FileLock partnerLock(partners);
    for (const Closing &earlier : closingsIn(folder)) {
        if (earlier.year == closing.year)
            throw Refusal(
                QString("%1년은 이미 %2에 마감했습니다.").arg(closing.year).arg(dateText(earlier.day)),
                "확인");
    }
    DbaseTable itemRows(readFile(items), items);
    // With one record or none the function ends here: nothing is saved, and the year is not
    // recorded as closed.
    if (itemRows.recordCount() <= 1)
        return;
    DbaseTable partnerRows(readFile(partners), partners);

    // A reading from before the updates: the sums come from it, and later its record numbers serve
    // to clear the months.
    const Table itemsRead = itemRows.rows();
    const std::vector<DbaseField> itemFields = itemRows.fields();
    // Not every item table has the two opening columns for receipts and issues, so they are set
    // only where they exist.
    const auto has = [&](const QString &name) {
        return std::ranges::any_of(itemFields,
                                   [&](const DbaseField &field) { return sameName(field.name, name); });
    };
    const int itemCount = itemRows.recordCount();
    for (const TableRow row : itemsRead) {
        progress.stopIfCancelled();
        const int number = int(row[DbaseTable::recordNumber].integer());
        showAt(progress, number + 1, itemCount, "  품목 자료 이월 中 ...");
        const Decimal in = sumOfMonths(row, "K1_I_QTY");
        const Decimal out = sumOfMonths(row, "K1_O_QTY");
        // An opening of 100 with receipts of 50 and issues of 30 over the year becomes 120.
        Record carried{{"K1_QTY00", row["K1_QTY00"].number() + in - out}};
        if (has("k1_i_qty00"))
            carried.set("k1_i_qty00", row["k1_i_qty00"].number() + in);
        if (has("k1_o_qty00"))
            carried.set("k1_o_qty00", row["k1_o_qty00"].number() + out);
        itemRows.update(number, carried);
    }
    progress.clear();

    const int partnerCount = partnerRows.recordCount();
    for (const TableRow row : partnerRows.rows()) {
        progress.stopIfCancelled();
        const int number = int(row[DbaseTable::recordNumber].integer());
        showAt(progress, number + 1, partnerCount, "  품목 ＤＢ 정리 中 ...");
        const Decimal out = sumOfMonths(row, "K2_O_AMT");
        const Decimal in = sumOfMonths(row, "K2_I_AMT");
        // Amounts of 500 out and 300 in give 500, 300 and a K2_MISU00 of 200.
        partnerRows.update(number, {{"K2_O_AMT00", out}, {"K2_I_AMT00", in}, {"K2_MISU00", out - in}});
    }
    progress.clear();

    // The months are cleared only after both tables have been summed. From here on a cancellation
    // is no longer looked for.
    const Record itemZero = zeroMonths({"K1_I_QTY", "K1_O_QTY"});
    for (const TableRow row : itemsRead)
        itemRows.update(int(row[DbaseTable::recordNumber].integer()), itemZero);
    const Record partnerZero = zeroMonths({"K2_O_QTY", "K2_O_AMT", "K2_I_AMT"});
    for (const TableRow row : partnerRows.rows())
        partnerRows.update(int(row[DbaseTable::recordNumber].integer()), partnerZero);
    DbaseTable records = recordTableOf(record);
    records.append({{"년도", closing.year},
                    {"마감일", closing.day},
                    {"작업자", closing.by},
                    {"컴퓨터", closing.workstation}});

    // Made after all the calculation and before the first save, while the three files still hold
    // their old content.
    Journal journal(QDir(folder).filePath(journalPrefix + QString::number(closing.year)), folder,
                    {items, partners, record});
    try {
        saveFile(items, itemRows.content());
        saveFile(partners, partnerRows.content());
        saveFile(record, records.content());
        journal.finish();
    } catch (...) {
        // Puts back whichever of the three files were already saved, then passes the error on, so
        // that the caller does not take the year for closed.
        journal.rollBack();
        throw;
    }
    // Reached only after the journal is finished, so a closing that was rolled back announces
    // nothing.
    for (const char *table : {"DAT/JEGO110.dbf", "DAT/JEGO120.dbf"})
        books.announce(table);
}

QStringList rollBackUnfinishedClosings(const QString &folder)
{
    return Journal::rollBackUnfinished(folder, journalPrefix, folder);
}

} // namespace jaje
