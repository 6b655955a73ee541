/*
 * Turns a summary table into the text a chart is drawn from, and that text back into labels and
 * figures. The definition chosen for a view governs the writing: its label and series name columns
 * of that view's summary. Reading needs no definition, because tabs and line ends alone carry the
 * structure.
 */
#include "analysis/shipment_charts.h"

namespace jaje {
namespace {

const QString lineEnd = "\r\n";

} // namespace

std::optional<ShipmentChart> chartOf(ShipmentView view)
{
    switch (view) {
    case ShipmentView::Mix:
        return ShipmentChart{view, "규격별 출하량", "BHAP", {"출하량"}, 7, 2};
    case ShipmentView::Vehicle:
        return ShipmentChart{view, "차량별 회전수", "CNO", {"회전수"}, 2, 0};
    case ShipmentView::Hour:
        return ShipmentChart{view, "시간대별 출하량", "TIME1", {"출하량"}, 7, 2};
    case ShipmentView::Month:
        return ShipmentChart{view, "월별 출하량", "월별", {"총출하량", "민수출하량", "관수출하량"}, 11, 2};
    default:
        return std::nullopt;
    }
}

QString chartData(const ShipmentChart &chart, const Table &summary)
{
    QString data;
    for (const TableRow &row : summary)
        data += '\t' + row[chart.label].text();
    data += lineEnd;
    for (const QString &series : chart.series) {
        // With width 7 and 2 places, 12.34 is written as two blanks and 12.34. Rounding comes
        // first, so the padding fits the final digits.
        for (const TableRow &row : summary)
            data +=
                '\t' +
                row[series].number().rounded(chart.places).toString(chart.places).rightJustified(chart.width);
        data += lineEnd;
    }
    return data;
}

ChartValues readChartData(const QString &data)
{
    QStringList lines = data.split(lineEnd);
    // The closing line end leaves one empty piece behind it; just that one is dropped, so an empty
    // last series survives.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    ChartValues values;
    for (int index = 0; index < lines.size(); ++index) {
        QStringList cells = lines[index].split('\t');
        cells.removeFirst(); // the text before the first tab
        if (index == 0) {
            values.labels = cells;
            continue;
        }
        std::vector<Decimal> &series = values.series.emplace_back();
        // A cell that does not parse becomes zero instead of being skipped, which keeps each
        // figure under its label.
        for (const QString &cell : cells)
            series.push_back(Decimal::parse(cell.trimmed()).value_or(Decimal()));
    }
    return values;
}

} // namespace jaje
