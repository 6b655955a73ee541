// together-worker DIR DAY ROLE NAME [COUNT]: one workstation on the start directory that works through the
// rules the screens call, and prints a line for each save: "slip|NUMBER|MARK", "item|SERIAL|MARK",
// "partner|CODE|MARK", "rebar|SLIPS", "ledger|ROWS", or "failed|WHAT|MESSAGE" for one that reported failure.
//   clerk   registers 200 slips (or COUNT) on DAY, and an item and a partner after every 40th
//   unlocked  registers COUNT statements of DAY's month's sales issued on DAY, a customer each, numbered as
//             their register numbers them, by the month's highest serial, but outside its transaction and
//             lock: "statement|SERIAL|MARK"
//   rebar   generates the rebar slips of DAY over and over, while DIR/stop is missing
//   ledgers runs the item ledger, register and report of DAY's month over and over, while DIR/stop is missing
//   bulk    registers the statements of DAY's month's sales, one per customer, issued on DAY, twice
//   single  does the same one statement at a time, one for each site of a customer sold to on two sites
//   closing closes the year of DAY on the older local tables once: "closing" when it did
//   corrector  corrects statements 1 to 10 of DAY's month in step with one other corrector: both read a
//              statement's lines before either writes back its own quantity of the first line (c1 3, c2 7),
//              and print "corrected|SERIAL|QUANTITY" or "failed|SERIAL|MESSAGE"
//   documents  makes 10 mix-cost documents on DAY and registers 10 people of the quality documents
//   production  makes 10 documents (or COUNT) of the production log on DAY, each with a further line and a
//               copy of that line as the next document: "document|NUMBER|MARK", "line|NUMBER|MARK" and
//               "copy|NUMBER|MARK", the mark in TUKGI1
//   import  makes 4 documents of the production log on DAY, each followed by an import of two mixes:
//           "document|NUMBER|MARK", the mark as the type
//   plant   recomputes the 10 days before DAY as the production report does: "staffing|DATE" for the day's
//           staffing row and "diesel|DOCUNO" for the diesel row of the day's first document
//   quote   registers 25 quotations (or COUNT) of two lines on DAY: "quotation|NUMBER|MARK", the mark in the
//   header's
//           remarks and in the remark of each line
//   issuer  issues statements 1 to 10 of DAY's month as tax invoices through the e-tax agent that the
//           settings name, in step with one other issuer, and labels each one the service took:
//           "issued|SERIAL|STATE" or "refused|SERIAL|MESSAGE"
//   snapshot  makes the previous year's snapshot files of DAY's year 20 times: "snapshot|ROUND|ROWS", the
//             rows that it wrote to the sales file
//   summary   runs the monthly sales summary of DAY's month, over the whole month, 20 times:
//             "summary|RUN|AMOUNT", the closing amount that the run kept
// A statement's line is "statement|SERIAL|RUN"; each run marks its headers' delivery number with RUN.
// A document's line is "document|NUMBER|MARK", a person's "person|CODE|MARK"; the mark is its author or name.
#include "etax/operations.h"
#include "frame/code_tables.h"
#include "frame/document_table.h"
#include "ledgers/item_ledger.h"
#include "ledgers/item_register.h"
#include "ledgers/item_report.h"
#include "maintenance/year_end.h"
#include "masters/item_master.h"
#include "masters/partner_master.h"
#include "platform/files/files.h"
#include "platform/sql/select.h"
#include "production/diesel.h"
#include "production/log_rows.h"
#include "production/shipment_import.h"
#include "production/staffing.h"
#include "sales/quotations.h"
#include "sales/sales_summary.h"
#include "sales/statement_lines.h"
#include "sales/statements.h"
#include "sales/year_snapshot.h"
#include "slips/rebar_slips.h"
#include "slips/slip_register.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <iostream>

