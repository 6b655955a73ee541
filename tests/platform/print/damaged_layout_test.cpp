/*
 * Writes intact, cut, flipped and overlong layouts to the job's layout file and checks that
 * Document either lays them out or complains with the file and line. outcomeOf reduces both
 * results to one string, which readsOrIsDamaged or an exact text then judges.
 */
#include "platform/print/desk.h"
#include "platform/print/document.h"
#include "support/damage.h"

namespace jaje {
namespace {

using printout::Document;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::StartsWith;

const char *const smallLayout = R"layout(paper width=120 height=60
set 제목 "품목 현황"
group 품목 heading="품목 {품목}"
band title 8
  text 0 0 90 6 "{제목}" center bold
band group-header 6
  field 0 0 30 5 품목
band detail 5 if=(금액 <> 0)
  field 30 0 30 5 금액*2/3 999,999 border
  box 60 0 20 5 from=center
band summary 6
  field 0 0 50 5 sum(수량) 9,999.9
)layout";

class DamagedLayout : public PrintDesk
{
protected:
    // The texts of every page, or the complaint.
    std::string outcomeOf(const QByteArray &content)
    {
        // The file must be closed before Document reads it, or buffered bytes could be lacking.
        QFile file(job.layoutFile);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        file.close();
        try {
            const Document document(job);
            std::string text = "pages:";
            for (int page = 1; page <= document.pageCount(); ++page) {
                for (const printout::Mark &mark : document.page(page))
                    text += ' ' + mark.text.toStdString();
                text += ';';
            }
            return text;
        } catch (const Failure &failure) {
            return failure.message().toStdString();
        }
    }

    const testing::Matcher<std::string> readsOrIsDamaged = AnyOf(
        StartsWith("pages:"), ContainsRegex("^인쇄 양식이 잘못되었습니다: .*양식\\.layout [0-9]+번째 줄: "));
};

TEST_F(DamagedLayout, EveryCutOrFlippedByteReadsOrNamesItsLine)
{
    const QByteArray whole = smallLayout;
    // The amounts are 금액*2/3 without decimals: 5000 gives 3,333 and 700 gives 467. A box has no
    // text, which leaves the doubled blanks. The summary falls on a second page with 1.5 + 2 + 0 =
    // 3.5.
    ASSERT_EQ(outcomeOf(whole), "pages: 품목 현황 모래 2,000  3,333  자갈 467 ; 3.5;");
    for (const QByteArray &cut : cutsOf(whole))
        EXPECT_THAT(outcomeOf(cut), readsOrIsDamaged) << cut.toStdString();
    for (const QByteArray &flipped : flipsOf(whole))
        EXPECT_THAT(outcomeOf(flipped), readsOrIsDamaged) << flipped.toStdString();
}

// Each would nest ten thousand deep while being read or worked out, beyond the stack.
TEST_F(DamagedLayout, AnEndlessFormulaIsRefusedBeforeItIsRead)
{
    // Brackets, minus signs, "not" and a chain of additions are each tried, the chain also inside
    // the braces of a text.
    const QByteArray tooDeep[]{"field 0 0 30 5 " + QByteArray(10000, '(') + '1' + QByteArray(10000, ')'),
                               "field 0 0 30 5 " + QByteArray(10000, '-') + '1',
                               "field 0 0 30 5 (" + QByteArray("not ").repeated(10000) + "1)",
                               "field 0 0 30 5 1" + QByteArray("+1").repeated(10000),
                               "text 0 0 30 5 \"{1" + QByteArray("+1").repeated(10000) + "}\""};
    for (const QByteArray &line : tooDeep) {
        // The message is cut to 200 characters so that a failing test does not print a whole line
        // of this length.
        EXPECT_THAT(outcomeOf("band detail 5\n  " + line).substr(0, 200),
                    HasSubstr("양식.layout 2번째 줄: 식이 너무 깁니다"))
            << line.left(20).toStdString();
    }
    // Ninety-nine brackets are still read; the detail band prints once for each of the three rows.
    const QByteArray deepest = QByteArray(99, '(') + '1' + QByteArray(99, ')');
    EXPECT_EQ(outcomeOf("band detail 5\n  field 0 0 30 5 " + deepest), "pages: 1 1 1;");
}

} // namespace
} // namespace jaje
