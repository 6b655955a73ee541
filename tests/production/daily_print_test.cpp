/*
 * Follows the figures of a day from the books to the printed daily document. dailyPrintOf gathers
 * them for a date and a document number, dailyPrintVariables flattens them into numbered names
 * such as car1 or 구분1, and a screen hands these to the print job through printVariables(). The
 * tests take the stages one at a time and then together: made-up figures into variables, a
 * screen's job into page marks and PDF text, tables into figures, and lastly a plant screen that
 * must pick the day of its current document.
 */
#include "frame/document_screen.h"
#include "platform/files/files.h"
#include "platform/print/document.h"
#include "platform/print/pdf.h"
#include "production/daily_print.h"
#include "production/plant_screen.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/outside.h"
#include "workstation/local_tables.h"

#include <QDialog>
#include <QPointer>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::HasSubstr;
using testing::Not;

// Thirty vehicles fuelled, of which the form lists 28, and two rows of the raw-material status.
DailyPrint dayOfThirtyVehicles()
{
    Table vehicles({{"차번호", Kind::Text}, {"성명", Kind::Text}, {"출고", Kind::Number}});
    // Plates run from 3401 to 3430, so the last two digits name the row. The quantity is scaled by
    // one decimal: vehicle 1 gets 10.5, and vehicle 28 gets 240 tenths, which is 24.
    for (int vehicle = 1; vehicle <= 30; ++vehicle)
        vehicles.append({{"차번호", QString("경북 12가 34%1").arg(vehicle, 2, 10, QChar('0'))},
                         {"성명", QString("기사%1").arg(vehicle)},
                         {"출고", Decimal::scaled(100 + vehicle * 5, 1)}});
    Table status({{"구분", Kind::Text},
                  {"전일재고", Kind::Number},
                  {"입고", Kind::Number},
                  {"출고", Kind::Number},
                  {"재고", Kind::Number},
                  {"금액", Kind::Number}});
    status.append({{"구분", "시멘트1"},
                   {"전일재고", 120},
                   {"입고", 30},
                   {"출고", 12.5_d},
                   {"재고", 137.5_d},
                   {"금액", 1187500}});
    // Only the name is given, which lets a test check that the quantities of such a row come out
    // as 0.
    status.append({{"구분", "시멘트2"}});
    // hyuga and the haulage cost are left out on purpose of the checks below, which expect 0 for
    // them. Designated initialisers must keep the order in which the members are declared.
    return {.staffing = {{"chongwon", 28},
                         {"hyunjae", 25},
                         {"chuljang", 1},
                         {"byongga", 1},
                         {"gita", 1},
                         {"ilge1", 120.5_d},
                         {"wolge1", 1500},
                         {"nuge1", 9000}},
            .oil = {{"juniljego1", 5000},
                    {"ipgo", 2000},
                    {"CHULGO", 350.5_d},
                    {"dangiljego", 6649.5_d},
                    {"mulcha", 2}},
            .vehicles = vehicles,
            .status = status,
            .cost = {{"원자재총액", 1187500}, {"원자재단가", 9855}, {"총금액", 1543210}}};
}

TEST(DailyPrintVariables, ListTheFirst28VehiclesAndLeaveWhatTheDayLacksBlank)
{
    const Record variables = dailyPrintVariables(dayOfThirtyVehicles());
    EXPECT_EQ(variables["car1"].text(), "경북 12가 3401");
    EXPECT_EQ(variables["name28"].text(), "기사28");
    EXPECT_EQ(variables["ch28"].number(), 24);
    // find() is used because it tells an absent name from a blank one: there is no car29 at all,
    // whereas 구분12 further down exists and is empty.
    EXPECT_EQ(variables.find(u"car29"), nullptr);
    EXPECT_EQ(variables["구분1"].text(), "시멘트1");
    EXPECT_EQ(variables["금액1"].number(), 1187500);
    EXPECT_EQ(variables["재고2"].number(), 0);
    EXPECT_TRUE(variables["구분12"].text().isEmpty());
    EXPECT_EQ(variables["hyuga"].number(), 0) << "not given";
    EXPECT_EQ(variables["운반비총액"].number(), 0);

    // Even without any figures the numbered names are filled in, with blank text and zeros, so the
    // form finds nothing left over or undefined to print.
    const Record empty = dailyPrintVariables({});
    EXPECT_TRUE(empty["car1"].text().isEmpty());
    EXPECT_EQ(empty["ch1"].number(), 0);
    EXPECT_TRUE(empty["구분1"].text().isEmpty());
}

