#include "books.h"
#include "measure.h"
#include "platform/sql/odbc_rows.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/values/text.h"
#include "sales/statement_screen.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace jaje {
namespace {

constexpr int customers = 300;
constexpr int salesPerCustomer = 20; // 6,000 lines in the month
constexpr int turns = 3;
// Codes of the customers that the books are topped up with; the sample's begin with 1, 2, 3, A and 8.
constexpr char addedCustomers[] = "9";

// What a statement's line takes from its sale, and what it adds.
const QStringList soldColumns{"d31_date", "d11_code", "d11_cname", "d16_code", "d16_cname", "d14_code",
                              "d14_name", "d31_code", "d31_name",  "d15_code", "d15_name",  "d31_chgb",
                              "d31_qty",  "d31_pri",  "d31_amt",   "d31_vat",  "d31_remk",  "d31_mgcode"};
const QStringList lineColumns = soldColumns + QStringList{"seri", "d52_yo", "d52_si", "baldate"};

// The month after the books' last day, which holds no sale and no statement of the sample.
Period benchMonth(const SampleBooks &books)
{
    return monthOf(books.today.addMonths(1));
}

// Tops the books up to 300 customers while it lives, and gives each of them 20 sales in the month.
class MonthOfSales
{
public:
    MonthOfSales(Workstation &ws, Period month) : ws(ws), m_month(month)
    {
        QStringList codes;
        for (const TableRow customer : readRows(ws, "pdrt110", {}, "d11_code").orderBy({"d11_code"})) {
            if (!customer["d11_code"].text().startsWith(u'8') && codes.size() < customers)
                codes << customer["d11_code"].text();
        }
        Table added({{"d11_code"}, {"d11_cname"}});
        for (int serial = 1; codes.size() < customers; ++serial) {
            codes << addedCustomers + zeroPadded(serial, 5);
            added.appendValues({codes.back(), "추가 거래처 " + QString::number(serial)});
        }
        ws.nhnd1().load({"pdrt110"}, added);
        Table sales({{"d31_date", Kind::Date},
                     {"d31_mgcode"},
                     {"d11_code"},
                     {"d11_cname"},
                     {"d16_code"},
                     {"d16_cname"},
                     {"d14_code"},
                     {"d14_name"},
                     {"d31_code"},
                     {"d31_name"},
                     {"d15_code"},
                     {"d15_name"},
                     {"d31_chgb"},
                     {"d31_qty", Kind::Number},
                     {"d31_pri", Kind::Number},
                     {"d31_amt", Kind::Number},
                     {"d31_vat", Kind::Number},
                     {"법인코드"},
                     {"공장코드"}});
        const int days = month.first.daysTo(month.last) + 1;
        for (int sale = 0; sale < customers * salesPerCustomer; ++sale) {
            const QString &code = codes[sale % customers];
            sales.appendValues({month.first.addDays(sale / customers % days), "1", code, "상호 " + code,
                                "0001", "현장 " + code, "0101", "25-21-150", "1", "민수", "0001", "영업1",
                                "1", 6.5_d, 60'000, 390'000, 39'000, "105", "001"});
        }
        ws.nhnd1().load({"pdrt310"}, sales);
    }
    ~MonthOfSales()
    {
        removeStatements();
        deleteRows(ws, "pdrt310", during("d31_date", m_month));
        deleteRows(ws, "pdrt110", Sql("d11_code >= ?", {addedCustomers}));
    }
    MonthOfSales(const MonthOfSales &) = delete;
    MonthOfSales &operator=(const MonthOfSales &) = delete;

    // Those issued in the month, so that each turn registers on empty books.
    void removeStatements()
    {
        deleteRows(ws, lineTable, during("baldate", m_month));
        deleteRows(ws, headerTable, during("d31_wdate", m_month));
    }
    int statements() { return statementsOfMonth(ws, m_month.first).rowCount(); }

private:
    Workstation &ws;
    Period m_month;
};

// The floor: the month's sales read as the lines need them, and as many rows inserted with one prepared
// statement in one transaction, as the driver allows at its fastest.
void readAndInsert(QSqlDatabase &database, Period month)
{
    QSqlQuery read(database);
    read.setForwardOnly(true);
    read.prepare("SELECT " + soldColumns.join(", ") +
                 " FROM pdrt310 WHERE d31_date BETWEEN ? AND ? AND 법인코드 = ?");
    for (const QVariant &value : {QVariant(month.first), QVariant(month.last), QVariant("105")})
        read.addBindValue(value);
    read.exec();
    std::vector<std::vector<QVariant>> rows;
    std::vector<QVariant> row;
    if (auto direct = OdbcRows::of(read, size_t(soldColumns.size()), 0, Place::here())) {
        while (direct->next(row))
            rows.push_back(row);
    } else {
        while (read.next()) {
            row.clear();
            for (int column = 0; column < soldColumns.size(); ++column)
                row.push_back(read.value(column));
            rows.push_back(row);
        }
    }
    read.finish();
    database.transaction();
    QSqlQuery insert(database);
    insert.prepare("INSERT INTO pdrt561 (" + lineColumns.join(", ") + ") VALUES (" +
                   QStringList(lineColumns.size(), "?").join(", ") + ")");
    int seri = 0;
    for (const std::vector<QVariant> &sale : rows) {
        for (const QVariant &value : sale)
            insert.addBindValue(value);
        for (const QVariant &value : {QVariant(++seri), QVariant("청구"), QVariant(0), QVariant(month.last)})
            insert.addBindValue(value);
        if (!insert.exec())
            throw std::runtime_error(insert.lastError().text().toStdString());
    }
    database.commit();
}

// "전 체 등 록" on the statement screen for a month of 6,000 sales lines of 300 customers, from the click to
// the list read again, against the floor, in turns; then the screen opened on that month of 300 statements.
void monthOfStatements(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    BareConnection bare(*books, Database::Sales);
    const Period month = benchMonth(*books);
    MonthOfSales sales(office.ws, month);
    for ([[maybe_unused]] auto _ : state) {
        std::vector<double> floor;
        std::vector<double> program;
        for (int turn = 0; turn < turns; ++turn) {
            QElapsedTimer timer;
            timer.start();
            readAndInsert(bare.database(), month);
            floor.push_back(timer.nsecsElapsed() / 1e9);
            sales.removeStatements();

            명세서 screen(office.ws, nullptr);
            clerk::open(screen);
            for (const char *box : {"text8", "시작일자"})
                clerk::find<DateBox>(screen, box).setValue(month.first);
            for (const char *box : {"끝일자", "발행일자"})
                clerk::find<DateBox>(screen, box).setValue(month.last);
            auto &registration = clerk::find<QPushButton>(screen, "Label17");
            timer.restart();
            registration.click();
            program.push_back(timer.nsecsElapsed() / 1e9);
            const QStringList told = office.messages.take();
            if (sales.statements() != customers || told != QStringList{"등록완료"}) {
                state.SkipWithError(("not registered: " + told.join(" / ")).toStdString().c_str());
                return;
            }
            screen.close();
            if (turn + 1 < turns)
                sales.removeStatements();
        }
        std::vector<double> ratios;
        for (int turn = 0; turn < turns; ++turn)
            ratios.push_back(program[turn] / floor[turn]);
        state.counters["floor_s"] = std::ranges::min(floor);
        state.counters["register_s"] = std::ranges::min(program);
        state.counters["register_per_floor"] = std::ranges::min(program) / std::ranges::min(floor);
        state.counters["register_per_floor_least"] = std::ranges::min(ratios);
        state.counters["register_per_floor_most"] = std::ranges::max(ratios);

        // The screen opened, its work date left on the month, its list of 300 shown.
        int listed = 0;
        state.counters["open_s"] = fastest([&] {
            명세서 screen(office.ws, nullptr);
            clerk::open(screen);
            clerk::fill(screen, "text8", dateText(month.first));
            clerk::press(Qt::Key_Tab);
            listed = clerk::find<Grid>(screen, "Grid1").rows().rowCount();
            benchmark::DoNotOptimize(screen.grab());
        });
        if (listed != customers)
            state.SkipWithError(("the list shows " + QString::number(listed)).toStdString().c_str());
        state.counters["peak_MB"] = peakMegabytes();
    }
}
BENCHMARK(monthOfStatements)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace jaje
