/*
 * Drives the statement screen as a clerk does, and checks the stored tables, the boxes, the grid
 * colours and the messages after each step. The fixture stores February sales and two March
 * statements, opens the screen and sets February as its period, so new statements of March begin
 * at serial 3. The registration dialog is opened for real through ws.openByName and blocks the
 * click that opened it, so the steps inside it are handed over beforehand. Most tests compare
 * march() or the month's stored rows with what the screen shows.
 */
#include "platform/sql/connection.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/registration_screen.h"
#include "sales/statement_screen.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <QDialog>
#include <QHeaderView>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

const Period february{QDate(2026, 2, 1), QDate(2026, 2, 28)};

// Other classes get a tenth on top: 3 × 60,000 = 180,000 and 18,000. The division is of whole
// numbers and drops the remainder, so the March sale of 9 × 1 has a VAT of 0; the February sales
// divide evenly.
Record sale(QDate day, const QString &customer, const QString &site, const QString &supplyClass, int quantity,
            int price)
{
    // Class 2 prices hold their VAT: 2 × 55,000 = 110,000 is 100,000 and 10,000.
    const int gross = quantity * price;
    const int vat = supplyClass == "2" ? gross / 11 : gross / 10;
    return {{"d31_date", day},
            {"d31_mgcode", supplyClass},
            {"d11_code", customer},
            {"d11_cname", "상호" + customer},
            {"d16_code", site},
            {"d16_cname", "현장" + site},
            {"d14_code", "0101"},
            {"d14_name", "25-21-150"},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", supplyClass == "2" ? gross - vat : gross},
            {"d31_vat", vat}};
}

// Three customers that sell in February, one at two sites; two statements issued in March already.
void furnish(Office &office)
{
    // 100009, the customer of the first March statement, is left out here, so its name cannot be
    // found and stays blank in the list.
    office.store("pdrt110", {{{"d11_code", "100001"}, {"d11_cname", "상호100001"}},
                             {{"d11_code", "100002"}, {"d11_cname", "상호100002"}},
                             {{"d11_code", "200001"}, {"d11_cname", "상호200001"}}});
    office.store("pdrt165", {{{"d11_code", "100001"}, {"d16_code", "0001"}, {"d16_cname", "현장0001"}},
                             {{"d11_code", "100001"}, {"d16_code", "0002"}, {"d16_cname", "현장0002"}}});
    // The days matter: 200001 sells first, then 100001, then 100002, and a bulk run gives them
    // serials 3, 4 and 5 in that order. The March sale lies outside the period and would show up
    // in 100002's figures if it were taken.
    office.store("pdrt310", {sale(QDate(2026, 2, 3), "200001", "0001", "2", 2, 55000),
                             sale(QDate(2026, 2, 5), "100001", "0002", "1", 3, 60000),
                             sale(QDate(2026, 2, 9), "100002", "0001", "1", 1, 58000),
                             sale(QDate(2026, 2, 11), "100001", "0001", "1", 1, 61000),
                             sale(QDate(2026, 3, 2), "100002", "0001", "1", 9, 1)});
    // Both headers lack a customer name and amounts. Their serials 1 and 2 are what the new ones
    // are numbered on from.
    office.store("pdrt560", {{{"d31_wdate", QDate(2026, 3, 2)}, {"d52_si", 1}, {"d11_code", "100009"}},
                             {{"d31_wdate", QDate(2026, 3, 3)}, {"d52_si", 2}, {"d11_code", "100002"}}});
}

class StatementScreen : public OfficeOnEngine
{
protected:
    // The screen is a member and is built before this body runs, so it can read the stored rows
    // only once open() is called after furnish().
    StatementScreen()
    {
        furnish(office);
        // exec() returns only when the dialog closes, so the click that leads here waits as long.
        // The hook must be in place before a test presses the register button.
        ws.openByName = [this](const QString &name, QWidget *parent, const Record &arguments) {
            EXPECT_EQ(name, "명세서등록");
            명세서등록 registration(ws, parent, arguments);
            registration.exec();
            return true;
        };
        open(screen);
        find<DateBox>(screen, "시작일자").setValue(february.first);
        find<DateBox>(screen, "끝일자").setValue(february.last);
    }

