#include "ledgers/item_report_screen.h"
#include "ledgers/ledger_screens.h"
#include "measure.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

constexpr int slips = 1'000'000;
constexpr int items = 2'000;
const QDate firstUse(2016, 1, 1);
const Period month{QDate(2025, 12, 1), QDate(2025, 12, 31)};

QString itemCode(int item)
{
    return QString("%1%2%3")
        .arg(1 + item / 1000, 2, 10, QChar('0'))
        .arg("01")
        .arg(item % 1000, 4, 10, QChar('0'));
}

// A curing oil and the seven rebar sizes among them.
QString itemName(int item)
{
    const QStringList sizes{"10mm", "13mm", "16mm", "19mm", "22mm", "25mm", "29mm"};
    return item == 0 ? "양생유류" : item <= sizes.size() ? sizes[item - 1] : "자재 " + itemCode(item);
}

// Ten years of slips, written straight into the embedded database.
QSqlDatabase storeBooks(const Office &office)
{
    QSqlDatabase books = QSqlDatabase::addDatabase("QSQLITE", "ledger-bench");
    books.setDatabaseName(office.directory() + "/db/materials.sqlite");
    books.open();
    books.transaction();
    QSqlQuery item(books);
    item.prepare(
        "INSERT INTO jego110 (k1_code1, k1_code2, k1_code3, k1_inven, k1_unit, k1_pri, k1_qty00, 법인코드, "
        "공장코드) VALUES (?, ?, ?, ?, '톤', ?, ?, '105', '001')");
    for (int number = 0; number < items; ++number) {
        const QString code = itemCode(number);
        for (const QVariant &value :
             {QVariant(code.left(2)), QVariant(code.mid(2, 2)), QVariant(code.mid(4)),
              QVariant(itemName(number)), QVariant(1000 + number), QVariant(number % 50)})
            item.addBindValue(value);
        item.exec();
    }
    QSqlQuery line(books);
    line.prepare(
        "INSERT INTO JEGO210 (K21_DATE, K21_SLIPNO, K21_IO_TAG, K21_12CODE, K21_12COMP, K21_11CODE, "
        "K21_11INVE, K21_UNIT, K21_PRI, K21_QTY, K21_AMT, K21_VAT, 법인코드, 공장코드) VALUES (?, ?, ?, "
        "'0001', '대한상사', ?, ?, '톤', ?, ?, ?, ?, '105', '001')");
    const qint64 days = firstUse.daysTo(month.last) + 1;
    for (int number = 0; number < slips; ++number) {
        const int itemNumber = int(qint64(number) * 7919 % items);
        const double quantity = number % 97 + 0.5;
        const int price = 1000 + itemNumber;
        const qint64 amount = qRound64(quantity * price);
        for (const QVariant &value :
             {QVariant(firstUse.addDays(qint64(number) * days / slips).toString(Qt::ISODate)),
              QVariant(number), QVariant(number % 3 == 0 ? "02" : "01"), QVariant(itemCode(itemNumber)),
              QVariant(itemName(itemNumber)), QVariant(price), QVariant(quantity), QVariant(amount),
              QVariant(amount / 10)})
            line.addBindValue(value);
        line.exec();
    }
    books.commit();
    return books;
}

double searchTime(ReportScreen &screen)
{
    clerk::open(screen);
    clerk::find<DateBox>(screen, "시작일자").setValue(month.first);
    clerk::find<DateBox>(screen, "끝일자").setValue(month.last);
    return fastest([&] { clerk::click(screen, "검색"); });
}

// A month's report on each item screen and the monthly reports, from "검색" to the filled grid, against the
// one statement that sums the same slips by item and direction, and against fetching them all.
void monthOfTheItemScreens(benchmark::State &state)
{
    Office office;
    office.ws.ssday = firstUse;
    QSqlDatabase books = storeBooks(office);
    const std::vector<QVariant> span{firstUse.toString(Qt::ISODate), month.last.toString(Qt::ISODate)};
    for ([[maybe_unused]] auto _ : state) {
        const double bare = fastest([&] {
            QSqlQuery sums(books);
            sums.prepare("SELECT K21_11CODE, K21_IO_TAG, SUM(K21_QTY), SUM(K21_AMT + K21_VAT) FROM JEGO210 "
                         "WHERE 법인코드 = '105' AND 공장코드 = '001' AND K21_DATE BETWEEN ? AND ? "
                         "GROUP BY K21_11CODE, K21_IO_TAG");
            drain(sums, span);
        });
        품목수불원장 ledger(office.ws, nullptr);
        const double ledgerTime = searchTime(ledger);
        품목수불대장 register_(office.ws, nullptr);
        const double registerTime = searchTime(register_);
        품목별수불 report(office.ws, nullptr);
        const double reportTime = searchTime(report);
        for (const char *monthly : {"양생유류인쇄", "철근입고인쇄", "철근출고인쇄"})
            state.counters[QString(monthly).chopped(2).toStdString() + "_s"] =
                fastest([&] { clerk::click(report, monthly); });
        state.counters["peak_MB"] = peakMegabytes();
        const double fetchAll = fastest([&] {
            QSqlQuery everything(books);
            everything.prepare("SELECT * FROM JEGO210 WHERE K21_DATE BETWEEN ? AND ?");
            drain(everything, span);
        });
        state.counters["bare_s"] = bare;
        state.counters["fetch_all_s"] = fetchAll;
        state.counters["원장_per_bare"] = ledgerTime / bare;
        state.counters["대장_per_bare"] = registerTime / bare;
        state.counters["품목별수불_per_bare"] = reportTime / bare;
        state.counters["fetch_all_per_slowest"] = fetchAll / std::max({ledgerTime, registerTime, reportTime});
    }
    books.close();
}
BENCHMARK(monthOfTheItemScreens)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
