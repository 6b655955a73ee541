/*
 * Exercises the books of a whole office: the general data routine, the choice of database by table
 * name, the rights of an inquiry user, the error box, start-up with broken tables, the company
 * scope and the date globals. Most tests run on both engines. Messages that would be shown to the
 * user are collected by the office, and take() hands them over for comparison.
 */
#include "platform/files/files.h"
#include "platform/sql/transaction.h"
#include "support/office.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"
#include "workstation/start_tables.h"
#include "workstation/today.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::Each;
using testing::ElementsAre;

class Books : public OfficeOnEngine
{
};
ON_BOTH_ENGINES(Books);

TEST_P(Books, TheRoutineReturnsItsStatusAndShowsNothing)
{
    // The name holds a quote, a semicolon and dashes, which would break a statement built by
    // pasting it in. It must come back unchanged below.
    Cursor cursor{.current = {{"코드1", "01"}, {"대분류이름", "똠'; --"}}};
    EXPECT_EQ(데이타처리(ws, {}, "kind1", {}, cursor, 'P').code(), 1);
    EXPECT_LT(데이타처리(ws, {}, "kind1", {}, cursor, 'P').code(), 0) << "the same key again";
    // An empty condition is refused for 'K' and 'D' rather than taken to mean all rows.
    EXPECT_LT(데이타처리(ws, {}, "kind1", {}, cursor, 'K').code(), 0) << "no condition";
    EXPECT_LT(데이타처리(ws, {}, "kind1", {}, cursor, 'D').code(), 0) << "no condition";
    // One known and one unknown column: the whole change fails, and the row read below still has
    // its old name.
    cursor.current = {{"대분류이름", "changed"}, {"unknown", 1}};
    EXPECT_LT(데이타처리(ws, {}, "kind1", "1 = 1", cursor, 'K').code(), 0);

    EXPECT_EQ(데이타처리(ws, "*", "KIND1", {}, cursor, 'R').code(), 1);
    // A failed read leaves the rows of the read before it in the cursor, as the next check shows.
    EXPECT_LT(데이타처리(ws, "*", "absent", {}, cursor, 'R').code(), 0);
    EXPECT_THAT(lines(cursor.rows), ElementsAre("01|똠'; --"));
    EXPECT_THAT(office.messages.take(), ElementsAre());
}

TEST_P(Books, TheTablesNamePicksTheDatabase)
{
    // Each table is made on one connection only, so a wrong choice of database would not find it.
    // "SongJang1" also shows that case does not matter.
    ws.nhnd2().execute("CREATE TABLE songjang1 (a VARCHAR(4))");
    ws.nhnd1().execute("CREATE TABLE pdrt_songjang (a VARCHAR(4))");
    for (const char *table : {"SongJang1", "pdrt_songjang"}) {
        insertRow(ws, table, {{"a", "똠"}});
        EXPECT_THAT(lines(readRows(ws, table)), ElementsAre("똠"));
    }
}

TEST_P(Books, AnInquiryUserCanReadButNeverWrite)
{
    // The right is given here as a small letter after a blank, and still counts as inquiry only.
    ws.logIn("guest", "손님", " c");
    const std::function<void()> writes[] = {
        [&] {
            insertRow(ws, "pdrt110", {{"d11_code", "1"}});
        },
        [&] {
            updateRows(ws, "kind4", {{"거래처구분", "x"}}, "1 = 1");
        },
        [&] { deleteRows(ws, "kind4", "1 = 1"); },
        [&] { runStatement(ws, "kind4", "DELETE FROM kind4"); },
        [&] { const Transaction transaction(ws.nhnd2()); },
    };
    for (const auto &write : writes)
        EXPECT_FALSE(ws.attempt(write));
    EXPECT_EQ(office.messages.shown.at(0).title, "확인");
    EXPECT_THAT(office.messages.take(), Each("여기서는 조회만 할 수 있습니다!!"));
    // Reading still works, and the rows show that none of the refused writes got through.
    EXPECT_THAT(lines(readRows(ws, "kind4").orderBy({"코드4"})), ElementsAre("01|매입", "02|소모"));
}

