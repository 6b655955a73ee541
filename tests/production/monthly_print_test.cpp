/*
 * Drives the monthly production report from the concrete plant's print dialog to the finished
 * page. The fixture stores a small log, opens one dialog, goes on to the next by its button and
 * answers the month window that a print raises. Print jobs end up in office.printing, where the
 * tests read them as table rows, as placed marks or as the text of a PDF. One test calls the print
 * function directly, with a month already computed.
 */
#include "frame/approval.h"
#include "frame/catalogue.h"
#include "frame/document_print_dialog.h"
#include "platform/print/document.h"
#include "platform/print/pdf.h"
#include "production/monthly_print_dialog.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/outside.h"
#include "workstation/local_tables.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::HasSubstr;
using testing::Not;

// Five runs of March 2026 on the concrete plant's log, and one line of April that the clerk stands on.
class MonthlyPrint : public testing::Test
{
protected:
    MonthlyPrint()
    {
        catalogue.add<생산월보인쇄>("prt_seng");
        // Dialogs that are asked for by name go through the catalogue, so both the entry and this
        // hook have to stand before the first dialog opens.
        ws.openByName = [this](const QString &name, QWidget *parent, const Record &arguments) {
            return catalogue.open(name, parent, arguments);
        };
        localTable(ws, local::sengsan).change([](DbaseTable &log) {
            const QStringList types{"25-21.0-120", "25-24.0-150", "25-21.0-120", "40-18.0-80", "25-27.0-150"};
            // The volumes are 10, 20, 30, 40 and 50, 150 together. The mix codes rise from 101 to
            // 105, so in mix-code order no two equal types are neighbours and the report keeps
            // five lines, although 25-21.0-120 occurs twice.
            for (int run = 0; run < 5; ++run)
                log.append({{"tdate", QDate(2026, 3, 2 + run)},
                            {"DOCUNO", QString("202603%101").arg(2 + run, 2, 10, QChar('0'))},
                            {"no", 1},
                            {"sno", 101 + run},
                            {"type", types[run]},
                            {"m3", 10 * (run + 1)},
                            {"h", 1},
                            {"JC", run == 0 ? 50 : 0},
                            {"IC", 20},
                            {"CJ", 3.2_d}});
            log.append({{"tdate", QDate(2026, 4, 1)}, {"DOCUNO", "2026040101"}, {"no", 1}, {"type", "4월"}});
        });
        // Positions count from zero, so this is the fifth line, of 6 March, and the month window
        // proposes 202603.
        log->setCurrent(4);
        ws.finame = "MSENGSAN";
    }

    // The concrete screen's print dialog, from which the clerk goes on to the monthly report's.
    QWidget &monthlyDialog()
    {
        daily = new 인쇄대화상자(ws, log, 2, nullptr);
        // Deletion on close is what clears the QPointer, and the check on daily below tells by it
        // that the dialog has gone.
        daily->setAttribute(Qt::WA_DeleteOnClose);
        open(*daily);
        click(*daily, "월보 인쇄");
        EXPECT_FALSE(daily) << "it gives way to the monthly one";
        // The click hands back no pointer to the window it opens, so it is looked up by object
        // name; the visibility test passes over windows that are closed but still exist.
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == "인쇄대화상자")
                monthly = window;
        }
        EXPECT_TRUE(monthly);
        return *monthly;
    }
    // The monthly report of the month typed, from the button of the print dialog.
    void printMonth(QWidget &dialog, const QString &button, const QString &month = "202603")
    {
        inNextWindow([&](QWidget &window) {
            EXPECT_EQ(textOf(window, "월"), "202603") << "the month of the document shown";
            fill(window, "월", month);
            click(window, button);
        });
        click(dialog, button);
    }
    static QStringList textsOf(const PrintJob &job)
    {
        QStringList texts;
        // Pages count from 1. Each mark gives its whole text, so a later contains() matches
        // complete texts only, spaces included.
        const printout::Document document(job);
        for (int page = 1; page <= document.pageCount(); ++page) {
            for (const printout::Mark &mark : document.page(page))
                texts << mark.text;
        }
        return texts;
    }
    std::string paperText(const PrintJob &job)
    {
        const QString pdf = office.directory() + "/msengsan.pdf";
        writePdf(job, pdf);
        // The option -layout keeps the columns in place and the last dash sends the text to
        // standard output. simplified() then reduces each run of white space to one blank, so that
        // the checks do not depend on column widths.
        return outputOf("pdftotext", {"-layout", pdf, "-"}).simplified().toStdString();
    }

    Office office;
    Workstation &ws = office.ws;
    Catalogue catalogue{ws};
    std::shared_ptr<DocumentTable> log = std::make_shared<DocumentTable>(ws, local::sengsan, "SENGSAN");
    QPointer<QWidget> daily;
    QPointer<QWidget> monthly;
};

