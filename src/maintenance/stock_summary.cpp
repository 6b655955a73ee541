/*
 * Rebuilds days of the local table JEGO330 from the slips in JEGO21_NUGE and adds up a range of
 * it. Both public runs go through run(), which reads the slips and then, within one change of the
 * summary, calls build() and after it addUp(). That order matters, because addUp() reads the rows
 * that build() has just written. Rows are found and ordered by text keys of date and padded item
 * code, so the text order of a key has to be the order of the days. f_t330() supplies the orders
 * as lists of row indices.
 */
#include "maintenance/stock_summary.h"

#include "platform/files/files.h"
#include "workstation/local_tables.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace jaje {
namespace {

// The keys of build(), addUp() and f_t330() share this width; with different widths they would no
// longer order and match alike.
constexpr int codeWidth = 8;

// 3 May 2024 and item A12 give 2024.05.03A12 followed by five blanks. The padding makes codes
// equal whether or not they carry trailing blanks; a code longer than the width is kept whole.
QString dayKey(const Value &day, const Value &code)
{
    return dateText(day.date()) + code.text().leftJustified(codeWidth);
}

// Returns row indices, not record numbers. Each key is made once, before sorting, and the stable
// sort leaves rows with equal keys in table order.
std::vector<int> orderedBy(const Table &rows, const std::function<QString(const TableRow &)> &key)
{
    std::vector<QString> keys;
    for (const TableRow &row : rows)
        keys.push_back(key(row));
    std::vector<int> order(rows.rowCount());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&keys](int a, int b) { return keys[a] < keys[b]; });
    return order;
}

// The older item master joins its code from three parts; ours keeps it whole.
QString itemCodeOf(const TableRow &item, bool inParts)
{
    if (!inParts)
        return item["K1_CODE"].text();
    return item["k1_code1"].text() + item["k1_code2"].text() + item["k1_code3"].text();
}

// An item that the master does not have is given a default one of these, so it counts as nothing
// carried over.
struct Carried {
    Decimal in;
    Decimal out;
};

QHash<QString, Carried> carriedOver(const QString &sharedDataFolder)
{
    const Table items = DbaseFile(locate(sharedDataFolder, "JEGO110.dbf")).read();
    // The form of the master is told from its fields once and holds for all its rows. The joined
    // code is trimmed, as is the code that addUp() looks up.
    const bool inParts = !items.has(u"K1_CODE");
    QHash<QString, Carried> carried;
    for (const TableRow &item : items) {
        const QString code = itemCodeOf(item, inParts).trimmed();
        if (!carried.contains(code)) // the first of the code counts
            carried.insert(code, {item["k1_i_qty00"].number(), item["k1_o_qty00"].number()});
    }
    return carried;
}

// The slips of the build: from the first, stopping at the first dated after the last day.
std::vector<TableRow> slipsUpTo(const Table &slips, QDate last)
{
    std::vector<TableRow> taken;
    for (const TableRow &slip : slips) {
        // Ends the reading instead of skipping the slip: with 10 May as the last day, slips dated
        // 8, 12 and 9 May give only the first.
        if (slip["K21_DATE"].date() > last)
            break;
        taken.push_back(slip);
    }
    return taken;
}

// The start of the range plays no part here. Every day that has a slip among those taken is
// rebuilt for all its items, and the rows of other days stay.
void build(DbaseTable &summary, const std::vector<TableRow> &slips)
{
    QSet<QDate> days;
    for (const TableRow &slip : slips)
        days.insert(slip["K21_DATE"].date());
    for (const TableRow &row : summary.rows()) {
        if (days.contains(row["k33_date"].date()))
            summary.markDeleted(int(row[DbaseTable::recordNumber].integer()));
    }
    // Packing drops the marked records and renumbers those behind them, so the rows have to be
    // read again before any record number is used.
    summary.pack();

    QHash<QString, std::pair<int, Record>> rows; // by jego330a's key: the record and its new values
    const Table kept = summary.rows();
    for (const TableRow &row : kept)
        rows.insert(dayKey(row["k33_date"], row["k33_code"]),
                    {int(row[DbaseTable::recordNumber].integer()), copyOfRow(row.record())});
    for (const TableRow &slip : slips) {
        const QString key = dayKey(slip["K21_DATE"], slip["K21_11CODE"]);
        auto found = rows.find(key);
        if (found == rows.end()) {
            // The first slip of a day and item sets the name and price, and later ones leave them.
            // Both quantities start at zero, and this slip's own is added below like any other.
            const Record first{{"k33_date", slip["K21_DATE"]},    {"k33_code", slip["K21_11CODE"]},
                               {"k33_inven", slip["K21_11INVE"]}, {"k33_pri", slip["K21_PRI"]},
                               {"k33_i_qty", Decimal()},          {"k33_o_qty", Decimal()}};
            // insert() may move the table's contents, so the iterator it returns replaces the old
            // one.
            found = rows.insert(key, {summary.append(first), first});
        }
        Record &row = found->second;
        const QString direction = slip["K21_IO_TAG"].text().trimmed();
        // Only the first character of the tag counts. Receipts of 10 and 4 and an issue of 3 give
        // k33_i_qty 14 and k33_o_qty 3. A slip with another tag changes no quantity, yet it still
        // sets unit and size, which therefore come from the last slip.
        const char *quantity = direction.startsWith('1')   ? "k33_i_qty"
                               : direction.startsWith('2') ? "k33_o_qty"
                                                           : nullptr;
        if (quantity != nullptr)
            row.set(quantity, row[quantity].number() + slip["K21_QTY"].number());
        row.set("k33_unit", slip["K21_UNIT"]).set("k33_size", slip["K21_11SIZE"]);
    }
    // The sums have grown only in memory; the appended records still hold their first values until
    // this loop writes them.
    for (const auto &[record, values] : std::as_const(rows))
        summary.update(record, values);
}

