/*
 * Plays a clerk at the item screen, from registering items by keyboard to the stock of a work
 * month, the printed list and the exported file. The fixture stores the classes and reads them
 * into the workstation before the screen is built; most tests then store their items before
 * opening it. Month figures are computed on request from the screen's own date, so several tests
 * check that nothing else changes them.
 */
#include "masters/item_master.h"
#include "masters/item_master_screen.h"
#include "masters/partner_master_screen.h"
#include "printed_text.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/start_tables.h"

#include <QComboBox>
#include <QFile>
#include <gmock/gmock.h>

namespace jaje {
namespace {

// Books with two major and two middle classes, as the start-up has read them.
class ItemScreen : public testing::Test
{
protected:
    // Returns a value only so that it can initialise a member, which makes it run at a fixed point
    // while the fixture is being built.
    bool storeClasses()
    {
        office.store("kind1", {{{"코드1", "01"}, {"대분류이름", "골재"}},
                               {{"코드1", "02"}, {"대분류이름", "시멘트"}}});
        office.store("kind2",
                     {{{"코드2", "01"}, {"중분류이름", "국산"}}, {{"코드2", "02"}, {"중분류이름", "수입"}}});
        // Reads the stored classes into the workstation, so it has to follow the two calls above.
        db_open(ws);
        return true;
    }

    // Picks the class so many places down its list, by keyboard.
    void pick(const QString &choice, int places)
    {
        // The keys go to the widget with the focus. With nothing chosen yet, the first Down picks
        // the first class, so one place means 01 and two mean 02.
        auto &box = clerk::find<QComboBox>(screen, choice);
        box.setFocus(Qt::MouseFocusReason);
        for (int place = 0; place < places; ++place)
            clerk::press(Qt::Key_Down);
    }

    QStringList listed() { return clerk::shownRows(clerk::find<QTableView>(screen, "Grid1")); }

    // Two items; the first with figures in the first three months.
    void storeMonths()
    {
        office.store(itemTable,
                     {{{"k1_code1", "01"},
                       {"k1_code2", "01"},
                       {"k1_code3", "0001"},
                       {"k1_qty00", 100},
                       {"K1_I_QTY01", 10},
                       {"K1_O_QTY01", 5},
                       {"K1_I_QTY02", 20},
                       {"K1_O_QTY03", 7}},
                      {{"k1_code1", "01"}, {"k1_code2", "02"}, {"k1_code3", "0002"}, {"k1_qty00", 3}}});
    }

    // The month figures of the current item.
    QString shown()
    {
        // The order is: brought forward, previous month in and out, this month in and out, closing
        // stock, then three boxes of the monthly table. The last of those, December's issues, has
        // no stored figure and shows 0.00.
        QStringList texts;
        for (const char *box :
             {"전월이월수량", "전월누계입고", "전월누계출고", "당월누계입고", "당월누계출고", "금월재고수량",
              "월별입고량2월", "월별출고량3월", "월별출고량12월"})
            texts << clerk::textOf(screen, box);
        return texts.join(' ');
    }

