/*
 * Sums shipments by spec, customer and sector, works out what is owed to and by the plant at the
 * end of a day, and sets these figures out under the names that a print uses. The functions keep
 * no state: shipments come in as a table, and the balances are worked out through the Books passed
 * in. blankDailyValues runs the same functions on empty input to obtain their names.
 */
#include "production/asphalt_output.h"

#include "analysis/receivables.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"
#include "production/asphalt_consumption.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje::asphalt {
namespace {

constexpr int shownSpecs = 10;
// One column more than appendSpecRows fills, so 구분11 exists but gets no value.
constexpr int specColumns = 11;
constexpr int nameWidth = 10;
constexpr int quantityWidth = 8;

Condition sameYear(QDate day)
{
    // The whole calendar year counts, dates after `day` included; sameMonth does the same for the
    // month.
    return holds("DATE", [=](const Value &date) { return date.date().year() == day.year(); });
}

Condition sameMonth(QDate day)
{
    return holds("DATE", [=](const Value &date) {
        return date.date().year() == day.year() && date.date().month() == day.month();
    });
}

Condition sector(QChar first)
{
    return holds("SCODE", [=](const Value &code) { return code.text().trimmed().startsWith(first); });
}

Table bySpec(const Table &song)
{
    // Names with a hyphen are dropped after the grouping, and only here. The customer and sector
    // totals still contain those shipments, so they can exceed the sum of the specs.
    return song.groupBy({"BCODE"}, {"BCODE", "BHAP", sum("LUBE")})
        .where(!holds("BHAP", [](const Value &name) { return name.text().contains(u'-'); }));
}

std::vector<Field> specFields()
{
    std::vector<Field> fields{{"구분"}};
    for (int n = 1; n <= specColumns; ++n)
        fields.push_back({"구분" + QString::number(n)});
    return fields;
}

void appendSpecRows(Table &rows, const Table &specs, const QString &caption)
{
    Record names{{"구분", "규격"}};
    Record quantities{{"구분", caption}};
    for (int n = 0; n < std::min(shownSpecs, specs.rowCount()); ++n) {
        // Name and quantity use the same column number, which puts each name directly above its
        // quantity. Specs after the tenth are left out, not added to another column.
        const QString column = "구분" + QString::number(n + 1);
        names.set(column, specs[n]["BHAP"].text().trimmed().left(nameWidth));
        quantities.set(column, numberText(specs[n]["LUBE"].number(), quantityWidth, 2));
    }
    rows.append(names);
    rows.append(quantities);
}

Table byCustomerOfDay(const Table &day)
{
    // Grouping by code keeps two customers of the same name apart. Each code gives one row, so its
    // quantity covers all its sites and specs while the row has room for one of each.
    Table rows = day.groupBy({"SCODE"}, {"SAHO", "HYUN", "BHAP", sum("LUBE")});
    rows = rows.select({"SAHO", "HYUN", "BHAP", "LUBE"});
    // The total is taken before the row is appended, so it does not count itself.
    rows.append({{"SAHO", ""}, {"HYUN", ""}, {"BHAP", "총합계"}, {"LUBE", rows.total("LUBE")}});
    return rows;
}

} // namespace

AsphaltOutput 아스콘생산량(const Table &song, QDate ssdate)
{
    AsphaltOutput output;
    const Table year = song.where(sameYear(ssdate));
    const Table day = song.where(holds("DATE", [=](const Value &date) { return date.date() == ssdate; }));
    output.CH_YEAR = bySpec(year);
    output.CH_MON = bySpec(song.where(sameMonth(ssdate)));
    output.CH_DAY = bySpec(day);

    output.seng_jego1 = Table(specFields());
    appendSpecRows(output.seng_jego1, output.CH_DAY, "일계");
    appendSpecRows(output.seng_jego1, output.CH_MON, "월계");
    appendSpecRows(output.seng_jego1, output.CH_YEAR, "년계");

    // The first character of the customer code decides the sector. A customer whose code begins
    // with neither 1 nor 2 appears in CH_SAHO but in neither running total.
    output.CH_MINSU = year.where(sector(u'1')).groupBy({"SCODE"}, {"SCODE", sum("LUBE")});
    output.CH_GANNSU = year.where(sector(u'2')).groupBy({"SCODE"}, {"SCODE", sum("LUBE")});
    output.TO_MIN1 = output.CH_MINSU.total("LUBE");
    output.TO_GAN1 = output.CH_GANNSU.total("LUBE");
    output.CH_SAHO = byCustomerOfDay(day);
    return output;
}

Record AsphaltOutput::reportValues() const
{
    Record values{{"TO_MIN1", TO_MIN1}, {"TO_GAN1", TO_GAN1}};
    for (int n = 0; n < shownSpecs; ++n) {
        const QString at = QString::number(n + 1);
        // All ten places get their names whatever the row count. With three customers, the total
        // row takes place 4, and places 5 to 10 get empty texts and 0.
        const bool filled = n < CH_SAHO.rowCount();
        values.set("GER1_" + at, filled ? CH_SAHO[n]["SAHO"].text() : QString());
        values.set("HYUN1_" + at, filled ? CH_SAHO[n]["HYUN"].text() : QString());
        values.set("BHAP1_" + at, filled ? CH_SAHO[n]["BHAP"].text() : QString());
        values.set("LUBE1_" + at, filled ? CH_SAHO[n]["LUBE"].number() : Decimal(0));
    }
    return values;
}

