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

// A month's report on each item screen and the monthly reports, from "검색" to the filled grid, against the
// one statement that sums the same slips by item and direction, and against fetching them all.
void monthOfTheItemScreens(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    BareConnection bare(*books);
    const std::vector<QVariant> span{office.ws.ssday.toString(Qt::ISODate),
                                     books->month.last.toString(Qt::ISODate)};
    for ([[maybe_unused]] auto _ : state) {
        const double sums = fastest([&] {
            QSqlQuery query(bare.database());
            query.prepare("SELECT K21_11CODE, K21_IO_TAG, SUM(K21_QTY), SUM(K21_AMT + K21_VAT) FROM JEGO210 "
                          "WHERE 법인코드 = '105' AND 공장코드 = '001' AND K21_DATE BETWEEN ? AND ? "
                          "GROUP BY K21_11CODE, K21_IO_TAG");
            drain(query, span);
        });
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
        const double fetchAll = fastest([&] {
            QSqlQuery everything(bare.database());
            everything.prepare("SELECT * FROM JEGO210 WHERE K21_DATE BETWEEN ? AND ?");
            drain(everything, span);
        });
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
