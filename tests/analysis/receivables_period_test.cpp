/*
 * Checks the dates that 검색범위확인 derives from a reference date and a flag, and the customer filter
 * that comes with them. The filter has one form for the server and one for tables in memory, and
 * both are held to the same expected codes on either engine. The last test takes the filter's
 * range alone, without the chosen code.
 */
#include "analysis/receivables_period.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

TEST(ReceivablesPeriod, RunsFromTheReferenceDateOrEndsTheDayBefore)
{
    struct Case {
        QDate reference;
        int flag;
        QDate start, last, year, month;
    };
    // Only flag 1 moves the last date. The year and month starts follow the reference date, not
    // the last one: 2009.01.01 with flag 1 ends in 2008 but keeps 2009.01.01 for both.
    const std::vector<Case> cases{
        {{2008, 3, 15}, 2, {2008, 3, 15}, {2008, 3, 15}, {2008, 1, 1}, {2008, 3, 1}},
        // The day before: the period ends before it starts, across a leap day and a new year.
        {{2008, 3, 1}, 1, {2008, 3, 1}, {2008, 2, 29}, {2008, 1, 1}, {2008, 3, 1}},
        {{2009, 1, 1}, 1, {2009, 1, 1}, {2008, 12, 31}, {2009, 1, 1}, {2009, 1, 1}},
        {{2009, 1, 1}, 0, {2009, 1, 1}, {2009, 1, 1}, {2009, 1, 1}, {2009, 1, 1}},
    };
    for (const Case &c : cases) {
        const ReceivablesPeriod period = 검색범위확인(c.reference, c.flag);
        EXPECT_EQ(period.start_date, c.start) << c.reference.toString().toStdString();
        EXPECT_EQ(period.last_date, c.last) << c.reference.toString().toStdString();
        EXPECT_EQ(period.ss_date, c.year);
        EXPECT_EQ(period.ss_date1, c.month);
        EXPECT_TRUE(period.customers.s_11code.isEmpty());
        EXPECT_EQ(period.customers.start_d11code, "000000");
        EXPECT_EQ(period.customers.end_d11code, "999999");
    }
}

using CustomerFilters = OfficeOnEngine;
ON_BOTH_ENGINES(CustomerFilters);

// The same customers pass on the server and in memory: the range's ends, a prefix either way round, and a
// chosen code that holds a wildcard, which is taken as typed.
TEST_P(CustomerFilters, AdmitTheSameCustomersOnTheServerAndInMemory)
{
    // In a LIKE pattern the underscore of 1_0001 would stand for any character and also match
    // 100001 and 120001.
    const QStringList codes{"000000", "100001", "100002", "1", "120001", "999999", "A00001", "", "1_0001"};
    std::vector<Record> rows;
    for (const QString &code : codes)
        rows.push_back({{"d11_code", code}, {"d16_code", QString::number(rows.size())}});
    office.store("pdrt0000", rows);
    const Table all = readRows(ws, "pdrt0000");

    struct Case {
        QString chosen;
        QStringList admitted;
    };
    // "10" admits 100001, which begins with it, and 1, with which it begins; 120001 fits neither
    // way. "A" admits nothing, since A00001 is outside the range. The empty code stays out
    // throughout, although every code begins with it.
    const std::vector<Case> cases{{"", {"000000", "1", "100001", "100002", "120001", "1_0001", "999999"}},
                                  {"10", {"1", "100001", "100002"}},
                                  {"100002", {"1", "100002"}},
                                  {"1_", {"1", "1_0001"}},
                                  {"A", {}}};
    for (const Case &c : cases) {
        CustomerFilter filter = 검색범위확인(QDate(2026, 3, 15), 2).customers;
        filter.s_11code = c.chosen;
        // Both results are sorted in memory, so the order in which an engine returns rows doesn't
        // matter.
        const auto sorted = [](const Table &found) {
            return lines(found.select({"d11_code"}).orderBy({"d11_code"}));
        };
        EXPECT_EQ(sorted(readRows(ws, "pdrt0000", filter.onServer("d11_code"))), c.admitted)
            << c.chosen.toStdString();
        EXPECT_EQ(sorted(all.where(filter.over("d11_code"))), c.admitted) << c.chosen.toStdString();
    }
}

TEST(CustomerFilter, WithinTheRangeAdmitsAnyCodeButTheEmptyOne)
{
    const Table codes = tableOf({{"code"}}, {{{"code", ""}}, {{"code", "2"}}, {{"code", "A1"}}});
    // The chosen 1 plays no part here: 2 passes although neither begins with the other.
    EXPECT_THAT(lines(codes.where(CustomerFilter{.s_11code = "1"}.withinRange("code"))), ElementsAre("2"));
}

} // namespace
} // namespace jaje