Decimal 외상매출금(Books &books, QDate ssdate, Flag flag, QDate ssday, QDate today)
{
    // Each call fills and analyses the receivables anew, so asking for both the day before and the
    // day does the work twice.
    const ReceivablesPeriod period = 검색범위확인(ssdate, int(flag));
    return 미수분석(레미콘미수(books, period, ssday).work, period.customers, today).total;
}

Payables 외상매입금(Books &books, QDate ssdate, Flag flag, QDate ssday)
{
    const QDate last = flag == Flag::DayBefore ? ssdate.addDays(-1) : ssdate;
    Payables payables;
    payables.T_품목별소모 = Table({{"거래코드1"},
                                   {"거래명1"},
                                   {"금액계", Kind::Number},
                                   {"부가세계", Kind::Number},
                                   {"합계금액", Kind::Number},
                                   {"지급합계", Kind::Number},
                                   {"전년이월", Kind::Number}});
    // The columns are set up before this return, so a caller gets a proper table without rows when
    // the date is invalid or the window would end before the first-use date.
    if (!last.isValid() || (ssday.isValid() && last < ssday))
        return payables;

    // Without a first-use date the window has no start; the limit is the day after `last`, so that
    // `last` itself still counts.
    const Sql window =
        ssday.isValid() ? during("K21_DATE", {ssday, last}) : before("K21_DATE", last.addDays(1));
    // Codes are trimmed in the grouping too, so padded and unpadded spellings fall into one
    // supplier, and MAX picks one name for it. A line without a code becomes '' and falls below
    // "0000". Missing amounts count as 0.
    const Table lines = books.nhnd().read(
        Select("JEGO210")
            .column({"supplier"}, "RTRIM(K21_12CODE)")
            .column({"name"}, "MAX(K21_12COMP)")
            .sum("amount", "COALESCE(K21_AMT, 0)", 4)
            .sum("vat", "COALESCE(K21_VAT, 0)", 4)
            .sum("paid", "COALESCE(K21_J_AMT, 0)", 4)
            .where(window && oneOf("RTRIM(K21_IO_TAG)", {"1", "01", "2", "02"}) &&
                   between("COALESCE(RTRIM(K21_12CODE), '')", "0000", "9999") && 법인구분_swhere(books))
            .groupBy("RTRIM(K21_12CODE)"));
    const Table suppliers = readRows(books, "jego120", {}, "k2_code, K2_MISU00")
                                .select({{"코드", trimmed("k2_code")}, "K2_MISU00"});

    // The rows come from the slip lines, so an opening amount from the partner master enters the
    // total only for a supplier that has a line in the window. A supplier unknown to the master
    // opens with 0.
    payables.T_품목별소모.appendRows(
        lines.orderBy({"supplier"})
            .select({{"거래코드1", "supplier"},
                     {"거래명1", "name"},
                     {"금액계", "amount"},
                     {"부가세계", "vat"},
                     {"합계금액", col("amount") + col("vat")},
                     {"지급합계", "paid"},
                     {"전년이월", lookedUp("supplier", suppliers, "코드", "K2_MISU00", Expr(Decimal(0)))}}));
    const Table &rows = payables.T_품목별소모;
    // Purchases of 1100 with VAT, an opening amount of 500 and payments of 600 leave 1000 owed.
    payables.total = rows.total("합계금액") + rows.total("전년이월") - rows.total("지급합계");
    return payables;
}

Table jagum_jego1(const MoneyPosition &money)
{
    std::vector<Field> fields;
    for (const char *group : {"1", "2", "3"})
        for (const char *column : {"전일", "금일", "차액"})
            fields.push_back({column + QString(group), Kind::Number});
    Table funds(fields);
    funds.append({{"전일1", money.전일통장},
                  {"금일1", money.금일통장},
                  {"차액1", money.금일통장 - money.전일통장},
                  {"전일2", money.전일매출},
                  {"금일2", money.금일매출},
                  {"차액2", money.금일매출 - money.전일매출},
                  {"전일3", money.전일매입},
                  {"금일3", money.금일매입},
                  {"차액3", money.금일매입 - money.전일매입}});
    return funds;
}

Record blankDailyValues()
{
    // A name added to one of these functions appears here by itself. The remark names below are
    // written out by hand and have to match the T_GI names that the screen sets.
    Record values = RolledStock().printValues().with(AsphaltOutput().reportValues());
    values = values.with(jagum_jego1({})[0].record());
    for (const char *remark : {"T_GI1", "T_GI2", "T_GI3", "T_GI4"})
        values.set(remark, QString());
    return values.with({{"아스콘", 0}});
}

} // namespace jaje::asphalt
