#include "platform/ui/grid.h"
#include "support/clerk.h"

#include <QCoreApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace jaje {
namespace {

const QString longSpecification = "D8 200×200 아연도금 (유성) 규격품 외 특수 사양";

// A specification too long for the room, beside a figure.
Table specifications()
{
    Table rows({{"규격", Kind::Text}, {"금액", Kind::Number}});
    rows.appendValues({Value(longSpecification), Value(Decimal(1234567890))});
    return rows;
}

struct Widths {
    const char *what;
    int given;
    bool scrolls;
};

void PrintTo(const Widths &widths, std::ostream *out)
{
    *out << widths.what;
}

class AGrid : public testing::TestWithParam<Widths>
{
};

TEST_P(AGrid, FitsItsRoomWhenATextColumnIsGivenAWidth)
{
    Grid grid("Grid1", {{.caption = "규 격", .source = "규격", .width = GetParam().given},
                        {"금 액", "금액", "9,999,999,999"}});
    grid.resize(260, 120);
    grid.setRows(specifications());
    clerk::open(grid);
    QCoreApplication::processEvents(); // a figure widens its column after it was first painted

    const int textWidth = grid.fontMetrics().horizontalAdvance(longSpecification);
    const int figureWidth = grid.fontMetrics().horizontalAdvance("1,234,567,890");
    EXPECT_EQ(grid.horizontalScrollBar()->maximum() > 0, GetParam().scrolls);
    EXPECT_EQ(grid.columnWidth(0) < textWidth, GetParam().given > 0);
    EXPECT_GE(grid.columnWidth(1), figureWidth) << "a figure is never cut";
    if (!GetParam().scrolls) {
        EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width())
            << "the room is all used";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AGrid,
                         testing::Values(Widths{"fitting its content", 0, true},
                                         Widths{"given 80 pixels", 80, false}));

// Widths are kept from one reading of the rows to the next, but not past the font they were taken in.
TEST(AGridReadAgain, MeasuresItsTextsAfreshInALargerFont)
{
    const QString size = "아연도금 규격품";
    Table rows({{"규격", Kind::Text}});
    rows.appendValues({Value(size)});
    Grid grid("Grid1", {{"규", "규격"}});
    grid.resize(40, 120); // narrower than the text, so that the column is as wide as its content
    clerk::open(grid);
    grid.setRows(rows);
    const int before = grid.columnWidth(0);
    ASSERT_GE(before, grid.fontMetrics().horizontalAdvance(size));

    QFont larger = grid.font();
    larger.setPointSize(larger.pointSize() * 2);
    grid.setFont(larger);
    grid.setRows(rows);
    EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(size));
    EXPECT_GT(grid.columnWidth(0), before);
}

// Rows of a day's list: a slip is known by its date and number, whatever its figures.
Table slips(std::initializer_list<std::pair<int, int>> numbersAndQuantities)
{
    Table rows({{"일자", Kind::Date}, {"번호", Kind::Number}, {"수량", Kind::Number}});
    for (const auto &[number, quantity] : numbersAndQuantities)
        rows.appendValues({QDate(2026, 3, 16), number, quantity});
    return rows;
}

TEST(AGridReadAgain, StaysOnTheRowOfTheSameKeyOrElseAtItsPlace)
{
    Grid grid("Grid1", {{"번호", "번호"}, {"수량", "수량"}});
    const auto currentNumber = [&]() -> std::optional<int> {
        return grid.current() ? std::optional((*grid.current())["번호"].integer()) : std::nullopt;
    };
    grid.setRows(slips({{1, 10}, {2, 20}, {3, 30}}));
    grid.setCurrentRow(1);

    grid.setRowsKeeping(slips({{1, 10}, {5, 50}, {2, 21}, {3, 30}}), {"일자", "번호"});
    EXPECT_EQ(currentNumber(), 2) << "moved down, its quantity changed";
    grid.setRowsKeeping(slips({{1, 10}, {3, 30}, {4, 40}}), {"일자", "번호"});
    EXPECT_EQ(currentNumber(), 4) << "slip 2 is gone: the row at its place";
    grid.setRowsKeeping(slips({{1, 10}}), {"일자", "번호"});
    EXPECT_EQ(currentNumber(), 1) << "fewer rows than its place: the last";
    grid.setRowsKeeping(slips({}), {"일자", "번호"});
    EXPECT_EQ(currentNumber(), std::nullopt);
    grid.setRowsKeeping(slips({{7, 70}, {8, 80}}));
    EXPECT_EQ(currentNumber(), 7) << "without a current row the list starts at its first";
}

// A screen's members go before the widgets it owns, and hiding the grid then still asks for its rows.
TEST(AGridOverABuffer, ShowsNothingOnceTheBufferIsGone)
{
    Grid grid("Grid2", {{"번호", "번호"}, {"수량", "수량", {}, true}});
    auto buffer = std::make_unique<EditBuffer>(slips({{1, 10}, {2, 20}}));
    grid.editRows(*buffer);
    grid.toggleDeleted(1);
    grid.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(grid.model()->rowCount(), 2);

    EditBuffer copy = *buffer;
    buffer.reset();
    EXPECT_EQ(grid.model()->rowCount(), 0);
    EXPECT_FALSE(grid.model()->headerData(1, Qt::Vertical).isValid());
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 1), "5"));
    grid.hide();
    EXPECT_EQ(copy.rowCount(), 2) << "a copy is a buffer of its own";
    EXPECT_TRUE(copy.isDeleted(1));
}

} // namespace
} // namespace jaje
