/*
 * Gives the benchmarks their sample books and the means to work on them. The first call of
 * SampleBooks::find() loads the books for the whole run: it opens an office on them to look up the
 * last slip's day, derives the month from it and refreshes the server's statistics. A benchmark
 * then opens a BooksOffice of its own for the screens and, where it compares, a BareConnection for
 * plain statements.
 */
#include "books.h"

#include "platform/ui/date_box.h"
#include "platform/ui/window.h"
#include "platform/values/text.h"
#include "support/clerk.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"
#include "workstation/start_tables.h"

#include <QSqlError>
#include <QSqlQuery>

namespace jaje {
namespace {

// What jaje-setup gives a million slips. Smaller books are topped up to these while a benchmark runs, so
// that the sizes differ in their slips alone.
constexpr int largestItems = 2'000;
constexpr int largestSuppliers = 500;

int countOf(Workstation &ws, const QString &table, const Sql &condition)
{
    const Table counted =
        ws.nhnd().read(Select(table).column({"rows", Kind::Number}, "COUNT(*)").where(condition));
    return counted[0]["rows"].integer();
}

// The server's statistics as its own housekeeping keeps them, so that its plans are those of settled books:
// straight after jaje-setup they are missing until autovacuum comes round, which it does during a run.
void settle(const SampleBooks &books)
{
    if (books.engine == Engine::Sqlite)
        return;
    BareConnection bare(books);
    QSqlQuery analysis(bare.database());
    // PostgreSQL refuses VACUUM inside a transaction, so it goes alone on a fresh connection.
    if (!analysis.exec("VACUUM ANALYZE"))
        throw std::runtime_error(analysis.lastError().text().toStdString());
}

SampleBooks load()
{
    SampleBooks books;
    books.directory = qEnvironmentVariable("JAJE_BENCH_BOOKS");
    if (books.directory.isEmpty())
        return books;
    books.slips = qEnvironmentVariable("JAJE_BENCH_SLIPS").toInt();
    books.engine = Settings::load(books.directory).engine;
    // The office's clock refers to this same object, so it follows today as soon as the query
    // below has set it.
    BooksOffice office(books);
    const Table last = office.ws.nhnd().read(Select("JEGO210").column({"last", Kind::Date}, "MAX(K21_DATE)"));
    books.today = last[0]["last"].date();
    // Both ends count: a last slip on 30 June gives 1 June to 30 June.
    books.month = {books.today.addDays(-29), books.today};
    settle(books);
    return books;
}

} // namespace

const SampleBooks *SampleBooks::find()
{
    static const SampleBooks books = load();
    return books.directory.isEmpty() ? nullptr : &books;
}

const SampleBooks *SampleBooks::need(benchmark::State &state)
{
    const SampleBooks *books = find();
    // SkipWithError() does not leave the benchmark's function, so the caller must return on null
    // itself.
    if (books == nullptr)
        state.SkipWithError("no books: run this through tools/bench");
    return books;
}

// The books must outlive the office, whose clock refers to them. The recorders are declared ahead
// of the workstation, so they exist before it gets them and go after it.
BooksOffice::BooksOffice(const SampleBooks &books)
    : m_workstation(std::make_unique<Workstation>(
          books.directory, Settings::load(books.directory),
          // Before the books' last day is known, while it is looked up, today stands in for it.
          Devices{[&books] {
                      return QDateTime(books.today.isValid() ? books.today : QDate::currentDate(),
                                       QTime(9, 30));
                  },
                  messages, printing, spreadsheet, [](const QString &) { return false; }, closeAllWindows})),
      ws(*m_workstation)
{
    sql_연결(ws);
    db_open(ws);
    ws.logIn(Office::adminId, "관리자", "A");
}

LargestMasters::LargestMasters(Workstation &ws) : ws(ws)
{
    const Record scope = 법인_replace(ws, {});
    Table items({{"k1_code1"},
                 {"k1_code2"},
                 {"k1_code3"},
                 {"k1_inven"},
                 {"k1_unit"},
                 {"k1_pri", Kind::Number},
                 {"법인코드"},
                 {"공장코드"}});
    // Numbering goes on from the count: with 300 items there, 300 to 1999 are added, which makes
    // 2000 and still fits four digits. Books that are full already add nothing.
    for (int item = countOf(ws, "jego110", "1 = 1"); item < largestItems; ++item)
        items.appendValues({"99", "99", zeroPadded(item, 4), "추가 품목 " + QString::number(item), "EA", 1000,
                            scope["법인코드"], scope["공장코드"]});
    ws.nhnd().load({"jego110"}, items);
    Table suppliers({{"k2_code"}, {"k2_company"}, {"k2_gubun"}});
    // Only purchase suppliers count towards the 500: with 120 of them, codes 9120 to 9499 are
    // added.
    for (int supplier = countOf(ws, "jego120", Sql("k2_gubun = ?", {"매입"})); supplier < largestSuppliers;
         ++supplier)
        suppliers.appendValues(
            {QString::number(9000 + supplier), "추가 거래처 " + QString::number(supplier), "매입"});
    ws.nhnd().load({"jego120"}, suppliers);
}
LargestMasters::~LargestMasters()
{
    // The rows go by their reserved keys, not by a list of what was added.
    deleteRows(ws, "jego110", Sql("k1_code1 = ?", {"99"}));
    deleteRows(ws, "jego120", Sql("k2_code >= ?", {"9000"}));
}

BareConnection::BareConnection(const SampleBooks &books, Database database)
{
    const Settings settings = Settings::load(books.directory);
    const Address address =
        settings.addressOf(database, books.directory, settings.sqlPassword().value_or(""));
    const bool embedded = address.engine == Engine::Sqlite;
    // The connection's name is fixed and Qt replaces a connection of the same name, so only one
    // BareConnection may live at a time.
    m_database = QSqlDatabase::addDatabase(embedded ? "QSQLITE" : "QODBC", "bare");
    m_database.setNumericalPrecisionPolicy(QSql::HighPrecision);
    m_database.setDatabaseName(embedded ? address.database : connectionString(address));
    if (!m_database.open())
        throw std::runtime_error(m_database.lastError().text().toStdString());
}

BareConnection::~BareConnection()
{
    // Qt wants no handle left on a connection when it is removed, so the member lets go first;
    // queries on it must be gone by then too.
    m_database = {};
    QSqlDatabase::removeDatabase("bare");
}

void openOnTheMonth(QWidget &screen, const Period &month)
{
    clerk::open(screen);
    clerk::find<DateBox>(screen, "시작일자").setValue(month.first);
    clerk::find<DateBox>(screen, "끝일자").setValue(month.last);
}

} // namespace jaje