// A document screen of the production log whose print gets the day's figures through the host's hook.
class DailyDocument : public DocumentScreen
{
public:
    // Takes the day's figures ready made, so the print can be checked without filling the tables
    // they would be read from.
    DailyDocument(Workstation &ws, DailyPrint day)
        : DocumentScreen(ws, "SENGSAN", local::sengsan, nullptr), m_day(std::move(day))
    {
        // The test needs little more than the document number and the buttons, among them 인쇄,
        // which it clicks.
        setContent(form::Column{서류번호(), 작업버튼()});
    }

protected:
    // Called by the host when it prints; what it returns ends up in the variables of the job.
    Record printVariables() override { return dailyPrintVariables(m_day); }

private:
    DailyPrint m_day;
};

TEST(DailyDocumentPrint, ShowsTheLinesOfTheDocumentOnSixteenRowsWithTheFiguresOfTheDay)
{
    Office office;
    localTable(office.ws, local::sengsan).change([](DbaseTable &log) {
        // A line of another document, whose text and number must turn up neither on the page nor
        // in the PDF.
        log.append(
            {{"tdate", QDate(2026, 3, 15)}, {"DOCUNO", "2026031501"}, {"no", 1}, {"type", "어제 배합"}});
        for (int no = 1; no <= 3; ++no)
            log.append({{"tdate", QDate(2026, 3, 16)},
                        {"DOCUNO", "2026031601"},
                        {"no", no},
                        {"msx", "1"},
                        {"sno", 120 + no},
                        {"type", QString("25-2%1.0-150").arg(no)},
                        {"m3", 10 * no},
                        {"H", 1.5_d},
                        {"V", 120}});
    });
    // The log must be filled before the screen opens, as the screen prints the document it then
    // stands on, the last one.
    DailyDocument screen(office.ws, dayOfThirtyVehicles());
    open(screen);
    click(screen, "인쇄");
    const QPointer<QDialog> dialog = screen.findChild<QDialog *>("인쇄대화상자");
    ASSERT_TRUE(dialog);
    click(*dialog, "미리보기");
    ASSERT_EQ(office.printing.previewed.size(), 1);
    const PrintJob &job = office.printing.previewed[0];
    // The job carries just the three lines of the document; padding to sixteen rows is left to the
    // form.
    EXPECT_EQ(job.rows.rowCount(), 3) << "the form fills its sixteen rows";
    // Lays the job out in memory, which gives the exact text of each mark without going through a
    // PDF.
    const printout::Document document(job);
    ASSERT_EQ(document.pageCount(), 1);
    QStringList texts;
    // Pages are counted from 1.
    for (const printout::Mark &mark : document.page(1))
        texts << mark.text;
    // contains() on a string list compares whole entries, so 기사1 is not satisfied by 기사10. The
    // strings also fix the format: 6649.5 must appear as 6,649.5 and 137.5 as 137.50.
    for (const char *shown :
         {"25-23.0-150", "경북 12가 3428", "기사1", "6,649.5", "1,187,500", "137.50", "120.50", "1,543,210"})
        EXPECT_TRUE(texts.contains(shown)) << shown;
    EXPECT_FALSE(texts.contains("어제 배합"));
    EXPECT_TRUE(texts.contains("생산량(m3)"));
    EXPECT_FALSE(texts.contains("1. 원자재 현황")) << "the asphalt plant's part";
    EXPECT_FALSE(texts.contains("경북 12가 3429"));

    const QString pdf = office.directory() + "/sengsan.pdf";
    writePdf(job, pdf);
    // The final dash sends the text to standard output. simplified() reduces the runs of blanks
    // that -layout produces to single ones, so the search does not depend on column widths.
    const std::string paper = outputOf("pdftotext", {"-layout", pdf, "-"}).simplified().toStdString();
    EXPECT_THAT(paper, HasSubstr("2026031601"));
    EXPECT_THAT(paper, HasSubstr("시멘트1"));
    EXPECT_THAT(paper, Not(HasSubstr("2026031501")));
}

