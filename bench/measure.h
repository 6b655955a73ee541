#pragma once

#include <QSqlQuery>
#include <QVariant>

#include <functional>
#include <vector>

namespace jaje {

// The fastest of three runs, in seconds.
double fastest(const std::function<void()> &run);
// Each run's time in each turn, in seconds: the runs take turns, so that a load that comes and goes weighs on
// each of them alike. The processor time is this process's alone: on SQLite, where the engine works inside
// the process, it is the work done, whatever the neighbours take of the machine.
enum class Timing { Wall, Processor };
std::vector<std::vector<double>> timesInTurns(const std::vector<std::function<void()>> &runs, int turns,
                                              Timing timing = Timing::Wall);
// A run against its floor, the two taking turns: in each turn the floor is the fastest of its forms.
struct AgainstTheFloor {
    double floor = 0; // the fastest turn of the floor, and of the run
    double run = 0;
    double ratio = 0; // of those two
    double least = 0; // the least and the most of the turns' own ratios
    double most = 0;
};
// The times as timesInTurns() gives them, the floor's forms first.
AgainstTheFloor againstTheFloor(const std::vector<std::vector<double>> &times, size_t forms, size_t run);
// A run of the statement, prepared and read to its end, as drain() reads it.
std::function<void()> bareRun(QSqlDatabase &database, const QString &statement);
// Runs the query and reads every value of every row, the fastest way the driver allows.
void drain(QSqlQuery &query, const std::vector<QVariant> &values);
// The most memory that the process has held so far.
double peakMegabytes();

} // namespace jaje