TEST_F(MonthlyPrint, PreviewsTheMonthOnItsSixteenLinesWithTheFiguresAndTheApprovalTitles)
{
    storeApproval(ws, "MSENGSAN", {{"man1", "생산과장"}});
    QWidget &dialog = monthlyDialog();
    printMonth(dialog, "미리보기");
    EXPECT_FALSE(monthly) << "a print closes it";
    ASSERT_EQ(office.printing.previewed.size(), 1);
    const PrintJob &job = office.printing.previewed[0];
    EXPECT_TRUE(job.layoutFile.endsWith("PRINT/PRT_DOCU.layout"));
    // Five runs fill rows 0 to 4; rows 5 to 15 are blank ones that make up the sixteen.
    ASSERT_EQ(job.rows.rowCount(), 16);
    EXPECT_EQ(job.rows[4]["type"].text(), "25-27.0-150");
    EXPECT_TRUE(job.rows[5]["type"].text().isEmpty());
    EXPECT_EQ(ws.finame, "SENGSAN");

    const QStringList texts = textsOf(job);
    for (const char *shown : {"생산과장", "생 산 월 보", "전월재고", "40-18.0-80", "2026.03.06", "150.00"})
        EXPECT_TRUE(texts.contains(shown)) << shown;
    // C1: 50 at the start; 5 × 20 in and 5 × 3.2 used leave 134. 150 m³ in 5 hours.
    const std::string paper = paperText(job);
    EXPECT_THAT(paper, HasSubstr("2026년 03월"));
    EXPECT_THAT(paper, HasSubstr("134.000"));
    EXPECT_THAT(paper, HasSubstr("30.000")) << "m³ an hour";
    EXPECT_THAT(paper, Not(HasSubstr("4월"))) << "April's line";
}

TEST_F(MonthlyPrint, ABlankFormPrintsOnlyItsTitlesAndBoxesAsOftenAsAsked)
{
    QWidget &dialog = monthlyDialog();
    fill(dialog, "빈양식매수", "2");
    press(Qt::Key_Tab);
    printMonth(dialog, "인 쇄");
    ASSERT_EQ(office.printing.printed.size(), 2);
    const std::string paper = paperText(office.printing.printed[0]);
    // pdftotext closes up the spaced titles.
    for (const char *kept : {"생산월보", "전월재고", "사용량", "C1 (t)", "담 당", "태 송 레 미 콘"})
        EXPECT_THAT(paper, HasSubstr(kept));
    // From this same log the preview carries 134.000, 150.00 and 30.000, so their absence shows
    // that the figures are held back and not that there are none.
    for (const char *data : {"2026년", "134.000", "150.00", "25-21.0-120", "30.000"})
        EXPECT_THAT(paper, Not(HasSubstr(data)));
}

