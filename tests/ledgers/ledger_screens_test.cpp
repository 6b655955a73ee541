/*
 * Runs the register screen twice, first with its table in place and then with the table renamed
 * away. The first run fills the grid and the status label, so the second can prove that both are
 * cleared when the read fails.
 */
#include "books.h"
#include "ledgers/ledger_screens.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

#include <QLabel>

namespace jaje {
namespace {

class LedgerScreens : public testing::TestWithParam<Engine>
{
protected:
    LedgerScreens() { books::storeAwkward(office); }

    Office office{GetParam()};
};

TEST_P(LedgerScreens, AFailedReadShowsTheErrorAndLeavesTheGridEmpty)
{
    품목수불대장 screen(office.ws, nullptr);
    clerk::open(screen);
    clerk::find<DateBox>(screen, "시작일자").setValue(books::period.first);
    clerk::find<DateBox>(screen, "끝일자").setValue(books::period.last);
    clerk::press(Qt::Key_F2);
    const auto &grid = clerk::find<QTableView>(screen, "Grid1");
    EXPECT_EQ(clerk::shownRows(grid).size(), 4);
    EXPECT_EQ(clerk::find<QLabel>(screen, "msg").text(), "전년 이월 데이타 생성완료!");

    office.ws.nhnd().executeNative("ALTER TABLE JEGO210 RENAME TO jego210_elsewhere"); // not on SQL Server
    // Drops what the first run said, so that said[0] comes from the failed search.
    office.messages.take();
    clerk::click(screen, "검색");
    const QStringList said = office.messages.take();
    ASSERT_FALSE(said.isEmpty());
    // Case is ignored because an engine may report an unquoted table name in another case.
    EXPECT_TRUE(said[0].contains("JEGO210", Qt::CaseInsensitive)) << said[0].toStdString();
    EXPECT_EQ(clerk::shownRows(grid).size(), 0);
    EXPECT_EQ(clerk::find<QLabel>(screen, "msg").text(), "") << "nothing claims that the run has ended well";
}

} // namespace

ON_BOTH_ENGINES(LedgerScreens);

} // namespace jaje