    // Each March statement: serial, customer, site, kind, quantity, amount, VAT, period.
    QStringList march()
    {
        // Any day of the month asks for the whole month: statements of March 2, 3 and 16 all come
        // back.
        return lines(statementsOfMonth(ws, QDate(2026, 3, 1))
                         .select({"d52_si", "d11_code", "d16_code", "d52_yo", "qty1", "amt1", "vat1",
                                  "s_date", "e_date", "d31_wdate"}));
    }

    명세서 screen{ws, nullptr};
    // Members are initialised in the order they are declared, so the screen must stay above the
    // two references into it.
    Grid &list = find<Grid>(screen, "Grid1");
    Grid &statementLines = find<Grid>(screen, "Grid2");
};
ON_BOTH_ENGINES(StatementScreen);

TEST_P(StatementScreen, RegistersLastMonthsSalesOneStatementPerCustomerAndOneForAChosenSite)
{
    EXPECT_THAT(lines(list.rows().select({"d52_si", "d11_code"})), ElementsAre("1|100009", "2|100002"));
    EXPECT_FALSE(find<QTabWidget>(screen, "").isTabEnabled(0));
    EXPECT_NE(screen.findChild<QToolButton *>("window-minimise"), nullptr);
    EXPECT_EQ(screen.findChild<QToolButton *>("window-maximise"), nullptr);

    click(screen, "전 체 등 록");

    EXPECT_THAT(office.messages.take(), ElementsAre("등록완료"));
    // Statement 4 joins both sites of 100001: 3 + 1 = 4 and 180,000 + 61,000 = 241,000. Its site
    // is blank because it covers them all. The issue date of March 16 was not typed; it is what
    // the screen started with.
    EXPECT_THAT(march(), ElementsAre("1|100009|||0|0|0|||2026.03.02", "2|100002|||0|0|0|||2026.03.03",
                                     "3|200001||청구|2|100000|10000|2026.02.01|2026.02.28|2026.03.16",
                                     "4|100001||청구|4|241000|24100|2026.02.01|2026.02.28|2026.03.16",
                                     "5|100002||청구|1|58000|5800|2026.02.01|2026.02.28|2026.03.16"));
    // The last one made is the chosen statement: its boxes, its lines, its serial in the range, its colour.
    EXPECT_EQ(textOf(screen, "거래처코드"), "100002");
    // The serial is padded with blanks to three places.
    EXPECT_EQ(textOf(screen, "Text12"), "  5");
    EXPECT_EQ(textOf(screen, "금액"), "58,000");
    EXPECT_THAT(
        shownRows(statementLines),
        ElementsAre(
            "1|100002|상호100002|0001|현장0001|0101|25-21-150|58,000|1.00|58,000|5,800|2026.02.09|0|청구"));
    // Row 4 holds serial 5, the chosen one. The row above it must have no colour at all, not just
    // another one.
    const QModelIndex fifth = list.model()->index(4, 0);
    EXPECT_EQ(list.model()->data(fifth, Qt::BackgroundRole).value<QColor>(), QColor(153, 255, 255));
    EXPECT_FALSE(list.model()->data(list.model()->index(3, 0), Qt::BackgroundRole).isValid());

    // The same customer at one of its sites, through the registration screen.
    fill(screen, "거래처코드", "100001");
    fill(screen, "현장코드", "0002");
    fill(screen, "현장명1", "현장0002");
    // Handed over before the click below, because that click does not return while the dialog is
    // open.
    inNextWindow([](QWidget &registration) {
        EXPECT_THAT(shownRows(find<Grid>(registration, "Grid1")),
                    ElementsAre("2026.02.05|0002|현장0002|25-21-150|60,000|3.00|180,000|18,000"));
        click(registration, "등      록");
    });
    click(screen, "등      록");

    EXPECT_THAT(office.messages.take(), ElementsAre("청구로 발행하시겠습니까?", "신규등록"))
        << "the month has 100001 for all its sites, not for this one";
    // The sale at this site is already part of statement 4. A statement for one site is made
    // beside it and leaves it as it was.
    EXPECT_THAT(march(), Contains("6|100001|0002|청구|3|180000|18000|2026.02.01|2026.02.28|2026.03.16"));
    EXPECT_THAT(lines(linesOf(ws, {QDate(2026, 3, 1), 6}).select({"seri", "d16_code", "d31_amt"})),
                ElementsAre("1|0002|180000"));
    EXPECT_EQ(textOf(screen, "Text14"), "  6");
}