// The 16th of March and, around it, what belongs to other days and documents.
TEST(DailyPrintOf, ReadsTheDayOfTheDocumentFromTheBooksAndWritesNothing)
{
    Office office;
    Workstation &ws = office.ws;
    const QDate day(2026, 3, 16);
    localTable(ws, local::sengsan).change([&](DbaseTable &log) {
        // Were the 99 of the 15th counted, the issue would be 111.5 and not 12.5.
        log.append({{"tdate", day.addDays(-1)}, {"DOCUNO", "2026031501"}, {"no", 1}, {"CJ", 99}});
        log.append(
            {{"tdate", day}, {"DOCUNO", "2026031601"}, {"no", 1}, {"JC", 100}, {"IC", 20}, {"CJ", 12.5_d}});
    });
    localTable(ws, local::생산_인원).change([&](DbaseTable &staffing) {
        staffing.append({{"tdate", day.addDays(-1)}, {"chongwon", 30}});
        staffing.append({{"tdate", day}, {"chongwon", 28}, {"hyunjae", 25}, {"ilge1", 15}});
    });
    localTable(ws, local::oil_inout).change([&](DbaseTable &oil) {
        oil.append({{"tdate", day.addDays(-1)}, {"docuno", "2026031501"}, {"dangiljego", 5000}});
        oil.append({{"tdate", day},
                    {"docuno", "2026031601"},
                    {"juniljego1", 5000},
                    {"CHULGO", 150},
                    {"dangiljego", 4850},
                    {"mulcha", 2}});
    });
    // The dates here are text with dots, unlike the QDate of the other tables, and have to be
    // matched to the same day. One vehicle fuels twice, and the rows are not in order of plate
    // number.
    localTable(ws, local::주유량).change([](DbaseTable &pump) {
        pump.append({{"carno", "경북 34나 7890"},
                     {"drivername", "이기사"},
                     {"liter", 50},
                     {"oildate", "2026.03.16"}});
        pump.append({{"carno", "경북 12가 3456"},
                     {"drivername", "김기사"},
                     {"liter", 40},
                     {"oildate", "2026.03.16"}});
        pump.append({{"carno", "경북 12가 3456"},
                     {"drivername", "김기사"},
                     {"liter", 60},
                     {"oildate", "2026.03.16"}});
        pump.append({{"carno", "경북 56다 1234"},
                     {"drivername", "박기사"},
                     {"liter", 70},
                     {"oildate", "2026.03.15"}});
    });
    localTable(ws, local::wonga).change([](DbaseTable &prices) {
        prices.append({{"구분", "시멘트1"}, {"단가", 80000}});
        prices.append({{"구분", "경유"}, {"단가", 1500}});
    });
    localTable(ws, local::song).change([&](DbaseTable &song) {
        // Two deliveries of 6 make the 12 m³ by which the cost of materials is divided.
        song.append({{"DATE", day}, {"LUBE", 6}});
        song.append({{"DATE", day}, {"LUBE", 6}});
    });
    // Comparing the raw bytes of both files before and after catches any write, even one that
    // would leave the values the same.
    const QByteArray oilBefore = readFile(ws.path(local::oil_inout));
    const QByteArray staffingBefore = readFile(ws.path(local::생산_인원));

    const Record printed = dailyPrintVariables(dailyPrintOf(ws, day, "2026031601"));
    EXPECT_EQ(printed["chongwon"].number(), 28);
    EXPECT_EQ(printed["ilge1"].number(), 15);
    EXPECT_EQ(printed["dangiljego"].number(), 4850);
    EXPECT_EQ(printed["mulcha"].number(), 2);
    // This vehicle was entered second but is listed first, and its two fillings share one row.
    EXPECT_EQ(printed["car1"].text(), "경북 12가 3456");
    EXPECT_EQ(printed["ch1"].number(), 100) << "40 + 60 of the day";
    EXPECT_EQ(printed["car2"].text(), "경북 34나 7890");
    EXPECT_TRUE(printed["car3"].text().isEmpty()) << "the 15th's vehicle";
    EXPECT_EQ(printed["구분1"].text(), "시멘트1");
    EXPECT_EQ(printed["전일재고1"].number(), 100);
    EXPECT_EQ(printed["출고1"].number(), 12.5_d) << "the 15th's line is another day";
    // 100 in stock + 20 received − 12.5 issued.
    EXPECT_EQ(printed["재고1"].number(), 107.5_d);
    EXPECT_EQ(printed["금액1"].number(), 1000000) << "80,000 × 12.5";
    EXPECT_EQ(printed["원자재총액"].number(), 1000000);
    // The 150 litres are the CHULGO of the oil row and also the sum of the day's pump rows, 50 +
    // 40 + 60.
    EXPECT_EQ(printed["유류총액"].number(), 225000) << "1,500 × 150";
    // The unit cost is kept to two decimals.
    EXPECT_EQ(printed["원자재단가"].number(), 83333.33_d) << "1,000,000 ÷ 12 m³ shipped";
    EXPECT_EQ(readFile(ws.path(local::oil_inout)), oilBefore);
    EXPECT_EQ(readFile(ws.path(local::생산_인원)), staffingBefore);

    // The date is the same and only the number differs, so the diesel row is looked up by document
    // and not by day alone.
    const Record otherDocument = dailyPrintVariables(dailyPrintOf(ws, day, "2026031699"));
    EXPECT_EQ(otherDocument["dangiljego"].number(), 0) << "a document without a diesel row";
}

