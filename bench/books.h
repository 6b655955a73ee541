#pragma once

#include "platform/values/dates.h"
#include "support/office.h"

#include <QSqlDatabase>

#include <benchmark/benchmark.h>

namespace jaje {

// The sample books of this run, which tools/bench made with jaje-setup --sample N: a start directory on
// SQLite or on the test server that its settings name. Every benchmark of a run works on the same books.
struct SampleBooks {
    QString directory;
    int slips = 0;
    Engine engine = Engine::Sqlite;
    QDate today;  // the day of the last slip
    Period month; // the thirty days up to today, which the smallest books hold and little more

    // Read from JAJE_BENCH_BOOKS; nothing when jaje-bench runs without it.
    static const SampleBooks *find();
    // The same; a benchmark that needs them is skipped without.
    static const SampleBooks *need(benchmark::State &state);
};

// The administrator at work on the books, with messages, printer and spreadsheet recorded.
class BooksOffice
{
public:
    explicit BooksOffice(const SampleBooks &books);

    ScriptedMessages messages;
    RecordedPrinting printing;
    RecordedSpreadsheet spreadsheet;

private:
    std::unique_ptr<Workstation> m_workstation;

public:
    Workstation &ws;
};

// Tops the books up to the items and suppliers of the largest sample books while it lives, so that books
// of any size differ in their slips alone: items of class 99 and suppliers from code 9000, which sample books
// never use.
class LargestMasters
{
public:
    explicit LargestMasters(Workstation &ws);
    ~LargestMasters();
    LargestMasters(const LargestMasters &) = delete;
    LargestMasters &operator=(const LargestMasters &) = delete;

private:
    Workstation &ws;
};

// A connection of its own to a database, the materials one unless told, for the bare statements that the
// screens are measured against: the same driver as the program's, none of its code.
class BareConnection
{
public:
    explicit BareConnection(const SampleBooks &books, Database database = Database::Materials);
    ~BareConnection();
    BareConnection(const BareConnection &) = delete;
    BareConnection &operator=(const BareConnection &) = delete;

    QSqlDatabase &database() { return m_database; }

private:
    QSqlDatabase m_database;
};

// Shows a report screen with its period boxes on the month, ready for "검색".
void openOnTheMonth(QWidget &screen, const Period &month);

} // namespace jaje