TEST_P(Books, TheErrorBoxNamesTheRealStatementAndPlace)
{
    // Must stay on the line directly above the call, because the box reports the line where
    // readRows() is called.
    const int line = __LINE__ + 1;
    ws.attempt([&] { readRows(ws, "absent"); });
    const QStringList shown = office.messages.take().value(0).split(u'\r');
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown[0], "이 상  번 호: 20");
    EXPECT_EQ(shown[2], "발 생  라 인: SELECT * FROM absent");
    EXPECT_EQ(shown[3], "행   번   호: " + QString::number(line));
    EXPECT_TRUE(shown[4].startsWith("프로그램이름: ") && shown[4].contains("workstation_test.cpp"));
    EXPECT_EQ(shown[6], "계속 하시겠습니까?");
}

TEST_P(Books, StartUpGoesOnAfterEachFailureUntilTheUserSaysNo)
{
    // Three separate faults: a table file cut to 100 bytes, a dropped table and a removed file.
    // Each gives one message when start-up is allowed to go on.
    saveFile(ws.path("MDBF/ASCON.dbf"), readFile(ws.path("MDBF/ASCON.dbf")).left(100));
    ws.nhnd().execute("DROP TABLE kind2");
    QFile::remove(ws.path("TDBF/SEO.dbf"));
    office.store("jego120", {{{"k2_code", "0001"}, {"k2_company", "한국철강"}}});

    db_open(ws);
    EXPECT_EQ(office.messages.take().size(), 3);
    EXPECT_EQ(ws.ssday, QDate(2026, 3, 16));
    // The suppliers are still loaded in spite of the three failures.
    EXPECT_THAT(lines(ws.t_jego120), ElementsAre("0001|한국철강"));

    // Yes passes over the first failure and No ends the program at the second, so the third is
    // never reported and only two messages appear.
    office.messages.answers = {Answer::Yes, Answer::No};
    db_open(ws);
    EXPECT_EQ(office.messages.take().size(), 2);
    EXPECT_TRUE(ws.hasEnded());
    EXPECT_THROW(ws.nhnd(), Failure);
}

TEST_P(Books, ARowWithoutACorporationIsLabelledOursButLiesOutsideTheScope)
{
    const auto item = [](const char *corporation, const char *plant) {
        return Record{{"k1_code1", "01"},
                      {"k1_code2", "01"},
                      {"k1_code3", "0001"},
                      {"법인코드", corporation},
                      {"공장코드", plant}};
    };
    // Sorted by corporation and plant, the rows are: none, 002/001, 105/001 and 105/002. The first
    // and third are labelled as ours, but the filter and the narrower condition keep only 105/001.
    office.store("jego110", {item("", ""), item("002", "001"), item("105", "001"), item("105", "002")});
    const Table all = readRows(ws, "jego110", {}, "법인코드, 공장코드").orderBy({"법인코드", "공장코드"});
    EXPECT_THAT(lines(all.select({회사명구분(ws)})), ElementsAre("태송", "    ", "태송", "    "));
    EXPECT_THAT(lines(법인_filter(ws, all)), ElementsAre("105|001"));
    EXPECT_EQ(readRows(ws, "jego110", 법인구분_swhere(ws)).rowCount(), 1);
    EXPECT_EQ(readRows(ws, "jego110", 법인_구분(ws)).rowCount(), 2);
}

TEST(Today, TheDateGlobalsAreSetEvenWhenTheSuppliersCannotBeRead)
{
    Office office;
    office.now.setDate({2027, 5, 2});
    office.ws.nhnd().execute("DROP TABLE jego120");
    // The call fails on the dropped table, yet the date text is already in place: it must be set
    // before the suppliers are read. 2 May 2027 is a Sunday, hence the last sign.
    EXPECT_THROW(요일구분(office.ws), SqlFailure);
    EXPECT_EQ(office.ws.nowdate, "2027 年 05 月 02 日 [ 日 ]");
}

} // namespace
} // namespace jaje