// The frame of both plants, which prints the daily document with the figures of the current document's day.
class PrintingPlant : public PlantScreen
{
public:
    // Builds the plant's common frame with no pages of its own, which is enough to move between
    // documents and print.
    explicit PrintingPlant(Workstation &ws) : PlantScreen(ws, nullptr) { placeForm(pageFrame({})); }

protected:
    // An empty widget will do, as the test never touches the mix.
    QWidget *mixBox() override { return new QWidget; }
    QString quantityCaption() const override { return "m3"; }
    void shipmentQuantities() override {}
};

TEST(PlantPrint, TheDailyDocumentGetsTheDayOfTheCurrentDocument)
{
    Office office;
    Workstation &ws = office.ws;
    localTable(ws, local::sengsan).change([](DbaseTable &log) {
        // The two days differ in text, staff and fuelling, so a figure taken from the wrong one
        // shows up in the job.
        log.append({{"tdate", QDate(2026, 3, 12)}, {"DOCUNO", "2026031201"}, {"no", 1}, {"type", "12일"}});
        log.append({{"tdate", QDate(2026, 3, 13)}, {"DOCUNO", "2026031301"}, {"no", 1}, {"type", "13일"}});
    });
    localTable(ws, local::생산_인원).change([](DbaseTable &staffing) {
        staffing.append({{"tdate", QDate(2026, 3, 12)}, {"chongwon", 30}});
        staffing.append({{"tdate", QDate(2026, 3, 13)}, {"chongwon", 27}});
    });
    localTable(ws, local::주유량).change([](DbaseTable &pump) {
        pump.append({{"carno", "경북 12가 3456"}, {"liter", 80}, {"oildate", "2026.03.12"}});
    });
    PrintingPlant plant(ws);
    open(plant);
    // The screen opens on the last document, the 13th; stepping back makes the 12th current, and
    // the print has to follow that move.
    click(plant, "<-");
    click(plant, "인쇄");
    const QPointer<QDialog> dialog = plant.findChild<QDialog *>("인쇄대화상자");
    ASSERT_TRUE(dialog);
    click(*dialog, "미리보기");
    ASSERT_EQ(office.printing.previewed.size(), 1);
    const PrintJob &job = office.printing.previewed[0];
    ASSERT_EQ(job.rows.rowCount(), 1);
    EXPECT_EQ(job.rows[0]["type"].text(), "12일");
    // 27 would mean that the staffing of the 13th was printed.
    EXPECT_EQ(job.variables["chongwon"].number(), 30);
    EXPECT_EQ(job.variables["car1"].text(), "경북 12가 3456");
    // Document lays out the whole form from the job, so this also checks that the variables are
    // sufficient for it.
    EXPECT_NO_THROW(printout::Document{job});
}

} // namespace
} // namespace jaje
