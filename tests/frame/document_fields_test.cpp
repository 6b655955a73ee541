/*
 * Works a test document screen through its boxes and buttons, and checks both sides of a change:
 * the current document row, and the local tables of people, destinations and reports that the
 * boxes draw on. The fixture stores documents and three people; a test adds rows of its own and
 * then opens the screen. Typed document values are checked after Tab has left the box. Choices set
 * by code are followed by an emitted activated signal, which QComboBox sends by itself only for a
 * user's choice. The numbering tests for new codes need no screen.
 */
#include "frame/code_tables.h"
#include "platform/ui/choices.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/test_document.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QTest>

namespace jaje {
namespace {

using namespace clerk;

class DocumentFields : public testing::Test
{
protected:
    DocumentFields()
    {
        storeTestDocuments(ws);
        people({"김시험", "이품질", "박채취"});
    }

    // Numbers each person from the row count, which grows with every append: after three people
    // the next gets 0004. A second call therefore carries on where the first stopped, as long as
    // no row was removed in between.
    void people(const QStringList &names)
    {
        localTable(ws, local::MAN).change([&](DbaseTable &man) {
            for (const QString &name : names)
                man.append({{"CODE", QString("%1").arg(man.rows().rowCount() + 1, 4, 10, QChar('0'))},
                            {"NAME", name}});
        });
    }
    QStringList entries(const char *table, const char *nameColumn = "NAME")
    {
        QStringList all;
        for (const TableRow row : localTable(ws, table).read())
            all << row["CODE"].text() + " " + row[nameColumn].text();
        return all;
    }
    // Needs a current document; after a search without a hit there is none to dereference.
    TableRow current() { return *screen->document().currentRow(); }

    Office office;
    Workstation &ws = office.ws;
    std::unique_ptr<TestDocumentScreen> screen;