StockTotals addUp(DbaseTable &summary, const QString &sharedDataFolder, const StockRange &range)
{
    const QHash<QString, Carried> carried = carriedOver(sharedDataFolder);
    const Table rows = summary.rows();
    // The bounds apply to date and code as one text, not to each apart. From 1 May with B001 to 3
    // May with D001, an item A001 is skipped on 1 May but taken on 2 and 3 May.
    const QString lower = dateText(range.start_date) + range.start_code;
    const QString upper = dateText(range.last_date) + range.last_code;
    StockTotals totals;
    const std::vector<SlipTag> tags = f_t330(rows);
    // The first tag is the order by date and code. The break below relies on it: once a key passes
    // the upper bound, all later ones do too.
    for (const int index : tags.front().rows) {
        const TableRow row = rows[index];
        const QString key = dayKey(row["k33_date"], row["k33_code"]);
        if (key < lower)
            continue;
        if (key > upper)
            break;
        ++totals.custcnt;
        const Carried item = carried.value(row["k33_code"].text().trimmed());
        summary.update(int(row[DbaseTable::recordNumber].integer()),
                       {{"K33_전입", item.in}, {"K33_전출", item.out}});
        const Decimal in = row["k33_i_qty"].number();
        const Decimal out = row["k33_o_qty"].number();
        // The price applies to the carried-over balance plus the day's movement. At price 100,
        // with 50 in and 20 out carried over and 10 in and 5 out on the day, the value is 100 *
        // (30 + 5) = 3500.
        const Decimal value = row["k33_pri"].number() * ((item.in - item.out) + (in - out));
        totals.sub_oi_qty += item.in;
        totals.sub_oo_qty += item.out;
        totals.sub_ni_qty += in;
        totals.sub_no_qty += out;
        totals.sub_nj_amt += value;
    }
    totals.tot_oi_qty = totals.sub_oi_qty;
    totals.tot_oo_qty = totals.sub_oo_qty;
    totals.tot_ni_qty = totals.sub_ni_qty;
    totals.tot_no_qty = totals.sub_no_qty;
    totals.tot_nj_amt = totals.sub_nj_amt;
    return totals;
}

StockSummary run(Books &books, const QString &sharedDataFolder, const StockRange &range, bool byDay)
{
    const Table slips = localTable(books, local::JEGO21_NUGE).read();
    StockSummary result;
    localTable(books, local::JEGO330).change([&](DbaseTable &summary) {
        build(summary, slipsUpTo(slips, range.last_date));
        result.totals = addUp(summary, sharedDataFolder, range);
        // Taken after addUp(), so the returned rows already hold the carried-over quantities.
        result.rows = summary.rows();
    });
    // Only the returned copy is put in order; the stored table stays in record order.
    if (byDay)
        result.rows = result.rows.picked(f_t330(result.rows).front().rows);
    return result;
}

} // namespace

// Callers take the first entry as the order by date and code, so jego330a has to stay in front.
// Names are padded to 40 places so that the date starts at the same place in keys of shorter
// names.
std::vector<SlipTag> f_t330(const Table &summary)
{
    const auto date = [](const TableRow &row) { return dateText(row["k33_date"].date()); };
    const auto code = [](const TableRow &row) { return row["k33_code"].text().leftJustified(codeWidth); };
    const auto name = [](const TableRow &row) { return row["k33_inven"].text().leftJustified(40); };
    return {{"jego330a", orderedBy(summary, [&](const TableRow &row) { return date(row) + code(row); })},
            {"jego330b", orderedBy(summary, [&](const TableRow &row) { return code(row) + date(row); })},
            {"jego330c", orderedBy(summary, [&](const TableRow &row) { return name(row) + date(row); })}};
}

StockSummary jego251p(Books &books, const QString &sharedDataFolder, const StockRange &range)
{
    return run(books, sharedDataFolder, range, false);
}

StockSummary jego252p(Books &books, const QString &sharedDataFolder, const StockRange &range)
{
    return run(books, sharedDataFolder, range, true);
}

} // namespace jaje
