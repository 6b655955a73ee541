/*
 * Opens the ledger screens on the awkward books, presses a view and then 인쇄, and compares the text
 * of the resulting pages with expected fragments. The fixture's printed() drives a screen and
 * hands back the previewed job, and books::pagesOf turns that job into page texts under a form's
 * name. Expected fragments go through books::bare before the substring search. The tests run once
 * for each engine given as the parameter.
 */
#include "books.h"
#include "ledgers/item_report_screen.h"
#include "ledgers/ledger_screens.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"

#include <QRadioButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using books::pagesOf;
using testing::AllOf;
testing::Matcher<std::string> shows(const char *text)
{
    return testing::HasSubstr(books::bare(text));
}

class LedgerPrints : public testing::TestWithParam<Engine>
{
protected:
    LedgerPrints() { books::storeAwkward(office); }

    // Runs the screen over the books' period in the view and prints it.
    PrintJob printed(ReportScreen &screen, const QString &view)
    {
        clerk::open(screen);
        clerk::find<DateBox>(screen, "시작일자").setValue(books::period.first);
        clerk::find<DateBox>(screen, "끝일자").setValue(books::period.last);
        // Not each screen has this field, so it is looked up first. Where it exists it is emptied,
        // so that no code narrows the print.
        if (screen.findChild<QLineEdit *>("TXT구분코드"))
            clerk::fill(screen, "TXT구분코드", "");
        clerk::click(screen, view);
        // Emptied just before the click, so that the count of one below speaks for this print and
        // not for an earlier one of the same test.
        office.printing.previewed.clear();
        clerk::click(screen, "인쇄");
        EXPECT_EQ(office.printing.previewed.size(), 1u);
        return office.printing.previewed.back();
    }

    Office office{GetParam()};
};

const auto everyForm = AllOf(shows("(주) 태 송 레 미 콘"), shows("기간 : 2025.03.10 ~ 2025.03.20"),
                             shows("담 당"), shows("실 장"), shows("1 / 1 쪽"));

TEST_P(LedgerPrints, LedgerFormsHaveItemsTotalsAndTheirStock)
{
    품목수불원장 screen(office.ws, nullptr);
    const QStringList byItemAndDay = pagesOf(printed(screen, "품목별/일자별"), "품목수불원장");
    ASSERT_EQ(byItemAndDay.size(), 1);
    // The slip line shows stock before, issue and stock after: 9.50 - 1.50 = 8.00 and 1,024 - 165
    // = 859. The item total starts from the opening instead: 7.50 + 2.00 - 1.50 = 8.00.
    EXPECT_THAT(byItemAndDay[0].toStdString(),
                AllOf(everyForm, shows("품 목 별 수 불 원 장"), shows("[01010001] 시멘트"),
                      shows("2025.03.10 2 대한상사(태송) 9.50 1,024 1.50 100.00 165 8.00 859 태송"),
                      shows("품 목 계 7.50 803 2.00 221 1.50 165 8.00 859"),
                      shows("합 계 입고량 5.00 입고액 1,221 출고량 4.50 출고액 264")));

    const QStringList byItem = pagesOf(printed(screen, "품목별"), "품목수불원장1");
    EXPECT_THAT(byItem[0].toStdString(),
                AllOf(everyForm, shows("09990009 잡자재 2025.03.09 1.00 1.00 55 태송")));
}

TEST_P(LedgerPrints, RegisterAndReportFormsAddUpTheirStock)
{
    품목수불대장 ledger(office.ws, nullptr);
    EXPECT_THAT(pagesOf(printed(ledger, "품목별/일자별"), "품목수불대장").join('\n').toStdString(),
                AllOf(everyForm, shows("품 목 별 수 불 대 장"), shows("[01020003] 모래"),
                      shows("2025.03.20 20.00 15.000 310 2.000 44 13.000 266 태송"),
                      shows("품 목 계 15.000 310 2.000 44 13.000 266")));
    // Opening, receipts, issues and closing: 23.500 + 5.000 - 4.500 = 24.000 and 1,168 + 1,221 -
    // 264 = 2,125.
    EXPECT_THAT(pagesOf(printed(ledger, "품목별"), "품목수불대장1").join('\n').toStdString(),
                AllOf(everyForm, shows("합 계 23.500 1,168 5.000 1,221 4.500 264 24.000 2,125")));

    품목별수불 report(office.ws, nullptr);
    const PrintJob byItemAndDay = printed(report, "품목별/일자별");
    EXPECT_EQ(byItemAndDay.variables["S_DATE1"].date(), QDate(2023, 3, 1)) << "the first-use date";
    EXPECT_EQ(byItemAndDay.variables["L_DATE1"].date(), QDate(2025, 3, 9)) << "the day before the start";
    EXPECT_EQ(byItemAndDay.variables["S_DATE2"].date(), QDate(2025, 1, 1)) << "the start year's first day";
    // The total exceeds the register's by item 03010005, 4.00 worth 28, which the register leaves
    // out: 24.00 + 4.00 = 28.00 and 2,125 + 28 = 2,153.
    EXPECT_THAT(pagesOf(byItemAndDay, "품목수불일보").join('\n').toStdString(),
                AllOf(everyForm, shows("품 목 별 수 불 일 보"),
                      shows("품 목 계 15.00 2.00 44 2.00 13.00 266"),
                      shows("합 계 27.50 5.00 1,221 4.50 264 2.00 4.50 28.00 2,153")));
    EXPECT_THAT(pagesOf(printed(report, "품목별"), "품목수불일보1").join('\n').toStdString(),
                AllOf(everyForm, shows("03010005 골재 톤 4.00 7 4.00 28")));
    EXPECT_THAT(pagesOf(printed(report, "일자별/품목별"), "품목수불일보2").join('\n').toStdString(),
                AllOf(everyForm, shows("일 자 별 품 목 수 불 일 보"), shows("일자 : 2025.03.15"),
                      shows("일 계 2.00 221 1.50 165")));
}

} // namespace

ON_BOTH_ENGINES(LedgerPrints);

} // namespace jaje