    Office office;
    Workstation &ws = office.ws;
    // Stands between the workstation and the screen because members are built in this order: the
    // classes must be loaded when the screen's constructor runs.
    bool hasClasses = storeClasses();
    품목코드입력 screen{ws, nullptr};
};

TEST_F(ItemScreen, RegistersChangesAndDeletesByKeyboard)
{
    clerk::open(screen);
    EXPECT_EQ(ws.form_name, "품목코드입력");
    clerk::fill(screen, "품목이름", "세척사");
    clerk::press(Qt::Key_F2);
    // An item needs its classes. The refusal leaves the name in its box, so the clerk only has to
    // add what is missing.
    EXPECT_THAT(office.messages.take(), testing::ElementsAre("대분류 혹은 중분류 코드  입력 하세요!!!"));
    EXPECT_EQ(clerk::textOf(screen, "품목이름"), "세척사");

    pick("대분류코드", 1);
    EXPECT_EQ(clerk::textOf(screen, "대분류이름"), "골재");
    pick("중분류코드", 2);
    EXPECT_EQ(clerk::textOf(screen, "중분류이름"), "수입");
    clerk::fill(screen, "규격", "25mm");
    // The tabs lead from the size to the unit and on to the price, the order in which a clerk
    // fills them in.
    clerk::press(Qt::Key_Tab);
    clerk::type("㎥");
    clerk::press(Qt::Key_Tab);
    clerk::type("15000");
    clerk::press(Qt::Key_F2);
    // Only the name is typed anew. The other boxes keep the first item's values, so the second row
    // repeats the size, unit and price under code 0002.
    clerk::fill(screen, "품목이름", "모래");
    clerk::press(Qt::Key_F2);
    EXPECT_THAT(listed(), testing::ElementsAre("01|02|0001|세척사|25mm|㎥|15,000.00||0.00|태송",
                                               "01|02|0002|모래|25mm|㎥|15,000.00||0.00|태송"));
    EXPECT_EQ(clerk::textOf(screen, "품목코드"), "0002");

    // Only the code changes here, and the boxes still show the second item. F3 therefore writes 모래
    // over 세척사 in 0001. The quotes in the remark must come through storing unchanged.
    clerk::fill(screen, "품목코드", "0001");
    clerk::fill(screen, "비고사항", "세척 'A'");
    clerk::press(Qt::Key_F3);
    EXPECT_EQ(listed()[0], "01|02|0001|모래|25mm|㎥|15,000.00|세척 'A'|0.00|태송");
    EXPECT_EQ(clerk::textOf(screen, "품목코드"), "0001");

    clerk::click(screen, "삭제");
    EXPECT_THAT(office.messages.take(),
                testing::ElementsAre("현재 선택된 코드:01/02/0001\n데이타를 삭제 합니까?"));
    EXPECT_THAT(listed(), testing::ElementsAre("01|02|0002|모래|25mm|㎥|15,000.00||0.00|태송"));
    // Deleting removes the row but leaves the boxes filled, so what was typed can be used again.
    EXPECT_EQ(clerk::textOf(screen, "비고사항"), "세척 'A'");
    // Closing the screen clears the name that it entered in the workstation when it opened.
    screen.reject();
    EXPECT_EQ(ws.form_name, "");
}

TEST_F(ItemScreen, ShowsTheStockOfTheWorkMonth)
{
    storeMonths();
    clerk::open(screen);
    clerk::fill(screen, "작업일자", "2026.03.02");
    clerk::press(Qt::Key_F4);
    // March: 100 + 10 - 5 + 20 brings 125 forward, and less 7 closes at 118.
    EXPECT_EQ(shown(), "125.00 20.00 0.00 0.00 7.00 118.00 20.00 7.00 0.00");

    clerk::press(Qt::Key_Down);
    EXPECT_EQ(clerk::textOf(screen, "품목코드"), "0002");
    // Moving to another item does not compute: the figures are still those of the first until F4
    // is pressed again.
    EXPECT_EQ(shown(), "125.00 20.00 0.00 0.00 7.00 118.00 20.00 7.00 0.00");
    clerk::fill(screen, "작업일자", "2026.01.31");
    clerk::press(Qt::Key_F4);
    // The second item has an opening quantity of 3 and no movements, so January begins and ends
    // with 3.
    EXPECT_EQ(shown(), "3.00 0.00 0.00 0.00 0.00 3.00 0.00 0.00 0.00");
}

TEST_F(ItemScreen, TakesTheMonthFromItsOwnDateWhateverAWindowBesideItChose)
{
    storeMonths();
    거래처코드입력 partners(ws, nullptr);
    for (QDialog *window : std::initializer_list<QDialog *>{&screen, &partners}) {
        // A modal window would block the other one, and the test needs to type in both in turn.
        window->setModal(false);
        clerk::open(*window);
    }
    clerk::fill(screen, "작업일자", "2026.02.10");
    clerk::press(Qt::Key_Tab);
    clerk::fill(partners, "작업일자", "2026.12.01");
    clerk::press(Qt::Key_Tab);
    clerk::click(screen, "계산");
    // February brings 105 forward and closes at 125. Had December from the partner window been
    // used, the stock brought forward would be 118.
    EXPECT_EQ(shown(), "105.00 10.00 5.00 20.00 0.00 125.00 20.00 7.00 0.00") << "February's";
}

TEST_F(ItemScreen, OpensOnTheItemThatAnotherScreenLeftInF_CODE)
{
    office.store(itemTable,
                 {{{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}},
                  {{"k1_code1", "01"}, {"k1_code2", "02"}, {"k1_code3", "0002"}, {"k1_inven", "자갈"}}});
    // The code is the major class, the middle class and the item number run together: 01, 02 and
    // 0002. It must be set before the screen opens, which then moves to that row.
    ws.f_code = "01020002";
    clerk::open(screen);
    EXPECT_EQ(clerk::textOf(screen, "품목이름"), "자갈");
    EXPECT_EQ(clerk::find<QTableView>(screen, "Grid1").currentIndex().row(), 1);
}

TEST_F(ItemScreen, PrintsAndExportsTheList)
{
    office.store(itemTable,
                 {{{"k1_code1", "02"},
                   {"k1_code2", "01"},
                   {"k1_code3", "0003"},
                   {"k1_inven", "보통"},
                   {"k1_unit", "톤"},
                   {"k1_pri", 92000}},
                  {{"k1_code1", "01"}, {"k1_code2", "07"}, {"k1_code3", "0002"}, {"k1_inven", "빠짐"}},
                  {{"k1_code1", "01"},
                   {"k1_code2", "01"},
                   {"k1_code3", "0001"},
                   {"k1_inven", "모래"},
                   {"k1_size", "25mm"},
                   {"k1_pri", 15000.5_d}}});
    clerk::open(screen);
    clerk::press(Qt::Key_F9);
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    const std::string text = printedText(office.printing.previewed[0], office.directory() + "/품목코드.pdf");
    EXPECT_THAT(text, testing::HasSubstr("품목코드표"));
    EXPECT_THAT(text, testing::HasSubstr("대분류 01 골재"));
    EXPECT_THAT(text, testing::HasSubstr("01 국산 0001 모래 25mm 15,000.50"));
    EXPECT_THAT(text, testing::HasSubstr("대분류 02 시멘트"));
    EXPECT_THAT(text, testing::Not(testing::HasSubstr("빠짐")));
    EXPECT_THAT(text, testing::HasSubstr("품목 수 : 2"));

    // With this box ticked the same key sends the list to the printer instead of the preview.
    clerk::find<QAbstractButton>(screen, "Check1").click();
    clerk::press(Qt::Key_F9);
    EXPECT_EQ(office.printing.printed.size(), 1U);

    clerk::click(screen, "엑셀");
    // The message shows the path with a backslash, relative to the workstation's directory, where
    // the file is looked for below.
    EXPECT_THAT(office.messages.take(),
                testing::ElementsAre("[ Excel\\품목코드입력_품목코드.xls ] 파일이 생성 되었습니다."));
    EXPECT_TRUE(QFile::exists(ws.path("Excel/품목코드입력_품목코드.xls")));
}

} // namespace
} // namespace jaje
