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
// Runs the query and reads every value of every row, the fastest way the driver allows.
void drain(QSqlQuery &query, const std::vector<QVariant> &values);
// The most memory that the process has held so far.
double peakMegabytes();

} // namespace jaje
