/*
 * Drives the mix design browse and the series chooser by keyboard over a table of three designs.
 * Two of them belong to one series under different spellings, so both the grid and the stored rows
 * show how series are compared. Edits are checked by an outside Python reader of the DBF file,
 * which sees only what has reached the disk. The chooser hands its choice on through the
 * workstation's msx, which the last test follows from window to window.
 */
#include "quality/mix_design_screens.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/outside.h"

#include <QComboBox>

namespace jaje {
namespace {

using namespace clerk;

class MixDesignScreens : public testing::Test
{
protected:
    MixDesignScreens()
    {
        // Series 1 is stored once as "001" and once as "1"; a browse that compared the text would
        // show one row where two are expected.
        localTable(ws, local::mdesign).change([](DbaseTable &designs) {
            designs.append({{"msx", "001"}, {"code", 21}, {"gugyk", "25-24-150"}, {"sand", 800}});
            designs.append({{"msx", "003"}, {"code", 5}, {"gugyk", "WC-5"}, {"m40", 120}});
            designs.append({{"msx", "1"}, {"code", 22}, {"gugyk", "25-27-150"}});
        });
    }
    // The rows of the series as another program reads the file.
    QString readBack(const QString &series)
    {
        // Both sides go through int(), so asking for "3" finds "003"; an empty m40 prints as None.
        const char *script = "import dbfread, sys\n"
                             "for r in dbfread.DBF(sys.argv[1], encoding='cp949', lowernames=True):\n"
                             "    if int(r['msx'] or 0) == int(sys.argv[2]):\n"
                             "        print(r['msx'], r['code'], r['gugyk'], r['m40'], end=';')";
        return outputOf("/usr/bin/python3", {"-c", script, ws.path(local::mdesign), series});
    }

    Office office;
    Workstation &ws = office.ws;
};

TEST_F(MixDesignScreens, TheBrowseShowsOneSeriesWhateverItsZerosAndStoresEachCellItsLeft)
{
    for (const char *series : {"1", "001"}) {
        mixbrow browse(ws, nullptr, {{"msx", series}});
        open(browse);
        EXPECT_EQ(shownRows(find<QTableView>(browse, "grid1")).size(), 2) << series;
        EXPECT_EQ(browse.windowTitle(),
                  QString(" >   %1 번 배합재료량 직접입력   [ F1=규격/코드,종료=ESC키 ]  < ").arg(series));
    }
    mixbrow browse(ws, nullptr, {{"msx", "3"}});
    open(browse);
    auto &list = find<QTableView>(browse, "grid1");
    list.setFocus();
    // No key follows the edit before the file is read, so setData itself has to store the cell.
    list.model()->setData(list.model()->index(0, 2), "135");
    EXPECT_EQ(readBack("3"), "003 5 WC-5 135.0;");
    press(Qt::Key_Insert);
    EXPECT_EQ(readBack("3"), "003 5 WC-5 135.0;003 5 WC-5 135.0;") << "a copy keeps the series";
    press(Qt::Key_Delete);
    EXPECT_EQ(readBack("3"), "003 5 WC-5 135.0;");
    EXPECT_EQ(readBack("1"), "001 21 25-24-150 None;1 22 25-27-150 None;") << "the other series as they were";
}

TEST_F(MixDesignScreens, ARowAddedToAnEmptySeriesStaysInIt)
{
    mixbrow browse(ws, nullptr, {{"msx", "9"}});
    open(browse);
    find<QTableView>(browse, "grid1").setFocus();
    // The series was asked for as "9", yet the new row must hold "009", with code and m40 empty.
    press(Qt::Key_Insert);
    EXPECT_EQ(shownRows(find<QTableView>(browse, "grid1")).size(), 1);
    EXPECT_EQ(readBack("9"), "009 None  None;");
}

TEST_F(MixDesignScreens, TheChooserKeepsTheSeriesOnlyWhenOneIsChosen)
{
    {
        sel_msx chooser(ws, nullptr);
        open(chooser);
        find<QComboBox>(chooser, "mde_Cbo").setFocus();
        // From the first entry, "1", three steps down reach "4".
        for (int step = 0; step < 3; ++step)
            press(Qt::Key_Down);
        chooser.reject();
    }
    ASSERT_EQ(ws.msx, "4");
    {
        sel_msx chooser(ws, nullptr);
        open(chooser);
        EXPECT_EQ(find<QComboBox>(chooser, "mde_Cbo").currentText(), "1");
        chooser.reject();
    }
    EXPECT_EQ(ws.msx, "4");
    sel_msx chooser(ws, nullptr);
    open(chooser);
    find<QComboBox>(chooser, "mde_Cbo").setFocus();
    press(Qt::Key_Down);
    chooser.reject();
    EXPECT_EQ(ws.msx, "2");
    // Given no series among its arguments, the browse takes the one in ws.msx.
    mixbrow fromTheMenu(ws, nullptr);
    EXPECT_TRUE(fromTheMenu.windowTitle().startsWith(" >   2 번")) << "the series chosen last";
}

} // namespace
} // namespace jaje
