#include "platform/print/pdf.h"
#include "quality/mix_cost_screen.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"
#include "support/outside.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;

// Three designs, and four lines of three documents.
class MixBooks : public testing::Test
{
protected:
    MixBooks()
    {
        localTable(ws, local::mdesign).change([](DbaseTable &designs) {
            designs.append({{"msx", "001"},
                            {"code", 21},
                            {"gmax", "25"},
                            {"hcgd", 24},
                            {"slmp", 15},
                            {"g25", 1000},
                            {"sand", 800},
                            {"cement", 320},
                            {"adm", 2.5_d}});
            designs.append(
                {{"msx", "001"}, {"code", 12}, {"gmax", "19"}, {"hcgd", 18}, {"slmp", 8}, {"g25", 500}});
            designs.append({{"msx", "002"}, {"code", 12}, {"g25", 2000}});
        });
        store({line("2026031201", 1), line("2026031601", 2), line("2026031601", 3), line("2026031602", 4)});
    }

    static Record line(const QString &number, int no)
    {
        return {{"docuno", number}, {"no", no},     {"msx", "1"},  {"sno", 21},  {"g1g", 15000},
                {"ug1", 1500},      {"s1g", 12000}, {"us1", 1600}, {"c1g", 110}, {"ag", 1200}};
    }
    void store(const std::vector<Record> &rows)
    {
        localTable(ws, local::mwonga_RV).change([&](DbaseTable &table) {
            for (const Record &row : rows)
                table.append(row);
        });
    }
    Table stored() { return documents::inHeldOrder(localTable(ws, local::mwonga_RV).read()); }

    Office office;
    Workstation &ws = office.ws;
};

class MixCostScreen : public MixBooks
{
protected:
    QString shown(const QString &box) { return textOf(screen, box); }

    MWONGA screen{ws, nullptr};
};

TEST_F(MixCostScreen, OpensOnTheLastLineAndRecostsItAsEachBoxIsLeft)
{
    open(screen);
    EXPECT_EQ(shown("서류번호"), "2026031602");
    // 1000.0 × 15,000 ÷ 1,500 + 800.0 × 12,000 ÷ 1,600 + 320.0 × 110 + 2.50 × 1,200
    EXPECT_EQ(shown("원가"), "54,200");
    fill(screen, "ug1", "3000");
    press(Qt::Key_Tab);
    EXPECT_EQ(shown("san1"), "     5000") << "1000.0 × 15,000 ÷ 3,000";
    EXPECT_EQ(shown("원가"), "49,200");
    fill(screen, "c1g", "0");
    press(Qt::Key_Tab);
    EXPECT_EQ(shown("원가"), "14,000");
    const Table rows = stored();
    const TableRow last = rows[3];
    EXPECT_EQ(last["ug1"].number(), 3000);
    EXPECT_EQ(last["s1"].text(), "1000.0");
    EXPECT_EQ(last["san1"].text(), "     5000");
    EXPECT_EQ(last["san7"].text(), "        0");
}

TEST_F(MixCostScreen, AMixCodeTakesItsDesignAndTypeTextWithinTheLinesSeries)
{
    open(screen);
    fill(screen, "순번", "12");
    press(Qt::Key_Tab);
    EXPECT_EQ(shown("규격명"), "19-18.0- 80") << "series 1 is 001, not 002";
    EXPECT_EQ(shown("s1"), " 500.0");
    EXPECT_EQ(shown("원가"), "5,000") << "500.0 × 15,000 ÷ 1,500; the others are not in the mix";
    EXPECT_EQ(stored()[3]["type"].text(), "19-18.0- 80");
    EXPECT_EQ(stored()[3]["msx"].text(), "1");
}

TEST_F(MixCostScreen, MakesTodaysNextDocumentAndFurtherLinesOfTheLast)
{
    open(screen);
    click(screen, "|<-");
    click(screen, "입력");
    EXPECT_EQ(shown("서류번호"), "2026031603");
    click(screen, "연속입력");
    const Table rows = stored();
    ASSERT_EQ(rows.rowCount(), 6);
    EXPECT_EQ(rows[4]["docuno"].text() + " " + rows[4]["no"].text(), "2026031603 5");
    EXPECT_EQ(rows[5]["docuno"].text() + " " + rows[5]["no"].text(), "2026031603 6");
    EXPECT_EQ(rows[5]["g1g"].number(), 15000);
    EXPECT_EQ(shownRows(find<QTableView>(screen, "MWONGA")).size(), 6);
}

TEST_F(MixCostScreen, TheMovesStopAtTheEndsWithTheirMessages)
{
    open(screen);
    click(screen, "->");
    EXPECT_EQ(office.messages.take(), QStringList({"보고 계신것이 이미 마지막번째 입니다!"}));
    EXPECT_EQ(shown("서류번호"), "2026031602");
    click(screen, "|<-");
    EXPECT_EQ(shown("서류번호"), "2026031201");
    click(screen, "<-");
    EXPECT_EQ(office.messages.take(), QStringList({"보고 계신것이 이미 첫번째 입니다!"}));
    click(screen, "->");
    EXPECT_EQ(shown("서류번호"), "2026031601");
    EXPECT_TRUE(office.messages.take().isEmpty());
}

