/*
 * Prints the three monthly forms of the item report screen, for curing oil, rebar receipts and
 * rebar issues, from lines stored around February 2024. The fixture's print() opens a new screen,
 * sets the start date and presses one button, and returns the previewed job or nothing if the
 * screen refused. The tests then compare the job's rows, its variables and the text of its pages.
 * Refusals and failures are read from the messages that print() leaves behind.
 */
#include "books.h"
#include "ledgers/item_report_screen.h"
#include "platform/files/files.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

using books::rowsOf;

// Every day of February 2024, with the rows given in place of empty ones.
QStringList everyDayOfFebruary(const QMap<int, QString> &given, const QString &empty)
{
    // A given row replaces the whole text of its day, so it must bring its own date, while the
    // empty text is put behind a date made here. The 29 days fit the leap year 2024.
    QStringList rows;
    for (int day = 1; day <= 29; ++day)
        rows << given.value(day, QString("2024.02.%1|").arg(day, 2, 10, QChar('0')) + empty);
    return rows;
}

class MonthlyReports : public testing::TestWithParam<Engine>
{
protected:
    MonthlyReports()
    {
        const auto on = [](int month, int day) { return QDate(2024, month, day); };
        // January makes the openings, and 1 March must stay out of February. Unlike the ledgers,
        // these forms also count the lines of corporation 106. "13mm " with a blank at its end
        // counts as 13mm, but "10 mm" with a blank inside counts for no diameter.
        books::storeLines(office,
                          {
                              {on(1, 20), 1, "01", "02010001", "양생유류", "100", "900", "0", "0", "106"},
                              {on(1, 21), 1, "02", "02010002", "유류(경유)", "30", "900", "0", "0"},
                              {on(2, 5), 1, "01", "02010001", "양생유류", "10", "900", "0", "0"},
                              {on(2, 5), 2, "02", "02010001", "양생유류", "4", "1000", "0", "0"},
                              {on(2, 7), 1, "02", "02010001", "양생유류", "3", "800", "0", "0"},
                              {on(2, 9), 1, "01", "02010001", "양생유류", "-2", "900", "0", "0"},
                              {on(3, 1), 1, "01", "02010001", "양생유류", "50", "900", "0", "0"},
                              {on(1, 10), 3, "01", "03010001", "10mm", "20", "0", "0", "0"},
                              {on(1, 11), 3, "02", "03010001", "10mm", "25", "0", "0", "0", "106"},
                              {on(1, 12), 4, "01", "03010002", "13mm ", "8", "0", "0", "0"},
                              {on(2, 5), 3, "01", "03010001", "10mm", "3", "0", "0", "0", "105", "가상사"},
                              {on(2, 5), 4, "01", "03010001", "10mm", "4", "0", "0", "0", "105", "가상사"},
                              {on(2, 5), 5, "01", "03010002", "13mm", "5", "0", "0", "0", "105", "가상사"},
                              {on(2, 5), 6, "01", "03010003", "16mm", "2", "0", "0", "0", "105", "나상사"},
                              {on(2, 6), 3, "01", "01010001", "시멘트", "1", "0", "0", "0", "105", "다상사"},
                              {on(2, 6), 4, "01", "03010001", "10 mm", "9", "0", "0", "0", "105", "라상사"},
                              {on(2, 10), 3, "02", "03010003", "16mm", "5", "0", "0", "0"},
                              {on(2, 10), 4, "02", "03010003", "16mm", "3", "0", "0", "0"},
                              {on(2, 11), 3, "02", "01010001", "시멘트", "1", "0", "0", "0"},
                          });
    }