TEST_P(StatementScreen, AHeaderClickOrdersTheListAndMarksItsColumnWhileTheChosenStatementKeepsItsColour)
{
    click(screen, "전 체 등 록");
    office.messages.take();
    // Reads the list afresh at each call, so it gives the order of the moment.
    const auto order = [&] { return lines(list.rows().select({"d52_si"})); };
    QHeaderView &captions = *list.horizontalHeader();

    emit captions.sectionClicked(3); // "코 드", the customer
    // Customer 100002 has serials 2 and 5; equal customers stay in the order of their serials.
    EXPECT_THAT(order(), ElementsAre("4", "2", "5", "1", "3")) << "100001, 100002 twice, 100009, 200001";
    EXPECT_EQ(list.model()->headerData(3, Qt::Horizontal, Qt::ForegroundRole).value<QColor>(),
              QColor(Qt::red));
    EXPECT_EQ(list.model()->data(list.model()->index(0, 3), Qt::BackgroundRole).value<QColor>(),
              QColor(Qt::yellow));
    // Row 2 now holds serial 5. The cell lies in the ordered column, yet the colour of the chosen
    // statement goes before the yellow.
    EXPECT_EQ(list.model()->data(list.model()->index(2, 3), Qt::BackgroundRole).value<QColor>(),
              QColor(153, 255, 255))
        << "serial 5 stays the chosen one";
    EXPECT_EQ(textOf(screen, "거래처코드"), "100002") << "ordering chooses nothing";

    emit captions.sectionClicked(2); // "발행일" orders nothing
    EXPECT_THAT(order(), ElementsAre("4", "2", "5", "1", "3"));
    emit captions.sectionClicked(7); // "순 번"
    EXPECT_THAT(order(), ElementsAre("1", "2", "3", "4", "5"));
    // Ordering by another column must take the red off the earlier caption.
    EXPECT_FALSE(list.model()->headerData(3, Qt::Horizontal, Qt::ForegroundRole).isValid());
    EXPECT_EQ(list.model()->data(list.model()->index(1, 0), Qt::ToolTipRole).toString(),
              "추가 =Inser Key, 삭제=Del Key");
}

TEST_P(StatementScreen, TheDeliveryNumberAndRemarkAreStoredFromTheListAndNothingElseIs)
{
    // Serial 2 is made the chosen statement before its cells are changed.
    list.setCurrentRow(1);
    list.model()->setData(list.model()->index(1, 15), "3월분");
    // Column 4 is the customer name. The edit must not reach the table, so the name read back
    // below is still the one from the customers.
    list.model()->setData(list.model()->index(1, 4), "다른상호");

    EXPECT_THAT(lines(statementsOfMonth(ws, QDate(2026, 3, 1)).select({"d52_si", "d11_cname", "d5b_remk"})),
                ElementsAre("1||", "2|상호100002|3월분"))
        << "a blank name came from the customers when the list was read; 100009 is none";
}

TEST_P(StatementScreen, BadDatesAndUnknownCustomersAreToldAndStoreNothing)
{
    // Compared again at the end of the test, after every refused attempt.
    const QStringList before = march();
    struct Case {
        QDate start;
        QDate end;
        QDate issued;
        const char *told;
    };
    // The boxes keep their dates from one case to the next, so each case sets all three. The last
    // one needs an issue date of 2026 again, or the wrong year would be told before the missing
    // sales.
    for (const Case &bad :
         {Case{QDate(2026, 2, 28), QDate(2026, 2, 1), QDate(2026, 3, 16),
               "종료일자가 시작일자보다 앞섭니다. 기간을 확인하세요."},
          Case{february.first, february.last, QDate(2025, 12, 31),
               "발행일자(2025.12.31)가 작업일자와 다른 해입니다. 발행일자를 확인하세요."},
          Case{QDate(2026, 1, 1), QDate(2026, 1, 31), QDate(2026, 3, 16), "판매등록된 내역이 없습니다"}}) {
        find<DateBox>(screen, "시작일자").setValue(bad.start);
        find<DateBox>(screen, "끝일자").setValue(bad.end);
        find<DateBox>(screen, "발행일자").setValue(bad.issued);
        click(screen, "전 체 등 록");
        EXPECT_THAT(office.messages.take(), ElementsAre(bad.told));
    }

    // In an SQL LIKE pattern % matches everything. Typed here it has to be an ordinary character
    // that finds nobody, in the code box as well as in the name box.
    for (const char *box : {"거래처코드", "거래처명1"}) {
        fill(screen, box, "%");
        press(Qt::Key_Return);
        EXPECT_THAT(office.messages.take(), ElementsAre(QString("찾는 거래처가 없습니다: %")));
        EXPECT_EQ(textOf(screen, box), "%") << "what was typed stays";
    }
    fill(screen, "거래처코드", "999999");
    // The loop left January in the boxes, a month without sales. With February back, the unknown
    // customer is the only thing left to refuse.
    find<DateBox>(screen, "시작일자").setValue(february.first);
    find<DateBox>(screen, "끝일자").setValue(february.last);
    find<DateBox>(screen, "발행일자").setValue(QDate(2026, 3, 16));
    // A refused registration leaves the dialog open, so it is closed here; otherwise exec() would
    // never return.
    inNextWindow([](QWidget &registration) {
        click(registration, "등      록");
        registration.close();
    });
    click(screen, "등      록");
    EXPECT_THAT(office.messages.take(), ElementsAre("등록되지 않은 거래처코드입니다: 999999"));
    EXPECT_EQ(march(), before);
}

