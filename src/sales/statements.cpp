/*
 * Stores and reads tax-invoice statements as one header row each, with lines copied from the
 * sales. A statement is found by the month of its issue date and a serial that counts within that
 * month, so headers and lines are both searched by month and serial. Sales are read for a period,
 * sorted out by customer and site, turned into lines and then stored, either one statement at a
 * time or for every customer in one run. New serials follow the month's highest, which is why they
 * are given only under the header table's lock. Input that cannot be used is thrown as a Refusal
 * carrying the text for the clerk.
 */
#include "sales/statements.h"

#include "platform/sql/transaction.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"
#include "workstation/numbering.h"

namespace jaje {
namespace {

// What a line takes over from its sale.
const QStringList soldColumns{"d31_date", "d11_code", "d11_cname", "d16_code", "d16_cname", "d14_code",
                              "d14_name", "d31_code", "d31_name",  "d15_code", "d15_name",  "d31_chgb",
                              "d31_qty",  "d31_pri",  "d31_amt",   "d31_vat",  "d31_remk",  "d31_mgcode"};

QString kindOf(bool isReceipt)
{
    return isReceipt ? "영수" : "청구";
}

// Any day of the month will do in the key: 15 March with serial 7 finds the header issued on 31
// March with serial 7.
Sql headerOf(StatementKey statement)
{
    return during("d31_wdate", monthOf(statement.month)) && Sql("d52_si = ?", {statement.serial});
}

// Lines carry their statement's issue date in baldate; d31_date is the day of the sale and may lie
// in another month.
Sql linesOfStatement(StatementKey statement)
{
    return during("baldate", monthOf(statement.month)) && Sql("d52_si = ?", {statement.serial});
}

// The month's highest serial, 0 for none.
int highestSerialOf(Books &books, QDate issued)
{
    const Table found = books.nhnd1().read(Select(headerTable)
                                               .column({"highest", Kind::Number}, "MAX(d52_si)")
                                               .where(during("d31_wdate", monthOf(issued))));
    // MAX without grouping gives one row even when the month has no headers, so row 0 can be read
    // without a check.
    return int(found[0]["highest"].integer());
}

int serialAfter(int highest, QDate issued)
{
    // Gaps are not filled: with 12 as the highest, the next is 13 even if 5 was deleted. If 12
    // itself was deleted, 11 is the highest and 12 is given again.
    if (highest >= highestSerial)
        throw Refusal(QString("%1년 %2월의 명세서가 이미 %3건이어서 더 발행할 수 없습니다.")
                          .arg(issued.year())
                          .arg(issued.month())
                          .arg(highestSerial));
    return highest + 1;
}

Record headerRecord(const NewStatement &statement, int serial, const Table &lines)
{
    // The totals are summed from the lines at this moment, so lines of 10 and 15 pieces give qty1
    // 25. Whoever changes the lines later must bring the header up to date as well.
    return {{"s_date", statement.period.first},      {"e_date", statement.period.last},
            {"d31_wdate", statement.issued},         {"d11_code", statement.customerCode},
            {"d11_cname", statement.customerName},   {"d16_code", statement.siteCode},
            {"d16_cname", statement.siteName},       {"d52_si", serial},
            {"d52_yo", kindOf(statement.isReceipt)}, {"qty1", lines.total("d31_qty")},
            {"amt1", lines.total("d31_amt")},        {"vat1", lines.total("d31_vat")},
            {"d_gubun", statement.issueKind},        {"d_gono", statement.deliveryNumber}};
}

// Inside a transaction that holds the header table's lock.
int storeStatement(Books &books, const NewStatement &statement, const Table &lines)
{
    if (lines.isEmpty())
        throw Refusal("판매내역이 없습니다");
    // Without the lock two workstations could read the same highest serial and both issue the next
    // one.
    const int serial = serialAfter(highestSerialOf(books, statement.issued), statement.issued);
    insertRow(books, headerTable, headerRecord(statement, serial, lines));
    // Lines left behind by a header that was lost before these books were kept this way go.
    replaceLines(books, {statement.issued, serial}, lines);
    return serial;
}

// The lines that these rows of the sales become, numbered from 1 in their order, with the serial of their
// statement where it has one.
Table linesOfSales(const Table &sales, const std::vector<int> &rows, const NewStatement &statement,
                   std::optional<int> serial = {})
{
    std::vector<Field> fields;
    std::vector<int> taken;
    for (const QString &column : soldColumns) {
        // A column that the sales table lacks is left out of the lines instead of being stored
        // blank.
        if (!sales.has(column))
            continue;
        taken.push_back(sales.indexOf(column));
        fields.push_back({column, sales.fields()[size_t(taken.back())].kind});
    }
    // The values below are appended by position, so these fields must keep the same order as the
    // values: seri, d52_yo, baldate and last the serial.
    fields.insert(fields.end(), {{"seri", Kind::Number}, {"d52_yo"}, {"baldate", Kind::Date}});
    // registerAll passes the serial and inserts the lines directly. linesFromSales has none yet
    // and leaves it to replaceLines.
    if (serial)
        fields.push_back({"d52_si", Kind::Number});
    Table lines(fields);
    std::vector<Value> values;
    int seri = 0;
    for (const int row : rows) {
        values.clear();
        for (const int column : taken)
            values.push_back(sales.at(row, column));
        values.insert(values.end(), {++seri, kindOf(statement.isReceipt), statement.issued});
        if (serial)
            values.emplace_back(*serial);
        lines.appendValues(values);
    }
    return lines;
}

// Whether the sale goes on the statement: its customer's within its period, and its site's where it has one.
bool belongsTo(const TableRow &sale, const NewStatement &statement)
{
    const QDate day = sale["d31_date"].date();
    const QString customer = sale["d11_code"].text().trimmed();
    const QString site = statement.siteCode.trimmed();
    // Both ends of the period count: for 1 to 31 March a sale on the 31st belongs and one on 1
    // April does not. A blank site takes the customer's sales at every site, while a sale without
    // a customer code belongs to no statement.
    return day >= statement.period.first && day <= statement.period.last && !customer.isEmpty() &&
           customer == statement.customerCode.trimmed() &&
           (site.isEmpty() || sale["d16_code"].text().trimmed() == site);
}

} // namespace

Table statementsOfMonth(Books &books, QDate month)
{
    return readRows(books, headerTable, during("d31_wdate", monthOf(month))).orderBy({"d52_si"});
}

// Fills blank customer names from the customer table, both in the returned copy and in the stored
// headers. The books are changed first, so a statement deleted meanwhile ends the loop with the
// refusal from changeStatement.
Table namedFromCustomers(Books &books, const Table &headers, const Table &customers)
{
    Table named = headers;
    for (int row = 0; row < named.rowCount(); ++row) {
        if (!isBlank(named[row]["d11_cname"].text()))
            continue;
        const QString code = named[row]["d11_code"].text();
        const std::optional<int> customer = customers.find(col("d11_code") == code);
        // A customer who is unknown or has no name leaves the header blank, so the next call tries
        // it again.
        if (!customer || isBlank(customers[*customer]["d11_cname"].text()))
            continue;
        const QString name = customers[*customer]["d11_cname"].text();
        changeStatement(books, {named[row]["d31_wdate"].date(), int(named[row]["d52_si"].integer())},
                        {{"d11_cname", name}});
        named.set(row, "d11_cname", name);
    }
    return named;
}

Table linesOf(Books &books, StatementKey statement)
{
    return readRows(books, lineTable, linesOfStatement(statement)).orderBy({"d31_date", "seri"});
}

bool hasStatementFor(Books &books, QDate month, const QString &customerCode, const QString &siteCode)
{
    // Codes are compared here, not in the query, so that blanks around them make no difference:
    // "A1 " matches "A1". A blank site matches only headers without a site, unlike in belongsTo,
    // where it stands for all sites.
    const Table headers = books.nhnd1().read(
        Select(headerTable).columns("d11_code, d16_code").where(during("d31_wdate", monthOf(month))));
    return headers
        .find(
            holds("d11_code",
                  [&](const Value &code) { return code.text().trimmed() == customerCode.trimmed(); }) &&
            holds("d16_code", [&](const Value &code) { return code.text().trimmed() == siteCode.trimmed(); }))
        .has_value();
}

Table salesOf(Books &books, Period period)
{
    // This order carries through to the statements: it decides the numbering of their lines and,
    // in registerAll, which customer gets the lower serial.
    return readRows(books, salesTable, during("d31_date", period) && 법인_구분(books))
        .orderBy({"d31_date", "d31_mgcode", "d11_code", "d16_code", "d31_code"});
}

Table linesFromSales(const Table &sales, const NewStatement &statement)
{
    std::vector<int> chosen;
    for (int row = 0; row < sales.rowCount(); ++row) {
        if (belongsTo(sales[row], statement))
            chosen.push_back(row);
    }
    return linesOfSales(sales, chosen, statement);
}

void requireSoundPeriod(Period period)
{
    if (!period.first.isValid() || !period.last.isValid())
        throw Refusal("시작일자와 종료일자를 입력하세요.");
    // A period of a single day is sound, since only an earlier last day is refused.
    if (period.last < period.first)
        throw Refusal("종료일자가 시작일자보다 앞섭니다. 기간을 확인하세요.");
}

void requireSoundDates(Period period, QDate issued, QDate workDate)
{
    // Checked ahead of requireSoundPeriod so that the message names the issue date too.
    if (!period.first.isValid() || !period.last.isValid() || !issued.isValid())
        throw Refusal("시작일자, 종료일자와 발행일자를 입력하세요.");
    requireSoundPeriod(period);
    // Only the year must agree. With a work date of 2 January 2025, an issue date of 31 December
    // 2024 is refused, but 31 January 2025 passes.
    if (issued.year() != workDate.year())
        throw Refusal(
            QString("발행일자(%1)가 작업일자와 다른 해입니다. 발행일자를 확인하세요.").arg(dateText(issued)));
}

int registerStatement(Books &books, const NewStatement &statement, const Table &lines)
{
    int serial = 0;
    // storeStatement relies on the lock taken here, and it hands the serial out through the
    // captured variable.
    writeLocked(books, headerTable, [&] { serial = storeStatement(books, statement, lines); });
    return serial;
}

std::vector<int> registerAll(Books &books, const NewStatement &common, const Table &sales)
{
    // Each customer's sales, in the order of its first one.
    std::vector<std::pair<NewStatement, std::vector<int>>> customers;
    // Maps a trimmed code to a position in the vector, not to an element, because elements move as
    // the vector grows.
    std::map<QString, size_t> customerAt;
    for (int row = 0; row < sales.rowCount(); ++row) {
        const TableRow sale = sales[row];
        const QString customer = sale["d11_code"].text().trimmed();
        if (customer.isEmpty())
            continue;
        // A new customer gets the current size, which is the index of the entry added next. Sales
        // of B, A, B give B index 0 and A index 1, so B is issued first.
        const auto [at, isNew] = customerAt.try_emplace(customer, customers.size());
        if (isNew) {
            NewStatement statement = common;
            statement.customerCode = sale["d11_code"].text();
            statement.customerName = sale["d11_cname"].text();
            // Without a site, one statement covers all of the customer's sites, and in this run
            // each is issued as 청구.
            statement.siteCode.clear();
            statement.siteName.clear();
            statement.isReceipt = false;
            customers.emplace_back(statement, std::vector<int>());
        }
        if (belongsTo(sale, customers[at->second].first))
            customers[at->second].second.push_back(row);
    }

    std::vector<int> serials;
    std::exception_ptr failure;
    // One commit for the run, which costs as much as all its statements on a disk that syncs each one; a
    // savepoint for each statement, so that a failure keeps those made before it.
    Transaction transaction(connectionFor(books, headerTable));
    // The lock must come before the highest serial is read, or another workstation could issue in
    // between.
    transaction.lock(headerTable);
    // Under the lock the serials count on from the month's highest, and no line above it has a header: what
    // a lost header left behind goes at once rather than serial by serial.
    int highest = highestSerialOf(books, common.issued);
    deleteRows(books, lineTable, during("baldate", monthOf(common.issued)) && Sql("d52_si > ?", {highest}));
    try {
        for (const auto &customer : customers) {
            transaction.keepUnlessFails([&] {
                const NewStatement &statement = customer.first;
                // A customer whose sales all lie outside the period has an entry but no rows. This
                // refusal then ends the run at that customer, and later ones are not issued.
                if (customer.second.empty())
                    throw Refusal("판매내역이 없습니다");
                const int serial = serialAfter(highest, statement.issued);
                const Table lines = linesOfSales(sales, customer.second, statement, serial);
                insertRow(books, headerTable, headerRecord(statement, serial, lines));
                connectionFor(books, lineTable).insertAll(lineTable, lines);
                // Moves on only after header and lines are both in, so a failed statement uses up
                // no serial.
                highest = serial;
            });
            serials.push_back(highest);
        }
    } catch (...) {
        // Held back so that the commit below still runs for the statements already made. If the
        // second of three customers fails after serial 13, 13 is kept, the third is not tried, and
        // the caller gets the exception instead of the serials.
        failure = std::current_exception();
    }
    transaction.commit();
    if (failure)
        std::rethrow_exception(failure);
    return serials;
}

void replaceLines(Books &books, StatementKey statement, const Table &lines)
{
    // Old lines go first, so storing again makes no duplicates, and an empty table leaves the
    // statement without lines. No transaction is opened here; the caller's must keep the deletion
    // and the insertion together.
    deleteRows(books, lineTable, linesOfStatement(statement));
    std::vector<Field> fields = lines.fields();
    if (!lines.has(u"d52_si"))
        fields.push_back({"d52_si", Kind::Number});
    Table numbered(fields);
    // Each line gets this statement's serial, but baldate is stored as it comes. It must lie in
    // the statement's month, or linesOf will not find the line.
    for (const TableRow line : lines)
        numbered.append(line.record().with({{"d52_si", statement.serial}}));
    connectionFor(books, lineTable).insertAll(lineTable, numbered);
}

void changeStatement(Books &books, StatementKey statement, const Record &values)
{
    // No row changed means that no header has this month and serial any more, which is reported
    // instead of passing silently.
    if (updateRows(books, headerTable, values, headerOf(statement)) == 0)
        throw Refusal(QString("%1월 %2번 명세서는 이미 삭제되었습니다.")
                          .arg(statement.month.month())
                          .arg(statement.serial));
}

} // namespace jaje
