#include "platform/print/pdf.h"
#include "platform/ui/date_box.h"
#include "slips/slip_register.h"
#include "slips/slip_screen.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

const QDate monday(2026, 3, 16);

// Two partners, three items, a haulage company, and a receipt of last week that makes 철근 D13 the
// default item of 대한철강.
void furnish(Office &office)
{
    office.store("jego120", {{{"k2_code", "0001"}, {"k2_company", "대한철강"}, {"k2_gubun", "매입"},
                              {"k2_ctel", "02-555-1234"}, {"k2_i_amt00", 1500000}},
                             {{"k2_code", "0002"}, {"k2_company", "한빛상사"}, {"k2_gubun", "소모"}}});
    const auto item = [](const char *middle, const char *serial, const char *name, Decimal price) {
        return Record{{"k1_code1", "01"}, {"k1_code2", middle},  {"k1_code3", serial},
                      {"k1_inven", name}, {"k1_unit", "TON"},    {"k1_pri", price}};
    };
    office.store("jego110", {item("01", "0001", "철근 D10", Decimal::scaled(435, 2)),
                             item("01", "0002", "철근 D13", Decimal::scaled(10050, 2)),
                             item("02", "0001", "시멘트", 80)});
    office.store("pdrt110", {{{"d11_code", "000001"}, {"d11_cname", "한길운수"}}});
    office.store("JEGO210", {{{"K21_DATE", monday.addDays(-7)}, {"K21_SLIPNO", 1}, {"K21_IO_TAG", "01"},
                              {"K21_12CODE", "0001"}, {"K21_12COMP", "대한철강"}, {"K21_11CODE", "01010002"},
                              {"K21_11INVE", "철근 D13"}}});
}

class SlipScreen : public testing::TestWithParam<Engine>
{
protected:
    SlipScreen() { furnish(office); }

    // The figures of the day's slips as the server holds them.
    QStringList stored()
    {
        return lines(readSlips(ws, monday).select({"K21_SLIPNO", "K21_12COMP", "K21_11CODE", "K21_IO_TAG",
                                                   "K21_GUBUN", "K21_QTY", "K21_AMT", "K21_VAT", "K21_CNO",
                                                   "K21_UPRI"}));
    }

    Office office{GetParam()};
    Workstation &ws = office.ws;
};
ON_BOTH_ENGINES(SlipScreen);

void tabs(int count, Qt::KeyboardModifiers modifiers = {})
{
    for (int tab = 0; tab < count; ++tab)
        press(Qt::Key_Tab, modifiers);
}

TEST_P(SlipScreen, SlipAfterSlipIsEnteredByKeyboardAlone)
{
    전표입력1 screen(ws, nullptr);
    open(screen);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Grid3") << "the day's list has the focus";

    // A partner by the search box brings its default item; Enter goes from the item to the quantity.
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Text3");
    type("대한");
    press(Qt::Key_Return);
    EXPECT_EQ(textOf(screen, "거래처명"), "대한철강");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Grid2");
    EXPECT_EQ(textOf(screen, "TXT품목명"), "철근 D13");
    EXPECT_EQ(textOf(screen, "TXT구분코드"), "01");
    EXPECT_EQ(textOf(screen, "txt전화번호"), "02-555-1234");
    press(Qt::Key_Return);
    type("3");
    tabs(5);
    EXPECT_EQ(textOf(screen, "TXT금액"), "302");
    EXPECT_EQ(textOf(screen, "TXT부가세"), "30") << "30.15, shown whole";
    type("12가3456");
    press(Qt::Key_Tab);
    EXPECT_EQ(textOf(screen, "Text27"), "4,500.00");
    press(Qt::Key_F2);

    // The next slip of the same partner: the focus is back in the item list.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Grid2");
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    type("50");
    press(Qt::Key_Tab);
    press(Qt::Key_F2);

    // Another partner by its name, and an item by the item search.
    tabs(2, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "거래처명");
    type("한빛");
    inNextWindow([](QWidget &pickList) {
        EXPECT_EQ(pickList.windowTitle(), " 검 색  결  과   ");
        press(Qt::Key_Return);
    });
    press(Qt::Key_Tab);
    EXPECT_EQ(textOf(screen, "거래처코드"), "0002");
    type("시멘트");
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    type("10");
    press(Qt::Key_Tab);
    press(Qt::Key_F2);

    EXPECT_THAT(stored(), ElementsAre("1|대한철강|01010002|01|매입|3|302|30.15|12가3456|4500",
                                      "2|대한철강|01010001|01|매입|50|218|21.75|12가3456|4500",
                                      "3|한빛상사|01020001|01|매입|10|800|80|12가3456|4500"));
    const QStringList shown = shownRows(find<QTableView>(screen, "Grid3"));
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1], "2026.03.16|01|매입|2|대한철강|01010001|철근 D10||TON|50.000|4.35|218|22|미발행|12가3456||0|"
                        "4,500.00|태송");
    EXPECT_THAT(office.messages.take(), ElementsAre("입력 하시겠습니까?", "입력 하시겠습니까?", "입력 하시겠습니까?"));
}

} // namespace
} // namespace jaje