namespace jaje {
namespace {

constexpr int slipsPerClerk = 200;
constexpr int slipsPerMaster = 40;
constexpr int statementRuns = 2;
constexpr int quotationsPerClerk = 25;
constexpr int customersPerRun = 30;

void say(const QStringList &items)
{
    std::cout << items.join(u'|').toStdString() << std::endl;
}

// One save: what it stored, or what it was told went wrong.
void save(const QString &what, const std::function<QStringList()> &step)
{
    try {
        say(QStringList{what} + step());
    } catch (const std::exception &error) {
        say({"failed", what, QString::fromUtf8(error.what()).simplified()});
    }
}

void clerk(Workstation &ws, QDate day, const QString &name, int slips)
{
    const Table noItems = readRows(ws, itemTable, "1 = 0");
    const Table noPartners = readRows(ws, partnerTable, "1 = 0");
    // Each clerk (w1, w2, ...) files items under a class of its own, so that only the lock keeps their
    // serials apart.
    const QString itemClass = QString::number(10 + name.mid(1).toInt());
    for (int slip = 1; slip <= slips; ++slip) {
        const QString mark = name + "-" + QString::number(slip);
        if (slip % slipsPerMaster == 0) {
            save("item", [&] {
                return QStringList{registerItem(ws, noItems,
                                                {{"k1_code1", itemClass},
                                                 {"k1_code2", "01"},
                                                 {"k1_inven", "품목 " + mark},
                                                 {"k1_unit", "톤"}}),
                                   mark};
            });
            save("partner", [&] {
                return QStringList{registerPartner(ws, noPartners, {{"k2_company", "거래처 " + mark}}), mark};
            });
        }
        save("slip", [&] {
            const int number = registerSlip(ws, day,
                                            {{"K21_IO_TAG", "01"},
                                             {"K21_GUBUN", "매입"},
                                             {"K21_12CODE", "0001"},
                                             {"K21_12COMP", "대한철강"},
                                             {"K21_11CODE", "04010011"},
                                             {"K21_11INVE", "모래"},
                                             {"K21_QTY", 1},
                                             {"K21_REMK", mark}});
            return QStringList{QString::number(number), mark};
        });
    }
}

// What a statement's register does, but without its transaction and lock: the month's highest serial read, a
// clerk's moment, then the header after it and its lines written, each statement on its own. Each round
// takes the next customer of the month's sales, each worker (u1, u2, ...) from a customer of its own.
void unlocked(Workstation &ws, QDate issued, const QString &name, int rounds)
{
    const Period period = monthOf(issued);
    const Table sales = salesOf(ws, period);
    QStringList customers;
    for (const TableRow sale : sales) {
        if (const QString code = sale["d11_code"].text();
            !code.trimmed().isEmpty() && !customers.contains(code))
            customers << code;
    }
    for (int round = 1; round <= rounds; ++round) {
        const QString mark = name + "-" + QString::number(round);
        save("statement", [&] {
            if (customers.isEmpty())
                throw Refusal("판매내역이 없습니다");
            NewStatement statement{.period = period, .issued = issued, .deliveryNumber = mark};
            statement.customerCode = customers[(round + name.mid(1).toInt()) % customers.size()];
            const Table lines = linesFromSales(sales, statement);
            const Table highest = connectionFor(ws, headerTable)
                                      .read(Select(headerTable)
                                                .column({"highest", Kind::Number}, "MAX(d52_si)")
                                                .where(during("d31_wdate", period)));
            const int serial = int(highest[0]["highest"].integer()) + 1;
            QThread::msleep(2);
            insertRow(ws, headerTable,
                      {{"d31_wdate", issued},
                       {"d11_code", statement.customerCode},
                       {"d52_si", serial},
                       {"d52_yo", "청구"},
                       {"qty1", lines.total("d31_qty")},
                       {"amt1", lines.total("d31_amt")},
                       {"vat1", lines.total("d31_vat")},
                       {"d_gono", mark}});
            replaceLines(ws, {issued, serial}, lines);
            return QStringList{QString::number(serial), mark};
        });
    }
}

// Or for a minute at most, so that none outlives a test that died.
template <typename Run>
void untilStopped(const Workstation &ws, Run run)
{
    constexpr int longestMs = 60'000;
    QElapsedTimer clock;
    clock.start();
    do {
        run();
    } while (!QFile::exists(ws.path("stop")) && clock.elapsed() < longestMs);
}

void rebar(Workstation &ws, QDate day)
{
    untilStopped(ws, [&] {
        save("rebar", [&] {
            const Table totals = rebarTotals(readProduction(ws, ws.settings, {day, day}));
            // The partner holds only while the screen is open: the screen's clerk picks it.
            const Record mapping = readRebarMapping(ws).with({{"bp1_code", "0002"}, {"bp1_name", "생산부"}});
            return QStringList{QString::number(writeRebarSlips(ws, mapping, totals))};
        });
    });
}

void ledgers(Workstation &ws, QDate day)
{
    const Selection month{.period = {QDate(day.year(), day.month(), 1), day},
                          .codes = {"00000000", "99999999"}};
    untilStopped(ws, [&] {
        save("ledger", [&] {
            const int rows = itemLedger(ws, month, ws.ssday).rowCount() +
                             itemRegister(ws, month, ws.ssday).rowCount() +
                             itemReport(ws, month, ws.ssday).rowCount();
            return QStringList{QString::number(rows)};
        });
    });
}

// The statements of one customer: one for each of its sites when it was sold to on more than one.
std::vector<NewStatement> statementsOf(const Table &sales, const NewStatement &customer)
{
    QStringList sites;
    for (const TableRow sale : sales.where(col("d11_code") == customer.customerCode)) {
        if (!sites.contains(sale["d16_code"].text()))
            sites << sale["d16_code"].text();
    }
    if (sites.size() < 2)
        return {customer};
    std::vector<NewStatement> each;
    for (const QString &site : sites) {
        NewStatement statement = customer;
        statement.siteCode = site;
        each.push_back(statement);
    }
    return each;
}

void statements(Workstation &ws, QDate issued, const QString &role, const QString &name)
{
    const Period period = monthOf(issued);
    for (int run = 1; run <= statementRuns; ++run) {
        const QString mark = name + "-" + QString::number(run);
        const NewStatement common{.period = period, .issued = issued, .deliveryNumber = mark};
        const auto report = [&](int serial) { say({"statement", QString::number(serial), mark}); };
        try {
            const Table sales = salesOf(ws, period);
            if (role == "bulk") {
                for (const int serial : registerAll(ws, common, sales))
                    report(serial);
                continue;
            }
            QStringList done;
            for (const TableRow sale : sales) {
                const QString customer = sale["d11_code"].text();
                if (customer.trimmed().isEmpty() || done.contains(customer))
                    continue;
                done << customer;
                NewStatement statement = common;
                statement.customerCode = customer;
                statement.customerName = sale["d11_cname"].text();
                for (const NewStatement &one : statementsOf(sales, statement))
                    report(registerStatement(ws, one, linesFromSales(sales, one)));
            }
        } catch (const std::exception &error) {
            say({"failed", mark, QString::fromUtf8(error.what()).simplified()});
        }
    }
}

void closing(Workstation &ws, QDate day, const QString &name)
{
    save("closing", [&] {
        Progress progress([](int, int, const QString &) {});
        closeYear(ws, progress, ws.path("DAT"), {closedYear(day), day, ws.cLogUser, name});
        return QStringList{};
    });
}

constexpr int documentsPerClerk = 10;

void documents(Workstation &ws, QDate day, const QString &name)
{
    DocumentTable lines(ws, local::mwonga_RV, "MWONGA");
    for (int document = 1; document <= documentsPerClerk; ++document) {
        const QString mark = name + "-" + QString::number(document);
        save("document", [&] {
            데이타입력(lines, day, {{"JMAN", mark}});
            return QStringList{lines.currentNumber(), mark};
        });
        save("person", [&] {
            const QString code = addCodeEntry(ws, codeTables::MAN);
            renameCodeEntry(ws, codeTables::MAN, code, mark);
            return QStringList{code, mark};
        });
    }
}

// Alternately a new document of the production log and an import of two mixes of DAY, the mark as the type.
// Eight clerks stay within the 99 documents of a day.
void imports(Workstation &ws, QDate day, const QString &name)
{
    constexpr int rounds = 4;
    DocumentTable log(ws, local::sengsan, "SENGSAN");
    for (int document = 1; document <= rounds; ++document) {
        const QString mark = name + "-" + QString::number(document);
        save("document", [&] {
            데이타입력(log, day, {{"type", mark}});
            return QStringList{log.currentNumber(), mark};
        });
        const std::vector<ImportedMix> mixes{{6, 1101, mark + "a"}, {3, 1102, mark + "b"}};
        try {
            const QStringList numbers = importShipments(ws, day, "1", mixes);
            for (int made = 0; made < numbers.size(); ++made)
                say({"document", numbers[made], mixes[size_t(made)].type});
        } catch (const std::exception &error) {
            say({"failed", "import", QString::fromUtf8(error.what()).simplified()});
        }
    }
}

void productionDocuments(Workstation &ws, QDate day, const QString &name, int documents)
{
    DocumentTable log(ws, local::sengsan, "SENGSAN");
    for (int document = 1; document <= documents; ++document) {
        const QString mark = name + "-" + QString::number(document);
        save("document", [&] {
            데이타입력(log, day, {{"tdate", day}, {"TUKGI1", mark}});
            return QStringList{log.currentNumber(), mark};
        });
        save("line", [&] {
            yun_input1(log);
            return QStringList{log.currentNumber(), (*log.currentRow())["TUKGI1"].text()};
        });
        save("copy", [&] {
            copyToNextDocument(log, day);
            return QStringList{log.currentNumber(), (*log.currentRow())["TUKGI1"].text()};
        });
    }
}

constexpr int plantDays = 10;

void plant(Workstation &ws, QDate day)
{
    for (int back = plantDays; back >= 1; --back) {
        const QDate worked = day.addDays(-back);
        save("staffing", [&] { return QStringList{인원_생산량(ws, worked, std::nullopt)["tdate"].text()}; });
        save("diesel", [&] {
            return QStringList{
                경유사용량(ws, worked, worked.toString("yyyyMMdd") + "01").oil["docuno"].text()};
        });
    }
}

void quotations(Workstation &ws, QDate day, const QString &name, int registered)
{
    for (int count = 1; count <= registered; ++count) {
        const QString mark = name + "-" + QString::number(count);
        std::vector<TypedLine> rows(quotationRows);
        rows[0] = {"0101", "25-21-150", "1", "55,000", "55000", "5500", mark};
        rows[3] = {"0102", "25-24-150", "2.5", "60,000", "150000", "15000", mark};
        save("quotation", [&] {
            const Record header{{"P_DATE", day},        {"S_DATE", day},
                                {"D11_code", "100001"}, {"D11_cname", "한빛건설(주)"},
                                {"D16_code", "0001"},   {"D16_cname", "하양 창고"},
                                {"D5b_remk", mark},     {"D5b_gul", "현금"},
                                {"D5b_nap", "현장"},    {"D5b_15name", name},
                                {"gubun", "부가세별도"}};
            return QStringList{QString::number(registerQuotation(ws, header, rows)), mark};
        });
    }
}

void summaries(Workstation &ws, QDate day)
{
    for (int run = 1; run <= 20; ++run) {
        save("summary", [&] {
            recoverSummary(ws);
            const SummaryRun summary = readSummary(ws, day, monthOf(day));
            storeSummary(ws, summary);
            return QStringList{QString::number(run), summary.summary.closing.amount.toString()};
        });
    }
}

// Until both correctors have read the statement of the round, for a minute at most.
void awaitTheOther(const Workstation &ws, int round, const QString &name)
{
    const QString prefix = QString("read-%1-").arg(round);
    saveFile(ws.path(prefix + name), {});
    QElapsedTimer clock;
    clock.start();
    while (QDir(ws.p_dir).entryList({prefix + "*"}).size() < 2 && clock.elapsed() < 60'000)
        QThread::msleep(5);
}

void issuer(Workstation &ws, QDate day, const QString &name)
{
    constexpr int statements = 10;
    EtaxAgent agent(ws.etaxAgent, ws.settings.etax.agent);
    const EtaxAccount account = accountOf(ws.settings, ws.keys, false);
    for (int serial = 1; serial <= statements; ++serial) {
        const InvoicedStatement statement{.issued = day, .serial = serial, .amount = 150000, .vat = 15000};
        const TaxInvoice invoice{.statement = statement,
                                 .supplier = {.number = account.supplier, .name = ws.settings.firm.COMPANY},
                                 .userId = account.user,
                                 .recipient = {.number = "2208512345"},
                                 .items = itemRows(statement, {}, false)};
        const QString invoiceNumber = invoiceSerial(day, serial);
        awaitTheOther(ws, serial, name);
        try {
            signIn(agent, account);
            if (agent.SmAddTax(taxInvoiceXml(invoice), "XML", "", "") != 1 || agent.SmSendTax("N", 0) != 1) {
                say({"refused", QString::number(serial), agent.SmGetMessage()});
                continue;
            }
            const QString state = readoutOf(agent, invoiceNumber, account.supplier, "2208512345").state;
            labelIssued(ws, {day, serial});
            say({"issued", QString::number(serial), state});
        } catch (const std::exception &error) {
            say({"failed", QString::number(serial), QString::fromUtf8(error.what()).simplified()});
        }
    }
}

void corrector(Workstation &ws, QDate day, const QString &name)
{
    constexpr int statements = 10;
    const Decimal quantity = name == "c1" ? 3 : 7;
    for (int serial = 1; serial <= statements; ++serial) {
        const StatementKey statement{day, serial};
        EditBuffer lines(linesOf(ws, statement));
        awaitTheOther(ws, serial, name);
        try {
            lines.set(0, "d31_qty", quantity);
            for (const auto &[column, figure] : refigured(lines.rows()[0]))
                lines.set(0, column, figure);
            correctStatement(ws, statement, lines, std::nullopt);
            say({"corrected", QString::number(serial), quantity.toString()});
        } catch (const std::exception &error) {
            say({"failed", QString::number(serial), QString::fromUtf8(error.what()).simplified()});
        }
    }
}

void snapshots(Workstation &ws, QDate day)
{
    for (int round = 1; round <= 20; ++round) {
        try {
            const YearSnapshot made = 전년이월데이타생성1(ws, day, ws.ssday);
            say({"snapshot", QString::number(round),
                 QString::number(
                     DbaseTable(readFile(ws.path(made.salesFile)), made.salesFile).recordCount())});
        } catch (const std::exception &error) {
            say({"failed", QString::number(round), QString::fromUtf8(error.what()).simplified()});
        }
    }
}

int work(const QString &directory, QDate day, const QString &role, const QString &name, int count)
{
    ScriptedMessages messages;
    RecordedPrinting printing;
    RecordedSpreadsheet spreadsheet;
    const auto started =
        startWorkstation(directory, {[day] { return QDateTime(day, QTime(9, 0)); }, messages, printing,
                                     spreadsheet, [](const QString &) { return false; }, [] {}});
    Workstation &ws = *started;
    for (const Message &message : messages.shown)
        say({"failed", "start", message.text.simplified()});
    if (ws.hasEnded())
        return EXIT_FAILURE;

    const auto orDefault = [count](int usual) { return count > 0 ? count : usual; };
    if (role == "clerk")
        clerk(ws, day, name, orDefault(slipsPerClerk));
    else if (role == "unlocked")
        unlocked(ws, day, name, orDefault(customersPerRun));
    else if (role == "rebar")
        rebar(ws, day);
    else if (role == "ledgers")
        ledgers(ws, day);
    else if (role == "documents")
        documents(ws, day, name);
    else if (role == "plant")
        plant(ws, day);
    else if (role == "production")
        productionDocuments(ws, day, name, orDefault(documentsPerClerk));
    else if (role == "bulk" || role == "single")
        statements(ws, day, role, name);
    else if (role == "closing")
        closing(ws, day, name);
    else if (role == "issuer")
        issuer(ws, day, name);
    else if (role == "corrector")
        corrector(ws, day, name);
    else if (role == "import")
        imports(ws, day, name);
    else if (role == "quote")
        quotations(ws, day, name, orDefault(quotationsPerClerk));
    else if (role == "snapshot")
        snapshots(ws, day);
    else if (role == "summary")
        summaries(ws, day);
    else
        return 2;
    return EXIT_SUCCESS;
}

} // namespace
} // namespace jaje

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5 && arguments.size() != 6) {
        std::cerr
            << "usage: together-worker DIR DAY "
               "clerk|unlocked|rebar|ledgers|bulk|single|corrector|quote|documents|plant|import|production|"
               "closing|issuer|snapshot|summary NAME [COUNT]\n";
        return 2;
    }
    return jaje::work(arguments[1], QDate::fromString(arguments[2], Qt::ISODate), arguments[3], arguments[4],
                      arguments.value(5).toInt());
}
