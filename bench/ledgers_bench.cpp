#include "books.h"
#include "ledgers/item_report_screen.h"
#include "ledgers/ledger_screens.h"
#include "measure.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"

namespace jaje {
namespace {

// The statements that give the item screens' figures, as exactly: each item's sums of quantity and value by
// direction over the firm's lines, those of VAT alone left out. Every slip of the books lies between the
// first-use date and the last slip, so the sums of all time are those figures; a date range would make
// SQLite search the key by date and sort the rows. Each engine's best way to sum exactly, in two forms.
QStringList floorStatements(Engine engine)
{
    const QString from =
        " FROM JEGO210 WHERE 법인코드 = '105' AND 공장코드 = '001' AND K21_11INVE <> '부 가 세' "
        "GROUP BY K21_11CODE, K21_IO_TAG";
    if (engine == Engine::Sqlite) // fractions are stored as doubles: sums of scaled integers
        return {
            "SELECT K21_11CODE, K21_IO_TAG, SUM(CAST(ROUND(K21_QTY * 1000) AS INTEGER)), "
            "SUM(CAST(ROUND(K21_AMT * 10000) AS INTEGER)), SUM(CAST(ROUND(K21_VAT * 1000000) AS INTEGER))" +
                from,
            "SELECT K21_11CODE, K21_IO_TAG, SUM(CAST(ROUND(K21_QTY * 1000) AS INTEGER)), "
            "SUM(CAST(ROUND((K21_AMT + K21_VAT) * 1000000) AS INTEGER))" +
                from};
    return {"SELECT K21_11CODE, K21_IO_TAG, SUM(K21_QTY), SUM(K21_AMT), SUM(K21_VAT)" + from,
            "SELECT K21_11CODE, K21_IO_TAG, SUM(K21_QTY), SUM(K21_AMT + K21_VAT)" + from};
}

// A month's report on each item screen and the monthly reports, from "검색" to the filled grid, against the
// fastest statement that sums the same slips by item and direction, and against fetching them all. The
// floors and the screens take turns; each ratio is that of the fastest turns, and its spread that of the
// turns' own ratios.
void monthOfTheItemScreens(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    BareConnection bare(*books);
    const QStringList floors = floorStatements(books->engine);
    for ([[maybe_unused]] auto _ : state) {
        품목수불원장 ledger(office.ws, nullptr);
        품목수불대장 register_(office.ws, nullptr);
        품목별수불 report(office.ws, nullptr);
        const std::vector<std::pair<const char *, ReportScreen *>> screens{
            {"원장", &ledger}, {"대장", &register_}, {"품목별수불", &report}};
        std::vector<std::function<void()>> runs;
        for (const QString &floor : floors)
            runs.push_back(bareRun(bare.database(), floor));
        for (const auto &entry : screens) {
            ReportScreen *screen = entry.second;
            openOnTheMonth(*screen, books->month);
            runs.push_back([screen] { clerk::click(*screen, "검색"); });
        }
        const auto times = timesInTurns(runs, 9);
        for (qsizetype form = 0; form < floors.size(); ++form)
            state.counters["bare_" + std::to_string(form + 1) + "_s"] = std::ranges::min(times[form]);
        double sums = 0;
        double slowest = 0;
        for (size_t index = 0; index < screens.size(); ++index) {
            const std::string name = screens[index].first;
            const AgainstTheFloor screen =
                againstTheFloor(times, size_t(floors.size()), size_t(floors.size()) + index);
            state.counters[name + "_s"] = screen.run;
            state.counters[name + "_per_bare"] = screen.ratio;
            state.counters[name + "_per_bare_least"] = screen.least;
            state.counters[name + "_per_bare_most"] = screen.most;
            sums = screen.floor;
            slowest = std::max(slowest, screen.run);
        }
        for (const char *monthly : {"양생유류인쇄", "철근입고인쇄", "철근출고인쇄"})
            state.counters[QString(monthly).chopped(2).toStdString() + "_s"] =
                fastest([&] { clerk::click(report, monthly); });
        state.counters["peak_MB"] = peakMegabytes();
        // Every slip, the table read through as it lies, which is faster than searching the key by date.
        const double fetchAll = fastest(bareRun(bare.database(), "SELECT * FROM JEGO210"));
        state.counters["bare_s"] = sums;
        state.counters["fetch_all_s"] = fetchAll;
        state.counters["fetch_all_per_slowest"] = fetchAll / slowest;
    }
}
BENCHMARK(monthOfTheItemScreens)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
