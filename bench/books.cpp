#include "books.h"

#include "platform/ui/window.h"
#include "workstation/start_tables.h"

#include <QSqlError>

namespace jaje {
namespace {

Books load()
{
    Books books;
    books.directory = qEnvironmentVariable("JAJE_BENCH_BOOKS");
    if (books.directory.isEmpty())
        return books;
    books.slips = qEnvironmentVariable("JAJE_BENCH_SLIPS").toInt();
    books.engine = Settings::load(books.directory).engine;
    BooksOffice office(books);
    const Table last = office.ws.nhnd().read(Select("JEGO210").column({"last", Kind::Date}, "MAX(K21_DATE)"));
    books.today = last[0]["last"].date();
    books.month = {books.today.addDays(-29), books.today};
    return books;
}

} // namespace

const Books *Books::find()
{
    static const Books books = load();
    return books.directory.isEmpty() ? nullptr : &books;
}

const Books *Books::need(benchmark::State &state)
{
    const Books *books = find();
    if (books == nullptr)
        state.SkipWithError("no books: run this through tools/bench");
    return books;
}

BooksOffice::BooksOffice(const Books &books)
    : m_workstation(std::make_unique<Workstation>(
          books.directory, Settings::load(books.directory),
          Devices{[&books] { return QDateTime(books.today, QTime(9, 30)); }, messages, printing, spreadsheet,
                  [](const QString &) { return false; }, closeAllWindows})),
      ws(*m_workstation)
{
    sql_연결(ws);
    db_open(ws);
    ws.logIn(Office::adminId, "관리자", "A");
}

BareConnection::BareConnection(const Books &books)
{
    const Settings settings = Settings::load(books.directory);
    const Address address =
        settings.addressOf(Database::Materials, books.directory, settings.sqlPassword().value_or(""));
    const bool embedded = address.engine == Engine::Sqlite;
    m_database = QSqlDatabase::addDatabase(embedded ? "QSQLITE" : "QODBC", "bare");
    m_database.setNumericalPrecisionPolicy(QSql::HighPrecision);
    m_database.setDatabaseName(embedded ? address.database : connectionString(address));
    if (!m_database.open())
        throw std::runtime_error(m_database.lastError().text().toStdString());
}

BareConnection::~BareConnection()
{
    m_database = {};
    QSqlDatabase::removeDatabase("bare");
}

} // namespace jaje
