#include "books.h"
#include "ledgers/item_report_screen.h"
#include "ledgers/ledger_screens.h"
#include "measure.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"

#include <QSqlQuery>

namespace jaje {
namespace {

double searchTime(ReportScreen &screen, const Period &month)
{
    openOnTheMonth(screen, month);
    return fastest([&] { clerk::click(screen, "검색"); });
}

// The statements that give the item screens' figures, as exactly: each item's sums of quantity and value by
// direction over the firm's lines, those of VAT alone left out. Every slip of the books lies between the
// first-use date and the last slip, so the sums of all time are those figures; a date range would make
// SQLite search the key by date and sort the rows. Each engine's best way to sum exactly, in two forms.
QStringList floorStatements(Engine engine)
{
    const QString from = " FROM JEGO210 WHERE 법인코드 = '105' AND 공장코드 = '001' AND K21_11INVE <> '부 가 세' "
                         "GROUP BY K21_11CODE, K21_IO_TAG";
    if (engine == Engine::Sqlite) // fractions are stored as doubles: sums of scaled integers
        return {"SELECT K21_11CODE, K21_IO_TAG, SUM(CAST(ROUND(K21_QTY * 1000) AS INTEGER)), "
                "SUM(CAST(ROUND(K21_AMT * 10000) AS INTEGER)), SUM(CAST(ROUND(K21_VAT * 1000000) AS INTEGER))" +
                    from,
                "SELECT K21_11CODE, K21_IO_TAG, SUM(CAST(ROUND(K21_QTY * 1000) AS INTEGER)), "
                "SUM(CAST(ROUND((K21_AMT + K21_VAT) * 1000000) AS INTEGER))" +
                    from};
    return {"SELECT K21_11CODE, K21_IO_TAG, SUM(K21_QTY), SUM(K21_AMT), SUM(K21_VAT)" + from,
            "SELECT K21_11CODE, K21_IO_TAG, SUM(K21_QTY), SUM(K21_AMT + K21_VAT)" + from};
}

// A month's report on each item screen and the monthly reports, from "검색" to the filled grid, against the
// fastest statement that sums the same slips by item and direction, and against fetching them all.
void monthOfTheItemScreens(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    BareConnection bare(*books);
    const auto bareTime = [&](const QString &statement) {
        return fastest([&] {
            QSqlQuery query(bare.database());
            query.prepare(statement);
            drain(query, {});
        });
    };
    for ([[maybe_unused]] auto _ : state) {
        double sums = 1e9;
        const QStringList floors = floorStatements(books->engine);
        for (int form = 0; form < floors.size(); ++form) {
            const double time = bareTime(floors[form]);
            state.counters["bare_" + std::to_string(form + 1) + "_s"] = time;
            sums = std::min(sums, time);
        }
        품목수불원장 ledger(office.ws, nullptr);
        const double ledgerTime = searchTime(ledger, books->month);
        품목수불대장 register_(office.ws, nullptr);
        const double registerTime = searchTime(register_, books->month);
        품목별수불 report(office.ws, nullptr);
        const double reportTime = searchTime(report, books->month);
        for (const char *monthly : {"양생유류인쇄", "철근입고인쇄", "철근출고인쇄"})
            state.counters[QString(monthly).chopped(2).toStdString() + "_s"] =
                fastest([&] { clerk::click(report, monthly); });
        state.counters["peak_MB"] = peakMegabytes();
        // Every slip, the table read through as it lies, which is faster than searching the key by date.
        const double fetchAll = bareTime("SELECT * FROM JEGO210");
        state.counters["bare_s"] = sums;
        state.counters["fetch_all_s"] = fetchAll;
        state.counters["원장_s"] = ledgerTime;
        state.counters["대장_s"] = registerTime;
        state.counters["품목별수불_s"] = reportTime;
        state.counters["원장_per_bare"] = ledgerTime / sums;
        state.counters["대장_per_bare"] = registerTime / sums;
        state.counters["품목별수불_per_bare"] = reportTime / sums;
        state.counters["fetch_all_per_slowest"] = fetchAll / std::max({ledgerTime, registerTime, reportTime});
    }
}
BENCHMARK(monthOfTheItemScreens)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
