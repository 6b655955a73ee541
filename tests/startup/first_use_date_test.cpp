/*
 * Checks the screen that changes the date in the table fday, on both engines. Two values are kept
 * apart throughout: stored() reads the table afresh, while ssday in the workstation is what a
 * newly opened screen shows and stays as it is until the next start.
 */
#include "platform/ui/date_box.h"
#include "startup/first_use_date_screen.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

class FirstUseDate : public testing::TestWithParam<Engine>
{
protected:
    QList<QDate> stored()
    {
        QList<QDate> days;
        for (const TableRow row : readRows(office.ws, "fday"))
            days << row["sday"].date();
        return days;
    }

    Office office{GetParam()};
};
ON_BOTH_ENGINES(FirstUseDate);

TEST_P(FirstUseDate, AChangeReachesEveryRowButOnlyTheNextStart)
{
    // This is a second row, since the office comes with one, so a change that reached a single row
    // would show.
    office.store("fday", {{{"sday", QDate(2019, 1, 1)}}});
    office.ws.ssday = QDate(2020, 5, 1);
    {
        fday screen(office.ws, nullptr);
        clerk::open(screen);
        EXPECT_EQ(clerk::textOf(screen, "sday"), "2020.05.01");
        clerk::find<DateBox>(screen, "sday").setValue(QDate(2021, 2, 3));
        // Declines only the first question: the typed date stays in the box and the table is
        // untouched. The second click finds no prepared answer and goes through.
        office.messages.answers = {Answer::No};
        clerk::click(screen, "일자변경");
        EXPECT_EQ(clerk::textOf(screen, "sday"), "2021.02.03");
        EXPECT_EQ(stored().size(), 2);
        EXPECT_NE(stored()[0], QDate(2021, 2, 3));

        clerk::click(screen, "일자변경");
        EXPECT_EQ(office.messages.shown.at(1).title, "삭제모드");
        EXPECT_THAT(stored(), ElementsAre(QDate(2021, 2, 3), QDate(2021, 2, 3)));
    }
    fday again(office.ws, nullptr);
    clerk::open(again);
    EXPECT_EQ(clerk::textOf(again, "sday"), "2020.05.01");
    EXPECT_EQ(office.ws.ssday, QDate(2020, 5, 1));
}

TEST_P(FirstUseDate, AFailedUpdateIsShownAndAnEmptyDateIsRefused)
{
    fday screen(office.ws, nullptr);
    clerk::open(screen);
    clerk::find<DateBox>(screen, "sday").setValue({});
    clerk::click(screen, "일자변경");
    EXPECT_THAT(office.messages.take(), ElementsAre("최초사용일자를 입력하세요."));

    clerk::find<DateBox>(screen, "sday").setValue(QDate(2021, 2, 3));
    office.ws.nhnd().execute("DROP TABLE fday");
    clerk::click(screen, "일자변경");
    // The question comes first, then the error from the update.
    ASSERT_EQ(office.messages.shown.size(), 2);
    EXPECT_EQ(office.messages.shown.back().title, "에러 발생");
}

} // namespace
} // namespace jaje