    // Separate from the constructor so that a test can first fill the tables that the boxes read.
    void openScreen()
    {
        screen = std::make_unique<TestDocumentScreen>(ws);
        open(*screen);
    }
};

struct CodeCase {
    const CodeTable *codes;
    QStringList stored;
    const char *next;
};

class NextCodes : public testing::TestWithParam<CodeCase>
{
};

// The next code is the highest plus one, whatever the order of the rows, and keeps the highest
// code's width: 07 gives 08, while 0099 gives 0100. An empty table starts at 0001.
TEST_P(NextCodes, FollowTheHighestCode)
{
    Table stored({{"CODE"}});
    for (const QString &code : GetParam().stored)
        stored.append({{"CODE", code}});
    EXPECT_EQ(nextCode(stored, *GetParam().codes), GetParam().next);
}

INSTANTIATE_TEST_SUITE_P(Cases, NextCodes,
                         testing::Values(CodeCase{&codeTables::MAN, {"0012", "0003"}, "0013"},
                                         CodeCase{&codeTables::MAN, {}, "0001"},
                                         CodeCase{&codeTables::GORAE, {"07", "03"}, "08"},
                                         CodeCase{&codeTables::GORAE, {"0099"}, "0100"},
                                         CodeCase{&codeTables::GORAE, {}, "0001"},
                                         CodeCase{&codeTables::SANJI, {"0009"}, "0010"}));

TEST(NextCodes, AreRefusedWhereTheyOutgrowTheirColumn)
{
    // 9999 plus one would need a fifth digit, and 999999 a seventh, so a Refusal is thrown instead
    // of a cut or repeated code.
    EXPECT_THROW(nextCode(tableOf({{"CODE"}}, {{{"CODE", "9999"}}}), codeTables::MAN), Refusal);
    EXPECT_THROW(nextCode(tableOf({{"CODE"}}, {{{"CODE", "999999"}}}), codeTables::GORAE), Refusal);
}

TEST_F(DocumentFields, ARightClickAddsAPersonWhomTheNameBoxNames)
{
    // These get the codes 0004 and 0005. Removing the nameless 0004 leaves a gap, and the new
    // person below still gets 0006, one above the highest.
    people({"", "최정리"}); // an entry left without a name is gone once a box is made
    openScreen();
    EXPECT_EQ(entries(local::MAN), QStringList({"0001 김시험", "0002 이품질", "0003 박채취", "0005 최정리"}));
    auto &list = find<CodeChoice>(*screen, "확인자번호");
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4), list.mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(&list, &click);
    EXPECT_EQ(list.code(), "0006");
    // Focus has moved from the list to the name box, so the typing that follows names the new
    // entry.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "확인자");
    type("정확인");
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    EXPECT_EQ(entries(local::MAN).last(), "0006 정확인");
    EXPECT_EQ(current()["H_CODE"].text(), "0006");
    EXPECT_EQ(current()["HMAN"].text(), "정확인");
}

// One people table serves three boxes: each renames and removes only the person that it shows.
TEST_F(DocumentFields, EachPersonBoxActsOnTheEntryItShows)
{
    openScreen();
    auto &tester = find<CodeChoice>(*screen, "시험자번호");
    tester.setFocus();
    tester.setCode("0003");
    // setCode() only shows the person; this signal makes the document take the code and the name.
    emit tester.activated(tester.currentIndex());
    EXPECT_EQ(current()["M_CODE"].text(), "0003");
    EXPECT_EQ(current()["MAN"].text(), "박채취");
    fill(*screen, "확인자", "엉뚱이");
    press(Qt::Key_Return);
    EXPECT_EQ(entries(local::MAN), QStringList({"0001 김시험", "0002 이품질", "0003 박채취"}))
        << "a checker's box that shows nobody renames nobody";
    auto &checker = find<CodeChoice>(*screen, "확인자번호");
    checker.setFocus();
    // The checker's box shows nobody, so Delete has nothing to remove and all three people stay.
    press(Qt::Key_Delete);
    EXPECT_EQ(entries(local::MAN).size(), 3);
    tester.setFocus();
    press(Qt::Key_Delete); // at once, without a question
    EXPECT_EQ(entries(local::MAN), QStringList({"0001 김시험", "0002 이품질"}));
    EXPECT_TRUE(office.messages.take().isEmpty());
    EXPECT_EQ(current()["M_CODE"].text(), "0003") << "the document keeps whom it named";
    EXPECT_EQ(current()["MAN"].text(), "박채취");
}

TEST_F(DocumentFields, TwoDoubleClicksOnTheCheckersListShowNameOrder)
{
    openScreen();
    auto &list = find<CodeChoice>(*screen, "확인자번호");
    const auto items = [&] {
        QStringList shown;
        for (int row = 0; row < list.count(); ++row)
            shown << list.itemText(row);
        return shown;
    };
    // One event object serves for both double clicks, as sendEvent() does not take ownership of
    // it.
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(4, 4), QPointF(4, 4), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &twice);
    EXPECT_EQ(items().first(), "0001  김시험");
    QApplication::sendEvent(&list, &twice);
    // By name, 박채취 goes ahead of 이품질, although its code 0003 is the higher one.
    EXPECT_EQ(items(), QStringList({"0001  김시험", "0003  박채취", "0002  이품질"}));
}

TEST_F(DocumentFields, ADestinationIsChosenAndRenamedInItsBox)
{
    // The two-digit code 07 makes the entry added below 08 rather than 0008.
    localTable(ws, local::GORAE).change([](DbaseTable &gorae) {
        gorae.append({{"CODE", "07"}, {"GONAME", "대한건설(주)"}});
    });
    openScreen();
    EXPECT_EQ(textOf(*screen, "납품처"), "") << "a document without a destination code";
    auto &list = find<CodeChoice>(*screen, "납품처번호");
    list.setFocus();
    press(Qt::Key_Insert);
    EXPECT_EQ(list.code(), "08");
    type("다온건설");
    // Leaving the box writes the new name to the table of destinations, not to the document.
    press(Qt::Key_Tab);
    EXPECT_EQ(entries(local::GORAE, "GONAME"), QStringList({"07 대한건설(주)", "08 다온건설"}));
    EXPECT_EQ(current()["NAP_CODE"].text(), "") << "the document takes a destination when it is chosen";
    list.setFocus();
    emit list.activated(list.currentIndex());
    EXPECT_EQ(current()["NAP_CODE"].text(), "08");
    EXPECT_EQ(current()["NAP"].text(), "다온건설");
}

