#pragma once

#include "analysis/shipments.h"

namespace jaje {

// How a view of the shipments is drawn: its labels and series, from columns of its summary.
struct ShipmentChart {
    ShipmentView view;
    QString title;
    QString label;
    QStringList series;
    int width; // of each value in the data text
    int places;
};

// The mix, vehicle, hour and month views have a chart; the others none.
std::optional<ShipmentChart> chartOf(ShipmentView view);

// The data that a chart takes: a line of labels, each after a tab, then a line for each series, each value
// right-aligned in the chart's width after a tab; every line ends in CR LF. A value too wide keeps its
// digits.
QString chartData(const ShipmentChart &chart, const Table &summary);

struct ChartValues {
    QStringList labels;
    std::vector<std::vector<Decimal>> series;
};

// The data text read back; an empty line is an empty series.
ChartValues readChartData(const QString &data);

} // namespace jaje
