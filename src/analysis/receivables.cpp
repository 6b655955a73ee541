/*
 * Works out what customers owe from sales, collections and a carry-over. 레미콘미수 has the server sum
 * a year by customer, kind and span of days, reads the years before it alongside, and builds work
 * tables and totals from them. 미수분석 turns those work tables into balances without reading the
 * database. 월별미수 stands apart and spreads a year's sales over its months. Sales count as plus and
 * collections as minus, with kind "3" reversed. The spans must stay in order and without gaps,
 * because the balances are sums over neighbouring spans.
 */
#include "analysis/receivables.h"

#include "platform/sql/select.h"
#include "workstation/data_access.h"
#include "workstation/reading_beside.h"

namespace jaje {
namespace {

constexpr char salesTable[] = "pdrt310";
constexpr char collectionTable[] = "pdrt320";
constexpr char carryOverTable[] = "pdrt0000";
constexpr char customerTable[] = "pdrt110";
constexpr char siteTable[] = "pdrt165";

// One layout serves both sorts of rows: a sales row fills the D31 figures and a collections row
// the D32 figures, so 미수분석 can subtract one from the other within a single grouping.
const std::vector<Field> workFields{{"D11_CODE"},
                                    {"D11_CNAME"},
                                    {"D16_CODE"},
                                    {"D16_CNAME"},
                                    {"D31_DATE", Kind::Date},
                                    {"D32_DATE", Kind::Date},
                                    {"D14_NAME"},
                                    {"D31_QTY", Kind::Number},
                                    {"D31_AMT", Kind::Number},
                                    {"D31_VAT", Kind::Number},
                                    {"D32_AMT", Kind::Number},
                                    {"D32_VAT", Kind::Number},
                                    {"D32_DC", Kind::Number},
                                    {"D15_CODE"},
                                    {"D15_NAME"},
                                    {"TT_AMT00", Kind::Number},
                                    {"입금구분"},
                                    {"D31_PRI", Kind::Number}};

// The days of the year up to the period's end, in three spans that the server sums apart.
struct Span {
    QString name;
    Period days;
};

// Each span ends the day before the next begins, so no day counts twice. With ss_date 1 January,
// ss_date1 1 May and a period of 10 to 20 May, they are 1 January to 30 April, 1 to 9 May and 10
// to 20 May. If the period begins on ss_date1 itself, the middle span ends before it starts and
// holds no day. 레미콘미수 takes the spans by index, so their order is fixed.
std::vector<Span> spansOf(const ReceivablesPeriod &period)
{
    return {{"earlier", {period.ss_date, period.ss_date1.addDays(-1)}},
            {"month", {period.ss_date1, period.start_date.addDays(-1)}},
            {"period", {period.start_date, period.last_date}}};
}

// Without an ELSE, a line outside the span gives NULL, which SUM and MAX pass over. One statement
// can therefore sum several spans side by side.
Sql inSpan(const QString &date, const Span &span, const QString &figure)
{
    return Sql("CASE WHEN ") + during(date, span.days) + Sql(" THEN " + figure + " END");
}

// The COALESCE keeps lines that have no kind: in SQL, NULL NOT IN (...) is not true, and they
// would drop out. isReadyMixSale() is the same rule for rows already read, so the two must change
// together.
Sql readyMixSales()
{
    return Sql("COALESCE(d31_chgb, '') NOT IN (?, ?)", {"3", "4"});
}

// Collections of kind "3" take back what was collected.
Expr signedCollection(const Source &figure)
{
    // With 100 collected and 30 of kind "3", the signed sum is 70. The row must still have its
    // kind when the sign is set, so collections are not merged across kinds before this.
    return when(col("kind") == Expr("3"), Expr(Decimal(0)) - figure, figure);
}

// Makes column names such as amt_month. spanSums creates columns under these names, and overSpans
// and lastDayOf find them again by the same rule.
QString of(const QString &figure, const QString &span)
{
    return figure + u'_' + span;
}

struct Figure {
    QString name;
    QString column;
    int places = 0;
};

// The figures of each customer and kind over each span of the year, with the last day of each.
Table spanSums(Books &books, const ReceivablesPeriod &period, const Sql &scope, const QString &table,
               const QString &date, const QString &kind, const std::vector<Figure> &figures)
{
    const QString kindKey = "COALESCE(" + kind + ", '')";
    Select sums(table);
    sums.column({"D11_CODE"}, "d11_code").column({"kind"}, Sql(kindKey));
    for (const Span &span : spansOf(period)) {
        for (const Figure &figure : figures)
            sums.sum(of(figure.name, span.name), inSpan(date, span, figure.column), figure.places);
        // A span without lines has no last day. readyMixSold and collectedIn tell by this whether
        // a group had lines in their spans, which a sum of 0 could not show.
        sums.column({of("day", span.name), Kind::Date}, Sql("MAX(") + inSpan(date, span, date) + Sql(")"));
    }
    return books.nhnd1().read(sums.where(scope && during(date, {period.ss_date, period.last_date}))
                                  .groupBy(Sql("d11_code, " + kindKey)));
}

// Kinds "3" and "4" are summed as well, since the result goes to the caller in ReceivablesSums.
// The ready-mix rule is applied to these rows afterwards.
Table salesSums(Books &books, const ReceivablesPeriod &period, const Sql &scope)
{
    return spanSums(books, period, scope, salesTable, "d31_date", "d31_chgb",
                    {{"qty", "d31_qty", 2}, {"amt", "d31_amt"}, {"vat", "d31_vat"}});
}

// The discount of the collection table is read from d31_dc, here and in owedOver, although the
// other columns begin with d32.
Table collectionSums(Books &books, const ReceivablesPeriod &period, const Sql &scope)
{
    return spanSums(books, period, scope, collectionTable, "d32_date", "d32_cgubun",
                    {{"amt", "d32_amt"}, {"vat", "d32_vat"}, {"dc", "d31_dc"}});
}

// Of each group's lines in the span, those of its last day, and of them the one with the highest site code,
// under the key of its customer and kind ("|" between them).
Table lastLines(Books &books, const QString &table, const QString &date, const QString &kind,
                const Sql &scope)
{
    // Without a kind column the kind is the constant '' and the key ends in the bar, as in "C01|";
    // with one it looks like "C01|3". workRows must build its keys the same way, or the labels
    // would not be found.
    const QString kindKey = kind.isEmpty() ? QString("''") : "COALESCE(" + kind + ", '')";
    Select lastDays(table);
    // The inner select gives its columns names of their own, so that d11_code and the date in the
    // outer statement can mean only those of the lines.
    lastDays.column({"code"}, "d11_code").column({"lastDay", Kind::Date}, Sql("MAX(" + date + ")"));
    QString joinedOn = "d11_code = code AND " + date + " = lastDay";
    if (!kind.isEmpty()) {
        lastDays.column({"kindOf"}, Sql(kindKey)).groupBy(Sql("d11_code, " + kindKey));
        joinedOn += " AND " + kindKey + " = kindOf";
    } else {
        lastDays.groupBy("d11_code");
    }
    // The scope stands in both selects. Inside, it settles which day is the last; outside, it
    // keeps out other lines of that same day, such as sales of a kind that the scope excludes.
    const Table lines = books.nhnd1().read(
        Select(table)
            .joining(lastDays.where(scope), Sql(joinedOn), {"code", "kindOf", "lastDay"})
            .columns("d11_code, d11_cname, d16_code, d16_cname, d14_name, d15_code, d15_name")
            .column({"kind"}, Sql(kindKey))
            .where(scope));
    // The grouping keeps the last row of each key, so the order decides the label: with lines for
    // sites 001 and 003 on the last day, 003 gives it. The names after the site code break ties,
    // so the order in which the server sends the lines does not matter.
    return lines.with({{"key", col("d11_code") + Expr("|") + col("kind")}})
        .orderBy({"key", "d16_code", "d16_cname", "d14_name", "d15_code", "d15_name", "d11_cname"})
        .groupBy({"key"}, {"key", "d11_cname", "d16_code", "d16_cname", "d14_name", "d15_code", "d15_name"});
}

Expr labelOf(const Table &labels, const QString &column)
{
    return trimmed(lookedUp("key", labels, "key", column));
}

// The figure summed over the spans.
Expr overSpans(const QString &figure, const std::vector<Span> &spans)
{
    // The first span starts the sum, so the list must not be empty. For amt over month and period
    // this builds amt_month + amt_period.
    Expr total = col(of(figure, spans.front().name));
    for (size_t at = 1; at < spans.size(); ++at)
        total = total + col(of(figure, spans[at].name));
    return total;
}

Expr lastDayOf(const std::vector<Span> &spans)
{
    Expr latest = col(of("day", spans.front().name));
    for (size_t at = 1; at < spans.size(); ++at) {
        const Expr day = col(of("day", spans[at].name));
        latest = when(day > latest, day, latest);
    }
    return latest;
}

// The ready-mixed concrete sales of each customer in the spans, with their last day.
Table readyMixSold(const Table &sales, const std::vector<Span> &spans)
{
    // The kind is tested before the day is taken, so that sales of kinds "3" and "4" neither add
    // to the sums nor date the row. The grouping then merges the remaining kinds of a customer.
    // One who bought nothing in these spans has a blank day and is dropped, even with sales in
    // another span.
    return sales.where(isReadyMixSale())
        .with({{"day", lastDayOf(spans)}})
        .groupBy({"D11_CODE"},
                 {"D11_CODE", sum("qty", overSpans("qty", spans)), sum("amt", overSpans("amt", spans)),
                  sum("vat", overSpans("vat", spans)), highest("day", "day")})
        .where(notBlank("day"));
}

Table collectedIn(const Table &collections, const std::vector<Span> &spans)
{
    return collections.with({{"day", lastDayOf(spans)}}).where(notBlank("day"));
}

// The work table's rows of the spans: one of sales for each customer, one of collections for each customer
// and kind, each dated and labelled by its last line.
Table workRows(Books &books, const ReceivablesSums &sums, const std::vector<Span> &spans, const Sql &scope,
               bool namesCollectionsSalespeople)
{
    // One stretch from the first span's start to the last one's end, for reading the labels. It
    // suits spans that adjoin, as {days} and {earlier, month} do; across a gap, a label could come
    // from a day that was not summed.
    const Period days{spans.front().days.first, spans.back().days.last};
    Table work(workFields);
    if (const Table sold = readyMixSold(sums.sales, spans); !sold.isEmpty()) {
        const Table labels = lastLines(books, salesTable, "d31_date", {},
                                       scope && readyMixSales() && during("d31_date", days));
        // The amounts cover the customer's sales at all sites in the scope, while site and names
        // come from one line. The site code is therefore a label here, not a split of the sum.
        work.appendRows(sold.with({{"key", col("D11_CODE") + Expr("|")}})
                            .select({"D11_CODE",
                                     {"D11_CNAME", labelOf(labels, "d11_cname")},
                                     {"D16_CODE", labelOf(labels, "d16_code")},
                                     {"D16_CNAME", labelOf(labels, "d16_cname")},
                                     {"D31_DATE", "day"},
                                     {"D14_NAME", labelOf(labels, "d14_name")},
                                     {"D31_QTY", "qty"},
                                     {"D31_AMT", "amt"},
                                     {"D31_VAT", "vat"},
                                     {"D15_CODE", labelOf(labels, "d15_code")},
                                     {"D15_NAME", labelOf(labels, "d15_name")}})
                            .orderBy({"D11_CODE", "D16_CODE", "D31_DATE"}));
    }
    if (const Table collected = collectedIn(sums.collections, spans); !collected.isEmpty()) {
        const Table labels =
            lastLines(books, collectionTable, "d32_date", "d32_cgubun", scope && during("d32_date", days));
        const auto salesperson = [&](const QString &column) {
            return namesCollectionsSalespeople ? labelOf(labels, column) : Expr("");
        };
        // The sign is set here from the row's kind. A reader of D32_AMT, D32_VAT and D32_DC adds
        // them up as they stand and must not reverse them again.
        work.appendRows(collected.with({{"key", col("D11_CODE") + Expr("|") + col("kind")}})
                            .select({"D11_CODE",
                                     {"D11_CNAME", labelOf(labels, "d11_cname")},
                                     {"D16_CODE", labelOf(labels, "d16_code")},
                                     {"D16_CNAME", labelOf(labels, "d16_cname")},
                                     {"D32_DATE", "day"},
                                     {"D14_NAME", labelOf(labels, "d14_name")},
                                     {"D32_AMT", signedCollection(overSpans("amt", spans))},
                                     {"D32_VAT", signedCollection(overSpans("vat", spans))},
                                     {"D32_DC", signedCollection(overSpans("dc", spans))},
                                     {"D15_CODE", salesperson("d15_code")},
                                     {"D15_NAME", salesperson("d15_name")}})
                            .orderBy({"D11_CODE", "D16_CODE", "D32_DATE"}));
    }
    return work;
}

// What each customer in the range bought and paid in the days given, as amounts owed.
Table owedOver(Books &books, const ReceivablesPeriod &period, Period days)
{
    const Sql range = 법인_구분(books) && period.customers.rangeOnServer("d11_code");
    const Table sold = books.nhnd1().read(Select(salesTable)
                                              .column({"D11_CODE"}, "d11_code")
                                              .sum("amt", "d31_amt", 0)
                                              .sum("vat", "d31_vat", 0)
                                              .where(range && readyMixSales() && during("d31_date", days))
                                              .groupBy("d11_code"));
    Table owed({{"D11_CODE"}, {"D16_CODE"}, {"전월이월", Kind::Number}});
    // Sales and collections go in as separate rows, so that a plain sum gives the debt. Sales of
    // 100 with 10 VAT give 110; collections of 60 with 6 VAT and a discount of 4 give -70;
    // together 40 is owed.
    owed.appendRows(sold.select({"D11_CODE", {"전월이월", col("amt") + col("vat")}}));
    const Table collected = books.nhnd1().read(Select(collectionTable)
                                                   .column({"D11_CODE"}, "d11_code")
                                                   .column({"kind"}, "COALESCE(d32_cgubun, '')")
                                                   .sum("amt", "d32_amt", 0)
                                                   .sum("vat", "d32_vat", 0)
                                                   .sum("dc", "d31_dc", 0)
                                                   .where(range && during("d32_date", days))
                                                   .groupBy("d11_code, COALESCE(d32_cgubun, '')"));
    // For kind "3" the two minus signs cancel, and the amount taken back is owed again.
    owed.appendRows(collected.select(
        {"D11_CODE",
         {"전월이월", Expr(Decimal(0)) - signedCollection(col("amt") + col("vat") + col("dc"))}}));
    return owed;
}

// What each customer in the range owed when the year began: the carry-over at first use, with what it owed
// over each part of the years since, taken once the small tables are read.
Table carryIntoYear(Books &books, const ReceivablesPeriod &period, std::vector<ReadingBeside<Table>> &years)
{
    Table owed = readRows(books, carryOverTable, period.customers.rangeOnServer("d11_code"),
                          "d11_code, d16_code, D_AMT000")
                     .select({{"D11_CODE", trimmed("d11_code")},
                              {"D16_CODE", trimmed("d16_code")},
                              {"전월이월", "D_AMT000"}});
    const Table customers =
        readRows(books, customerTable, {}, "d11_code, d11_cname")
            .select({{"d11_code", trimmed("d11_code")}, {"d11_cname", trimmed("d11_cname")}});
    // Sites are numbered within their customer.
    const Table sites = readRows(books, siteTable, {}, "d11_code, d16_code, d16_cname")
                            .select({{"key", trimmed("d11_code") + Expr("|") + trimmed("d16_code")},
                                     {"d16_cname", trimmed("d16_cname")}});
    // Each part holds what its own days added to the debt, not a running balance, so the parts can
    // be appended in whatever order they come.
    for (ReadingBeside<Table> &part : years)
        owed.appendRows(part.take());
    // Leaves one row for each customer. Rows from owedOver have no site, and the sort puts them
    // first, so the site that the grouping keeps comes from the carry-over table if the customer
    // has one there. A customer or site missing from the small tables gets an empty name, and its
    // debt still counts.
    return std::move(owed)
        .orderBy({"D11_CODE", "D16_CODE"})
        .groupBy({"D11_CODE"}, {"D11_CODE", "D16_CODE", sum("전월이월")})
        .select({"D11_CODE",
                 {"거래처명", lookedUp("D11_CODE", customers, "d11_code", "d11_cname", Expr(""))},
                 "D16_CODE",
                 {"현장명", lookedUp(col("D11_CODE") + Expr("|") + col("D16_CODE"), sites, "key", "d16_cname",
                                     Expr(""))},
                 "전월이월"});
}

} // namespace

Condition isReadyMixSale()
{
    return col("kind") != Expr("3") && col("kind") != Expr("4");
}

Receivables 레미콘미수(Books &books, const ReceivablesPeriod &period, QDate ssday)
{
    // The lambdas below copy the period and the scope and query through the Books handed to them,
    // not through books, which this function goes on using meanwhile.
    const Sql scope = 법인_구분(books) && period.customers.onServer("d11_code");
    // Each table's sums of the year, and the years before it in parts, are read at once, each a statement of
    // its own on a reader beside these books. A part of fewer days costs more in its statement than it saves.
    ReadingBeside<Table> salesOfYear(books, [=](Books &own) { return salesSums(own, period, scope); });
    ReadingBeside<Table> collectionsOfYear(books,
                                           [=](Books &own) { return collectionSums(own, period, scope); });
    std::vector<ReadingBeside<Table>> before;
    // A blank ssday still reads the earlier years, as a period without a first day. If ssday is
    // the first day of the year or later, there is nothing to add before it, and JIWOL rests on
    // the carry-over table alone.
    if (!ssday.isValid() || ssday < period.ss_date) {
        for (const Period part : inParts({ssday, period.ss_date.addDays(-1)}, 3, 730))
            before.emplace_back(books, [=](Books &own) { return owedOver(own, period, part); });
    }
    Receivables receivables;
    ReceivablesSums &sums = receivables.sums;
    sums.sales = salesOfYear.take();
    sums.collections = collectionsOfYear.take();

    const std::vector<Span> spans = spansOf(period);
    const Span &earlier = spans[0];
    const Span &month = spans[1];
    const Span &days = spans[2];
    ReceivablesWork &work = receivables.work;
    work.MISU_NUGE = workRows(books, sums, {days}, scope, true);
    work.MISU_NUGE1 = workRows(books, sums, {earlier, month}, scope, false);
    work.JIWOL = carryIntoYear(books, period, before);

    // The totals come from the sums and not from the work tables, because MISU_NUGE1 has merged
    // the spans earlier and month, which 이월 needs apart.
    const Table sold = sums.sales.where(isReadyMixSale());
    const auto salesOf = [&](const std::vector<Span> &of) {
        return sold.total(overSpans("amt", of) + overSpans("vat", of));
    };
    const auto collectedOf = [&](const std::vector<Span> &of) {
        return sums.collections.total(
            signedCollection(overSpans("amt", of) + overSpans("vat", of) + overSpans("dc", of)));
    };
    ReadyMixTotals &totals = receivables.totals;
    // The opening balance is that of ss_date1, not of the period's first day, so 월금액 and 월수금 cover
    // both month and days. With 500 carried into the year, and 300 sold and 200 collected before
    // ss_date1, 이월 is 600; 150 sold and 100 collected since then make 미수 650.
    totals.r_이월 = work.JIWOL.total("전월이월") + salesOf({earlier}) - collectedOf({earlier});
    totals.r_합계 = salesOf({days});
    totals.r_합계1 = collectedOf({days});
    totals.r_월금액 = salesOf({month, days});
    totals.r_월수금 = collectedOf({month, days});
    totals.r_미수 = totals.r_이월 + totals.r_월금액 - totals.r_월수금;
    return receivables;
}

// Works in two rounds. The rows before the period are brought down to one opening figure, 전월이월;
// these are then appended to the period's rows and grouped once more. The four groupings share the
// keys of gGroupCode33, so a change to those keys affects them all.
ReceivablesByCustomer 미수분석(const ReceivablesWork &work, const CustomerFilter &customers, QDate today)
{
    const Expr sales = col("D31_AMT") + col("D31_VAT");
    // A discount settles debt as a payment does: of a sale of 110, 95 paid and 5 let off leave 10.
    const Expr collected = col("D32_AMT") + col("D32_VAT") + col("D32_DC");

    // The balance before the period, by customer and by the dates of its rows; the carry into the year
    // is a row of its own.
    Table before = work.MISU_NUGE1
                       .groupBy(gGroupCode33, {"D11_CODE",
                                               {"거래처명", trimmed("D11_CNAME")},
                                               "D16_CODE",
                                               {"현장명", trimmed("D16_CNAME")},
                                               "D31_DATE",
                                               "D32_DATE",
                                               sum("전월이월", "TT_AMT00"),
                                               sum("전월판매", sales),
                                               sum("전월수금", collected),
                                               "D15_CODE",
                                               "D15_NAME",
                                               "D14_NAME"})
                       .orderBy({"D11_CODE", "D16_CODE", "D31_DATE"});
    // JIWOL was read by the customer range, so the customer filter is applied before its rows join
    // the others.
    before.appendRows(work.JIWOL.where(customers.over("D11_CODE")));
    // Folds three figures into one: 500 carried in, 300 sold and 200 collected make a 전월이월 of 600.
    const Table JDBF =
        before
            .groupBy(gGroupCode33,
                     {"D11_CODE", "거래처명", "D16_CODE", "D31_DATE", "D32_DATE", "현장명", sum("전월판매"),
                      sum("전월수금"), sum("전월이월", col("전월이월") + col("전월판매") - col("전월수금")),
                      "D15_CODE", "D15_NAME", "D14_NAME"})
            .orderBy({"D11_CODE", "D16_CODE"});

    Table MY_DBF33 = work.MISU_NUGE
                         .groupBy(gGroupCode33, {"D11_CODE",
                                                 {"거래처명", trimmed("D11_CNAME")},
                                                 {"현장명", trimmed("D16_CNAME")},
                                                 "D16_CODE",
                                                 sum("전월이월", "TT_AMT00"),
                                                 sum("당월미수", sales - collected),
                                                 "D14_NAME",
                                                 sum("월판매총액", sales),
                                                 sum("당월수금DC", "D32_DC"),
                                                 sum("당월판매량", "D31_QTY"),
                                                 sum("당월판매액", sales),
                                                 sum("당월부가세", "D31_VAT"),
                                                 "D31_DATE",
                                                 "D32_DATE",
                                                 sum("당월수금액", collected),
                                                 sum("당월할인액", "D32_DC"),
                                                 "D15_NAME",
                                                 {"어음금액", Expr(Decimal(0))},
                                                 "D15_CODE"})
                         .orderBy({"D11_CODE", "D16_CODE", "D31_DATE"});
    // These rows bring an opening figure but no sales or collections of the period, so they count
    // in 누계미수 and leave 당월미수 as it is.
    MY_DBF33.appendRows(JDBF);

    // The discount is in 당월수금액 already, so 당월미수 takes it off once, as 누계미수 does.
    const Table MY_DBF3 =
        MY_DBF33.where(customers.over("D11_CODE"))
            .groupBy(gGroupCode33, {"D11_CODE",
                                    {"거래처명", trimmed("거래처명")},
                                    "D16_CODE",
                                    {"현장명", trimmed("현장명")},
                                    sum("전월이월"),
                                    sum("누계미수", col("전월이월") + col("월판매총액") - col("당월수금액")),
                                    sum("월판매총액"),
                                    sum("당월할인액"),
                                    sum("당월미수", col("월판매총액") - col("당월수금액")),
                                    sum("당월판매량"),
                                    sum("당월부가세"),
                                    sum("할인액합계", "당월할인액"),
                                    sum("당월판매액"),
                                    "D31_DATE",
                                    "D32_DATE",
                                    "D15_NAME",
                                    sum("당월수금액"),
                                    sum("어음금액"),
                                    "D15_CODE",
                                    "D14_NAME",
                                    {"날자", Expr(today)}})
            .orderBy({"D11_CODE", "D16_CODE", "D31_DATE"})
            .where(col("누계미수") != Expr(Decimal(0)) &&
                   !(col("전월이월") == Expr(Decimal(0)) && col("월판매총액") == Expr(Decimal(0)) &&
                     col("당월수금액") == Expr(Decimal(0))));
    // Groups with a 누계미수 of zero were left out above, even if they bought and paid: 100 carried
    // in, 50 sold and 150 collected leave no row. The total is the same with or without them.
    return {MY_DBF3, MY_DBF3.total("누계미수")};
}

Table 월별미수(Books &books, const ReceivablesPeriod &period)
{
    const Sql scope = 법인_구분(books) && period.customers.onServer("d11_code");
    const Period year{period.ss_date, period.last_date};
    Select months(salesTable);
    months.column({"D11_CODE"}, "d11_code").column({"name"}, "MAX(d11_cname)");
    // The months are those of the calendar year of ss_date. A month on and a day back finds the
    // last day whatever the month's length: from 1 February in a leap year to 1 March, then 29
    // February. The figures are amounts without VAT, for sales of every kind.
    for (int month = 1; month <= 12; ++month) {
        const QDate first(period.ss_date.year(), month, 1);
        months.sum("출하량" + QString::number(month),
                   inSpan("d31_date", {{}, {first, first.addMonths(1).addDays(-1)}}, "d31_amt"), 0);
    }
    const Table sold =
        books.nhnd1().read(months.where(scope && during("d31_date", year)).groupBy("d11_code"));
    // A customer's name is that of its sales, else that of its collections: the group's last row gives it.
    Table rows(sold.fields());
    // Brings in customers who paid during the year but bought nothing, so that they too get a row.
    rows.appendRows(books.nhnd1().read(Select(collectionTable)
                                           .column({"D11_CODE"}, "d11_code")
                                           .column({"name"}, "MAX(d11_cname)")
                                           .where(scope && during("d32_date", year))
                                           .groupBy("d11_code")));
    rows.appendRows(sold);
    Outputs outputs{"D11_CODE", {"거래처명", trimmed("name")}};
    for (int month = 1; month <= 12; ++month)
        outputs.push_back(sum("출하량" + QString::number(month)));
    return rows.groupBy({"D11_CODE"}, outputs);
}

} // namespace jaje