TEST_F(DocumentFields, TheConsonantsFindTheFirstDestinationOfTheirSyllable)
{
    openScreen();
    click(*screen, "ㅌ");
    EXPECT_EQ(current()["NAP"].text(), "타워건설");
    click(*screen, "ㅍ");
    EXPECT_EQ(current()["NAP"].text(), "파주레미콘");
    click(*screen, "ㄱ");
    EXPECT_EQ(current()["docuno"].text(), "2026031602") << "가람건설, not 고려토건";
    click(*screen, "ㅋ");
    // No destination begins with ㅋ, which leaves the screen without a current document and its
    // boxes disabled.
    EXPECT_FALSE(screen->document().currentRow());
    EXPECT_FALSE(find<QLineEdit>(*screen, "온도").isEnabled());
    // In name order the last row is 파주레미콘 of the 13th; today's next number is still 03.
    click(*screen, "ㄱ");
    // The search just before gives the screen a current document again, which this button copies
    // under a new number.
    click(*screen, "입력");
    EXPECT_EQ(screen->document().currentNumber(), "2026031603");
    EXPECT_EQ(current()["NAP"].text(), "가람건설") << "a copy of the current document";
}

TEST_F(DocumentFields, OnlyTheVolumeRecomputesTheScreen)
{
    openScreen();
    find<QLineEdit>(*screen, "온도").setFocus();
    // Counted after opening, so that only the edits below make a difference.
    const int before = screen->recomputed;
    fill(*screen, "온도", "21.5");
    press(Qt::Key_Tab);
    EXPECT_EQ(current()["ondo"].number(), 21.5_d);
    EXPECT_EQ(screen->recomputed, before);
    fill(*screen, "용량", "6.25");
    press(Qt::Key_Tab);
    EXPECT_EQ(current()["m3"].number(), 6.25_d);
    EXPECT_EQ(screen->recomputed, before + 1);
    // Of the eight digits typed, the first seven are stored, split by hyphens.
    fill(*screen, "배합비", "25240150");
    press(Qt::Key_Tab);
    EXPECT_EQ(current()["type"].text(), "25-240-15") << "as its input mask writes it";
}

} // namespace
} // namespace jaje

