#include "analysis/shipment_chart_panel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QPainter>
#include <QVBoxLayout>

#include <QValueAxis>
#include <cmath>

namespace jaje {
namespace {

// The scene is laid out at this many pixels a millimetre, so that its type keeps the size it has on screen.
constexpr double pixelsPerMillimetre = 4;

// A category axis takes each label once: a label met again gets an invisible mark for each time before.
QStringList distinct(const QStringList &labels)
{
    QStringList shown;
    for (const QString &label : labels) {
        QString text = label.trimmed();
        while (shown.contains(text))
            text += QChar(0x200B);
        shown << text;
    }
    return shown;
}

} // namespace

QChart *chartOfData(const ShipmentChart &chart, const QString &data)
{
    const ChartValues values = readChartData(data);
    auto *drawn = new QChart;
    drawn->setTitle(chart.title);
    drawn->setAnimationOptions(QChart::NoAnimation);
    auto *bars = new QBarSeries;
    for (int index = 0; index < int(values.series.size()); ++index) {
        auto *set = new QBarSet(chart.series.value(index));
        for (const Decimal figure : values.series[index])
            set->append(figure.toDouble());
        bars->append(set);
    }
    drawn->addSeries(bars);
    auto *labels = new QBarCategoryAxis;
    labels->append(distinct(values.labels));
    drawn->addAxis(labels, Qt::AlignBottom);
    bars->attachAxis(labels);
    auto *figures = new QValueAxis;
    figures->setLabelFormat(chart.places > 0 ? "%.1f" : "%.0f");
    drawn->addAxis(figures, Qt::AlignLeft);
    bars->attachAxis(figures);
    figures->setMin(0);
    figures->applyNiceNumbers();
    // Counts take whole steps, so that no label repeats.
    if (chart.places == 0) {
        const int top = std::max(1, int(std::ceil(figures->max())));
        figures->setRange(0, top);
        figures->setTickCount(top <= 10 ? top + 1 : 11);
        if (top > 10)
            figures->applyNiceNumbers();
    }
    labels->setTruncateLabels(false);
    // Labels that would not stand side by side stand upright, each whole; a slanted label is hidden where it
    // would touch its neighbour.
    qsizetype longest = 0;
    for (const QString &label : values.labels)
        longest = std::max(longest, label.trimmed().size());
    if (values.labels.size() * (longest + 1) > 40)
        labels->setLabelsAngle(-90);
    drawn->legend()->setVisible(chart.series.size() > 1);
    drawn->legend()->setAlignment(Qt::AlignBottom);
    return drawn;
}

Picture printedChart(const ShipmentChart &chart, const QString &data)
{
    return [chart, data](QPainter &painter, const QRectF &frame) {
        QGraphicsScene scene;
        QChart *drawn = chartOfData(chart, data);
        const QRectF laidOut({}, frame.size() * pixelsPerMillimetre);
        drawn->setGeometry(laidOut);
        drawn->setBackgroundVisible(false);
        scene.addItem(drawn);
        scene.setSceneRect(laidOut);
        scene.render(&painter, frame, laidOut);
    };
}

ShipmentChartPanel::ShipmentChartPanel(QWidget *parent) : QWidget(parent), m_view(new QChartView)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(m_view);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setObjectName("OleControl1");
    clear();
}

void ShipmentChartPanel::show(const ShipmentChart &chart, const QString &data)
{
    m_data = data;
    QChart *shown = m_view->chart();
    m_view->setChart(chartOfData(chart, data)); // the view lets go of the chart it showed
    delete shown;
    setVisible(true);
}

void ShipmentChartPanel::clear()
{
    m_data.clear();
    setVisible(false);
}

} // namespace jaje
