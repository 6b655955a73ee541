/*
 * Builds, from a statement's header, its lines and the customer list, the rows and variables of
 * three printed forms, without touching the books. Buyer and serial are put together the same way
 * for all three, and each form then adds its own rows and totals. In the two forms padded to whole
 * pages the order of steps matters: the total row, any summary rows, then the blanks, and the sort
 * by date last, because the dates given to the added rows decide where they land.
 */
#include "sales/statement_forms.h"

#include "platform/values/amount_words.h"
#include "platform/values/text.h"

namespace jaje {
namespace {

constexpr char totalCaption[] = "합    계";
// Both the least number of specification rows on a tax invoice and the number of numbered variable
// sets (bae1 to bae4 and so on) that it fills.
constexpr int invoiceItemLines = 4;

// The selected lines have no s_date or e_date, so the table is laid out with both beforehand and
// they are set on each row afterwards.
const std::vector<Field> statementColumns{{"s_date", Kind::Date},
                                          {"e_date", Kind::Date},
                                          {"d11_code"},
                                          {"d11_cname"},
                                          {"d16_code"},
                                          {"d16_cname"},
                                          {"d14_code"},
                                          {"d31_date", Kind::Date},
                                          {"D31_QTY", Kind::Number},
                                          {"D31_PRI", Kind::Number},
                                          {"D31_AMT", Kind::Number},
                                          {"D31_VAT", Kind::Number},
                                          {"d52_yo"},
                                          {"d52_si", Kind::Number},
                                          {"d14_name"}};

// Rounds before turning the figure into an integer, so 1100.8 gives 1101. No thousands separators
// go in, so the length of the text is the number of digits, plus a minus sign if there is one.
QString wholeNumber(Decimal figure)
{
    return QString::number(figure.rounded().toInteger());
}

// What every form of the statement prints of it and of its buyer.
Record commonValues(const Record &header, const Table &customers)
{
    const QString customer = header["d11_code"].text();
    return Record{{"serial", header["d52_si"]}, {"PRTDAY", header["d31_wdate"]}, {"S11_CODE", customer}}.with(
        buyerOf(customers, customer));
}

// The column names are passed in because one form sums the renamed capital columns and the other
// the stored ones.
Record sumsOf(const Table &lines, const QString &quantity, const QString &amount, const QString &vat)
{
    return {{"TOTQTY", lines.total(quantity)}, {"TOTAMT", lines.total(amount)}, {"TOTVAT", lines.total(vat)}};
}

// 합계 is the amount with its VAT as a whole number, 합계1 the same in words.
Record totalsInWords(const Record &sums)
{
    // Amount and VAT are added before any rounding: 1000.4 and 100.4 make 1100.8 and print as
    // 1101, where rounding each first would give 1100.
    const Decimal total = sums["TOTAMT"].number() + sums["TOTVAT"].number();
    return sums.with({{"합계", wholeNumber(total)}, {"합계1", amountInWords(total)}});
}

// The last line's values under the sums of all: the statement's total row, or a specification's.
Record totalRow(const Table &lines, const std::vector<std::pair<QString, QString>> &sums)
{
    // Without lines there is no last row to copy, so the record starts empty and holds just the
    // sums. With lines, the codes and names of the last one stay in the total row, so the order of
    // the table passed in matters.
    Record row = lines.isEmpty() ? Record() : lines[lines.rowCount() - 1].record();
    for (const auto &[name, column] : sums)
        row.set(name, lines.total(column));
    return row;
}

// Blank rows, dated the day after the issue, up to whole pages; how many rows the last page had before them.
int fillToWholePages(Table &rows, int rowsAPage, QDate issued, const QString &dateColumn)
{
    // 30 rows at 26 a page leave 4 on the last page and need 22 blanks; 52 rows fill two pages, so
    // the remainder 0 is read as a full 26 and nothing is added. Callers append the total row
    // first, so the table is not empty here.
    const int onLastPage = rows.rowCount() % rowsAPage == 0 ? rowsAPage : rows.rowCount() % rowsAPage;
    // The day after the issue makes the later sort by date put the blanks below the total, which
    // is dated the issue day itself.
    for (int blank = onLastPage; blank < rowsAPage; ++blank)
        rows.append({{dateColumn, issued.addDays(1)}});
    return onLastPage;
}

} // namespace

std::vector<Record> statementsInRange(const Table &list, const QString &first, const QString &last)
{
    std::vector<Record> found;
    const qint64 end = numericValue(last).toInteger();
    // Walking the serials instead of the rows gives ascending order however the list is sorted:
    // from 3 to 5, a list holding 5, 9 and 3 gives 3 and then 5. A last serial below the first
    // gives an empty result.
    for (qint64 serial = numericValue(first).toInteger(); serial <= end; ++serial) {
        if (const std::optional<int> row = list.find(col("d52_si") == serial))
            found.push_back(list[*row].record());
    }
    return found;
}

Record buyerOf(const Table &customers, const QString &customerCode)
{
    const std::optional<int> row = customers.find(col("d11_code") == customerCode);
    // For an unknown customer each name below is still set, to an empty text, so the layout finds
    // all its variables.
    const auto value = [&](const char *column) { return row ? customers[*row][column].text() : QString(); };
    return {{"S31_CNO", value("d11_cno")},      {"s31_jm", value("d11_jmno")},
            {"S31_11NAME", value("d11_cname")}, {"S31_NAME", value("d11_name")},
            {"S31_ADDR", value("d11_addr")},    {"S31_UPTAE", value("d11_uptae")},
            {"S31_JONG", value("d11_jong")}};
}

PrintedForm taxInvoiceOf(const Record &header, const Table &lines, const Table &customers)
{
    Table specifications = lines.groupBy({"d14_code"}, {{"D31_DATE", "d31_date"},
                                                        "d11_code",
                                                        "d11_cname",
                                                        "d16_code",
                                                        "d16_cname",
                                                        "d14_code",
                                                        sum("수량", "d31_qty"),
                                                        {"D31_PRI", "d31_pri"},
                                                        sum("금액", "d31_amt"),
                                                        sum("부가세", "d31_vat"),
                                                        "d52_yo",
                                                        "d52_si",
                                                        "d14_name"});
    // Counted before the padding, so TotCount tells the real number of specifications.
    const int count = specifications.rowCount();
    // Two specifications get two blank rows, six get none. Even a statement without lines has a
    // row 0 after this, which the code below reads unconditionally.
    for (int blank = count; blank < invoiceItemLines; ++blank)
        specifications.append({});

    // These two come from the header as stored, while the item line and the 합계 values further down
    // are summed from the lines.
    const Decimal amount = header["amt1"].number();
    const Decimal vat = header["vat1"].number();
    // The delivery number goes only to customers whose code begins with 2; the others get a single
    // space.
    const QString gono = header["d11_code"].text().startsWith(u'2') ? header["d_gono"].text() : " ";
    // The digit strings are padded on the left to a fixed width, and STRLEN counts the digits
    // without the padding: an amount of 1234567 gives 7 and a T_AMT with three leading spaces. A
    // longer figure is not cut.
    Record values = commonValues(header, customers)
                        .with({{"H_HYUN", gono},
                               {"TOTQTY", header["qty1"]},
                               {"TOTAMT", amount},
                               {"TOTVAT", vat},
                               {"STRLEN", int(wholeNumber(amount).size())},
                               {"T_AMT", wholeNumber(amount).rightJustified(10)},
                               {"T_VAT", wholeNumber(vat).rightJustified(9)},
                               {"TotCount", count},
                               {"ss_date", header["s_date"]},
                               {"ee_date", header["e_date"]}});
    // One item line carries the whole statement, under the lowest specification.
    const Record sums{{"qty1", specifications.total("수량")},
                      {"amt1", specifications.total("금액")},
                      {"vat1", specifications.total("부가세")}};
    for (int line = 1; line <= invoiceItemLines; ++line) {
        const QString n = QString::number(line);
        const bool isFirst = line == 1;
        values.set("bae" + n, isFirst ? specifications[0]["d14_name"].text() : QString());
        values.set("pri" + n, isFirst ? specifications[0]["D31_PRI"].number() : Decimal());
        for (const char *figure : {"qty", "amt", "vat"})
            values.set(figure + n, isFirst ? sums[QString(figure) + "1"] : Value(Decimal()));
    }
    values =
        values.with({{"합계수량", sums["qty1"]}, {"합계금액", sums["amt1"]}, {"합계세액", sums["vat1"]}});
    // A single row goes out, so the form is printed once; the item lines reach the layout through
    // the variables.
    return {specifications.picked({0}), values};
}

PrintedForm transactionStatementOf(const Record &header, const Table &lines, const Table &customers)
{
    const QDate issued = header["d31_wdate"].date();
    const Outputs lineColumns{"d11_code",
                              "d11_cname",
                              "d16_code",
                              "d16_cname",
                              "d14_code",
                              "d31_date",
                              {"D31_QTY", "d31_qty"},
                              {"D31_PRI", "d31_pri"},
                              {"D31_AMT", "d31_amt"},
                              {"D31_VAT", "d31_vat"},
                              "d52_yo",
                              "d52_si",
                              "d14_name"};
    const Table lineRows = lines.select(lineColumns);
    const std::vector<std::pair<QString, QString>> sums{
        {"D31_QTY", "D31_QTY"}, {"D31_AMT", "D31_AMT"}, {"D31_VAT", "D31_VAT"}};

    Table rows(statementColumns);
    rows.appendRows(lineRows);
    // Dated the issue day, which is what places it in the sort at the end.
    rows.append(totalRow(lineRows, sums).with({{"d14_name", totalCaption}, {"d31_date", issued}}));
    // Price is part of the key: 10 and 5 sold at 100 and 3 of the same specification at 120 make
    // two rows, 15 for 1,500 and 3 for 360.
    const Table pairs = lineRows.groupBy(
        {"d14_name", "D31_PRI"}, {"d11_code", "d11_cname", "d16_code", "d14_code", sum("D31_QTY"),
                                  sum("D31_AMT"), sum("D31_VAT"), "d52_yo", "d52_si", "d14_name", "D31_PRI"});
    for (const TableRow pair : pairs) {
        rows.append(pair.record().with({{"d16_cname", "규격별집계"}, {"d31_date", issued}}));
        // The first summary row has "type" in place of the customer code, which tells where the
        // summary block begins.
        if (pair.index() == 0)
            rows.set(rows.rowCount() - 1, "d11_code", "type");
    }
    // Each row carries the statement's own period, not that of the last registration.
    for (int row = 0; row < rows.rowCount(); ++row) {
        rows.set(row, "s_date", header["s_date"]);
        rows.set(row, "e_date", header["e_date"]);
    }
    // Taken before the blanks: 24 lines, the total and 3 summary rows make a TOTCOUNT2 of 28 and a
    // TOTCOUNT1 of 2, and 24 blanks then complete the second page.
    const int count = rows.rowCount();
    const int onLastPage = fillToWholePages(rows, statementRowsAPage, issued, "d31_date");

    // The totals are summed from the lines alone, because the finished rows also hold the total
    // and the summary rows and would count each amount three times.
    return {rows.orderBy({"d31_date"}),
            commonValues(header, customers)
                .with(totalsInWords(sumsOf(lineRows, "D31_QTY", "D31_AMT", "D31_VAT")))
                .with({{"TOTCOUNT1", onLastPage},
                       {"TOTCOUNT2", count},
                       {"ss_date", header["s_date"]},
                       {"ee_date", header["e_date"]}})};
}

PrintedForm wholeMonthStatementOf(const Record &header, const Table &lines, const Table &customers)
{
    const QDate issued = header["d31_wdate"].date();
    // Sorted before the total row is made, so that the total takes its codes and names from the
    // latest line.
    Table rows = lines.orderBy({"d31_date"});
    rows.append(totalRow(rows, {{"d31_qty", "d31_qty"}, {"d31_amt", "d31_amt"}, {"d31_vat", "d31_vat"}})
                    .with({{"d14_name", totalCaption}, {"d31_date", issued}}));
    // The total counts as a row: 22 lines make 23 rows, so one stands on the second page with 21
    // blanks after it.
    const int onLastPage = fillToWholePages(rows, wholeMonthRowsAPage, issued, "d31_date");
    return {rows.orderBy({"d31_date"}),
            commonValues(header, customers)
                .with(totalsInWords(sumsOf(lines, "d31_qty", "d31_amt", "d31_vat")))
                .with({{"TotCount", lines.rowCount()}, {"TOTCOUNT1", onLastPage}})};
}

} // namespace jaje
