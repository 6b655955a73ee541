/*
 * Times install() filling books with a million sample slips, once on each of two database engines,
 * in wall-clock seconds.
 */
#include "setup/installation.h"
#include "support/databases.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

// jaje-setup with sample books: ten years of slips for a million. The PostgreSQL case needs a test server
// (tools/with-postgres).
void sampleBooks(benchmark::State &state, Engine engine)
{
    // SQLite needs no server, so only the other engine can be skipped, before anything is created.
    if (engine != Engine::Sqlite && qEnvironmentVariableIsEmpty("JAJE_TEST_POSTGRES_PORT")) {
        state.SkipWithError("no test server");
        return;
    }
    // Declared before the databases, so the folder is destroyed after them.
    const QTemporaryDir directory;
    const ThrowAwayDatabases databases(engine, directory.path());
    for ([[maybe_unused]] auto _ : state) {
        install({.directory = directory.path(),
                 .adminId = "admin",
                 .adminPassword = "secret",
                 .sqlPassword = qEnvironmentVariable("JAJE_SQL_PASSWORD"),
                 .today = {2026, 3, 16},
                 .sampleSlips = int(state.range(0))});
    }
    state.counters["slips"] = double(state.range(0));
}

// A second iteration would install over the first one's books, as folder and databases are made
// once, outside the loop.
BENCHMARK_CAPTURE(sampleBooks, sqlite, Engine::Sqlite)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(sampleBooks, postgresql, Engine::PostgreSql)
    ->Arg(1'000'000)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

} // namespace
} // namespace jaje