TEST_F(MonthlyPrint, TheMarginsMoveThePageUpAndLeft)
{
    // A print closes the dialog, so a second one is opened for the margins. This first preview,
    // with the margins untouched, is what the second is measured against.
    printMonth(monthlyDialog(), "미리보기");
    QWidget &dialog = monthlyDialog();
    fill(dialog, "t2_margin", "2000"); // 10 mm up
    press(Qt::Key_Tab);
    fill(dialog, "prtmodel", "1000"); // 5 mm left
    press(Qt::Key_Tab);
    printMonth(dialog, "미리보기");
    ASSERT_EQ(office.printing.previewed.size(), 2);
    const auto placeOf = [](const PrintJob &job, const QString &text) {
        const printout::Page page = printout::Document(job).page(1);
        const auto found = std::ranges::find(page, text, &printout::Mark::text);
        // A text that is not on the page gives a null frame; the assertion on before stops there
        // instead of comparing zeros.
        return found == page.end() ? QRectF() : found->frame;
    };
    for (const char *text : {"생 산 월 보", "전월재고", "134.000", "25-21.0-120"}) {
        const QRectF before = placeOf(office.printing.previewed[0], text);
        const QRectF after = placeOf(office.printing.previewed[1], text);
        ASSERT_FALSE(before.isNull()) << text;
        EXPECT_NEAR(after.top() - before.top(), -10, 0.01) << text;
        EXPECT_NEAR(after.left() - before.left(), -5, 0.01) << text;
    }
}

TEST_F(MonthlyPrint, APrinterThatIsNotInstalledIsRefusedByName)
{
    const MonthOfProduction march = 생산월보(localTable(ws, local::sengsan).read(), "202603");
    const auto refusal = [&] {
        try {
            prt_seng(ws, march, {.printer = "2층 프린터"}, false, nullptr);
        } catch (const Refusal &refused) {
            return refused.message();
        }
        // Reached only when nothing was refused; the empty text then fails the search for the
        // printer's name.
        return QString();
    };
    EXPECT_THAT(refusal().toStdString(), HasSubstr("2층 프린터"));
    EXPECT_TRUE(office.printing.printed.empty()) << "never printed elsewhere";
    EXPECT_EQ(ws.finame, "SENGSAN");
    prt_seng(ws, march, {.printer = "사무실 잉크젯"}, false, nullptr);
    ASSERT_EQ(office.printing.printed.size(), 1);
    EXPECT_EQ(office.printing.printed[0].paper.printer, "사무실 잉크젯");
}

TEST_F(MonthlyPrint, AMonthTypedWrongKeepsTheWindowAndWhatWasTyped)
{
    QWidget &dialog = monthlyDialog();
    inNextWindow([&](QWidget &window) {
        fill(window, "월", "202613");
        click(window, "미리보기");
        EXPECT_THAT(office.messages.take().join(u'|').toStdString(), HasSubstr("202603"));
        EXPECT_EQ(textOf(window, "월"), "202613");
        // The refusal leaves the window open, so the handler has to close it itself.
        click(window, "취  소");
    });
    click(dialog, "미리보기");
    EXPECT_TRUE(office.printing.previewed.empty());
}

TEST_F(MonthlyPrint, TheOlderTwinPrintsThroughTheMonthlyPrintWithTheTitlesLoadedLast)
{
    storeApproval(ws, "SENGSAN", {{"man1", "공장장"}});
    storeApproval(ws, "MSENGSAN", {{"man1", "생산과장"}});
    // Both sets of titles are stored, but this loads those of SENGSAN last before the twin opens,
    // and its print takes the boxes as they were loaded.
    gul(ws, "SENGSAN");
    auto *twin = new 인쇄대화상자1(ws, log, 2, nullptr);
    twin->setAttribute(Qt::WA_DeleteOnClose);
    // The twin deletes itself on closing; the raw pointer must not be used after the print, while
    // this one turns null.
    const QPointer<QWidget> opened = twin;
    open(*twin);
    printMonth(*twin, "미리보기", "202603");
    EXPECT_FALSE(opened);
    ASSERT_EQ(office.printing.previewed.size(), 1);
    const QStringList texts = textsOf(office.printing.previewed[0]);
    EXPECT_TRUE(texts.contains("공장장"));
    EXPECT_FALSE(texts.contains("생산과장")) << "the monthly report's own boxes were not loaded";
    EXPECT_EQ(office.printing.previewed[0].rows.rowCount(), 16);
}

} // namespace
} // namespace jaje
