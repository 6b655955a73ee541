#include "books.h"
#include "measure.h"
#include "platform/ui/date_box.h"
#include "reports/report_screens.h"
#include "reports/unpaid_amounts.h"
#include "support/clerk.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTableView>

namespace jaje {
namespace {

template <typename Screen>
double searchTime(Workstation &ws, const Period &month)
{
    Screen screen(ws, nullptr);
    openOnTheMonth(screen, month);
    clerk::fill(screen, "TXT구분코드", "");
    return fastest([&] { clerk::click(screen, "검색"); });
}

// The slowest step down a grid of a month's result, the panel filled at each.
template <typename Screen>
double slowestStep(Workstation &ws, const Period &month)
{
    Screen screen(ws, nullptr);
    openOnTheMonth(screen, month);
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

// A month on each of the purchase screens, in seconds; tools/bench holds the largest books against the
// smallest, which hold little more than the month.
void monthOfThePurchaseScreens(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    const LargestMasters masters(office.ws);
    for ([[maybe_unused]] auto _ : state) {
        state.counters["매입소모일보_s"] = searchTime<매입소모일보>(office.ws, books->month);
        state.counters["매입소모월보_s"] = searchTime<매입소모월보>(office.ws, books->month);
        state.counters["단가분석_s"] = searchTime<단가분석>(office.ws, books->month);
        state.counters["차량별운반현황_s"] = searchTime<차량별운반현황>(office.ws, books->month);
        state.counters["거래처별수불_s"] = searchTime<거래처별수불>(office.ws, books->month);
        state.counters["일보_step_ms"] = slowestStep<매입소모일보>(office.ws, books->month);
        state.counters["월보_step_ms"] = slowestStep<매입소모월보>(office.ws, books->month);
        state.counters["수불_step_ms"] = slowestStep<거래처별수불>(office.ws, books->month);
    }
}
BENCHMARK(monthOfThePurchaseScreens)->Iterations(1)->Unit(benchmark::kSecond);

// The statements that give the groups of supplier, item and day that the unpaid amounts sum, as exactly:
// searching the key by date, and reading the table through, which the engine may do faster where the range
// holds every slip.
QStringList unpaidFloorStatements(Engine engine, const QString &range)
{
    const QString from =
        " FROM JEGO210%1 WHERE 법인코드 = '105' AND 공장코드 = '001' AND K21_IO_TAG = '01' AND " + range +
        " GROUP BY K21_12CODE, K21_11CODE, K21_DATE";
    if (engine == Engine::Sqlite) { // fractions are stored as doubles: sums of scaled integers
        const QString sums =
            "SELECT K21_12CODE, K21_11CODE, K21_DATE, MAX(K21_SLIPNO), "
            "SUM(CAST(ROUND(K21_QTY * 1000) AS INTEGER)), SUM(CAST(ROUND(K21_AMT * 10000) AS INTEGER)), "
            "SUM(CAST(ROUND(K21_VAT * 10000) AS INTEGER)), SUM(CAST(ROUND(K21_J_AMT * 10000) AS INTEGER))";
        return {sums + from.arg(""), sums + from.arg(" NOT INDEXED")};
    }
    return {
        "SELECT K21_12CODE, K21_11CODE, K21_DATE, MAX(K21_SLIPNO), SUM(K21_QTY), SUM(K21_AMT), SUM(K21_VAT), "
        "SUM(K21_J_AMT)" +
        from.arg("")};
}

// The unpaid amounts from the first-use date, against the fastest grouped fetch of the rows that the server
// groups.
void tenYearsOfUnpaidAmounts(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    BareConnection bare(*books);
    const QString range = "K21_DATE BETWEEN '" + office.ws.ssday.toString(Qt::ISODate) + "' AND '" +
                          books->month.last.toString(Qt::ISODate) + "'";
    for ([[maybe_unused]] auto _ : state) {
        const double before = peakMegabytes();
        const Selection tenYears{.period = books->month, .codes = {"0000", "9999"}};
        const double ruleTime = fastest([&] {
            benchmark::DoNotOptimize(unpaidAmounts(office.ws, tenYears, office.ws.ssday, office.ws.today()));
        });
        거래처수불상세 screen(office.ws, nullptr);
        openOnTheMonth(screen, books->month);
        const double screenTime = fastest([&] { clerk::click(screen, "검색"); });
        // The screen's peak before the bare fetches, whose driver holds each whole result in memory.
        state.counters["peak_MB"] = peakMegabytes();
        state.counters["peak_MB_before"] = before;
        double bareTime = 1e9;
        const QStringList floors = unpaidFloorStatements(books->engine, range);
        for (int form = 0; form < floors.size(); ++form) {
            const double time = fastest([&] {
                QSqlQuery grouped(bare.database());
                grouped.prepare(floors[form]);
                drain(grouped, {});
            });
            state.counters["bare_" + std::to_string(form + 1) + "_s"] = time;
            bareTime = std::min(bareTime, time);
        }
        state.counters["bare_s"] = bareTime;
        state.counters["screen_per_bare"] = screenTime / bareTime;
        state.counters["rule_per_bare"] = ruleTime / bareTime;
    }
}
BENCHMARK(tenYearsOfUnpaidAmounts)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