    // Opens the item report and presses the button with the start date in the month.
    std::optional<PrintJob> print(const QString &caption, QDate start)
    {
        품목별수불 screen(office.ws, nullptr);
        clerk::open(screen);
        // The screen changes this name while it prints, so a known value is set first and checked
        // again after the click, whether or not anything was printed.
        office.ws.finame = "품목수불일보1";
        clerk::find<DateBox>(screen, "시작일자").setValue(start);
        // Clears what opening the screen may have said, so that the messages a test takes
        // afterwards come from the button.
        office.messages.take();
        office.printing.previewed.clear();
        clerk::click(screen, caption);
        EXPECT_EQ(office.ws.finame, "품목수불일보1") << "the report name is given back";
        if (office.printing.previewed.empty())
            return std::nullopt;
        // The layout is named after the caption without its last two characters, 인쇄: 양생유류인쇄 prints
        // with 양생유류.layout.
        EXPECT_EQ(QFileInfo(office.printing.previewed.back().layoutFile).fileName(),
                  caption.chopped(2) + ".layout");
        return office.printing.previewed.back();
    }

    Office office{GetParam()};
};

TEST_P(MonthlyReports, CuringOilHasTheOpeningThenEveryDay)
{
    // The first and the last day of the month must give the same form, since the start date just
    // picks the month.
    for (const QDate start : {QDate(2024, 2, 1), QDate(2024, 2, 29)}) {
        const std::optional<PrintJob> job = print("양생유류인쇄", start);
        ASSERT_TRUE(job);
        // The first row holds the opening under a fixed date: 100 received and 30 issued in
        // January, the latter under the name 유류(경유) and another code. Days without a slip follow
        // as zeros.
        EXPECT_EQ(rowsOf(job->rows, {"k21_date", "olit1", "olit2", "pri1", "pric"}),
                  QStringList{"1986.10.29|100|30|0|0"} +
                      everyDayOfFebruary({{5, "2024.02.05|10|4|1000|14000"},
                                          {7, "2024.02.07|0|3|800|2400"},
                                          {9, "2024.02.09|-2|0|900|0"}},
                                         "0|0|0|0"));
        QStringList totals;
        for (const char *name : {"bOilIn", "bOilOut", "bOilIn2", "bOilOut2", "prisum", "S_DATE", "L_DATE"})
            totals << job->variables[name].text();
        // The month has 10 - 2 = 8 received and 4 + 3 = 7 issued. With the opening that makes 108
        // and 37, hence the month-end stock of 71 on the page. The amount is 14000 + 2400 + 0 =
        // 16400.
        EXPECT_EQ(totals.join(' '), "8 7 108 37 16400 2024.02.01 2024.02.29");
        const QStringList pages = books::pagesOf(*job, "양생유류");
        ASSERT_EQ(pages.size(), 1);
        for (const char *printed :
             {"양 생 유 류 수 불 현 황", "기간 : 2024.02.01 ~ 2024.02.29", "담 당", "1 / 1 쪽",
              "전 월 이 월 100.00 30.00", "2024.02.05 10.00 4.00 1,000.00 14,000",
              "당 월 계 8.00 7.00 16,400", "월말 재고 : 71.00"})
            EXPECT_TRUE(pages[0].contains(QString::fromStdString(books::bare(printed)))) << printed;
    }
    // The receipt of 1 March does not help April: without receipts in the month itself nothing is
    // previewed.
    EXPECT_FALSE(print("양생유류인쇄", QDate(2024, 4, 15)));
    EXPECT_EQ(office.messages.take(), QStringList{"24년04월 유류 입고량이 없습니다."});
}

