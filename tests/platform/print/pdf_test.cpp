/*
 * Prints whole layouts to PDF and compares the lines, fonts and places that outside tools read
 * back from it. The tests go from lists with groups and totals, through bands, captions, fonts and
 * the shared heading, to the complaints about faulty layouts. Unless a test replaces them, the
 * three rows of PrintDesk are printed: two of 모래 with 3000 and 5000, and one of 자갈 with 700.
 */
#include "platform/print/desk.h"

namespace jaje {
namespace {

using Pdf = PrintDesk;
using Pages = QList<QStringList>;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

TEST_F(Pdf, AListHasHeadsGroupsAndTotals)
{
    // The rows have no column 없는열, but chek is 1, so the group and the column that use it are left
    // out and raise no complaint. "once" prints the date only on the first of the two rows that
    // share it, and "nozero" leaves the third quantity blank. The total of 단가 is worked out anew
    // from the sums: 8000 / 3.5 = 2,286 for the group and 8700 / 3.5 = 2,486 for the list.
    useLayout(R"layout(group 품목 heading="품목 {품목}" total="{품목} 계"
                 group 없는열 if=(chek = 2)
                 column "일자" 30 일자 once
                 column "비고" 30 없는열 if=(chek = 2)
                 column "수량" 30 수량 999.99 sum nozero
                 column "단가" 30 (금액 / 수량) 9,999 total=(sum(금액) / sum(수량))
                 column "금액" 30 금액 999,999 sum)layout");
    EXPECT_EQ(printedPages(), (Pages{{"일자 수량 단가 금액", "품목 모래", "2026.03.02 1.50 2,000 3,000",
                                      "2.00 2,500 5,000", "모래 계 3.50 2,286 8,000", "품목 자갈",
                                      "2026.03.04 0 700", "자갈 계 0 700", "합 계 3.50 2,486 8,700"}}));
    // The widths of the four printed columns come to 120 mm, yet the last one ends at the right
    // margin, at 198 mm; its figure stops 1 mm before that.
    EXPECT_NEAR(printedPlaceOf("8,700").right(), 210 - 12 - 1, 0.3);
}

TEST_F(Pdf, HeadsAndGroupHeadingsRepeatAndFootersSumTheirPage)
{
    // Room for the heads, three lines and the footer.
    useLayout(R"layout(paper width=100 height=30
                 margins 0 0 0 0
                 group 품목 heading="{품목}" total=""
                 column "금액" 30 금액 left
                 band footer 5
                   text 0 0 90 5 "{page}/{pages} {sum(금액)}{if(page = pagcnt, ' 끝')}")layout");
    useRows(5);
    // Rows count from 0 here, so these are the ones with the amounts 4 and 5, and the last page
    // sums to 9.
    job.rows.set(3, "품목", "자갈");
    job.rows.set(4, "품목", "자갈");
    // 자갈 would fit under the 3, but its first row would not.
    EXPECT_EQ(printedPages(), (Pages{{"금액", "모래", "1", "2", "1/3 3"},
                                     {"금액", "모래", "3", "2/3 3"},
                                     {"금액", "자갈", "4", "5", "3/3 9 끝"}}));
}

TEST_F(Pdf, BandsFollowTheirGroupsAndConditions)
{
    // The first row is hidden, as 3000 is not above 3000 and its quantity is not zero; the third
    // shows because its quantity is. Hidden rows still count: the group footer says two rows and
    // 8,000, and the first line printed has number 2.
    useLayout(R"layout(band title 8
                   text 0 0 50 6 "표지"
                 group 품목 newpage
                 band group-footer 8
                   text 0 0 90 6 "{품목} {count()}건 {sum(금액):999,999}원"
                 band detail 8 if=(금액 > 3000 or not 수량)
                   text 0 0 50 6 "{row}번 {month(일자)}월"
                   text 20 0 50 6 "숨김" if=(chek <> 1))layout");
    EXPECT_EQ(printedPages(),
              (Pages{{"표지", "2번 3월", "모래 2건 8,000원"}, {"3번 3월", "자갈 1건 700원"}}));
}

TEST_F(Pdf, NoRowsStillGiveAPage)
{
    useLayout("group 품목\ncolumn 품목 30 품목\ncolumn 금액 30 금액 sum");
    // The heads and the total of the list remain, but with no group there is no group total.
    useRows(0);
    EXPECT_EQ(printedPages(), (Pages{{"품목 금액", "합 계 0"}}));
}

// Totals that the layout does not caption take the captions of the house; without them there are none.
TEST_F(Pdf, TheHouseCaptionsTheTotalsThatTheLayoutLeavesToIt)
{
    useLayout("group 품목\ncolumn 품목 30 품목\ncolumn 금액 30 금액 sum");
    job.house = {.groupTotal = "계", .listTotal = "총계"};
    EXPECT_EQ(printedPages(),
              (Pages{{"품목 금액", "모래 3000", "모래 5000", "계 8000", "자갈 700", "계 700", "총계 8700"}}));
    job.house = {};
    EXPECT_EQ(printedPages(), (Pages{{"품목 금액", "모래 3000", "모래 5000", "자갈 700"}}));
}

// A text whose layout names no type is set in the house's, and in the stand-in where that is missing.
TEST_F(Pdf, ATextTakesTheTypeOfTheHouseWhereItsLayoutNamesNone)
{
    useLayout("band title 12\ntext 0 0 50 6 \"집\"\ntext 0 6 50 6 \"길\" font=\"NanumMyeongjo\"");
    // Prints anew at each call, so it reports the fonts for the house as it is set at that moment.
    const auto fonts = [&] {
        writePdf(job, folder.filePath("out.pdf"));
        return outputOf("pdffonts", {folder.filePath("out.pdf")}).toStdString();
    };
    job.house.family = "NanumSquare";
    EXPECT_THAT(fonts(),
                AllOf(HasSubstr("NanumSquare"), HasSubstr("NanumMyeongjo"), Not(HasSubstr("NanumBarun"))));
    // No such font exists. The first text falls back to NanumBarunGothic, while the second keeps
    // the font that its layout names.
    job.house.family = "없는글꼴";
    EXPECT_THAT(fonts(), AllOf(HasSubstr("NanumBarunGothic"), HasSubstr("NanumMyeongjo"),
                               Not(HasSubstr("NanumSquare"))));
}

TEST_F(Pdf, AFigureTooLargeKeepsItsDigitsInsideItsFrame)
{
    useLayout("band title 10\nfield 20 0 16 6 -123456789012.5 9,999.9");
    // The word is looked up with all its digits, so a shortened figure would not be found. Its
    // frame runs from 12 + 20 = 32 mm to 48 mm.
    const QRectF place = printedPlaceOf("-123,456,789,012.5");
    EXPECT_GE(place.left(), 12 + 20);
    EXPECT_LE(place.right(), 12 + 36);
}

TEST_F(Pdf, TheSharedHeadingShowsWhatIsSet)
{
    useLayout("paper A4 landscape\nset title 수불대장\ninclude 머리글");
    job.variables = job.variables.with({{"tform7", "대한산업"},
                                        {"S_DATE", QDate(2026, 3, 1)},
                                        {"L_DATE", QDate(2026, 3, 31)},
                                        {"yang1", "Q-7"}});
    // Indexed by the number of boxes. Box 1 stands furthest right, so the text of a page gives the
    // boxes in falling order.
    const QStringList titles{"",
                             "칸11",
                             "칸22 칸21",
                             "칸33 칸32 칸31",
                             "칸44 칸43 칸42 칸41",
                             "칸55 칸54 칸53 칸52 칸51",
                             "칸66 칸65 칸64 칸63 칸62 칸61",
                             "칸77 칸76 칸75 칸74 칸73 칸72 칸71"};
    for (int count = 0; count <= 7; ++count) {
        job.variables.set("결재칸수", count);
        const QString text = printedPages().front().join(u' ');
        // Also catches boxes too many, which the search for the expected text would let through.
        EXPECT_EQ(text.count("칸"), count);
        for (const QString &part :
             QStringList{titles[count], "수불대장", "대한산업", "Q-7", "2026.03.01 ~ 2026.03.31"})
            EXPECT_THAT(text.toStdString(), HasSubstr(part.toStdString()));
    }
    EXPECT_NEAR(printedPlaceOf("수불대장").center().x(), 297 / 2.0, 0.5);
    // The loop ends with seven boxes, so 칸71 is on the page. Its centre lies 7.5 mm inside the
    // right margin.
    EXPECT_NEAR(printedPlaceOf("칸71").center().x(), 297 - 12 - 7.5, 0.5);
}

TEST_F(Pdf, ADamagedLayoutIsNamedWithItsLine)
{
    const auto complaint = [&] {
        try {
            writePdf(job, folder.filePath("out.pdf"));
        } catch (const Failure &failure) {
            return failure.message().toStdString();
        }
        return std::string("printed");
    };
    // No layout has been saved yet, so this is the complaint about a missing file.
    EXPECT_THAT(complaint(), HasSubstr("양식.layout"));

    for (const char *line :
         {"colum 금액 30 금액", "column \"금액 30 금액", "column 금액 넓게 금액", "column 금액 30",
          "column 금액 30 (금액 +)", "column 금액 30 없는열", "column 금액 30 금액 summ",
          "column 금액 30 avg(금액)", "column 금액 30 sum()", "column 금액 30 금액 size=0", "text 0 0 9 9 글",
          "band group-header 5", "band detail 400", "paper A9", "margins 150 0 150 0", "include 없는양식",
          "include 양식", "set title \"{없는이름}\""}) {
        // A comment and a sound column come first, so the faulty line is the third in each case.
        useLayout(QString("# 설명\ncolumn 품목 30 품목\n") + line);
        EXPECT_THAT(complaint(), HasSubstr("양식.layout 3번째 줄")) << line;
    }
    // These bytes are not valid UTF-8. The file is written directly because useLayout would encode
    // its text properly.
    saveFile(job.layoutFile, "\ncolumn \xB1\xDD 30 1");
    EXPECT_THAT(complaint(), HasSubstr("양식.layout 2번째 줄"));
    useLayout("");
    EXPECT_THAT(complaint(), HasSubstr("양식.layout 1번째 줄"));
    // Nothing sets the title here, and the complaint names the included file and its line, not the
    // layout that includes it.
    useLayout("include 머리글");
    EXPECT_THAT(complaint(), HasSubstr("머리글.layout 4번째 줄"));
    // Every attempt above wrote to this path, so none of them may have left a file behind.
    EXPECT_FALSE(QFile::exists(folder.filePath("out.pdf")));
}

} // namespace
} // namespace jaje
