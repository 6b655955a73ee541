#pragma once

#include "analysis/shipment_charts.h"
#include "platform/print/printing.h"

#include <QWidget>

class QChart;
class QChartView;

namespace jaje {

// A new chart of the data, as bars: one set for each series, over the labels.
QChart *chartOfData(const ShipmentChart &chart, const QString &data);
// The same chart painted into a printed frame.
Picture printedChart(const ShipmentChart &chart, const QString &data);

// The chart of the view shown, or nothing.
class ShipmentChartPanel : public QWidget
{
public:
    explicit ShipmentChartPanel(QWidget *parent = nullptr);

    void show(const ShipmentChart &chart, const QString &data);
    void clear();
    const QString &data() const { return m_data; }

private:
    QChartView *m_view;
    QString m_data;
};

} // namespace jaje