TEST_P(MonthlyReports, RebarReceiptsGoBySupplierAndDiameter)
{
    const std::optional<PrintJob> job = print("철근입고인쇄", QDate(2024, 2, 15));
    ASSERT_TRUE(job);
    // Slips of one supplier and diameter on a day add up, 3 + 4 = 7. Another supplier on the same
    // day starts a new row, even though the 16mm columns of the first are free. The cement and the
    // "10 mm" line of 6 February give no row.
    EXPECT_EQ(rowsOf(job->rows, {"k21_date", "gu10", "qt10", "gu13", "qt13", "gu16", "qt16", "gu19", "qt29"}),
              QStringList({"2024.02.05|가상사|7|가상사|5||||", "2024.02.05|||||나상사|2||"}));
    QStringList balances;
    for (const char *diameter : {"10", "13", "16", "29"})
        balances << job->variables[QString("qtb") + diameter].text() + "/" +
                        job->variables[QString("qtbsm") + diameter].text();
    // Each pair is the stock before the month and the month's receipts. For 10mm that is 20 - 25 =
    // -5, so a negative stock is printed as it is, and 3 + 4 = 7.
    EXPECT_EQ(balances.join(' '), "-5/7 8/5 0/2 0/0");
    const QString page = books::pagesOf(*job, "철근입고").value(0);
    for (const char *printed : {"철 근 입 고 현 황", "2024.02.05 가상사 7.00 가상사 5.00",
                                "당 월 계 7.00 5.00 2.00", "전월 재고 10mm -5.00 13mm 8.00"})
        EXPECT_TRUE(page.contains(QString::fromStdString(books::bare(printed)))) << printed;

    EXPECT_FALSE(print("철근입고인쇄", QDate(2024, 4, 1)));
    EXPECT_EQ(office.messages.take(), QStringList{"24년04월 철근 입고량이 없습니다."});
}

TEST_P(MonthlyReports, RebarIssuesHaveEveryDay)
{
    const std::optional<PrintJob> job = print("철근출고인쇄", QDate(2024, 2, 29));
    ASSERT_TRUE(job);
    // Two slips of one day, 5 and 3, make the 8. Days without an issue may hold a blank, so blanks
    // are excluded before the comparison with 0.
    EXPECT_EQ(rowsOf(job->rows.where(notBlank("qt16") && col("qt16") != 0), {"k21_date", "qt16"}),
              QStringList{"2024.02.10|8"});
    EXPECT_EQ(job->rows.rowCount(), 29);
    const QString page = books::pagesOf(*job, "철근출고").value(0);
    for (const char *printed :
         {"철 근 출 고 현 황", "2024.02.10 8.00 8.00", "2024.02.29", "당 월 계 8.00 8.00"})
        EXPECT_TRUE(page.contains(QString::fromStdString(books::bare(printed)))) << printed;
    EXPECT_FALSE(print("철근출고인쇄", QDate(2024, 3, 3))) << "March has receipts only";
    EXPECT_EQ(office.messages.take(), QStringList{"24년03월 철근 출고량이 없습니다."});
}

TEST_P(MonthlyReports, ATestInstallationSaysSoAndPrintsAnEmptyMonthOfReceipts)
{
    // The mere presence of this file, even empty, marks the test installation. The same month of
    // April is refused without it in the rebar receipts test.
    saveFile(office.directory() + "/test.txt", "");
    const std::optional<PrintJob> job = print("철근입고인쇄", QDate(2024, 4, 1));
    EXPECT_EQ(office.messages.take(), QStringList{"테스트용 데이터 시작일자 2018.10 월"});
    ASSERT_TRUE(job);
    EXPECT_EQ(job->rows.rowCount(), 0);
    // The stock before April is 20 - 25 + 7 = 2.
    EXPECT_EQ(job->variables["qtb10"].text() + " " + job->variables["qtbsm10"].text(), "2 0")
        << "February's receipts of 7 now lie before the month";
}

TEST_P(MonthlyReports, AFailedStatementIsShownUnderItsOwnTitle)
{
    office.ws.nhnd().executeNative("ALTER TABLE JEGO210 RENAME TO jego210_elsewhere"); // not on SQL Server
    QStringList titles;
    for (const char *caption : {"양생유류인쇄", "철근입고인쇄", "철근출고인쇄"}) {
        // print() also checks here that the report name is given back when the statement fails.
        EXPECT_FALSE(print(caption, QDate(2024, 2, 1)));
        ASSERT_FALSE(office.messages.shown.empty());
        titles << office.messages.shown.front().title;
        office.messages.take();
    }
    EXPECT_EQ(titles, QStringList({"유류기존입고조회실패", "철근매입량조회실패", "철근출고량조회실패"}));
}

} // namespace

ON_BOTH_ENGINES(MonthlyReports);

} // namespace jaje
