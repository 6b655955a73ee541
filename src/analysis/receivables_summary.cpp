/*
 * Condenses the server's sums into a summary by customer class for the day, the month and the
 * year, and lays out the table that the sales report prints from. summaryOf() adds up spans with
 * figuresOf() and turns them into rows with summaryRow(); printTable() then puts the customer
 * rows, their total, a row of headings and the summary as texts into one table. salesReportRows()
 * later finds its part again by the first row whose 구분 is filled, so the rows above must leave
 * that column blank.
 */
#include "analysis/receivables_summary.h"

namespace jaje {
namespace {

// Sets the order of the columns and drives the totals, headings and texts. A name added here needs
// a value in summaryRow() as well.
const QStringList summaryFigures{"이월금액", "출하량", "판매합계", "공급가액", "세액",
                                 "현금",     "어음",   "입금합계", "차감액",   "누계미수액"};

struct Figures {
    Decimal sold; // with VAT
    Decimal quantity;
    Decimal amount;
    Decimal vat;
    Decimal cash;
    Decimal bills;
    Decimal discounts;
};

// Sums over the spans of the server's sums: "earlier", "month" and "period".
Figures figuresOf(const Table &sales, const Table &collections, const QStringList &spans)
{
    Figures figures;
    for (const QString &span : spans) {
        figures.quantity += sales.total("qty_" + span);
        figures.amount += sales.total("amt_" + span);
        figures.vat += sales.total("vat_" + span);
        // Kind "1" is cash and kind "2" bills, VAT included. Other kinds add to neither, whereas
        // the discounts below are summed over all kinds.
        const auto collected = [&](const char *kind) {
            return collections.where(col("kind") == Expr(kind))
                .total(col("amt_" + span) + col("vat_" + span));
        };
        figures.cash += collected("1");
        figures.bills += collected("2");
        figures.discounts += collections.total("dc_" + span);
    }
    figures.sold = figures.amount + figures.vat;
    return figures;
}

// Carried 1,000, sold 550, cash 200, bills 100 and discounts 10 give 입금합계 300 and 누계미수액 1,240.
Record summaryRow(const QString &caption, Decimal carried, const Figures &figures)
{
    const Decimal collected = figures.cash + figures.bills;
    return {{"구분", caption},
            {"이월금액", carried},
            {"출하량", figures.quantity},
            {"판매합계", figures.sold},
            {"공급가액", figures.amount},
            {"세액", figures.vat},
            {"현금", figures.cash},
            {"어음", figures.bills},
            {"입금합계", collected},
            {"차감액", figures.discounts},
            {"누계미수액", carried + figures.sold - collected - figures.discounts}};
}

Table summaryTable()
{
    std::vector<Field> fields{{"구분"}};
    for (const QString &figure : summaryFigures)
        fields.push_back({figure, Kind::Number});
    return Table(fields);
}

Table summaryOf(const Receivables &receivables, const CustomerFilter &customers)
{
    const Table &sales = receivables.sums.sales;
    const Table &collections = receivables.sums.collections;
    // The private customers' codes begin with "1", the public ones' with "2".
    const QStringList classes{"1", "2"};
    // The spans in carriedIn are netted into the opening balance; those in figures appear as the
    // row's own sales and collections.
    struct SpanRows {
        QStringList captions; // of each class
        QStringList carriedIn;
        QStringList figures;
        bool readyMixOnly;
    };
    // In each entry carriedIn and figures together name all three spans exactly once. A class's
    // month and year rows therefore end on the same 누계미수액, and the day's differs just by the sales
    // it leaves out. Dropping or repeating a span would break this.
    const std::vector<SpanRows> spans{{{"민수일계", "관수일계"}, {"earlier", "month"}, {"period"}, true},
                                      {{"민수월계", "관수월계"}, {"earlier"}, {"month", "period"}, false},
                                      {{"민수년계", "관수년계"}, {}, {"earlier", "month", "period"}, false}};
    Table summary = summaryTable();
    for (const SpanRows &span : spans) {
        const int first = summary.rowCount();
        for (qsizetype of = 0; of < classes.size(); ++of) {
            // A code that begins with neither "1" nor "2" enters no class, and so no total either.
            const Condition ofClass = beginsWith("D11_CODE", classes[of]);
            // The customer filter is applied here to the carry-over alone; the sums are used as
            // they come.
            const Decimal opening =
                receivables.work.JIWOL.where(customers.over("D11_CODE") && ofClass).total("전월이월");
            const Table classSales = sales.where(ofClass);
            const Table sold = span.readyMixOnly ? classSales.where(isReadyMixSale()) : classSales;
            const Table collected = collections.where(ofClass);
            const Figures before = figuresOf(sold, collected, span.carriedIn);
            const Decimal carried = opening + before.sold - before.cash - before.bills - before.discounts;
            summary.append(summaryRow(span.captions[of], carried, figuresOf(sold, collected, span.figures)));
        }
        Record total = summaryRow(" 합계 ", {}, {});
        for (const QString &figure : summaryFigures) {
            Decimal sum;
            // Starts at this span's first row, so totals of earlier spans are not added in; its
            // own total is appended afterwards.
            for (int row = first; row < summary.rowCount(); ++row)
                sum += summary[row][figure].number();
            total.set(figure, sum);
        }
        total.set("누계미수액", total["이월금액"].number() + total["판매합계"].number() -
                                    total["입금합계"].number() - total["차감액"].number());
        summary.append(total);
    }
    return summary;
}

// A whole number as the sales report takes it; one that needs more than ten characters keeps them all.
QString wholeText(Decimal figure)
{
    return figure.rounded(0).toString();
}

Table printTable(const Table &MY_DBF3, const Table &summary)
{
    std::vector<Field> fields = MY_DBF3.fields();
    fields.push_back({"합계", Kind::Number});
    fields.push_back({"합계1", Kind::Number});
    fields.push_back({"구분"});
    // Text fields, unlike in the summary, because the row of headings puts the column names
    // themselves into them.
    for (const QString &figure : summaryFigures)
        fields.push_back({figure});
    Table print(fields);
    print.appendRows(MY_DBF3);
    print.append({{"D11_CODE", "111111"},
                  {"거래처명", "합 계"},
                  {"전월이월", MY_DBF3.total("전월이월")},
                  {"합계", MY_DBF3.total("당월판매액")},
                  {"합계1", MY_DBF3.total("할인액합계")},
                  {"누계미수", MY_DBF3.total("누계미수")}});
    Record headings{{"구분", "구분"}};
    for (const QString &figure : summaryFigures)
        headings.set(figure, figure);
    print.append(headings);
    for (const TableRow row : summary) {
        Record texts{{"구분", row["구분"].text().trimmed()}};
        // A quantity of 12.5 becomes "1250": the factor of 100 carries two decimals through the
        // rounding to a whole number.
        for (const QString &figure : summaryFigures)
            texts.set(figure, wholeText(row[figure].number() * (figure == "출하량" ? 100 : 1)));
        print.append(texts);
    }
    return print;
}

} // namespace

ReceivablesSummary 미수집계표시1(const Receivables &receivables, const CustomerFilter &customers,
                                 const Table &MY_DBF3)
{
    const Table summary = summaryOf(receivables, customers);
    return {summary, printTable(MY_DBF3, summary)};
}

Table salesReportRows(const Table &MY_PDBF)
{
    // Customer rows and their total have no 구분, so the first filled one is the row of headings.
    // Without one the loop starts at the row count and picks nothing.
    const std::optional<int> headings = MY_PDBF.find(notBlank("구분"));
    std::vector<int> rows;
    for (int row = headings.value_or(MY_PDBF.rowCount()); row < MY_PDBF.rowCount(); ++row)
        rows.push_back(row);
    return MY_PDBF.picked(rows);
}

} // namespace jaje
