/*
 * Turns the item report, the cell map and the year's sales lines into a flat list of cell
 * addresses and values, then hands that list to the spreadsheet program in one call. The map's
 * leading rows place item stock figures and its remaining rows place product shipments; a few
 * further cells, among them the waste table, have addresses fixed in the code. spansOf() sets the
 * day, month and year spans that the sales figures share.
 */
#include "ledgers/daily_workbook.h"

#include "ledgers/item_report.h"
#include "platform/values/mask.h"
#include "platform/values/text.h"
#include "workstation/data_access.h"
#include "workstation/local_tables.h"

#include <QRegularExpression>

namespace jaje {
namespace {

constexpr char sheet[] = "sheet1";
constexpr int itemCells = 6;

struct Spans {
    Period day;
    Period month;
    Period year;
};

// The day is the period's first date, and the month stops at the end of that date's month even if
// the period runs on. A period from 28 March to 2 April gives 28 March, 1 to 31 March, and 1
// January to 2 April; a first-use date later than 1 January moves the start of the year span.
Spans spansOf(QDate firstUse, Period period)
{
    const QDate day = period.first;
    return {{day, day},
            {QDate(day.year(), day.month(), 1), std::min(period.last, monthOf(day).last)},
            {std::max(QDate(day.year(), 1, 1), firstUse), period.last}};
}

QString trimmedText(const TableRow &row, const QString &column)
{
    return row[column].text().trimmed();
}

// The item report's rows hold each item's figures; the map names an item by the serial that ends its code.
void addItemCells(std::vector<CellValue> &cells, const TableRow &place, const Table &items,
                  Decimal &totalStockValue)
{
    const Decimal serial = numericValue(trimmedText(place, "코드"));
    // Compares as numbers, so a map code of 24 finds an item whose code ends in 0024.
    const auto found = items.find(holds(
        "코드1", [&](const Value &code) { return numericValue(code.text().trimmed().right(4)) == serial; }));
    // An item without a report row still gets its six cells, with empty text, so figures from an
    // earlier filling do not stay behind.
    std::vector<Value> figures(itemCells, QString());
    if (found) {
        const Table item = items.picked({*found});
        const auto figure = [&](const Expr &expression) { return expression.over(item).at(0); };
        totalStockValue += figure(stockValue()).number();
        // The order is that of the map's columns 위치0 to 위치5; moving a figure here sends it to
        // another cell.
        figures = {figure(carriedQuantity()), figure(col("당일입고량")), figure(col("당월입고량")),
                   figure(col("당일출고량")), figure(col("당월출고량")), figure(stockQuantity())};
    }
    for (int cell = 0; cell < itemCells; ++cell)
        cells.push_back({sheet, trimmedText(place, "위치" + QString::number(cell)), figures[cell]});
}

// The day cell, then the two cells under it.
QStringList shipmentAddresses(const QString &dayCell)
{
    const auto parts = QRegularExpression("^([A-Za-z]+)([0-9]+)$").match(dayCell);
    // The cells are gathered before fill() is called, so a malformed address in the map stops the
    // work before the workbook is written.
    if (!parts.hasMatch())
        throw Refusal("엑셀 셀 위치가 올바르지 않습니다: " + dayCell);
    const int row = parts.captured(2).toInt();
    // C12 gives C12, C13 and C14, for the day, the month and the year in that order.
    return {dayCell, parts.captured(1) + QString::number(row + 1),
            parts.captured(1) + QString::number(row + 2)};
}

Decimal quantityOf(const Table &lines, const Condition &condition, Period span)
{
    return lines.where(condition && within("d31_date", span)).total("d31_qty");
}

Condition below(const char *column, int limit)
{
    return numeric(column) < limit;
}

// The lambda keeps its own copy of the codes, because the condition outlives the temporary lists
// that callers pass.
Condition isOneOf(const char *column, const QStringList &codes)
{
    return holds(column, [codes](const Value &code) { return codes.contains(code.text().trimmed()); });
}

void addShipmentCells(std::vector<CellValue> &cells, const TableRow &place, const Table &firmsLines,
                      const Spans &spans)
{
    const Decimal product = numericValue(trimmedText(place, "코드"));
    const Condition isProduct =
        holds("d14_code",
              [&](const Value &code) { return numericValue(code.text().trimmed()) == product; }) &&
        below("hon", 4);
    const QStringList addresses = shipmentAddresses(trimmedText(place, "위치1"));
    // The year span decides for all three cells. A product shipped in March but not on the report
    // day shows 0 for the day, while one without shipments in the year shows blanks.
    const bool hasShipments = !firmsLines.where(isProduct && within("d31_date", spans.year)).isEmpty();
    const std::vector<Period> columns{spans.day, spans.month, spans.year};
    for (int cell = 0; cell < 3; ++cell) {
        cells.push_back(
            {sheet, addresses[cell],
             hasShipments ? Value(quantityOf(firmsLines, isProduct, columns[cell])) : Value(QString())});
    }
}

void addWasteCells(std::vector<CellValue> &cells, const Table &lines, const Spans &spans)
{
    struct Waste {
        QStringList codes;
        int row;
    };
    // A blank company code counts with 001.
    const Condition ofOwnPlant = isOneOf("법인코드", {"001", ""});
    const Condition ofSecondPlant = isOneOf("법인코드", {"002"});
    for (const Waste &waste :
         std::vector<Waste>{{{"0024"}, 38}, {{"0030"}, 39}, {{"0032"}, 40}, {{"0037", "0046"}, 41}}) {
        const Condition counted = isOneOf("d14_code", waste.codes) && below("hon", 3);
        // The second plant's block lies seven rows lower: code 0024 fills g38, m38 and s38 for the
        // first and g45, m45 and s45 for the second. Codes 0037 and 0046 are summed into one row.
        for (const auto &[plant, row] :
             {std::pair{ofOwnPlant, waste.row}, std::pair{ofSecondPlant, waste.row + 7}}) {
            const std::vector<std::pair<const char *, Period>> columns{
                {"g", spans.day}, {"m", spans.month}, {"s", spans.year}};
            for (const auto &[column, span] : columns) {
                cells.push_back({sheet, column + QString::number(row),
                                 Mask("999,999.99").format(quantityOf(lines, counted && plant, span))});
            }
        }
    }
}

} // namespace

Table readSalesLines(Books &books, Period period)
{
    // Starts at 1 January whatever the period's first date, because the year and month cells need
    // the earlier lines too.
    const Period year{QDate(period.first.year(), 1, 1), period.last};
    return readRows(books, "pdrt310", during("d31_date", year),
                    "d31_date, d11_code, d14_code, d14_name, d31_qty, hon, 법인코드, 공장코드");
}

std::vector<CellValue> dailyWorkbookCells(const CompanyScope &scope, QDate firstUse, const Table &cellMap,
                                          const Table &items, const Table &salesLines, Period period)
{
    const Spans spans = spansOf(firstUse, period);
    std::vector<CellValue> cells{{sheet, "g4", " ( " + scope.comp1 + " )"}};
    Decimal stockValue;
    int row = 0;
    // The first map row with a blank 위치0 ends the item rows. The next loop goes on from the same
    // row and takes everything after it as shipments, so an item row placed further down would be
    // read as a product.
    for (; row < cellMap.rowCount() && !trimmedText(cellMap[row], "위치0").isEmpty(); ++row)
        addItemCells(cells, cellMap[row], items, stockValue);

    const Table firmsLines =
        salesLines.where(trimmed("법인코드") == scope.V_법인코드 && trimmed("공장코드") == scope.V_공장코드);
    for (; row < cellMap.rowCount(); ++row)
        addShipmentCells(cells, cellMap[row], firmsLines, spans);

    const Condition isSupply = below("hon", 3) && !contains("d14_name", "폐");
    const auto supplied = [&](const QString &customers) {
        return quantityOf(firmsLines, isSupply && beginsWith(trimmed("d11_code"), customers), spans.year);
    };
    // The total in w22 is complete only after the item loop, and it covers the items that the map
    // names, not the whole report.
    cells.insert(cells.end(), {{sheet, "l34", supplied("1")},
                               {sheet, "l35", supplied("2")},
                               {sheet, "b4", period.first},
                               {sheet, "w22", "재고총액:" + Mask("99,999,999,999").padded(stockValue)}});
    // Takes the unfiltered lines, since firmsLines holds a single company code and the table shows
    // two plants.
    addWasteCells(cells, salesLines, spans);
    return cells;
}

void fillDailyWorkbook(Books &books, SpreadsheetProgram &spreadsheet, QDate firstUse, const Table &items,
                       Period period)
{
    const Table cellMap = localTable(books, local::에셀).read();
    const std::vector<CellValue> cells =
        dailyWorkbookCells(books, firstUse, cellMap, items, readSalesLines(books, period), period);
    spreadsheet.fill(books.path(dailyWorkbook), cells);
}

} // namespace jaje
