/*
 * Prints each report screen in each of its views, on both engines, and reads the pages back as
 * text. A table of forms gives the period, the kind, the view captions and what the paper must
 * show; one loop fills the screen, queries with F2, picks the view and prints with F4. The job
 * caught by the office's preview is written as a PDF and read by pdftotext, so the test covers
 * what stands on the page and not only the job's data.
 */
#include "platform/print/pdf.h"
#include "platform/ui/date_box.h"
#include "purchase_books.h"
#include "reports/report_screens.h"
#include "support/clerk.h"
#include "support/outside.h"

#include <QRegularExpression>

namespace jaje {
namespace {

using MakeScreen = std::function<std::unique_ptr<QWidget>(Workstation &)>;

// Wraps the constructor in one function type, so that screens of different classes fit in one
// table.
template <typename Screen>
MakeScreen make()
{
    return [](Workstation &ws) { return std::make_unique<Screen>(ws, nullptr); };
}

struct Form {
    const char *screen;
    MakeScreen open;
    Period period;
    // Typed into TXT구분코드 before the query, also when empty.
    QString kind;
    QStringList views; // captions of the options; empty for none
    QString title;
    QString figure; // that the form prints in every view
};

// Titles are printed with spaced letters, and the reader spaces them in its own way. Stripping
// both sides lets "매 입 / 소 모" match as "매입/소모".
QString withoutBlanks(QString text)
{
    return text.remove(QRegularExpression(R"([\s\p{Cc}])"));
}

class Layouts : public testing::TestWithParam<Engine>
{
protected:
    Layouts() { books::storePurchases(office); }

    // The printed text of the pages, without blanks or the marks that the reader puts between spaced letters.
    QString printedText(const PrintJob &job)
    {
        // Every print overwrites the same file, so its text has to be read before the next one.
        // Normalizing to form C joins Hangul that comes back as separate letters, which would not
        // equal the literals here.
        const QString pdf = office.directory() + "/out.pdf";
        writePdf(job, pdf);
        return withoutBlanks(
            outputOf("pdftotext", {"-layout", pdf, "-"}).normalized(QString::NormalizationForm_C));
    }

    Office office{GetParam()};
};

TEST_P(Layouts, EachViewPrintsItsFormWithTheFiguresOfTheScreen)
{
    const Period march{QDate(2025, 3, 10), QDate(2025, 3, 20)};
    const Period lateFebruary{QDate(2025, 2, 20), QDate(2025, 3, 20)};
    const QStringList nineViews{"전체보기",     "일 자 별",        "일자별/거래처별",      "일자별/품목별",
                                "거래처별",     "거래처별/품목별", "거래처/품목별/일자별", "품목별",
                                "품목별/일자별"};
    // The figures must hold whatever the view. The monthly 2,782 is 2,496 of receipts and 286 of
    // consumptions; the haulage 13,657 is 12,415 and its tax of 1,241.5, rounded.
    for (const Form &form : std::vector<Form>{
             {"매입소모일보", make<매입소모일보>(), march, "01", nineViews, "매 입 / 소 모", "2,485"},
             {"매입소모월보",
              make<매입소모월보>(),
              lateFebruary,
              "",
              {"거래처별", "거래처/품목별", "품목별", "품목별/거래처별"},
              "월 별",
              "2,782"},
             {"단가분석",
              make<단가분석>(),
              lateFebruary,
              "01",
              {"품목별/일자별", "품목별", "품목별/단가별"},
              "단 가 분 석",
              "1,308"},
             {"차량별운반현황",
              make<차량별운반현황>(),
              march,
              "01",
              {"차량별/일자별", "차량별", "차량별/품목별/일자별", "운반회사별"},
              "운 반 현 황",
              "13,657"},
             {"거래처별수불", make<거래처별수불>(), march, "", nineViews, "수 불", "2,485"},
             {"거래처수불상세", make<거래처수불상세>(), march, "01", {}, "미 지 급 현 황", "123,456,789,072"},
         }) {
        const std::unique_ptr<QWidget> screen = form.open(office.ws);
        clerk::open(*screen);
        clerk::find<DateBox>(*screen, "시작일자").setValue(form.period.first);
        clerk::find<DateBox>(*screen, "끝일자").setValue(form.period.last);
        clerk::fill(*screen, "TXT구분코드", form.kind);
        clerk::press(Qt::Key_F2);
        // A form without options still goes round once, with a null caption that clicks nothing.
        const QStringList views = form.views.isEmpty() ? QStringList{QString()} : form.views;
        for (const QString &view : views) {
            if (!view.isEmpty())
                clerk::click(*screen, view);
            // Emptied first, so that a count of one proves this key press printed.
            office.printing.previewed.clear();
            clerk::press(Qt::Key_F4);
            ASSERT_EQ(office.printing.previewed.size(), 1U) << form.screen << " " << view.toStdString();
            const PrintJob &job = office.printing.previewed.back();
            const QString text = printedText(job);
            const std::string where = form.screen + (" " + view).toStdString();
            EXPECT_TRUE(text.contains(withoutBlanks(form.title))) << where;
            EXPECT_TRUE(text.contains(form.figure)) << where;
            EXPECT_TRUE(text.contains("(주)태송레미콘")) << where;
            EXPECT_TRUE(text.contains(withoutBlanks(job.variables["sub_title"].text()))) << where;
        }
    }
}

} // namespace

ON_BOTH_ENGINES(Layouts);

} // namespace jaje