TEST_F(MixCostScreen, DeletingARangeRemovesEveryLineAtOnceAndLeavesNoDocumentShown)
{
    open(screen);
    click(screen, "<-");
    click(screen, "삭제");
    // It deletes itself on closing, whenever events next run.
    const QPointer<QDialog> dialog = screen.findChild<QDialog *>("삭제대화상자");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(find<QComboBox>(*dialog, "몇번부터").currentText(), "2026031601");
    find<QComboBox>(*dialog, "몇번부터").setFocus();
    press(Qt::Key_Up);
    EXPECT_EQ(find<QComboBox>(*dialog, "몇번까지").currentText(), "2026031201") << "follows the first";
    find<QComboBox>(*dialog, "몇번까지").setFocus();
    press(Qt::Key_Down);
    click(*dialog, "삭  제");
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_TRUE(office.messages.take().isEmpty()) << "no question";
    const Table rows = stored();
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows[0]["docuno"].text(), "2026031602");
    EXPECT_EQ(shownRows(find<QTableView>(screen, "MWONGA")).size(), 1);
    EXPECT_EQ(shown("서류번호"), "");
    EXPECT_FALSE(find<QLineEdit>(screen, "ug1").isEnabled()) << "nothing to write into";
    click(screen, "->|");
    EXPECT_EQ(shown("서류번호"), "2026031602");
}

TEST_F(MixCostScreen, AViewOnlyWorkstationNeitherAddsLinesNorDeletes)
{
    mapLaboratoryDrive(ws, "Y");
    shareDataOn(ws, 'H');
    open(screen);
    click(screen, "연속입력");
    click(screen, "삭제");
    EXPECT_EQ(office.messages.take(),
              QStringList({"여기서는 조회만 할 수 있습니다!!", "여기서는 조회만 할 수 있습니다!!"}));
    EXPECT_EQ(screen.findChild<QDialog *>("삭제대화상자"), nullptr);
    EXPECT_EQ(stored().rowCount(), 4);
}

TEST_F(MixCostScreen, PrintsTheCurrentDocumentOnOneFormOfSixLines)
{
    open(screen);
    click(screen, "<-");
    click(screen, "인쇄");
    const QPointer<QDialog> dialog = screen.findChild<QDialog *>("인쇄대화상자");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(find<QComboBox>(*dialog, "몇번부터").currentText(), "2026031601");
    // The dialog stays while the clerk moves about in the host.
    click(screen, "<-");
    click(screen, "->");
    click(*dialog, "미리보기");
    ASSERT_EQ(office.printing.previewed.size(), 1);
    const PrintJob &form = office.printing.previewed.front();
    EXPECT_TRUE(form.layoutFile.endsWith("PRINT/MWONGA.layout"));
    ASSERT_EQ(form.rows.rowCount(), 6);
    EXPECT_EQ(form.rows[0]["no"].integer(), 2);
    EXPECT_EQ(form.rows[1]["no"].integer(), 3);
    EXPECT_EQ(form.rows[2]["docuno"].text(), "") << "blank lines fill the form";
    EXPECT_EQ(form.variables["결재33"].text(), "담  당");
    find<QComboBox>(*dialog, "인쇄매수").setCurrentIndex(2);
    click(*dialog, "인 쇄");
    EXPECT_EQ(office.printing.printed.size(), 3) << "몇장씩 3";
    // What the form prints, read back from the paper.
    const QString pdf = office.directory() + "/mwonga.pdf";
    writePdf(form, pdf);
    const QString text = outputOf("pdftotext", {"-layout", pdf, "-"}).simplified();
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("서류번호 : 2026031601"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("1000.0"));
    EXPECT_THAT(text.toStdString(), testing::HasSubstr("54,200")) << "a line's cost per m³";
}

TEST_F(MixCostScreen, OpensCentredBelowTheRibbonAndScrollsWhatDoesNotFit)
{
    ws.vleft = 120;
    ws.vtop = 155;
    MWONGA placed(ws, nullptr);
    open(placed);
    const QRect room(QPoint(120, 155), placed.screen()->availableGeometry().bottomRight());
    EXPECT_TRUE(room.contains(placed.frameGeometry())) << "never over the ribbon or the side panel";
    EXPECT_LE(std::abs(placed.frameGeometry().center().x() - room.center().x()), 1);
    const auto *scroll = placed.findChild<QScrollArea *>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(scroll->horizontalScrollBar()->isVisible() || scroll->verticalScrollBar()->isVisible())
        << "the screen is larger than the room left of 800 × 800";
}

} // namespace
} // namespace jaje
