#include "analysis/receivables_screen.h"
#include "books.h"
#include "measure.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

#include <QSqlQuery>

namespace jaje {
namespace {

constexpr int tenYearsOfSales = 1'000'000;
constexpr int tenYearsOfCollections = 200'000;
constexpr int customers = 300;
const QString benchMark = "bench-receivables"; // order_no of the rows added here

// A customer of each class in turn, as the firm's books have them.
QString customerCode(int customer)
{
    const char *classes[] = {"1", "1", "1", "2", "2", "3"};
    return classes[customer % 6] + QString::number(customer).rightJustified(5, u'0');
}

std::vector<Field> saleFields()
{
    return {{"d31_date", Kind::Date},
            {"d11_code"},
            {"d11_cname"},
            {"d16_code"},
            {"d16_cname"},
            {"d14_name"},
            {"d15_code"},
            {"d15_name"},
            {"d31_chgb"},
            {"d31_qty", Kind::Number},
            {"d31_amt", Kind::Number},
            {"d31_vat", Kind::Number},
            {"법인코드"},
            {"공장코드"},
            {"order_no"}};
}

std::vector<Field> collectionFields()
{
    return {{"d32_date", Kind::Date},
            {"d11_code"},
            {"d11_cname"},
            {"d16_code"},
            {"d32_amt", Kind::Number},
            {"d32_vat", Kind::Number},
            {"d31_dc", Kind::Number},
            {"d32_cgubun"},
            {"법인코드"},
            {"order_no"}};
}

// Ten years of sales and collections up to the books' last day, from the first-use date on, while it lives.
class TenYearsOfReceivables
{
public:
    TenYearsOfReceivables(Workstation &ws, QDate today) : ws(ws), m_firstUseBefore(ws.ssday)
    {
        const QDate first = today.addYears(-10);
        std::uint64_t seed = 1;
        const auto next = [&seed](int below) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            return int((seed >> 33) % std::uint64_t(below));
        };
        const int days = int(first.daysTo(today)) + 1;
        // In loads of a tenth, so that what is added weighs little on the peak memory measured.
        for (int load = 0; load < 10; ++load) {
            Table sales(saleFields());
            for (int line = load * tenYearsOfSales / 10; line < (load + 1) * tenYearsOfSales / 10; ++line) {
                const int customer = next(customers);
                const int amount = (next(500) + 50) * 1000;
                sales.appendValues({first.addDays(qint64(line) * days / tenYearsOfSales),
                                    customerCode(customer), "거래처 " + QString::number(customer),
                                    "000" + QString::number(next(4) + 1), "현장", "25-24-150", "0001",
                                    "김영수", next(50) == 0 ? "3" : "1", Decimal(next(60) + 1), amount,
                                    amount / 10, "105", "001", benchMark});
            }
            ws.nhnd1().load({"pdrt310"}, sales);
            Table collections(collectionFields());
            for (int line = load * tenYearsOfCollections / 10; line < (load + 1) * tenYearsOfCollections / 10;
                 ++line) {
                const int customer = next(customers);
                collections.appendValues({first.addDays(qint64(line) * days / tenYearsOfCollections),
                                          customerCode(customer), "거래처 " + QString::number(customer),
                                          "0001", (next(2000) + 100) * 1000, 0, next(10) == 0 ? 1000 : 0,
                                          QString::number(next(3) + 1), "105", benchMark});
            }
            ws.nhnd1().load({"pdrt320"}, collections);
        }
        ws.ssday = first;
    }
    ~TenYearsOfReceivables()
    {
        deleteRows(ws, "pdrt310", Sql("order_no = ?", {benchMark}));
        deleteRows(ws, "pdrt320", Sql("order_no = ?", {benchMark}));
        ws.ssday = m_firstUseBefore;
    }
    TenYearsOfReceivables(const TenYearsOfReceivables &) = delete;
    TenYearsOfReceivables &operator=(const TenYearsOfReceivables &) = delete;

private:
    Workstation &ws;
    QDate m_firstUseBefore;
};

// What each customer bought and paid in all time, in one statement: the floor of the inquiry, which needs
// those sums and little more. Two forms, of which the bench takes the faster in each turn: the sums of one
// union of both tables' lines, and each table summed by customer on its own, the two joined.
QStringList floorStatements(Engine engine)
{
    const auto exact = [engine](const QString &figure) {
        return engine == Engine::Sqlite ? "SUM(CAST(ROUND(" + figure + ") AS INTEGER))"
                                        : "SUM(" + figure + ")";
    };
    return {
        "SELECT d11_code, " + exact("sold") + ", " + exact("paid") +
            " FROM (SELECT d11_code, d31_amt + d31_vat AS sold, 0 AS paid FROM pdrt310 WHERE 법인코드 = '105'"
            " UNION ALL SELECT d11_code, 0, d32_amt + d32_vat + d31_dc FROM pdrt320 WHERE 법인코드 = '105')"
            " lines GROUP BY d11_code",
        "SELECT d11_code, SUM(sold), SUM(paid) FROM (SELECT d11_code, " + exact("d31_amt + d31_vat") +
            " AS sold, 0 AS paid FROM pdrt310 WHERE 법인코드 = '105' GROUP BY d11_code UNION ALL SELECT d11_code, 0, " +
            exact("d32_amt + d32_vat + d31_dc") +
            " FROM pdrt320 WHERE 법인코드 = '105' GROUP BY d11_code) sums GROUP BY d11_code"};
}

void tenYearsOfReceivables(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    const TenYearsOfReceivables added(office.ws, books->today);
    if (books->engine == Engine::PostgreSql) {
        BareConnection bare(*books, Database::Sales);
        QSqlQuery analysis(bare.database());
        analysis.exec("VACUUM ANALYZE");
    }
    BareConnection bare(*books, Database::Sales);
    const QStringList floors = floorStatements(books->engine);
    for ([[maybe_unused]] auto _ : state) {
        const double before = peakMegabytes();
        미수조회 screen(office.ws, nullptr);
        clerk::open(screen);
        clerk::click(screen, "조회");
        // The screen's peak before the floors', whose results the driver leaves on the heap.
        state.counters["peak_MB"] = peakMegabytes();
        state.counters["peak_MB_before"] = before;
        // The floors and the inquiry take turns, so that a load that comes and goes weighs on both alike.
        std::vector<std::function<void()>> runs;
        for (const QString &statement : floors)
            runs.push_back(bareRun(bare.database(), statement));
        runs.push_back([&] { clerk::click(screen, "조회"); });
        const auto times = timesInTurns(runs, 5);
        for (qsizetype form = 0; form < floors.size(); ++form)
            state.counters["floor_" + std::to_string(form + 1) + "_s"] = std::ranges::min(times[form]);
        const AgainstTheFloor inquiry = againstTheFloor(times, size_t(floors.size()), times.size() - 1);
        state.counters["floor_s"] = inquiry.floor;
        state.counters["inquiry_s"] = inquiry.run;
        state.counters["inquiry_per_floor"] = inquiry.ratio;
        state.counters["inquiry_per_floor_least"] = inquiry.least;
        state.counters["inquiry_per_floor_most"] = inquiry.most;
    }
}
BENCHMARK(tenYearsOfReceivables)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
