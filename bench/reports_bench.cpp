#include "measure.h"
#include "platform/ui/date_box.h"
#include "reports/report_screens.h"
#include "reports/unpaid_amounts.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QElapsedTimer>
#include <QSqlDatabase>

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

constexpr int slips = 1'000'000;
constexpr int items = 2'000;
constexpr int suppliers = 40;
const QDate firstUse(2016, 1, 1);
const Period month{QDate(2025, 12, 1), QDate(2025, 12, 31)};

QString code(int number, int digits)
{
    return QString::number(number).rightJustified(digits, u'0');
}

// Ten years of slips from forty suppliers, or only those of the month, written straight into the embedded
// database. Every third line is an issue, every fifth has a vehicle, every seventh a payment.
void storeBooks(const Office &office, bool monthOnly)
{
    QSqlDatabase books = QSqlDatabase::addDatabase("QSQLITE", "reports-bench");
    books.setDatabaseName(office.directory() + "/db/materials.sqlite");
    books.open();
    books.transaction();
    QSqlQuery partner(books);
    partner.prepare("INSERT INTO jego120 (k2_code, k2_company, k2_i_amt00, K2_MISU00) VALUES (?, ?, ?, ?)");
    for (int number = 1; number <= suppliers; ++number) {
        for (const QVariant &value : {QVariant(code(number, 4)), QVariant("거래처 " + code(number % 30, 2)),
                                      QVariant(number * 1000), QVariant(number * 100000)})
            partner.addBindValue(value);
        partner.exec();
    }
    QSqlQuery line(books);
    line.prepare(
        "INSERT INTO JEGO210 (K21_DATE, K21_SLIPNO, K21_IO_TAG, K21_12CODE, K21_12COMP, K21_11CODE, "
        "K21_11INVE, K21_UNIT, K21_PRI, K21_QTY, K21_AMT, K21_VAT, K21_CNO, K21_ROTA, K21_UPRI, "
        "K21_J_DATE, K21_J_AMT, 법인코드, 공장코드) VALUES (?, ?, ?, ?, ?, ?, ?, '톤', ?, ?, ?, ?, ?, "
        "?, ?, ?, ?, '105', '001')");
    const qint64 days = firstUse.daysTo(month.last) + 1;
    for (int number = 0; number < slips; ++number) {
        const QDate day = firstUse.addDays(qint64(number) * days / slips);
        if (monthOnly && !month.contains(day))
            continue;
        const int item = int(qint64(number) * 7919 % items);
        const int supplier = 1 + number % suppliers;
        const double quantity = number % 97 + 0.5;
        const int price = 1000 + item;
        const qint64 amount = qRound64(quantity * price);
        const bool hauled = number % 5 == 0;
        for (const QVariant &value :
             {QVariant(day.toString(Qt::ISODate)), QVariant(number), QVariant(number % 3 == 0 ? "02" : "01"),
              QVariant(code(supplier, 4)), QVariant("거래처 " + code(supplier % 30, 2)),
              QVariant(code(1 + item / 1000, 2) + "01" + code(item % 1000, 4)),
              QVariant("자재 " + code(item, 4)), QVariant(price), QVariant(quantity), QVariant(amount),
              QVariant(amount / 10), QVariant(hauled ? "차" + code(number % 50, 4) : ""),
              QVariant(hauled ? 1 : 0), QVariant(hauled ? 20 : 0), QVariant(day.toString(Qt::ISODate)),
              QVariant(number % 7 == 0 ? amount : 0)})
            line.addBindValue(value);
        line.exec();
    }
    books.commit();
    books.close();
}

void openOnTheMonth(QWidget &screen)
{
    clerk::open(screen);
    clerk::find<DateBox>(screen, "시작일자").setValue(month.first);
    clerk::find<DateBox>(screen, "끝일자").setValue(month.last);
}

template <typename Screen>
double searchTime(Office &office)
{
    Screen screen(office.ws, nullptr);
    openOnTheMonth(screen);
    clerk::fill(screen, "TXT구분코드", "");
    return fastest([&] { clerk::click(screen, "검색"); });
}