namespace jaje {
namespace {

// Box and field names are crossed: the box s1g1 writes the field G1S1, and the box G1S1 writes
// S1G1. Each of the three edits recomputes once.
TEST_F(DocumentFields, TheGradingBoxesHoldTheFieldsOfTheOtherName)
{
    openScreen();
    find<QLineEdit>(*screen, "s1g1").setFocus();
    const int before = screen->recomputed;
    fill(*screen, "s1g1", "12.5");
    fill(*screen, "G1S1", "3.5");
    fill(*screen, "환화제3", "7");
    press(Qt::Key_Tab);
    EXPECT_EQ(current()["G1S1"].number(), 12.5_d);
    EXPECT_EQ(current()["S1G1"].number(), 3.5_d);
    EXPECT_EQ(current()["Hmult3"].number(), 7);
    EXPECT_EQ(screen->recomputed, before + 3);
}

TEST_F(DocumentFields, AShareThatBringsItsPairToAHundredIsRefusedAndStays)
{
    openScreen();
    // Stored first, as the other half of the pair. Adding 40 makes exactly 100 and is refused: the
    // focus and the typed text stay in the box, and S1G1 stays 0. With 39.9 the sum is 99.9 and
    // the share is stored.
    fill(*screen, "s1g1", "60");
    fill(*screen, "G1S1", "40"); // G1–S1's passing share
    press(Qt::Key_Tab);
    EXPECT_EQ(office.messages.take(),
              QStringList{"G1-S1의 잔류율과 통과율을 더하면 100 이상입니다. 확인 바랍니다."});
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "G1S1");
    EXPECT_EQ(textOf(*screen, "G1S1"), "40.0");
    EXPECT_EQ(current()["G1S1"].number(), 60);
    EXPECT_EQ(current()["S1G1"].number(), 0);
    fill(*screen, "G1S1", "39.9");
    press(Qt::Key_Tab);
    EXPECT_EQ(current()["S1G1"].number(), 39.9_d);
}

TEST_F(DocumentFields, TheBasisIsNamedInWordsAndAChoiceStoresIt)
{
    openScreen();
    auto &list = find<QComboBox>(*screen, "표면수보정");
    EXPECT_EQ(textOf(*screen, "표면수"), "습윤") << "a basis never chosen";
    EXPECT_EQ(list.placeholderText(), "습윤");
    const int before = screen->recomputed;
    // The stored number is the list position plus one, so position 1 gives 2, in HON as a number
    // and in bp as text.
    list.setCurrentIndex(1);
    emit list.activated(1);
    EXPECT_EQ(current()["HON"].number(), 2);
    EXPECT_EQ(current()["bp"].text(), "2");
    EXPECT_EQ(screen->recomputed, before + 1);
    list.setCurrentIndex(0);
    emit list.activated(0);
    EXPECT_EQ(textOf(*screen, "표면수"), "표건");
    // Going to the neighbouring document and back shows the basis afresh from the stored row.
    click(*screen, "<-");
    click(*screen, "->");
    EXPECT_EQ(list.placeholderText(), "표건") << "as the document has it";
}

TEST_F(DocumentFields, TheDaysReportFillsTheSharesAndSurfaceWaterOfItsDocument)
{
    // Not openScreen(), because these values must be in the document before the screen opens. They
    // show later which fields a report overwrites, clears or leaves alone.
    screen = std::make_unique<TestDocumentScreen>(ws);
    screen->document().store({{"G3S2", 7}, {"PS3", 2.5_d}, {"S1G4", 1}});
    open(*screen);
    // None of the document's number, and none taken in the browse: nothing changes.
    inNextWindow([](QWidget &) { press(Qt::Key_Escape); });
    click(*screen, "표면수불러오기");
    EXPECT_EQ(current()["S1G4"].number(), 1);
    // One report for another document and one for the current document, 2026031602. The second
    // button click finds the latter by number, so no browse has to be closed.
    localTable(ws, local::PYO1).change([](DbaseTable &reports) {
        reports.append({{"DOCUNO", "2026031501"}, {"HY1", 4.5_d}, {"JP11", 3}});
        reports.append(
            {{"DOCUNO", "2026031602"}, {"HY1", 5.5_d}, {"GHY7", 1.2_d}, {"JP5", 2}, {"JP11", 4.5_d}});
    });
    click(*screen, "표면수불러오기");
    EXPECT_EQ(current()["PS1"].number(), 5.5_d);
    EXPECT_EQ(current()["PG4"].number(), 1.2_d);
    // JP5 fills S1G1, and JP11 fills the gravel 4 share of both sands. G3S2 falls from 7 to 0
    // because the report gives no share for it.
    EXPECT_EQ(current()["S1G1"].number(), 2);
    EXPECT_EQ(current()["S1G4"].number(), 4.5_d);
    EXPECT_EQ(current()["S2G4"].number(), 4.5_d) << "gravel 4's share, for both sands";
    EXPECT_EQ(current()["G3S2"].number(), 0);
    EXPECT_EQ(current()["PS3"].number(), 2.5_d) << "sand 3 is not in the report";
    // Another document's number: the report current when the browse closes.
    click(*screen, "<-");
    // The previous document has no report of its own, so the browse opens. Esc closes it on the
    // first report, whose 4.5 and 3 are then taken.
    inNextWindow([](QWidget &) { press(Qt::Key_Escape); });
    click(*screen, "표면수불러오기");
    EXPECT_EQ(current()["PS1"].number(), 4.5_d);
    EXPECT_EQ(current()["S1G4"].number(), 3);
}

} // namespace
} // namespace jaje
