/*
 * Checks how a document list is laid out and how its lines are gathered for printing. The layout
 * cases give data_show a report name and the stored fields, then evaluate the returned columns
 * against one row to see which field stands under which caption. The print cases number the lines
 * of a small table from 1, so that the text "docuno/no" shows both which lines were taken and in
 * what order.
 */
#include "frame/document_list.h"
#include "frame/document_print.h"
#include "support/office.h"

namespace jaje {
namespace {

struct ListCase {
    const char *reportName;
    QStringList fields; // in stored order
    // Nothing after the equals sign means that the column is laid out but shows empty text. SLUMP
    // stores neither TYPE nor TNO, so two of its captions stand over blanks.
    QStringList shown;  // caption=field of the five columns
};

class DataShow : public testing::TestWithParam<ListCase>
{
};

// Each field holds its own name, so that a column shows which field it is.
TEST_P(DataShow, LaysOutFiveColumnsByTheReportName)
{
    std::vector<Field> fields;
    Record row;
    for (const QString &name : GetParam().fields) {
        fields.push_back({name});
        row.set(name, name);
    }
    const Table rows = tableOf(fields, {row});
    QStringList shown;
    for (const GridColumn &column : data_show(GetParam().reportName, fields, 90)) {
        // The source goes through select as an expression under the alias c, so a column is judged
        // by the text it yields and not by how its source is written.
        shown << column.caption + "=" + rows.select({{"c", column.source}})[0]["c"].text();
        EXPECT_EQ(column.width, 90) << "five equal columns";
    }
    EXPECT_EQ(shown, GetParam().shown);
}

// NAP is among these fields, yet IPTEST and WCON2 expect a blank under 납 품 처. That blank comes
// with the report name, not from a missing field.
const QStringList testFields{"DOCUNO", "NAP", "AGG", "TYPE", "TDATE", "TNO", "MAN", "JONG"};

INSTANTIATE_TEST_SUITE_P(
    Cases, DataShow,
    testing::Values(
        ListCase{"GCRE",
                 {"DOCUNO", "NAP", "TYPE", "TDATE", "TNO"},
                 {"서류번호=DOCUNO", "납 품 처=NAP", "규 격 명=TYPE", "시험일자=TDATE", "로트번호=TNO"}},
        ListCase{"IPTEST",
                 testFields,
                 {"서류번호=DOCUNO", "시험일자=TDATE", "규 격 명=AGG", "납 품 처=", "로트번호=TNO"}},
        ListCase{"KANGDO",
                 testFields,
                 {"서류번호=DOCUNO", "납 품 처=NAP", "규 격 명=TYPE", "시험일자=TDATE", "로트번호=TNO"}},
        ListCase{"DONG",
                 testFields,
                 {"서류번호=DOCUNO", "로트번호=TNO", "규격명=TYPE", "시험자=MAN", "시험일자=TDATE"}},
        ListCase{"WCON2",
                 testFields,
                 {"서류번호=DOCUNO", "시험일자=TDATE", "규 격 명=TYPE", "납 품 처=", "로트번호=TNO"}},
        ListCase{"CMPT",
                 testFields,
                 {"서류번호=DOCUNO", "종    류=JONG", "로트번호=TNO", "시험일자=TDATE", "시험자=MAN"}},
        ListCase{"NASATEST",
                 testFields,
                 {"서류번호=DOCUNO", "시험일자=TDATE", "규격명=TYPE", "시험일자=TDATE", "로트번호=TNO"}},
        ListCase{"SLUMP",
                 {"DOCUNO", "NAP", "TDATE"},
                 {"서류번호=DOCUNO", "납 품 처=NAP", "규 격 명=", "시험일자=TDATE", "로트번호="}}));

Table lines(const QStringList &numbers)
{
    Table rows({{"docuno"}, {"no", Kind::Number}});
    int no = 0;
    for (const QString &number : numbers)
        rows.append({{"docuno", number}, {"no", ++no}});
    return rows;
}

QStringList printed(const Table &rows)
{
    QStringList shown;
    for (const TableRow row : rows)
        shown << row["docuno"].text() + "/" + row["no"].text();
    return shown;
}

TEST(DocumentPrints, TakeTheLinesOfTheCurrentDocumentUnderItsNumber)
{
    const Table rows =
        lines({"2026031601", "2026031602", "2026031602 ", "2026031602", "2026031602", "2026031603"});
    EXPECT_EQ(printed(documentPrints::currentForm(rows, "2026031602")),
              QStringList({"2026031602/2", "2026031602/3", "2026031602/4", "2026031602/5"}));
    Table seven = lines(QStringList(7, "2026031604"));
    EXPECT_EQ(documentPrints::currentForm(seven, "2026031604").rowCount(), 7) << "no line is left out";
}

TEST(DocumentPrints, PrintEachDocumentOfARangeOnceFromItsLowerNumber)
{
    const Table rows =
        lines({"2026031601", "2026031603", "2026031603", "2026031605", "2026031604-1", "2026031606"});
    QStringList runs;
    // The bounds come high first, and the lower one has no lines of its own. In number order 04-1
    // stands between 03 and 05, so 05 and 06 are not reached although they lie in the range.
    for (const Table &document : documentPrints::inRange(rows, "2026031607", "2026031602"))
        runs << printed(document).join(" ");
    EXPECT_EQ(runs, QStringList({"2026031603/2 2026031603/3"})) << "the walk ends at 04-1";
    runs.clear();
    // Starting at 05 leaves 04-1 below the range, so nothing stops the walk before 06.
    for (const Table &document : documentPrints::inRange(rows, "2026031605", "2026031606"))
        runs << printed(document).join(" ");
    EXPECT_EQ(runs, QStringList({"2026031605/4", "2026031606/6"}));
}

} // namespace
} // namespace jaje