// The slowest step down a grid of a month's result, the panel filled at each.
template <typename Screen>
double slowestStep(Office &office)
{
    Screen screen(office.ws, nullptr);
    openOnTheMonth(screen);
    clerk::press(Qt::Key_F2);
    clerk::find<QTableView>(screen, "Grid1").setFocus();
    double slowest = 0;
    for (int step = 0; step < 50; ++step) {
        QElapsedTimer timer;
        timer.start();
        clerk::press(Qt::Key_Down);
        slowest = std::max(slowest, timer.nsecsElapsed() / 1e6);
    }
    return slowest;
}

// A month on each of the purchase screens over ten years of slips, against the same month stored alone.
void monthOfThePurchaseScreens(benchmark::State &state)
{
    Office tenYears;
    tenYears.ws.ssday = firstUse;
    storeBooks(tenYears, false);
    Office oneMonth;
    oneMonth.ws.ssday = firstUse;
    storeBooks(oneMonth, true);
    for ([[maybe_unused]] auto _ : state) {
        const auto ratio = [&](double (*search)(Office &)) { return search(tenYears) / search(oneMonth); };
        state.counters["매입소모일보"] = ratio(searchTime<매입소모일보>);
        state.counters["매입소모월보"] = ratio(searchTime<매입소모월보>);
        state.counters["단가분석"] = ratio(searchTime<단가분석>);
        state.counters["차량별운반현황"] = ratio(searchTime<차량별운반현황>);
        state.counters["거래처별수불"] = ratio(searchTime<거래처별수불>);
        state.counters["일보_step_ms"] = slowestStep<매입소모일보>(tenYears);
        state.counters["월보_step_ms"] = slowestStep<매입소모월보>(tenYears);
        state.counters["수불_step_ms"] = slowestStep<거래처별수불>(tenYears);
    }
}
BENCHMARK(monthOfThePurchaseScreens)->Iterations(1)->Unit(benchmark::kSecond);

// The unpaid amounts from the first-use date, against a bare fetch of the rows that the server groups.
void tenYearsOfUnpaidAmounts(benchmark::State &state)
{
    Office office;
    office.ws.ssday = firstUse;
    storeBooks(office, false);
    QSqlDatabase books = QSqlDatabase::addDatabase("QSQLITE", "reports-bench-bare");
    books.setDatabaseName(office.directory() + "/db/materials.sqlite");
    books.open();
    for ([[maybe_unused]] auto _ : state) {
        const double bare = fastest([&] {
            QSqlQuery grouped(books);
            grouped.prepare(
                "SELECT K21_12CODE, K21_11CODE, K21_DATE, MAX(K21_SLIPNO), SUM(K21_QTY), SUM(K21_AMT), "
                "SUM(K21_VAT), SUM(K21_J_AMT) FROM JEGO210 WHERE 법인코드 = '105' AND 공장코드 = '001' "
                "AND K21_IO_TAG = '01' AND K21_DATE BETWEEN ? AND ? "
                "GROUP BY K21_12CODE, K21_11CODE, K21_DATE");
            drain(grouped, {firstUse.toString(Qt::ISODate), month.last.toString(Qt::ISODate)});
        });
        const double before = peakMegabytes();
        const Selection tenYears{.period = month, .codes = {"0000", "9999"}};
        const double ruleTime =
            fastest([&] { benchmark::DoNotOptimize(unpaidAmounts(office.ws, tenYears)); });
        거래처수불상세 screen(office.ws, nullptr);
        openOnTheMonth(screen);
        const double screenTime = fastest([&] { clerk::click(screen, "검색"); });
        state.counters["bare_s"] = bare;
        state.counters["screen_per_bare"] = screenTime / bare;
        state.counters["rule_per_bare"] = ruleTime / bare;
        state.counters["peak_MB"] = peakMegabytes();
        state.counters["peak_MB_before"] = before;
    }
    books.close();
}
BENCHMARK(tenYearsOfUnpaidAmounts)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
