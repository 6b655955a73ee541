/*
 * Gives the print tests a temporary folder, a PrintJob with three rows, and ways to read the
 * printed PDF back. A test saves a layout with useLayout, changes the job if it needs to, and
 * calls printedPages or printedPlaceOf; each call prints the job afresh and runs pdftotext on the
 * result. As the fixture is also the Messages of the program, what is shown collects in said, and
 * questions are answered by saysYes.
 */
#pragma once

#include "platform/files/files.h"
#include "platform/print/pdf.h"
#include "platform/ui/messages.h"
#include "support/outside.h"
#include "support/printers.h"

#include <QFile>
#include <QRectF>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace jaje {

// A folder of layouts, a few rows to print with them, and what another reader makes of the pages.
class PrintDesk : public testing::Test, protected Messages
{
protected:
    PrintDesk()
    {
        // Copied beside the test's layout so that "include 머리글" finds it.
        QFile::copy(SOURCE_DIR "/layouts/머리글.layout", folder.filePath("머리글.layout"));
        job.rows.appendValues({"모래", QDate(2026, 3, 2), 1.5_d, 3000});
        job.rows.appendValues({"모래", QDate(2026, 3, 2), 2, 5000});
        job.rows.appendValues({"자갈", QDate(2026, 3, 4), 0, 700});
        for (const char *name : {"sub_title", "tform7", "S_DATE", "L_DATE", "yang1", "today"})
            job.variables.set(name, "");
        // Count 3 and box 2 set 결재32 to "칸32", so a printed text tells which variable it came
        // from.
        for (int count = 1; count <= 7; ++count) {
            for (int box = 1; box <= count; ++box)
                job.variables.set(QString("결재%1%2").arg(count).arg(box),
                                  QString("칸%1%2").arg(count).arg(box));
        }
    }

    void show(const Message &message) override { said << message.text; }
    void notice(const QString &, Wait) override {}
    bool ask(const Message &question, Answer) override
    {
        show(question);
        return saysYes;
    }

    void useLayout(const QString &text) { saveFile(job.layoutFile, text.toUtf8()); }

    void useRows(int count)
    {
        // Keeps the fields and drops the rows. Row n then has the amount n, so a printed sum shows
        // which rows went into it.
        job.rows = Table(job.rows.fields());
        for (int row = 1; row <= count; ++row)
            job.rows.appendValues({"모래", QDate(2026, 3, 2), 1, row});
    }

    QString pdfText(const QString &mode)
    {
        writePdf(job, folder.filePath("out.pdf"));
        return outputOf("pdftotext", {mode, folder.filePath("out.pdf"), "-"});
    }

    // Each page as its lines, with single blanks.
    QList<QStringList> printedPages()
    {
        QList<QStringList> pages;
        // pdftotext ends every page with a form feed; without dropping the last one, split would
        // add an empty page.
        for (const QString &page : pdfText("-layout").chopped(1).split(u'\f')) {
            pages.emplace_back();
            for (const QString &line : page.split(u'\n', Qt::SkipEmptyParts))
                pages.back() << line.simplified();
        }
        return pages;
    }

    // In millimetres from the corner of the paper.
    QRectF printedPlaceOf(const QString &word)
    {
        const auto match =
            QRegularExpression(R"re(xMin="(.*?)" yMin="(.*?)" xMax="(.*?)" yMax="(.*?)">)re" + word + "<")
                .match(pdfText("-bbox"));
        EXPECT_TRUE(match.hasMatch()) << word.toStdString();
        // The boxes come in points, 72 to the inch, so 72 becomes 25.4 mm.
        const auto at = [&](int index) { return match.captured(index).toDouble() * 25.4 / 72; };
        return {QPointF(at(1), at(2)), QPointF(at(3), at(4))};
    }

    // Must stay declared above job, whose initialiser already asks it for a path.
    QTemporaryDir folder;
    PrintJob job{folder.filePath("양식.layout"),
                 Table({{"품목"}, {"일자", Kind::Date}, {"수량", Kind::Number}, {"금액", Kind::Number}}),
                 {{"결재칸수", 0}, {"chek", 1}},
                 {.groupTotal = "소  계", .listTotal = "합  계"}};
    QStringList said;
    bool saysYes = true;
};

} // namespace jaje
