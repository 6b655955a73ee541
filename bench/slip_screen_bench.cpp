#include "platform/sql/transaction.h"
#include "slips/slip_register.h"
#include "slips/slip_screen.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

constexpr int items = 2000;
constexpr int suppliers = 500;
constexpr int slipsOfTheDay = 30;

// The statement with each name replaced by its number.
Sql filled(QString statement, const std::vector<std::pair<QString, QString>> &numbers)
{
    for (const auto &[name, number] : numbers)
        statement.replace(name, number);
    return Sql(statement);
}

// Ten years of slips before the office's day, and the same masters and day's list whatever their number.
void furnish(Office &office, int pastSlips)
{
    Connection &books = office.ws.nhnd();
    Transaction transaction(books);
    const QString counted = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < LAST) ";
    books.execute(filled(counted +
                             "INSERT INTO jego110 (k1_code1, k1_code2, k1_code3, k1_inven, k1_unit, k1_pri, "
                             "법인코드, 공장코드) SELECT printf('%02d', i / 100), printf('%02d', i % 100), "
                             "'0001', '품목 ' || i, 'TON', 1000 + i, '105', '001' FROM n",
                         {{"LAST", QString::number(items - 1)}}));
    books.execute(filled(counted + "INSERT INTO jego120 (k2_code, k2_company, k2_gubun) "
                                   "SELECT printf('%04d', i), '거래처 ' || i, '매입' FROM n",
                         {{"LAST", QString::number(suppliers - 1)}}));
    const QString slips =
        counted +
        "INSERT INTO JEGO210 (K21_DATE, K21_SLIPNO, K21_IO_TAG, K21_GUBUN, K21_12CODE, K21_12COMP, "
        "K21_11CODE, K21_11INVE, K21_PRI, K21_QTY, K21_AMT, K21_VAT, 법인코드, 공장코드, K21_SERIAL) "
        "SELECT date('TODAY', '-' || (DAYS) || ' days'), NUMBER, printf('%02d', 1 + i % 2), '매입', "
        "printf('%04d', i % SUPPLIERS), '거래처', printf('%02d%02d0001', (i % ITEMS) / 100, (i % ITEMS) % 100), "
        "'품목', 1000, 3, 3000, 300, '105', '001', 0 FROM n";
    const QString today = office.now.date().toString(Qt::ISODate);
    const std::vector<std::pair<QString, QString>> masters{
        {"TODAY", today}, {"SUPPLIERS", QString::number(suppliers)}, {"ITEMS", QString::number(items)}};
    // Day d before the office's day holds the slips numbered 1, 2, ...
    auto past = masters;
    past.insert(
        past.end(),
        {{"LAST", QString::number(pastSlips - 1)}, {"DAYS", "1 + i % 3650"}, {"NUMBER", "1 + i / 3650"}});
    books.execute(filled(slips, past));
    auto day = masters;
    day.insert(day.end(), {{"LAST", QString::number(slipsOfTheDay - 1)}, {"DAYS", "0"}, {"NUMBER", "1 + i"}});
    books.execute(filled(slips, day));
    transaction.commit();
}

// Opening the screen, choosing a supplier by the search box (which looks up its default item) and
// registering a slip for it, with the day's list read again.
void slipScreen(benchmark::State &state)
{
    Office office;
    furnish(office, int(state.range(0)));
    for ([[maybe_unused]] auto _ : state) {
        전표입력1 screen(office.ws, nullptr);
        screen.show();
        auto *search = screen.findChild<QLineEdit *>("Text3");
        search->setFocus();
        search->setText("거래처 416");
        QTest::keyClick(search, Qt::Key_Return);
        screen.findChild<QPushButton *>("cmdnew")->click();
        benchmark::DoNotOptimize(screen.grab());
        state.PauseTiming();
        screen.hide();
        if (readSlips(office.ws, office.now.date()).rowCount() != slipsOfTheDay + 1) {
            state.SkipWithError(office.messages.take().join(" / ").toStdString().c_str());
            break;
        }
        deleteRows(office.ws, "JEGO210",
                   Sql("K21_DATE = ? AND K21_SLIPNO > ?", {office.now.date(), slipsOfTheDay}));
        state.ResumeTiming();
    }
}
BENCHMARK(slipScreen)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A registration alone, with its re-read of the day's list and the choice of the next slip's supplier.
void slipRegistration(benchmark::State &state)
{
    Office office;
    furnish(office, int(state.range(0)));
    전표입력1 screen(office.ws, nullptr);
    screen.show();
    auto *search = screen.findChild<QLineEdit *>("Text3");
    search->setText("거래처 416");
    QTest::keyClick(search, Qt::Key_Return);
    auto *registration = screen.findChild<QPushButton *>("cmdnew");
    for ([[maybe_unused]] auto _ : state)
        registration->click();
    state.counters["slips"] = double(readSlips(office.ws, office.now.date()).rowCount() - slipsOfTheDay);
}
BENCHMARK(slipRegistration)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jaje
