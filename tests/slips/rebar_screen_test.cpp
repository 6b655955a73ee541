/*
 * Drives the data_input screen by key and click on both engines, then compares the boxes, the
 * messages and the database. Each test hands the screen a Record with the first and last day of
 * the period. The mapping row is read back through stored() and the slips through slips(), so what
 * the screen shows and what the server holds are checked apart. Where nothing may be written,
 * slips() is taken before the action and compared afterwards.
 */
#include "rebar_books.h"
#include "slips/rebar_screen.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

#include <QComboBox>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// The screen takes its period from these two fields, both ends included: March 1 to March 31.
const Record march{{"ins_date", QDate(2026, 3, 1)}, {"ins_date1", QDate(2026, 3, 31)}};

class RebarScreen : public RebarBooks
{
protected:
    // Reads the table anew at each call, so it gives what is saved and not what a box shows. It
    // needs at least one row in g1_data.
    Record stored() { return readRows(ws, "g1_data")[0].record(); }
    // Moves the choice down so many places, by keyboard.
    static void choose(QWidget &screen, const QString &name, int steps)
    {
        // The key presses name no target and go to whatever has the focus, so the box must take it
        // first.
        clerk::find<QComboBox>(screen, name).setFocus();
        for (int step = 0; step < steps; ++step)
            clerk::press(Qt::Key_Down);
    }
};
ON_BOTH_ENGINES(RebarScreen);

TEST_P(RebarScreen, BooksToThePartnerShownAndSavesTheItemsButNotThePartner)
{
    {
        data_input screen(ws, nullptr, march);
        clerk::open(screen);
        EXPECT_EQ(clerk::find<QComboBox>(screen, "bp1_code").currentData().toString(), "0001");
        EXPECT_EQ(clerk::textOf(screen, "g1_name"), "10mm");
        EXPECT_EQ(clerk::find<QComboBox>(screen, "g4_code").count(), 4); // the firm's items of class 01

        // One step from 0001 reaches 0002. The five slips below carry 0002, while the stored
        // mapping keeps 0001.
        choose(screen, "bp1_code", 1);
        EXPECT_EQ(clerk::textOf(screen, "bp1_name"), "정비부");
        // Four steps reach the last of the four items from the first entry as well as from no
        // choice, because Key_Down stops at the end.
        choose(screen, "g4_code", 4);
        EXPECT_EQ(clerk::textOf(screen, "g4_name"), "19mm");
        // Typed after the choice, which writes its own name into the box; the mapping must keep
        // the typed name with the chosen code.
        clerk::fill(screen, "g4_name", "19mm 철근");
        clerk::click(screen, "철근소모량입력");
        EXPECT_THAT(office.messages.take(), ElementsAre("철근 소모량 전표입력완료"));
        EXPECT_EQ(readRows(ws, "JEGO210", "K21_12CODE = '0002'").rowCount(), 5);

        const Record mapping = stored();
        EXPECT_EQ(mapping["g4_code"].text(), "01010004");
        EXPECT_EQ(mapping["g4_name"].text(), "19mm 철근");
        EXPECT_EQ(mapping["g4_unit"].text(), "톤");
        EXPECT_EQ(mapping["g1_gunit"].number(), 8);
        EXPECT_EQ(mapping["bp1_code"].text(), "0001");

        // Edited after the last button, so closing alone has to save it, and without a message.
        clerk::fill(screen, "g1_name", "10mm 철근");
        screen.close();
        EXPECT_THAT(office.messages.take(), ElementsAre());
        EXPECT_EQ(stored()["g1_name"].text(), "10mm 철근");
    }
    // The first screen is gone by now, so whatever this one shows comes from the stored row:
    // partner 0001, but the newly mapped item.
    data_input again(ws, nullptr, march);
    clerk::open(again);
    EXPECT_EQ(clerk::textOf(again, "bp1_name"), "생산부");
    EXPECT_EQ(clerk::find<QComboBox>(again, "g4_code").currentData().toString(), "01010004");
    again.close();
}

TEST_P(RebarScreen, SaysWhatFailedAndOnlyThenThatItIsDone)
{
    const QStringList before = slips();
    {
        data_input may(ws, nullptr, {{"ins_date", QDate(2026, 5, 1)}, {"ins_date1", QDate(2026, 5, 31)}});
        clerk::open(may);
        clerk::click(may, "철근소모량입력");
        EXPECT_THAT(office.messages.take(),
                    ElementsAre("2026.05.01 ~ 2026.05.31일자 생산 데이터가 없습니다.(105/001)"));
        may.close();
    }

    data_input screen(ws, nullptr, march);
    clerk::open(screen);
    // Dropped after the opening, so that the screen comes up normally and the read behind the
    // button is what fails.
    ws.nhnd2().execute("DROP TABLE " + foreignTable(ws.settings.sisterShippingDatabase, "s_yejung"));
    clerk::click(screen, "철근소모량입력");
    // Exactly one message means that no word of completion followed the failure.
    ASSERT_EQ(office.messages.shown.size(), 1U);
    EXPECT_EQ(office.messages.shown[0].title, "생산정보 읽기 실패");
    office.messages.take();

    ws.nhnd().execute("DROP TABLE g1_data");
    clerk::click(screen, "품목구분저장");
    ASSERT_EQ(office.messages.shown.size(), 1U);
    EXPECT_EQ(office.messages.shown[0].title, " 구분 입력 실패 ");
    office.messages.take();
    EXPECT_EQ(slips(), before);
    screen.close();
}

TEST_P(RebarScreen, LetsAnInquiryUserLookAndLeaveWithoutAWord)
{
    // A second workstation on the same books: ws keeps its own rights and can check the data
    // independently.
    const auto inquirer = office.startWorkstation();
    inquirer->logIn("kim", "김", "C");
    const QStringList before = slips();
    const Record mapping = stored();

    data_input screen(*inquirer, nullptr, march);
    clerk::open(screen);
    // In the first test closing saved such an edit; for this user it must be dropped silently.
    clerk::fill(screen, "g1_name", "바꾼 이름");
    clerk::click(screen, "품목구분저장");
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
    clerk::click(screen, "철근소모량입력");
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
    screen.close();
    EXPECT_THAT(office.messages.take(), ElementsAre());
    EXPECT_EQ(slips(), before);
    EXPECT_EQ(lines(readRows(ws, "g1_data")), lines(readRows(*inquirer, "g1_data")));
    EXPECT_EQ(stored()["g1_name"], mapping["g1_name"]);
}

} // namespace
} // namespace jaje
