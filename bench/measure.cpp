/*
 * Times runs and reduces the times to figures. bareRun() wraps a statement as a run that drain()
 * reads to its end; timesInTurns() times such runs beside those of the screens, and
 * againstTheFloor() compares one of them with the statements.
 */
#include "measure.h"

#include "platform/sql/odbc_rows.h"

#include <QElapsedTimer>
#include <QSqlRecord>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <sys/resource.h>

namespace jaje {

double fastest(const std::function<void()> &run)
{
    double best = 1e9;
    for (int attempt = 0; attempt < 3; ++attempt) {
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e9);
    }
    return best;
}

std::vector<std::vector<double>> timesInTurns(const std::vector<std::function<void()>> &runs, int turns,
                                              Timing timing)
{
    const auto processorSeconds = [] { return double(std::clock()) / CLOCKS_PER_SEC; };
    std::vector<std::vector<double>> times(runs.size());
    for (int turn = 0; turn < turns; ++turn) {
        // The turn is the outer loop, so the runs alternate; the result is indexed by run first,
        // then by turn.
        for (size_t run = 0; run < runs.size(); ++run) {
            QElapsedTimer timer;
            timer.start();
            const double processor = processorSeconds();
            runs[run]();
            times[run].push_back(timing == Timing::Wall ? timer.nsecsElapsed() / 1e9
                                                        : processorSeconds() - processor);
        }
    }
    return times;
}

// Needs at least one form and one turn. With forms {2, 5} and {3, 4} and a run {8, 6}, the floor
// by turn is {2, 4} and the turns' ratios are 4 and 1.5; the fastest turns give 6 / 2 = 3, which
// always lies between the least and the most.
AgainstTheFloor againstTheFloor(const std::vector<std::vector<double>> &times, size_t forms, size_t run)
{
    const size_t turns = times[run].size();
    std::vector<double> floorInTurn(turns, 1e9);
    for (size_t form = 0; form < forms; ++form)
        for (size_t turn = 0; turn < turns; ++turn)
            floorInTurn[turn] = std::min(floorInTurn[turn], times[form][turn]);
    std::vector<double> ratios;
    for (size_t turn = 0; turn < turns; ++turn)
        ratios.push_back(times[run][turn] / floorInTurn[turn]);
    AgainstTheFloor measured;
    measured.floor = std::ranges::min(floorInTurn);
    measured.run = std::ranges::min(times[run]);
    measured.ratio = measured.run / measured.floor;
    measured.least = std::ranges::min(ratios);
    measured.most = std::ranges::max(ratios);
    return measured;
}

void drain(QSqlQuery &query, const std::vector<QVariant> &values)
{
    // Must be set before exec(); it spares the driver from keeping rows already read.
    query.setForwardOnly(true);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    const int columns = query.record().count();
    // Through ODBC, Qt asks the driver twice for each value; the handle gives it in one call.
    if (auto direct = OdbcRows::of(query, size_t(columns), 0, Place::here())) {
        std::vector<QVariant> row;
        while (direct->next(row))
            benchmark::DoNotOptimize(row);
        return;
    }
    while (query.next()) {
        for (int column = 0; column < columns; ++column)
            benchmark::DoNotOptimize(query.value(column));
    }
}

std::function<void()> bareRun(QSqlDatabase &database, const QString &statement)
{
    // The database is held by reference and must outlive the run. Each call makes a new query, so
    // preparing is part of the time.
    return [&database, statement] {
        QSqlQuery query(database);
        query.prepare(statement);
        drain(query, {});
    };
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts in kilobytes. The peak never falls, so read it before a heavier step follows.
    return usage.ru_maxrss / 1024.0;
}

} // namespace jaje
