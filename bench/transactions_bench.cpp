#include "books.h"
#include "measure.h"
#include "sales/transaction_ledger.h"
#include "workstation/data_access.h"

#include <QSqlQuery>

namespace jaje {
namespace {

constexpr int tenYearsOfSales = 200'000;
constexpr int tenYearsOfCollections = 2'400;
const QString busyCustomer = "199999";
const QString benchMark = "bench-transactions"; // order_no of the rows added here

// Ten years of one busy customer's sales and monthly collections up to the books' last day, while it lives.
class TenYearsOfOneCustomer
{
public:
    TenYearsOfOneCustomer(Workstation &ws, QDate today) : ws(ws)
    {
        first = today.addYears(-10);
        const int days = int(first.daysTo(today)) + 1;
        Table sales({{"d31_date", Kind::Date},
                     {"d11_code"},
                     {"d11_cname"},
                     {"d16_code"},
                     {"d16_cname"},
                     {"d14_code"},
                     {"d14_name"},
                     {"d15_name"},
                     {"d31_chgb"},
                     {"d31_qty", Kind::Number},
                     {"d31_pri", Kind::Number},
                     {"d31_amt", Kind::Number},
                     {"d31_vat", Kind::Number},
                     {"법인코드"},
                     {"공장코드"},
                     {"order_no"}});
        // Four sites, three specifications, each at its price of the year.
        for (int line = 0; line < tenYearsOfSales; ++line) {
            const QDate day = first.addDays(qint64(line) * days / tenYearsOfSales);
            const int specification = line / 4 % 3;
            const int price = 55000 + specification * 3000 + (day.year() - first.year()) * 1000;
            const Decimal quantity = Decimal(line % 7 + 1);
            sales.appendValues({day, busyCustomer, "한빛건설(주)", QString("000%1").arg(line % 4 + 1), "현장",
                                QString("010%1").arg(specification + 1), "25-24-150", "김영수", "1", quantity,
                                price, quantity * Decimal(price), quantity * Decimal(price / 10), "105",
                                "001", benchMark});
        }
        ws.nhnd1().load({"pdrt310"}, sales);
        Table collections({{"d32_date", Kind::Date},
                           {"d11_code"},
                           {"d16_code"},
                           {"d32_amt", Kind::Number},
                           {"d32_vat", Kind::Number},
                           {"d31_dc", Kind::Number},
                           {"d32_cgubun"},
                           {"법인코드"},
                           {"order_no"}});
        for (int line = 0; line < tenYearsOfCollections; ++line)
            collections.appendValues({first.addDays(qint64(line) * days / tenYearsOfCollections),
                                      busyCustomer, "0001", 50'000'000, 0, 0, "1", "105", benchMark});
        ws.nhnd1().load({"pdrt320"}, collections);
    }
    ~TenYearsOfOneCustomer()
    {
        deleteRows(ws, "pdrt310", Sql("order_no = ?", {benchMark}));
        deleteRows(ws, "pdrt320", Sql("order_no = ?", {benchMark}));
    }
    TenYearsOfOneCustomer(const TenYearsOfOneCustomer &) = delete;
    TenYearsOfOneCustomer &operator=(const TenYearsOfOneCustomer &) = delete;

    QDate first;

private:
    Workstation &ws;
};

// What the customer bought and paid in all time, in one statement over the same rows: two forms, the sums
// of one union and a sum of each table, of which the bench takes the faster.
QStringList floorStatements(Engine engine)
{
    const auto exact = [engine](const QString &figure) {
        return engine == Engine::Sqlite ? "SUM(CAST(ROUND(" + figure + ") AS INTEGER))"
                                        : "SUM(" + figure + ")";
    };
    const QString customer = " WHERE 법인코드 = '105' AND d11_code = '" + busyCustomer + "'";
    return {"SELECT " + exact("sold") + ", " + exact("paid") +
                " FROM (SELECT d31_amt + d31_vat AS sold, 0 AS paid FROM pdrt310" + customer +
                " UNION ALL SELECT 0, d32_amt + d32_vat + d31_dc FROM pdrt320" + customer + ") lines",
            "SELECT (SELECT " + exact("d31_amt + d31_vat") + " FROM pdrt310" + customer + "), (SELECT " +
                exact("d32_amt + d32_vat + d31_dc") + " FROM pdrt320" + customer + ")"};
}

void tenYearsOfOneCustomersLedger(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    const TenYearsOfOneCustomer added(office.ws, books->today);
    if (books->engine == Engine::PostgreSql) {
        BareConnection bare(*books, Database::Sales);
        QSqlQuery analysis(bare.database());
        analysis.exec("VACUUM ANALYZE");
    }
    const LedgerRange range{busyCustomer, {}, monthOf(books->today).first, books->today};
    BareConnection bare(*books, Database::Sales);
    const QStringList floors = floorStatements(books->engine);
    for ([[maybe_unused]] auto _ : state) {
        // The floors and the ledger take turns, so that a load that comes and goes weighs on both alike.
        std::vector<std::function<void()>> runs;
        for (const QString &statement : floors)
            runs.push_back(bareRun(bare.database(), statement));
        int rows = 0;
        runs.push_back([&] { rows = 거래처미수(office.ws, range, added.first).MY_DBF31.rowCount(); });
        // Against the fastest floor of each turn; the spread is that of the turns' own ratios.
        const auto measure = [&](Timing timing, const std::string &prefix) {
            const auto times = timesInTurns(runs, 9, timing);
            for (qsizetype form = 0; form < floors.size(); ++form)
                state.counters[prefix + "floor_" + std::to_string(form + 1) + "_s"] =
                    std::ranges::min(times[form]);
            const AgainstTheFloor ledger = againstTheFloor(times, size_t(floors.size()), times.size() - 1);
            state.counters[prefix + "floor_s"] = ledger.floor;
            state.counters[prefix + "ledger_s"] = ledger.run;
            state.counters[prefix + "ledger_per_floor"] = ledger.ratio;
            state.counters[prefix + "ledger_per_floor_least"] = ledger.least;
            state.counters[prefix + "ledger_per_floor_most"] = ledger.most;
        };
        measure(Timing::Wall, "");
        // SQLite works inside this process, so its processor time is the work itself, whatever the load.
        if (books->engine == Engine::Sqlite)
            measure(Timing::Processor, "cpu_");
        state.counters["rows"] = rows;
    }
}
BENCHMARK(tenYearsOfOneCustomersLedger)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