TEST_P(StatementScreen, ABulkRunThatFailsKeepsTheStatementsMadeBeforeAndSaysNoSuccess)
{
    // Inside the second statement: BEGIN, the lock (none on SQLite), the highest serial, the stray lines,
    // then for statement 3 its savepoint, header, line and release, then statement 4's savepoint and header.
    statementFaults().failNth(10);
    // With the lock, the tenth command is the header of statement 4. On SQLite, without it, the
    // savepoint of statement 4 is the eighth, its header the ninth and its first line the tenth.
    // Either way statement 3 has been released and statement 4 is unfinished. A command added to
    // or taken from the run shifts this count.
    click(screen, "전 체 등 록");
    // Switched off before the checks, which read the database themselves.
    statementFaults().failNth(0);

    EXPECT_THAT(office.messages.take(), testing::Not(Contains("등록완료")));
    EXPECT_THAT(lines(statementsOfMonth(ws, QDate(2026, 3, 1)).select({"d52_si", "d11_code"})),
                ElementsAre("1|100009", "2|100002", "3|200001"));
    // No line of statement 4 may stay behind either: whatever was written after its savepoint goes
    // with it.
    EXPECT_THAT(lines(readRows(ws, lineTable).select({"d52_si", "d11_code"})), ElementsAre("3|200001"));
}

TEST_P(StatementScreen, ClosingPutsTheReportNameBackAndLetsTheWindowsBesideItAndTheAgentsFunctionsGo)
{
    screen.close();
    EXPECT_EQ(ws.finame, "명_현황") << "none was set before it opened";
    // Set before the second screen opens, since closing puts back the name found at opening.
    ws.finame = "매출집계";
    ws.명세조회 = 1;
    ws.etaxAgent.bind(ONE_FUNCTION_LIBRARY, "answer");
    명세서 again{ws, nullptr};
    open(again);
    EXPECT_EQ(ws.명세조회, 0);
    EXPECT_EQ(ws.finame, "명_현황");
    EXPECT_EQ(find<DateBox>(again, "Text4").value(), QDate(2026, 3, 16));
    // The date is typed as text and taken over when Tab leaves the box. It then reaches the shared
    // date, the issue date box and the three two-digit parts.
    fill(again, "text8", "2026.04.09");
    press(Qt::Key_Tab);
    EXPECT_EQ(ws.c_date, QDate(2026, 4, 9));
    EXPECT_EQ(find<DateBox>(again, "Text4").value(), QDate(2026, 4, 9));
    EXPECT_EQ(QStringList({ws.c_nyy, ws.c_nmm, ws.c_ndd}), QStringList({"26", "04", "09"}));
    // The dialog belongs to the screen, which may delete it or only hide it on closing. QPointer
    // turns null on deletion, so the check below can accept both.
    const QPointer<QDialog> beside = new QDialog(&again); // as the e-tax inquiry stands beside it
    beside->show();

    again.close();

    EXPECT_TRUE(beside.isNull() || !beside->isVisible());
    EXPECT_THAT(ws.etaxAgent.bound(), IsEmpty());
    EXPECT_EQ(ws.finame, "매출집계");
    EXPECT_THAT(office.messages.take(), IsEmpty());
}

} // namespace
} // namespace jaje
