/*
 * Checks how a colon-separated text becomes the columns of a report, first on single fields, then
 * on the specs of two real reports and on a small made-up one. A spec serves two ends: columns()
 * picks the grid columns of a view, and outputs() gives groupBy the sources to work out.
 */
#include "frame/column_spec.h"
#include "platform/values/failure.h"
#include "purchase_books.h"
#include "reports/daily_purchases.h"
#include "reports/supplier_movements.h"

#include <gtest/gtest.h>

namespace jaje {
namespace {

QStringList captionsOf(const std::vector<GridColumn> &columns)
{
    QStringList captions;
    for (const GridColumn &column : columns)
        captions << column.caption;
    return captions;
}

// The text starts with a colon, so field 0 is the empty piece before it and the useful fields
// count from 1.
TEST(ColumnSpec, CutOffTakesTheFieldBetweenTwoColons)
{
    const QString text = ":K21_DATE:전표일자: :60::0:";
    EXPECT_EQ(cut_off(text, 1), "K21_DATE");
    EXPECT_EQ(cut_off(text, 3), " ") << "a single blank comes back as it is";
    EXPECT_EQ(cut_off(text, 5), "") << "adjacent colons";
    EXPECT_EQ(cut_off(text, 6), "0");
}

TEST(ColumnSpec, EachViewShowsTheEntriesWhoseListHoldsItsDigit)
{
    const ColumnSpec &daily = dailyColumns();
    ASSERT_EQ(daily.entries().size(), 16U);
    // An entry takes eleven fields, so the second starts at field 1 + 11 = 12.
    EXPECT_EQ(daily.entries().at(1).source, "K21_slipno") << "field 12 is the source of the second entry";
    struct Case {
        int view;
        QStringList captions;
    };
    // The view number is looked up as a digit in each entry's list; view 2, for one, keeps five of
    // the sixteen entries. The captions also pin the order, which must stay that of the spec.
    for (const Case &run : std::vector<Case>{
             {1,
              {"일자", "번호", "구분", "거코드", "거래처명", "품코드", "품목명", "단위", "단가", "수량",
               "금액", "부가세", "합계", "차번호", "기사명"}},
             {2, {"일자", "수량", "금액", "부가세", "합계"}},
             {3, {"일자", "구분", "거코드", "거래처명", "수량", "금액", "부가세", "합계"}},
             {6,
              {"번호", "구분", "거코드", "거래처명", "품코드", "품목명", "단위", "단가", "수량", "금액",
               "부가세", "합계", "차번호", "기사명"}},
             {8, {"품코드", "품목명", "단위", "단가", "수량", "금액", "부가세", "합계"}},
         })
        EXPECT_EQ(captionsOf(daily.columns(run.view)), run.captions) << "view " << run.view;

    const ColumnSpec &supplier = supplierColumns();
    ASSERT_EQ(supplier.entries().size(), 18U);
    EXPECT_EQ(captionsOf(supplier.columns(4)),
              QStringList({"전표일자", "품코드", "품목명", "단위", "단가", "매입량", "매출량", "매입액",
                           "매출액", "재고량", "재고액"}));
    EXPECT_EQ(captionsOf(supplier.columns(2)),
              QStringList({"전표일자", "매입량", "매출량", "매입액", "매출액"}));
}

TEST(ColumnSpec, GridColumnsTakeTheMaskAlignmentAndTyping)
{
    const std::vector<GridColumn> columns = dailyColumns().columns(2);
    EXPECT_FALSE(columns.front().typed) << "the first column";
    EXPECT_TRUE(columns.back().typed);
    EXPECT_EQ(columns.at(1).mask.picture(), "999,999.99") << "without the blank after it";
    EXPECT_EQ(columns.at(1).alignment, Qt::AlignRight);
    EXPECT_EQ(columns.at(0).alignment, Qt::AlignLeft);
}

TEST(ColumnSpec, SourcesSumOrTakeTheLastRow)
{
    Table lines({{"k", Kind::Text}, {"a", Kind::Number}, {"b", Kind::Number}});
    lines.append({{"k", "x"}, {"a", 1}, {"b", 10}});
    lines.append({{"k", "x"}, {"a", 2}, {"b", 20}});
    lines.append({{"k", "y"}, {"a", 4}, {"b", 40}});
    // "A" finds the field a and takes the last row, so group x gives 2. SUM works row by row in
    // either case of letters: (1 + 10) + (2 + 20) = 33, and (10 - 1) + (20 - 2) = 27. The last
    // entry's view list is a blank, which drops it from the grid but not from the outputs.
    const ColumnSpec spec(
        ":k:키: :10:키:0:9:9:0,0,0:0,0,0:1:A:last: :10:끝:1:9:9:0,0,0:0,0,0:1"
        ":SUM(a + b):합: :10:합:1:9:9:0,0,0:0,0,0:1:sum(b-a):차: :10:차:1:9:9:0,0,0:0,0,0: :");
    const Table rows = lines.groupBy({"k"}, spec.outputs());
    EXPECT_EQ(books::rowsOf(rows, {"키", "last", "합", "차"}), QStringList({"x|2|33|27", "y|4|44|36"}));
    EXPECT_EQ(spec.columns(1).size(), 3U) << "the last entry is in no view";
}

TEST(ColumnSpec, ATextOfBrokenEntriesIsRefused)
{
    // The first text has its eleven fields but no leading colon; the second starts well and stops
    // after nine.
    EXPECT_THROW(ColumnSpec("K21_DATE:전표일자: :60:일자:0:9:9:0,0,255:255,255,255:1:"), Failure);
    EXPECT_THROW(ColumnSpec(":K21_DATE:전표일자: :60:일자:0:9:9:0,0,255:"), Failure);
}

} // namespace
} // namespace jaje
