#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "sales/quotations.h"
#include "sales/statements.h"
#include "slips/slip_register.h"
#include "support/office.h"
#include "together/office_books.h"
#include "workstation/data_access.h"
#include "workstation/local_tables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gmock/gmock.h>

#include <map>

namespace jaje {
namespace {

using testing::IsEmpty;

constexpr int clerks = 8;
constexpr int slipsPerClerk = 200;
constexpr int mastersPerClerk = 5;
// Far above what a run takes, even under the sanitizers (ten times the release) beside a whole test suite.
constexpr int patienceMs = 240'000;
const QDate day(2026, 3, 16); // no slip yet

// 4 pieces of a product with 2.5 of 10 mm rebar each: one rebar slip for the day.
void storeProduction(Workstation &ws)
{
    ws.nhnd2().load(
        {"제품별자재량", ws.settings.sisterSalesDatabase},
        tableOf({{"제품코드"}, {"철근량10", Kind::Number}}, {{{"제품코드", "P1"}, {"철근량10", 2.5_d}}}));
    ws.nhnd2().load(
        {"s_yejung", ws.settings.sisterShippingDatabase},
        tableOf({{"date", Kind::Date}, {"bcode"}, {"ye_m", Kind::Number}, {"법인코드"}, {"공장코드"}},
                {{{"date", day}, {"bcode", "P1"}, {"ye_m", 4}, {"법인코드", "105"}, {"공장코드", "001"}}}));
    updateRows(ws, "g1_data", {{"g1_code", "01010001"}, {"g1_name", "10mm"}, {"g1_gunit", 8}}, "1 = 1");
}

// Statements of February, issued on its last day, by four workstations in bulk and four one at a time: each
// of them twice.
const QDate issued(2026, 2, 28);
constexpr int customers = 30;
constexpr int customersOnTwoSites = 10;
constexpr int salesPerCustomer = 3;
constexpr int statementRuns = 2 * clerks;
// Each sale of a customer: 2 m³ at 60,000.
constexpr int soldQuantity = 2;
constexpr int soldAmount = 120'000;
constexpr int soldVat = 12'000;

// Three sales for each customer, the second of the first ten on a site of its own; each sale names itself in
// its remark, which its lines keep. A sale without a customer, or one of March, belongs on no statement.
QStringList storeSales(Office &office)
{
    std::vector<Record> sales;
    QStringList remarks;
    for (int customer = 1; customer <= customers; ++customer) {
        const QString code = QString::number(100'000 + customer);
        for (int sale = 1; sale <= salesPerCustomer; ++sale) {
            const QString site = customer <= customersOnTwoSites && sale == 2 ? "0002" : "0001";
            remarks << QString("판매 %1-%2").arg(code).arg(sale);
            sales.push_back({{"d31_date", QDate(2026, 2, 7 * sale)},
                             {"d31_mgcode", "1"},
                             {"d11_code", code},
                             {"d11_cname", "거래처 " + code},
                             {"d16_code", site},
                             {"d16_cname", "현장 " + site},
                             {"d14_code", "0101"},
                             {"d14_name", "25-21-150"},
                             {"d31_qty", soldQuantity},
                             {"d31_pri", 60'000},
                             {"d31_amt", soldAmount},
                             {"d31_vat", soldVat},
                             {"d31_remk", remarks.back()}});
        }
    }
    sales.push_back(
        {{"d31_date", QDate(2026, 2, 10)}, {"d11_code", ""}, {"d31_qty", 1}, {"d31_remk", "판매 무"}});
    sales.push_back({{"d31_date", QDate(2026, 3, 1)},
                     {"d11_code", "100001"},
                     {"d11_cname", "거래처 100001"},
                     {"d31_qty", 1},
                     {"d31_remk", "판매 3월"}});
    office.store(salesTable, sales);
    remarks.sort();
    return remarks;
}

// A worker's lines, split at "|".
struct Worker {
    QString role;
    QString name;
    int count = 0; // of its saves, where not its role's usual number
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    std::vector<QStringList> lines;

    std::vector<QStringList> said(const QString &what) const
    {
        std::vector<QStringList> found;
        for (const QStringList &line : lines) {
            if (line[0] == what)
                found.push_back(line);
        }
        return found;
    }
    // The rebar run and the ledgers go on until the others are done.
    bool untilStopped() const { return role == "rebar" || role == "ledgers"; }
};

// What the books hold more than once, as "VALUE×COUNT".
QStringList repeated(const Table &rows, const QString &column)
{
    std::map<QString, int> counts;
    for (const TableRow row : rows)
        ++counts[row[column].text()];
    QStringList found;
    for (const auto &[value, count] : counts) {
        if (count > 1)
            found << QString("%1×%2").arg(value).arg(count);
    }
    return found;
}

// What the workers said of the steps that failed them, each after its worker's name.
QStringList failuresOf(const std::vector<Worker> &workers)
{
    QStringList failures;
    for (const Worker &worker : workers) {
        for (const QStringList &line : worker.said("failed"))
            failures << worker.name + ": " + line.mid(1).join(": ");
    }
    return failures;
}

// Each mark's reported saves against the rows that carry it: the rows stored once each, under the numbers
// reported, in whatever order. Returns the faults.
QStringList compare(std::map<QString, QStringList> reported, std::map<QString, QStringList> stored)
{
    QStringList faults;
    for (auto &[mark, numbers] : reported) {
        numbers.sort();
        const auto found = stored.find(mark);
        if (found == stored.end()) {
            faults << mark + " reported as " + numbers.join(", ") + " but not stored";
            continue;
        }
        found->second.sort();
        if (found->second != numbers)
            faults << mark + " reported as " + numbers.join(", ") + " but stored as " +
                          found->second.join(", ");
    }
    for (const auto &[mark, numbers] : stored) {
        if (!reported.contains(mark))
            faults << mark + " stored as " + numbers.join(", ") + " but reported failed";
    }
    return faults;
}

// The same where each mark was reported once; `stored` maps each mark to its number.
QStringList compare(const std::map<QString, QString> &reported, const std::map<QString, QStringList> &stored)
{
    std::map<QString, QStringList> once;
    for (const auto &[mark, number] : reported)
        once[mark] = {number};
    return compare(once, stored);
}

std::map<QString, QStringList> marks(const Table &rows, const QString &markColumn, const QString &prefix,
                                     const QString &numberColumn)
{
    std::map<QString, QStringList> found;
    for (const TableRow row : rows) {
        const QString mark = row[markColumn].text();
        if (mark.startsWith(prefix))
            found[mark.mid(prefix.size())] << row[numberColumn].text();
    }
    return found;
}

// What a query of the mark and the number of each row finds, each mark with its numbers.
std::map<QString, QStringList> numbersByMark(Workstation &ws, const QString &table, const Sql &query,
                                             Kind markKind = Kind::Text)
{
    std::map<QString, QStringList> found;
    for (const TableRow row :
         connectionFor(ws, table).read(query, {{"mark", markKind}, {"number", Kind::Number}}))
        found[row["mark"].text()] << row["number"].text();
    return found;
}

// The numbers that more than one row of the table holds where the condition holds, as "NUMBER×COUNT"; a
// number of several columns is joined by "/".
QStringList repeatedIn(Workstation &ws, const QString &table, const QStringList &number, const Sql &condition)
{
    std::vector<Field> fields;
    for (const QString &column : number)
        fields.push_back({column, Kind::Number});
    fields.push_back({"rows", Kind::Number});
    const QString columns = number.join(", ");
    const Table found =
        connectionFor(ws, table).read(Sql("SELECT " + columns + ", COUNT(*) FROM " + table + " WHERE ") +
                                          condition + Sql(" GROUP BY " + columns + " HAVING COUNT(*) > 1"),
                                      fields);
    QStringList repeats;
    for (const TableRow row : found) {
        QStringList parts;
        for (const QString &column : number)
            parts << row[column].text();
        repeats << parts.join(u'/') + u'×' + row["rows"].text();
    }
    return repeats;
}

QStringList repeatedSlipNumbers(Workstation &ws, QDate day)
{
    return repeatedIn(ws, slipTable, {"K21_SLIPNO"}, onDay("K21_DATE", day));
}

// The month's lines under no header of theirs, and its headers that do not total the lines of their number
// and customer (none among them): a header whose lines another of its number replaced.
QStringList halfStoredStatements(Workstation &ws, QDate month)
{
    QStringList faults;
    const Sql headersOfMonth = during("d31_wdate", monthOf(month));
    const Sql linesOfMonth = during("baldate", monthOf(month));
    const Table orphans =
        connectionFor(ws, lineTable)
            .read(Sql("SELECT d52_si, seri FROM pdrt561 WHERE ") + linesOfMonth +
                      " AND d52_si NOT IN (SELECT d52_si FROM pdrt560 WHERE " + headersOfMonth + ")",
                  {{"d52_si", Kind::Number}, {"seri", Kind::Number}});
    for (const TableRow line : orphans)
        faults << QString("line %1 of statement %2 without its header")
                      .arg(line["seri"].text(), line["d52_si"].text());
    const Table untotalled =
        connectionFor(ws, headerTable)
            .read(
                Sql("SELECT h.d52_si FROM pdrt560 h LEFT JOIN (SELECT d52_si, d11_code, SUM(d31_qty) AS qty, "
                    "SUM(d31_amt) AS amt, SUM(d31_vat) AS vat FROM pdrt561 WHERE ") +
                    linesOfMonth +
                    " GROUP BY d52_si, d11_code) l ON l.d52_si = h.d52_si AND l.d11_code = h.d11_code WHERE " +
                    during("h.d31_wdate", monthOf(month)) +
                    " AND (l.d52_si IS NULL OR h.qty1 <> l.qty OR h.amt1 <> l.amt OR h.vat1 <> l.vat)",
                {{"d52_si", Kind::Number}});
    for (const TableRow header : untotalled)
        faults << "statement " + header["d52_si"].text() + " does not total its lines";
    return faults;
}

// Quotations whose lines are not the two of their own mark, and lines under no quotation.
QStringList halfStoredQuotations(Workstation &ws)
{
    QStringList faults;
    const Table headers = connectionFor(ws, quotationTable)
                              .read("SELECT h.si FROM pdrt5b0 h WHERE (SELECT COUNT(*) FROM pdrt5b1 l WHERE "
                                    "l.si = h.si AND l.d31_remk = h.D5b_remk) <> 2",
                                    {{"si", Kind::Number}});
    for (const TableRow header : headers)
        faults << "quotation " + header["si"].text() + " without its two lines";
    const Table orphans =
        connectionFor(ws, quotationLineTable)
            .read("SELECT si FROM pdrt5b1 WHERE si NOT IN (SELECT si FROM pdrt5b0)", {{"si", Kind::Number}});
    for (const TableRow line : orphans)
        faults << "a line under quotation " + line["si"].text() + ", which is not stored";
    return faults;
}

// Document numbers that more than one mark's rows carry.
QStringList numbersOfTwoMarks(const Table &log, const QString &markColumn)
{
    std::map<QString, QStringList> marksOfNumber;
    for (const TableRow row : log) {
        QStringList &marks = marksOfNumber[row["docuno"].text()];
        if (!marks.contains(row[markColumn].text()))
            marks << row[markColumn].text();
    }
    QStringList repeats;
    for (const auto &[number, marks] : marksOfNumber) {
        if (marks.size() > 1)
            repeats << number + " of " + marks.join(", ");
    }
    return repeats;
}

class Workstations : public testing::TestWithParam<Engine>
{
protected:
    // Starts each worker at once on the day and waits for those that end; then stops the others.
    void run(std::vector<Worker> &workers, QDate day)
    {
        const QString program = QCoreApplication::applicationDirPath() + "/together-worker";
        for (Worker &worker : workers) {
            QStringList arguments{office.directory(), day.toString(Qt::ISODate), worker.role, worker.name};
            if (worker.count > 0)
                arguments << QString::number(worker.count);
            worker.process->start(program, arguments);
        }
        QElapsedTimer clock;
        clock.start();
        const auto finish = [&](Worker &worker) {
            const int left = std::max(0, patienceMs - int(clock.elapsed()));
            if (!worker.process->waitForFinished(left)) {
                ADD_FAILURE() << worker.name.toStdString() << " hangs";
                worker.process->kill();
                worker.process->waitForFinished();
            }
            EXPECT_EQ(worker.process->exitStatus(), QProcess::NormalExit) << worker.name.toStdString();
            EXPECT_EQ(worker.process->exitCode(), 0) << worker.name.toStdString();
            for (const QString &line :
                 QString::fromUtf8(worker.process->readAllStandardOutput()).split(u'\n'))
                if (!line.isEmpty())
                    worker.lines.push_back(line.split(u'|'));
            std::cerr << worker.name.toStdString() << ": " << worker.lines.size() << " saves after "
                      << clock.elapsed() << " ms\n";
        };
        for (Worker &worker : workers) {
            if (!worker.untilStopped())
                finish(worker);
        }
        saveFile(office.directory() + "/stop", {});
        for (Worker &worker : workers) {
            if (worker.untilStopped())
                finish(worker);
        }
    }

    Office office{GetParam(), -1, memoryFolder()};
    Workstation &ws = office.ws;
};
ON_BOTH_ENGINES(Workstations);

TEST_P(Workstations, EightClerksARebarRunAndTheLedgersAtOnceLoseNothingAndRepeatNoNumber)
{
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        workers.push_back({"clerk", "w" + QString::number(clerk)});
    workers.push_back({"rebar", "rebar"});
    workers.push_back({"ledgers", "ledgers"});
    storeProduction(ws);
    run(workers, day);

    std::map<QString, QString> slips;
    std::map<QString, QString> items;
    std::map<QString, QString> partners;
    for (const Worker &worker : workers) {
        for (const QStringList &line : worker.said("slip"))
            slips[line[2]] = line[1];
        for (const QStringList &line : worker.said("item"))
            items[line[2]] = line[1];
        for (const QStringList &line : worker.said("partner"))
            partners[line[2]] = line[1];
    }
    EXPECT_THAT(failuresOf(workers), IsEmpty());
    EXPECT_EQ(slips.size(), size_t(clerks * slipsPerClerk));
    EXPECT_EQ(items.size(), size_t(clerks * mastersPerClerk));
    EXPECT_EQ(partners.size(), size_t(clerks * mastersPerClerk));

    const Table daySlips = readRows(ws, "JEGO210", onDay("K21_DATE", day));
    const Table receipts = daySlips.where(col("K21_IO_TAG") == "01");
    EXPECT_THAT(compare(slips, marks(receipts, "K21_REMK", "", "K21_SLIPNO")), IsEmpty());
    EXPECT_THAT(repeated(daySlips, "K21_SLIPNO"), IsEmpty());
    EXPECT_THAT(compare(items, marks(readRows(ws, "jego110"), "k1_inven", "품목 ", "k1_code3")), IsEmpty());
    EXPECT_THAT(repeated(readRows(ws, "jego110"), "k1_code3"), IsEmpty());
    EXPECT_THAT(compare(partners, marks(readRows(ws, "jego120"), "k2_company", "거래처 ", "k2_code")),
                IsEmpty());
    EXPECT_THAT(repeated(readRows(ws, "jego120"), "k2_code"), IsEmpty());

    // Each generation replaced the one before: the day holds the last one's slip.
    const std::vector<QStringList> generations = workers[clerks].said("rebar");
    ASSERT_FALSE(generations.empty());
    EXPECT_EQ(generations.back()[1], "1");
    EXPECT_EQ(daySlips.where(col("K21_IO_TAG") == "02").rowCount(), 1);
    // Each reads the books at one moment: no run misses a slip that an earlier one saw.
    const std::vector<QStringList> ledgers = workers.back().said("ledger");
    ASSERT_FALSE(ledgers.empty());
    for (size_t run = 1; run < ledgers.size(); ++run)
        EXPECT_GE(ledgers[run][1].toInt(), ledgers[run - 1][1].toInt()) << "run " << run;
}

TEST_P(Workstations, EightClerksRegisteringOneMonthsStatementsShareNoSerialAndPutEachSaleOnOneStatementOfARun)
{
    const QStringList everySale = storeSales(office);
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        workers.push_back({clerk % 2 == 1 ? "bulk" : "single", "w" + QString::number(clerk)});
    run(workers, issued);

    std::map<QString, QString> runOfSerial;
    for (const Worker &worker : workers) {
        for (const QStringList &line : worker.said("statement")) {
            EXPECT_FALSE(runOfSerial.contains(line[1]))
                << "serial " << line[1].toStdString() << " told twice";
            runOfSerial[line[1]] = line[2];
        }
    }
    EXPECT_THAT(failuresOf(workers), IsEmpty());
    // A bulk run makes one statement a customer; a single run one more for each customer of two sites.
    EXPECT_EQ(runOfSerial.size(), size_t(statementRuns / 2 * (customers + customers + customersOnTwoSites)));

    const Table headers = readRows(ws, headerTable, during("d31_wdate", monthOf(issued)));
    EXPECT_THAT(repeated(headers, "d52_si"), IsEmpty());
    EXPECT_THAT(compare(runOfSerial, marks(headers, "d52_si", "", "d_gono")), IsEmpty());

    // Every line under a header of its customer (and site), every header over lines that it totals.
    std::map<int, QStringList> salesOfSerial;
    QStringList faults;
    for (const TableRow line : readRows(ws, lineTable, during("baldate", monthOf(issued)))) {
        const int serial = line["d52_si"].integer();
        const std::optional<int> header = headers.find(col("d52_si") == serial);
        const QString sale = line["d31_remk"].text();
        if (!header)
            faults << sale + " on statement " + QString::number(serial) + ", which has no header";
        else if (headers[*header]["d11_code"].text() != line["d11_code"].text() ||
                 !QStringList{"", line["d16_code"].text()}.contains(headers[*header]["d16_code"].text()))
            faults << sale + " on statement " + QString::number(serial) + " of another customer or site";
        salesOfSerial[serial] << sale;
    }
    std::map<QString, QStringList> salesOfRun;
    for (const TableRow header : headers) {
        const int serial = header["d52_si"].integer();
        const qsizetype lines = salesOfSerial[serial].size();
        if (lines == 0)
            faults << "statement " + QString::number(serial) + " has no lines";
        if (header["qty1"].number() != Decimal(soldQuantity * lines) ||
            header["amt1"].number() != Decimal(soldAmount * lines) ||
            header["vat1"].number() != Decimal(soldVat * lines))
            faults << "statement " + QString::number(serial) + " does not total its lines";
        salesOfRun[header["d_gono"].text()] << salesOfSerial[serial];
    }
    EXPECT_THAT(faults, IsEmpty());
    EXPECT_EQ(salesOfRun.size(), size_t(statementRuns));
    for (auto &[run, sales] : salesOfRun) {
        sales.sort();
        EXPECT_EQ(sales, everySale) << run.toStdString();
    }
}

TEST_P(Workstations, FourYearEndClosingsAtOnceCloseTheYearOnce)
{
    DbaseFile(ws.path("DAT/JEGO110.dbf")).change([](DbaseTable &items) {
        items.append({{"K1_CODE", "01010001"}, {"K1_QTY00", 10}, {"K1_I_QTY01", 5}, {"K1_O_QTY02", 2}});
        items.append({{"K1_CODE", "01010002"}, {"K1_I_QTY03", 1}});
    });
    DbaseFile(ws.path("DAT/JEGO120.dbf")).change([](DbaseTable &partners) {
        partners.append({{"K2_CODE", "0001"}, {"K2_MISU00", 999}, {"K2_O_AMT01", 100}, {"K2_I_AMT02", 40}});
    });
    std::vector<Worker> workers;
    for (int closing = 1; closing <= 4; ++closing)
        workers.push_back({"closing", "closing" + QString::number(closing)});
    run(workers, day);

    int closed = 0;
    QStringList refusals;
    for (const Worker &worker : workers) {
        closed += int(worker.said("closing").size());
        for (const QStringList &line : worker.said("failed"))
            refusals << line.mid(1).join(": ");
    }
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(refusals.size(), 3) << refusals.join("\n").toStdString();
    const Table items = DbaseFile(ws.path("DAT/JEGO110.dbf")).read();
    EXPECT_EQ(items[0]["K1_QTY00"].number(), 13);
    EXPECT_EQ(items[1]["K1_QTY00"].number(), 1);
    const Table partners = DbaseFile(ws.path("DAT/JEGO120.dbf")).read();
    EXPECT_EQ(partners[0]["K2_MISU00"].number(), 60)
        << "the year's totals, not zero as a second closing leaves";
    EXPECT_EQ(partners[0]["K2_O_AMT00"].number(), 100);
}

TEST_P(Workstations, EightClerksRecomputingThePlantsDaysAddEachDaysStaffingAndDieselRowOnce)
{
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        workers.push_back({"plant", "w" + QString::number(clerk)});
    run(workers, day);

    int saves = 0;
    for (const Worker &worker : workers) {
        saves += int(worker.said("staffing").size() + worker.said("diesel").size());
    }
    EXPECT_THAT(failuresOf(workers), IsEmpty());
    EXPECT_EQ(saves, clerks * 20);
    const Table staffing = localTable(ws, local::생산_인원).read();
    EXPECT_EQ(staffing.rowCount(), 10);
    EXPECT_THAT(repeated(staffing, "tdate"), IsEmpty());
    const Table diesel = localTable(ws, local::oil_inout).read();
    EXPECT_EQ(diesel.rowCount(), 10);
    EXPECT_THAT(repeated(diesel, "docuno"), IsEmpty());
}

TEST_P(Workstations, EightClerksMakingDocumentsAndPeopleOfOneDayShareNoNumber)
{
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        workers.push_back({"documents", "w" + QString::number(clerk)});
    run(workers, day);

    std::map<QString, QString> documents;
    std::map<QString, QString> people;
    for (const Worker &worker : workers) {
        for (const QStringList &line : worker.said("document"))
            documents[line[2]] = line[1];
        for (const QStringList &line : worker.said("person"))
            people[line[2]] = line[1];
    }
    EXPECT_THAT(failuresOf(workers), IsEmpty());
    EXPECT_EQ(documents.size(), size_t(clerks * 10));
    EXPECT_EQ(people.size(), size_t(clerks * 10));
    const Table lines = localTable(ws, local::mwonga_RV).read();
    EXPECT_THAT(compare(documents, marks(lines, "JMAN", "", "docuno")), IsEmpty());
    EXPECT_THAT(repeated(lines, "docuno"), IsEmpty());
    const Table man = localTable(ws, local::MAN).read();
    EXPECT_THAT(compare(people, marks(man, "NAME", "", "CODE")), IsEmpty());
    EXPECT_THAT(repeated(man, "CODE"), IsEmpty());
}

TEST_P(Workstations, EightClerksMakingProductionDocumentsAndTheirLinesOfOneDayShareNoNumber)
{
    // Two numbers for each document, its own and its copy's: eight clerks stay within the 99 of a day.
    constexpr int documents = 5;
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        workers.push_back({"production", "w" + QString::number(clerk), documents});
    run(workers, day);

    // Each mark's rows: its document, the further line of that document and the copy of that line.
    std::map<QString, QStringList> reported;
    for (const Worker &worker : workers) {
        for (const char *what : {"document", "line", "copy"}) {
            for (const QStringList &line : worker.said(what))
                reported[line[2]] << line[1];
        }
    }
    EXPECT_THAT(failuresOf(workers), IsEmpty());
    EXPECT_EQ(reported.size(), size_t(clerks * documents));
    const Table log = localTable(ws, local::sengsan).read();
    EXPECT_EQ(marks(log, "TUKGI1", "", "docuno"), reported);
    QStringList numbers;
    for (const auto &[mark, rows] : reported)
        numbers << rows.first() << rows.last();
    numbers.removeDuplicates();
    EXPECT_EQ(numbers.size(), 2 * clerks * documents) << "no number given twice";
}

TEST_P(Workstations, EightClerksAddingAndImportingTheDaysProductionDocumentsShareNoNumber)
{
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        workers.push_back({"import", "w" + QString::number(clerk)});
    run(workers, day);

    std::map<QString, QString> documents;
    for (const Worker &worker : workers) {
        for (const QStringList &line : worker.said("document"))
            documents[line[2]] = line[1];
    }
    EXPECT_THAT(failuresOf(workers), IsEmpty());
    EXPECT_EQ(documents.size(), size_t(clerks * 12));
    const Table log = localTable(ws, local::sengsan).read();
    EXPECT_THAT(compare(documents, marks(log, "type", "", "docuno")), IsEmpty());
    EXPECT_THAT(repeated(log, "docuno"), IsEmpty());
}

TEST_P(Workstations, EightClerksRegisteringQuotationsAtOnceShareNoNumberAndKeepEachOnesLines)
{
    constexpr int quotationsPerClerk = 25;
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= clerks; ++clerk)
        workers.push_back({"quote", "q" + QString::number(clerk)});
    run(workers, day);

    std::map<QString, QString> numbers;
    for (const Worker &worker : workers) {
        for (const QStringList &line : worker.said("quotation"))
            numbers[line[2]] = line[1];
    }
    EXPECT_THAT(failuresOf(workers), IsEmpty());
    EXPECT_EQ(numbers.size(), size_t(clerks * quotationsPerClerk));
    const Table headers = readRows(ws, quotationTable);
    EXPECT_THAT(repeated(headers, "si"), IsEmpty());
    EXPECT_THAT(compare(numbers, marks(headers, "D5b_remk", "", "si")), IsEmpty());
    // Each quotation's two lines under its own number, none under another's.
    std::map<QString, QStringList> linesOfMark =
        marks(readRows(ws, quotationLineTable), "d31_remk", "", "si");
    QStringList faults;
    for (const auto &[mark, number] : numbers) {
        if (linesOfMark[mark] != QStringList{number, number})
            faults << mark + " numbered " + number + " has lines under " + linesOfMark[mark].join(", ");
    }
    EXPECT_THAT(faults, IsEmpty());
}

// One kind of save and the clerks who make it at once: what each one says of a save ("WHAT|NUMBER|MARK", or
// with markAt 1 "WHAT|MARK|NUMBER"), how many saves they make, and, read from the books, each mark's numbers,
// the numbers stored twice in their scope and what is stored in part.
struct Desk {
    struct Clerk {
        QString role;
        QString name;
        int count = 0;
    };
    std::vector<Clerk> clerks;
    QStringList said;
    int saves = 0;
    std::function<std::map<QString, QStringList>()> stored;
    std::function<QStringList()> repeats;
    std::function<QStringList()> halves = [] { return QStringList(); };
    int markAt = 2;
};

TEST_P(Workstations, ClerksAtEveryDeskAtOnceStoreEachReportedSaveOnceUnderANumberOfItsOwn)
{
    constexpr int slips = 30;
    constexpr int quotations = 20;
    constexpr int documents = 10;
    storeSales(office);
    storeStatementsToCorrect(office, issued);
    const Period month = monthOf(issued);
    const std::vector<Desk> desks{
        {.clerks = {{"clerk", "s1", slips}, {"clerk", "s2", slips}},
         .said = {"slip"},
         .saves = 2 * slips,
         .stored =
             [&] {
                 return numbersByMark(ws, slipTable,
                                      Sql("SELECT K21_REMK, K21_SLIPNO FROM JEGO210 WHERE ") +
                                          onDay("K21_DATE", issued));
             },
         .repeats = [&] { return repeatedSlipNumbers(ws, issued); }},
        // A bulk run makes one statement a customer, a single run one more for each customer of two sites;
        // each run marks its statements' delivery number.
        {.clerks = {{"bulk", "b1"}, {"single", "i1"}},
         .said = {"statement"},
         .saves = 2 * (customers + customers + customersOnTwoSites),
         .stored =
             [&] {
                 return numbersByMark(
                     ws, headerTable,
                     Sql("SELECT d_gono, d52_si FROM pdrt560 WHERE ") +
                         (during("d31_wdate", month) && Sql("d52_si > ?", {statementsToCorrect})));
             },
         .repeats = [&] { return repeatedIn(ws, headerTable, {"d52_si"}, during("d31_wdate", month)); },
         .halves = [&] { return halfStoredStatements(ws, issued); }},
        // Of two write-backs over the same reading one stores, the other is refused: the first line holds the
        // quantity of the one reported.
        {.clerks = {{"corrector", "c1"}, {"corrector", "c2"}},
         .said = {"corrected"},
         .saves = statementsToCorrect,
         .stored =
             [&] {
                 return numbersByMark(
                     ws, lineTable,
                     Sql("SELECT d52_si, d31_qty FROM pdrt561 WHERE ") +
                         (during("baldate", month) && Sql("seri = 1 AND d52_si <= ?", {statementsToCorrect})),
                     Kind::Number);
             },
         .repeats =
             [&] {
                 return repeatedIn(ws, lineTable, {"d52_si", "seri"}, during("baldate", month));
             },
         .markAt = 1},
        {.clerks = {{"quote", "q1", quotations}, {"quote", "q2", quotations}},
         .said = {"quotation"},
         .saves = 2 * quotations,
         .stored = [&] { return numbersByMark(ws, quotationTable, "SELECT D5b_remk, si FROM pdrt5b0"); },
         .repeats = [&] { return repeatedIn(ws, quotationTable, {"si"}, "1 = 1"); },
         .halves = [&] { return halfStoredQuotations(ws); }},
        // The plant's new document, its 연속입력 and 입력: a document, a further line and a copy of that
        // line.
        {.clerks = {{"production", "p1", documents}, {"production", "p2", documents}},
         .said = {"document", "line", "copy"},
         .saves = 2 * 3 * documents,
         .stored = [&] { return marks(localTable(ws, local::sengsan).read(), "TUKGI1", "", "docuno"); },
         .repeats = [&] { return numbersOfTwoMarks(localTable(ws, local::sengsan).read(), "TUKGI1"); }},
    };
    std::vector<Worker> workers;
    for (const Desk &desk : desks) {
        for (const Desk::Clerk &clerk : desk.clerks)
            workers.push_back({clerk.role, clerk.name, clerk.count});
    }
    run(workers, issued);

    // Only the corrector that came second is refused, once a statement.
    const QString changedElsewhere = ": 다른 곳에서 이 명세서가 바뀌었습니다. 다시 불러오십시오.";
    QStringList failures;
    int refused = 0;
    for (const QString &failure : failuresOf(workers)) {
        if (failure.startsWith(u'c') && failure.endsWith(changedElsewhere))
            ++refused;
        else
            failures << failure;
    }
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(refused, statementsToCorrect);
    size_t worker = 0;
    for (const Desk &desk : desks) {
        std::map<QString, QStringList> reported;
        int saves = 0;
        for (size_t clerk = 0; clerk < desk.clerks.size(); ++clerk, ++worker) {
            for (const QString &what : desk.said) {
                for (const QStringList &line : workers[worker].said(what)) {
                    reported[line[desk.markAt]] << line[3 - desk.markAt];
                    ++saves;
                }
            }
        }
        const std::string name = desk.said.join(", ").toStdString();
        EXPECT_EQ(saves, desk.saves) << name;
        EXPECT_THAT(compare(reported, desk.stored()), IsEmpty()) << name;
        EXPECT_THAT(desk.repeats(), IsEmpty()) << name;
        EXPECT_THAT(desk.halves(), IsEmpty()) << name;
    }
}

// The checks above find what numbering outside the lock leaves: statements of one serial, and statements
// whose lines the other of their serial replaced. (Slips and quotations have a key besides, which refuses the
// second of a number.)
TEST_P(Workstations, ClerksNumberingStatementsWithoutTheLockRepeatSerialsAndLoseLinesThatTheChecksFind)
{
    constexpr int rounds = 20;
    storeSales(office);
    std::vector<Worker> workers;
    for (int clerk = 1; clerk <= 4; ++clerk)
        workers.push_back({"unlocked", "u" + QString::number(clerk), rounds});
    run(workers, issued);

    EXPECT_THAT(failuresOf(workers), IsEmpty());
    EXPECT_THAT(repeatedIn(ws, headerTable, {"d52_si"}, during("d31_wdate", monthOf(issued))),
                testing::Not(IsEmpty()));
    EXPECT_THAT(halfStoredStatements(ws, issued), testing::Not(IsEmpty()));
}

} // namespace
} // namespace jaje
