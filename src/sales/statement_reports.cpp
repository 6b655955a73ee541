/*
 * Makes the printed lists of a month's statements by filtering and grouping tables, and the report
 * that sets corrected lines beside the lines as first issued. The lists work on tables handed in,
 * narrowed by a customer or specification range. The correction report first reads its three
 * tables for one period and then pairs them in memory through keys made of month, serial and line
 * number.
 */
#include "sales/statement_reports.h"

#include "platform/values/text.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

constexpr char asIssuedTable[] = "pdrt562";

// "a12345" becomes "A123"; a shorter box gives a shorter bound, and an empty one an empty bound.
QString boundOf(const QString &box)
{
    return box.left(1).toUpper() + box.mid(1, 3);
}

Condition customerWithin(const CustomerRange &range)
{
    // The range is captured by value, so the condition does not depend on the caller's object
    // staying alive.
    return holds("d11_code", [range](const Value &code) { return range.holds(code.text()); });
}

// A header or line of a month, by the month of the date that files it and its serial.
QString statementOf(QDate filed, const Value &serial)
{
    // 15 March 2024 and serial 7 give "202403/7". The day is left out, so a header and a line
    // filed on different days of one month still meet, and the month is needed because serials
    // repeat from month to month.
    return filed.toString(u"yyyyMM") + u'/' + QString::number(serial.integer());
}

// The twelve values that the report shows of a line, under their names, with the ending given.
Record pairedValues(const TableRow &line, const QString &ending)
{
    const std::pair<const char *, const char *> shown[]{
        {"거래코드", "d11_code"}, {"거래명", "d11_cname"}, {"현코드", "d16_code"}, {"현장", "d16_cname"},
        {"규격코드", "d14_code"}, {"수량", "d31_qty"},     {"단가", "d31_pri"},    {"금액", "d31_amt"},
        {"부가세", "d31_vat"},    {"순번", "d52_si"},      {"규격명", "d14_name"}, {"차례", "seri"}};
    Record values;
    for (const auto &[name, column] : shown)
        values.set(name + ending, line[column]);
    return values;
}

std::vector<Field> correctionFields()
{
    // The names must match those that pairedValues() makes: without an ending for the corrected
    // line, with "1" for the line as issued.
    std::vector<Field> fields{{"번호", Kind::Number}};
    for (const QString ending : {"", "1"}) {
        for (const char *name : {"거래코드", "거래명", "현코드", "현장", "규격코드"})
            fields.push_back({name + ending});
        for (const char *name : {"수량", "단가", "금액", "부가세", "순번"})
            fields.push_back({name + ending, Kind::Number});
        fields.push_back({"규격명" + ending});
        fields.push_back({"차례" + ending, Kind::Number});
    }
    fields.insert(fields.end(), {{"시작일", Kind::Date}, {"종료일", Kind::Date}});
    return fields;
}

Outputs summedLines()
{
    // Shared by both line lists, so that their four sums are worked out alike.
    return {sum("수량", "d31_qty"), sum("금액", "d31_amt"), sum("부가세", "d31_vat"),
            sum("합계금액", col("d31_amt") + col("d31_vat"))};
}

} // namespace

CustomerRange::CustomerRange(const QString &firstBox, const QString &lastBox)
    : first(boundOf(firstBox)), last(boundOf(lastBox))
{
}

bool CustomerRange::holds(const QString &code) const
{
    // The code is cut to each bound's length before comparing: with a last bound of "A12", the
    // code "A129" is cut to "A12" and is included. An empty bound sets no limit on its side.
    return code.left(first.size()) >= first && code.left(last.size()) <= last;
}

SpecificationRange::SpecificationRange(const QString &firstBox, const QString &lastBox)
    : first(numericValue(firstBox)), last(numericValue(lastBox))
{
}

bool SpecificationRange::holds(const QString &code) const
{
    const Decimal number = numericValue(code);
    // Compared as numbers, so "0900" lies below "1000" whatever the lengths; a first bound above
    // the last holds nothing.
    return first <= number && number <= last;
}

