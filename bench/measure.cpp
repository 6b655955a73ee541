#include "measure.h"

#include "platform/sql/odbc_rows.h"

#include <QElapsedTimer>
#include <QSqlRecord>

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

void drain(QSqlQuery &query, const std::vector<QVariant> &values)
{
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

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace jaje
