/*
 * Drives the partner and item master screens as a clerk would, by keys, clicks and typed text, and
 * compares the list, the boxes, the messages and the stored rows. Steps lean on what the step
 * before left behind, such as the focus, the chosen row or the sort order, so they cannot be moved
 * about freely. Messages gather in office.messages until take() hands them over, which is why each
 * check sees those since the last one.
 */
#include "masters/item_master.h"
#include "masters/item_master_screen.h"
#include "masters/partner_master.h"
#include "masters/partner_master_screen.h"
#include "printed_text.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <QComboBox>
#include <QFile>
#include <gmock/gmock.h>

namespace jaje {
namespace {

class PartnerScreen : public testing::Test
{
protected:
    QStringList listed() { return clerk::shownRows(clerk::find<QTableView>(screen, "Grid1")); }
    // The first two cells of each row.
    QStringList listedNames()
    {
        QStringList names;
        for (const QString &row : listed())
            names << row.section(u'|', 0, 1);
        return names;
    }
    QString codeShown() { return clerk::textOf(screen, "거래처코드"); }

    Office office;
    Workstation &ws = office.ws;
    // The screen is built on ws, and ws refers into office, so these three must stay in this
    // order: members are built from top to bottom and destroyed from bottom to top.
    거래처코드입력 screen{ws, nullptr};
};

TEST_F(PartnerScreen, RegistersChangesAndDeletesByKeyboard)
{
    office.store(partnerTable, {{{"k2_code", "0007"},
                                 {"k2_company", "하나골재"},
                                 {"k2_gubun", "매입"},
                                 {"k2_i_amt00", 100},
                                 {"K2_MISU00", 40},
                                 {"k2_gb", "Y"}}});
    clerk::open(screen);
    EXPECT_EQ(codeShown(), "0007");
    // The box shows K2_MISU00, which is 40, and not k2_i_amt00, which is 100.
    EXPECT_EQ(clerk::textOf(screen, "초기금액"), "40");

    // From the list, Enter goes to the name; after it come the kinds.
    clerk::press(Qt::Key_Return);
    clerk::type("가람 \"건설\" 50%");
    clerk::press(Qt::Key_Return);
    clerk::press(Qt::Key_Down);
    clerk::press(Qt::Key_Down);
    EXPECT_EQ(clerk::textOf(screen, "거래처구분"), "소모");
    clerk::fill(screen, "초기금액", "999");
    // F2 adds a partner under the next code even though 0007 was on show when the typing began;
    // 0007 must stay as it was.
    clerk::press(Qt::Key_F2);
    EXPECT_THAT(listed(),
                testing::ElementsAre("0007|하나골재|매입|||||||||", "0008|가람 \"건설\" 50%|소모|||||||||"));
    EXPECT_EQ(codeShown(), "0008");
    // The 999 typed before F2 is not taken over: a new partner starts at 0, and the amount is set
    // by a later change.
    EXPECT_EQ(clerk::textOf(screen, "초기금액"), "0");

    // The box cuts the text at 20 characters, so an overlong one never reaches the write, which
    // would refuse it.
    clerk::fill(screen, "업태", QString(21, u'가'));
    EXPECT_EQ(clerk::textOf(screen, "업태"), QString(20, u'가'));

    clerk::find<QWidget>(screen, "sortopt").findChildren<QAbstractButton *>()[1]->click();
    EXPECT_EQ(listed()[0].left(4), "0008");
    clerk::fill(screen, "거래처명", "가람건설(주)");
    clerk::fill(screen, "초기금액", "1234567");
    clerk::press(Qt::Key_F3);
    EXPECT_THAT(listedNames(), testing::ElementsAre("0008|가람건설(주)", "0007|하나골재"));
    EXPECT_EQ(codeShown(), "0008");
    EXPECT_EQ(clerk::textOf(screen, "초기금액"), "1,234,567");
    const Table stored = readPartners(ws);
    // The stored rows come by code whatever order the screen shows, so stored[0] is 0007, which
    // the change must not have touched, and stored[1] is 0008.
    EXPECT_EQ(stored[0]["k2_gb"].text(), "Y");
    EXPECT_EQ(stored[0]["k2_i_amt00"].number(), Decimal(100));
    EXPECT_EQ(stored[1]["K2_MISU00"].number(), Decimal(1234567));

    // Stored past the screen, which has not listed it; the registration must still notice that the
    // last code is taken.
    office.store(partnerTable, {{{"k2_code", "9999"}, {"k2_company", "끝"}}});
    clerk::fill(screen, "거래처명", "넘치는 거래처");
    clerk::press(Qt::Key_F2);
    EXPECT_THAT(office.messages.take(),
                testing::ElementsAre("코드가 9999까지 모두 쓰여 더 등록할 수 없습니다."));
    // After a refusal the typed text stays in its box, so the clerk need not enter it again.
    EXPECT_EQ(clerk::textOf(screen, "거래처명"), "넘치는 거래처");
    EXPECT_EQ(readPartners(ws).rowCount(), 3);
    // Removed again so that the counts below start from the two partners 0007 and 0008.
    deletePartner(ws, "9999");

    // The No serves the first click only. The second finds no prepared answer left and the
    // deletion goes through, so the same question is asked twice.
    office.messages.answers = {Answer::No};
    clerk::click(screen, "삭제");
    EXPECT_EQ(readPartners(ws).rowCount(), 2);
    clerk::click(screen, "삭제");
    EXPECT_THAT(office.messages.take(), testing::ElementsAre("현재 선택된 코드:0008\n데이타를 삭제 합니까?",
                                                             "현재 선택된 코드:0008\n데이타를 삭제 합니까?"));
    EXPECT_THAT(listedNames(), testing::ElementsAre("0007|하나골재"));
    EXPECT_EQ(codeShown(), "0007");
}

TEST_F(PartnerScreen, ShowsTheAmountsOfTheWorkMonth)
{
    office.store(partnerTable, {{{"k2_code", "0001"},
                                 {"k2_i_amt00", 100},
                                 {"K2_I_AMT01", 50},
                                 {"K2_O_AMT01", 20},
                                 {"K2_I_AMT02", 30},
                                 {"K2_O_AMT02", 10},
                                 {"K2_I_AMT03", 5}}});
    clerk::open(screen);
    clerk::press(Qt::Key_F4);
    QStringList shown;
    for (const char *box : {"전월이월금액", "전월누계입고", "전월누계출고", "당월누계입고", "당월누계출고",
                            "금월재고금액", "입1월", "입2월", "입3월", "입4월", "출1월", "출2월", "출3월"})
        shown << clerk::textOf(screen, box);
    // The figures are those of a work month of March. The carry is 100 + (50 - 20) + (30 - 10) =
    // 150, the previous month's boxes hold February's 30 and 10 alone, and the closing figure is
    // 150 + 5 - 0 = 155.
    EXPECT_EQ(shown.join(' '), "150 30 10 5 0 155 50 30 5 0 20 10 0");
}

TEST_F(PartnerScreen, PrintsEveryPartnerAndExportsEveryColumn)
{
    office.store(partnerTable,
                 {{{"k2_code", "0002"}, {"k2_company", "둘째상사"}, {"k2_ctel", "031-123-4567"}},
                  {{"k2_code", "0001"}, {"k2_company", "첫째골재"}, {"k2_caddr", "경기도 화성시"}}});
    clerk::open(screen);
    clerk::press(Qt::Key_F9);
    ASSERT_EQ(office.printing.previewed.size(), 1U);
    const std::string text = printedText(office.printing.previewed[0], office.directory() + "/거래코드.pdf");
    EXPECT_THAT(text, testing::HasSubstr("거래처코드표"));
    // printedText squeezes each run of blanks into one, so empty columns vanish and the filled
    // ones stand side by side.
    EXPECT_THAT(text, testing::HasSubstr("0001 첫째골재 경기도 화성시"));
    EXPECT_THAT(text, testing::HasSubstr("0002 둘째상사 031-123-4567"));
    EXPECT_THAT(text, testing::HasSubstr("거래처 수 : 2"));

    clerk::click(screen, "엑셀");
    EXPECT_THAT(office.messages.take(),
                testing::ElementsAre("[ Excel\\거래처코드입력_거래처코드.xls ] 파일이 생성 되었습니다."));
    EXPECT_TRUE(QFile::exists(ws.path("Excel/거래처코드입력_거래처코드.xls")));
}

TEST_F(PartnerScreen, TheKindListIsForFullWorkstationsOnly)
{
    clerk::open(screen);
    // In this state F7 must bring the refusal alone; with the drive set to "N" below, the same key
    // opens the list.
    mapLaboratoryDrive(ws, "Y");
    shareDataOn(ws, 'D');
    clerk::press(Qt::Key_F7);
    EXPECT_THAT(office.messages.take(), testing::ElementsAre("여기서는 조회만 할 수 있습니다!!"));

    mapLaboratoryDrive(ws, "N");
    // Set up before the key press, because the steps must be waiting when the window appears. The
    // final Escape leaves the dialog so that the test can go on.
    clerk::inNextWindow([](QWidget &dialog) {
        clerk::type("운반");
        clerk::press(Qt::Key_Return);
        clerk::press(Qt::Key_Return);
        clerk::press(Qt::Key_Escape);
        EXPECT_EQ(dialog.windowTitle().isEmpty(), false);
    });
    clerk::press(Qt::Key_F7);
    auto &kinds = clerk::find<QComboBox>(screen, "거래종류");
    // Ends the test if the new kind is missing, since the next line reads the third entry. The
    // kind added takes number 03 after the two already there.
    ASSERT_EQ(kinds.count(), 3);
    EXPECT_EQ(kinds.itemText(2), "03  운반");
}

TEST(MasterScreens, AUserWhoMayOnlyLookIsRefusedBeforeAnyQuestionOrCheck)
{
    Office office;
    office.store(partnerTable, {{{"k2_code", "0001"}, {"k2_company", "하나골재"}}});
    office.store(itemTable,
                 {{{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "모래"}}});
    office.ws.logIn("guest", "손님", "C");
    거래처코드입력 partners(office.ws, nullptr);
    품목코드입력 items(office.ws, nullptr);
    // The list's type is spelled out because the two addresses have different types, from which a
    // bare braced list could not be deduced.
    for (QDialog *screen : std::initializer_list<QDialog *>{&partners, &items}) {
        clerk::open(*screen);
        for (const char *command : {"등록", "수정", "삭제"}) {
            clerk::click(*screen, command);
            // Exactly one message for each command: a question before deleting or a complaint
            // about a box would be a second one and fail the match.
            EXPECT_THAT(office.messages.take(), testing::ElementsAre("여기서는 조회만 할 수 있습니다!!"))
                << screen->objectName().toStdString() << " " << command;
        }
        screen->reject();
    }
    // The refusals must also have left both tables as they were stored.
    EXPECT_THAT(lines(readRows(office.ws, partnerTable).select({"k2_code", "k2_company"})),
                testing::ElementsAre("0001|하나골재"));
    EXPECT_THAT(lines(readRows(office.ws, itemTable).select({"k1_code3", "k1_inven"})),
                testing::ElementsAre("0001|모래"));
}

} // namespace
} // namespace jaje