Table statusList(const Table &headers, StatusOrder order, const CustomerRange &range)
{
    const Table serials = headers.groupBy(
        {"d52_si"}, {"d52_si", "D31_WDATE", "d11_code", "d11_cname", "d16_cname", "QTY1", "AMT1", "VAT1"});
    Table numbered = order == StatusOrder::ByName ? serials.orderBy({"d11_cname"}) : serials;
    // Numbered before the range is applied: if the range leaves just the third and fifth rows,
    // they still print as 3 and 5.
    numbered = numbered.with(
        {{"sno", computed(Kind::Number, [](const TableRow &row) { return Value(row.index() + 1); })}});
    return numbered
        .select({"sno", "D31_WDATE", "d11_code", "d11_cname", "d16_cname", "QTY1", "AMT1", "VAT1", "d52_si"})
        .where(customerWithin(range));
}

Table linesOfMonth(Books &books, QDate month)
{
    return readRows(books, lineTable, during("baldate", monthOf(month)));
}

Table linesByCustomer(const Table &lines, const CustomerRange &range)
{
    Outputs outputs{"d11_code", "d11_cname", "d16_code", "d16_cname", "d14_name", "D31_DATE", "d31_pri"};
    const Outputs sums = summedLines();
    outputs.insert(outputs.end(), sums.begin(), sums.end());
    // Serial 0 marks a line that is not yet on a statement. The specification code is part of the
    // key though it is not put out, so two codes that share a name stay separate rows.
    return lines.where(customerWithin(range) && col("d52_si") != 0)
        .groupBy({"d11_code", "d16_code", "D31_DATE", "d14_code"}, outputs);
}

Table linesBySpecification(const Table &lines, const SpecificationRange &range)
{
    Outputs outputs{"D31_DATE", "d11_code", "d11_cname", "D14_CODE", "d14_name", "d31_pri"};
    const Outputs sums = summedLines();
    outputs.insert(outputs.end(), sums.begin(), sums.end());
    return lines.where(holds("d14_code", [range](const Value &code) { return range.holds(code.text()); }))
        .groupBy({"d14_code", "D31_DATE", "d11_code"}, outputs);
}

Table correctionReport(Books &books, Period period)
{
    // Headers are picked by their issue date and both kinds of lines by baldate, the same dates
    // from which the keys are made.
    return correctionPairs(readRows(books, headerTable, during("d31_wdate", period)),
                           readRows(books, lineTable, during("baldate", period)),
                           readRows(books, asIssuedTable, during("baldate", period)));
}

Table correctionPairs(const Table &headers, const Table &lines, const Table &asIssued)
{
    QHash<QString, int> headerOf;
    // Keeps row numbers, not rows; of two headers with the same key the later one is used.
    for (const TableRow header : headers)
        headerOf.insert(statementOf(header["d31_wdate"].date(), header["d52_si"]), header.index());
    // Several as-issued lines may share a key, and each of them makes a row of the report.
    QMultiHash<QString, int> firstIssued;
    for (const TableRow line : asIssued)
        firstIssued.insert(statementOf(line["baldate"].date(), line["d52_si"]) + u'/' +
                               QString::number(line["seri"].integer()),
                           line.index());

    Table report(correctionFields());
    int group = 0;
    Value lineBefore;
    for (const TableRow line : lines.where(col("sujun") == 2).orderBy({"baldate", "d52_si", "seri"})) {
        const QString statement = statementOf(line["baldate"].date(), line["d52_si"]);
        const auto header = headerOf.constFind(statement);
        if (header == headerOf.cend())
            continue;
        QList<int> matches = firstIssued.values(statement + u'/' + QString::number(line["seri"].integer()));
        std::ranges::sort(matches); // as stored: values() gives the latest first
        for (const int issued : matches) {
            if (group == 0 || line["seri"] != lineBefore)
                ++group;
            lineBefore = line["seri"];
            report.append(pairedValues(line, "")
                              .with(pairedValues(asIssued[issued], "1"))
                              .with({{"번호", group},
                                     {"시작일", headers[*header]["s_date"]},
                                     {"종료일", headers[*header]["e_date"]}}));
        }
    }
    return report;
}

} // namespace jaje
