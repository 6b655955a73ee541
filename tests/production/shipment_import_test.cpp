/*
 * Tests the import of a day's shipping slips into the production log. Leaving the date box fetches
 * the slips of that day from an ODBC source into a local dBASE file; the button then sums that
 * copy by mix and adds a document for each mix to the log. The fixture builds the outside
 * database, registers it under a name of its own and starts a workstation whose settings point to
 * it. Where nothing may change, the log or the copy is compared byte for byte with its earlier
 * content.
 */
#include "frame/document_table.h"
#include "platform/files/files.h"
#include "platform/sql/data_source.h"
#include "production/shipment_import.h"
#include "production/shipment_import_screen.h"
#include "production/working_day.h"
#include "setup/sample_shipping.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/local_tables.h"
#include "workstation/work_folder.h"

#include <QDir>
#include <QLabel>
#include <QSettings>
#include <QUuid>

namespace jaje {
namespace {

using namespace clerk;

Decimal figure(const char *text)
{
    // Parsing the text avoids a detour through double. The text has to be a number, as the result
    // is taken out without a test.
    return *Decimal::parse(QString(text));
}

Record slip(QDate day, const QString &mix, const char *volume, const QString &type, int state = 0)
{
    return {{"DATE", day}, {"BCODE", mix}, {"BHAP", type}, {"LUBE", figure(volume)}, {"CHEK", state}};
}

Record design(int code, const QString &size, int strength, int slump)
{
    return {{"CODE", code}, {"GMAX", size}, {"HCGD", strength}, {"SLMP", slump}};
}

// A production screen that keeps the working day the import leaves it.
class Host : public QWidget, public WorkingDay
{
public:
    void setWorkingDay(QDate day) override { workingDay = day; }
    QDate workingDay;
};

// The 14th's fourth document and, after it, the 15th's, whose line every new line copies; the older shipping
// database's slips of the 13th, 14th and today, and the designs of series 1 but one.
class ShipmentImport : public testing::Test
{
protected:
    void SetUp() override
    {
        // Registering a data source writes to the ODBC configuration; without this variable that
        // would be the machine's own. Skipping here, in SetUp, also keeps the test body from
        // running.
        if (qEnvironmentVariableIsEmpty("ODBCSYSINI"))
            GTEST_SKIP() << "the data sources of a test are kept out of the system's";
        const QString file = QDir(office.directory()).filePath("db/older_shipping.sqlite");
        storeShippingSlips(file, {slip(fourteenth, "1101", "6.00", "25-21-150"),
                                  slip(fourteenth, "12045", "5.00", "19-18-8"),
                                  slip(fourteenth, "1101", "3.50", "25-21-150"),
                                  slip(fourteenth, "1101", "6.00", "25-21-150", 1), // deleted
                                  slip(fourteenth, "19045", "4.00", "19-18-8"),
                                  slip(fourteenth, "1101", "6.00", "25-21-150", 5), // returned
                                  slip(fourteenth.addDays(-1), "1101", "7.00", "25-21-150"),
                                  slip(today, "1101", "6.00", "25-21-150")});
        // A fresh UUID keeps the name apart from those of other tests that use the same ODBC
        // configuration.
        dataSource = "older" + QUuid::createUuid().toString(QUuid::Id128).left(12);
        registerFileDataSource(dataSource, "SQLite3", file);
        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement, so the workstation started next reads the new source.
        QSettings(office.ws.path(Settings::fileName), QSettings::IniFormat)
            .setValue("shipping_source/data_source", dataSource);
        station = office.startWorkstation();

        DbaseTable designs({{"CODE", Kind::Number, 4},
                            {"GMAX", Kind::Text, 4},
                            {"HCGD", Kind::Number, 4},
                            {"SLMP", Kind::Number, 4}});
        for (const Record &row : {design(1101, "25", 210, 15), design(1045, "19", 180, 8)})
            designs.append(row);
        saveFile(ws().path("MDBF/MDESIGN1.dbf"), designs.content());

        localTable(ws(), local::sengsan).change([](DbaseTable &log) {
            // Received and used on the 14th before the import: the roll of the day's stock takes
            // its 30 and 12 from here.
            log.append({{"docuno", "2026031404"},
                        {"no", 1},
                        {"tdate", fourteenth},
                        {"m3", 12},
                        {"I5", 30},
                        {"OJ", 12},
                        {"IPS1", 10},
                        {"MJ", 4},
                        {"CJ", figure("1.5")},
                        {"H", 8}});
            // The last line of the log and the source of the copies: a U2 of 0 stands for a mass
            // not typed, and B51, BM1 and BC1 are the closing stocks that the roll starts from.
            log.append({{"docuno", "2026031501"},
                        {"no", 1},
                        {"tdate", fourteenth.addDays(1)},
                        {"m3", 9},
                        {"U2", 0},
                        {"U4", 1620},
                        {"US", 1550},
                        {"J5", 480},
                        {"I5", 5},
                        {"H", 6},
                        {"V", 300},
                        {"B51", 500},
                        {"BM1", 200},
                        {"BM3", 77},
                        {"BC1", figure("40.5")},
                        {"G1S1", figure("2.5")}});
        });
    }

    Workstation &ws() { return *station; }
    Table log() { return documents::inHeldOrder(localTable(ws(), local::sengsan).read()); }
    QString message(QWidget &screen) { return find<QLabel>(screen, "Label3").text(); }
    // Types the day into the date box and leaves it, which fetches.
    void fetch(QWidget &screen, const QString &day)
    {
        fill(screen, "작업일자", day);
        press(Qt::Key_Tab);
    }

    static inline const QDate fourteenth{2026, 3, 14};
    static inline const QDate today{2026, 3, 16};
    Office office;
    QString dataSource;
    // Not office.ws, which exists before the name of the data source is in the settings.
    std::unique_ptr<Workstation> station;
};

TEST_F(ShipmentImport, ADaysDeliveriesBecomeADocumentPerMixNumberedAfterTheDaysHighestWithTheStockRolled)
{
    // Declared before the screen, which is its child: the screen is destroyed first and takes
    // itself off its parent, which would otherwise delete it.
    Host host;
    출하 screen(ws(), &host);
    open(screen);
    EXPECT_EQ(textOf(screen, "작업일자"), "2026.03.15");
    fetch(screen, "20260314");
    EXPECT_EQ(office.messages.take(), QStringList{"출하데이타집계완료. 데이타입력하세요!!!"});
    // Every column of the slips is in the copy, those of deleted and returned loads too.
    const Table copy = DbaseFile(ws().path("tsqc/sodbf/yong_song.dbf")).read();
    EXPECT_EQ(copy.rowCount(), 6);
    EXPECT_TRUE(copy.has(u"cono") && copy.has(u"ydate"));

    click(screen, "데이타 입력");
    EXPECT_EQ(message(screen), "출하데이타 자동 입력 완료!!!");
    EXPECT_EQ(host.workingDay, fourteenth);

    const Table rows = log().where(col("tdate") == fourteenth);
    ASSERT_EQ(rows.rowCount(), 4);
    struct Line {
        QString docuno;
        int sno;
        const char *m3;
        QString type;
    };
    // 12045 and 19045 differ in their second character only: the same mix, in two documents.
    const std::vector<Line> lines{{"2026031405", 1101, "9.50", "25-210-15"},
                                  {"2026031406", 1045, "5.00", "19-180- 8"},
                                  {"2026031407", 1045, "4.00", "19-180- 8"}};
    for (size_t line = 0; line < lines.size(); ++line) {
        SCOPED_TRACE(line);
        const TableRow row = rows[int(line) + 1];
        EXPECT_EQ(row["docuno"].text(), lines[line].docuno);
        // The second character of a five-character code is dropped: 12045 and 19045 both become
        // 1045, while the four characters of 1101 stay.
        EXPECT_EQ(row["sno"].integer(), lines[line].sno);
        // For 1101, 6.00 + 3.50 = 9.50; the two other slips of 6.00 that day, one deleted and one
        // returned, stay out.
        EXPECT_EQ(row["m3"].number(), figure(lines[line].m3));
        // The type is put together from the design, size 25, strength 210 and slump 15, and not
        // taken from the slip's 25-21-150. A slump below ten is padded to two places, as in
        // "19-180- 8".
        EXPECT_EQ(row["type"].text(), lines[line].type);
        EXPECT_EQ(row["msx"].text(), "1");
        // A copy of the log's last line: its unit masses, an untyped one as 1500, nothing received or run.
        EXPECT_EQ(row["U2"].integer(), 1500);
        EXPECT_EQ(row["U4"].integer(), 1620);
        EXPECT_EQ(row["US"].integer(), 1550);
        EXPECT_EQ(row["G1S1"].number(), figure("2.5"));
        EXPECT_EQ(row["I5"].number(), Decimal());
        EXPECT_EQ(row["H"].number(), Decimal());
        EXPECT_EQ(row["V"].number(), Decimal());
    }
    // The day's stock rolled onto the last line made, from the last line's closing stock: G1 received 30 and
    // used 12 that day on 500, S1 10 and 4 on 200, C1 1.5 used on 40.5; S3 is not rolled.
    const TableRow last = rows[3];
    // The opening stock is the closing 500 of the line copied, not its opening 480.
    EXPECT_EQ(last["J5"].number(), Decimal(500));
    EXPECT_EQ(last["B51"].number(), Decimal(518));
    EXPECT_EQ(last["JS"].number(), Decimal(200));
    EXPECT_EQ(last["BM1"].number(), Decimal(206));
    EXPECT_EQ(last["JC"].number(), figure("40.5"));
    EXPECT_EQ(last["BC1"].number(), Decimal(39));
    EXPECT_EQ(last["BM3"].number(), Decimal(77));
    EXPECT_EQ(rows[1]["B51"].number(), Decimal(500)) << "only the last line is rolled";
    EXPECT_EQ(log().where(col("docuno") == "2026031501")[0]["B51"].number(), Decimal(500));
}

TEST_F(ShipmentImport, APastDayImportedTwiceOrADayWithoutDocumentsRepeatsNoNumber)
{
    출하 screen(ws(), nullptr);
    open(screen);
    fetch(screen, "20260314");
    click(screen, "데이타 입력");
    // The same day again: three more documents, 08 to 10, follow 05 to 07, and nothing is
    // replaced.
    click(screen, "데이타 입력");
    // No document of the 13th exists, so its numbering begins at 01 although later days are
    // already in the log.
    fetch(screen, "20260313");
    click(screen, "데이타 입력");

    QStringList numbers;
    for (const TableRow row : log())
        numbers << row["docuno"].text();
    EXPECT_EQ(numbers, QStringList({"2026031301", "2026031404", "2026031405", "2026031406", "2026031407",
                                    "2026031408", "2026031409", "2026031410", "2026031501"}));
}

TEST_F(ShipmentImport, NothingToImportIsSaidAndChangesNothing)
{
    const QByteArray before = readFile(ws().path(local::sengsan));
    출하 screen(ws(), nullptr);
    open(screen);
    // Today is refused once its slips are fetched, and leaves nothing to import.
    fetch(screen, "20260316");
    ASSERT_EQ(office.messages.shown.size(), 1);
    EXPECT_EQ(office.messages.shown[0].text, "금일 작업은 안됨니다. !!!\n(지난일자만 가능함)");
    EXPECT_EQ(office.messages.shown[0].title, "작업일자 확인");
    EXPECT_EQ(office.messages.shown[0].sign, Sign::Stop);
    office.messages.take();
    click(screen, "데이타 입력");
    EXPECT_EQ(message(screen), "해당데이타가 없습니다!!!");

    fetch(screen, "20260312");
    EXPECT_EQ(office.messages.take(), QStringList{"출하데이타없습니다"});
    EXPECT_EQ(readFile(ws().path(local::sengsan)), before);
}

TEST_F(ShipmentImport, AnUnreachableSourceEndsTheFetchNotTheProgram)
{
    // The prefix makes the name one that is not registered. The station of SetUp was started with
    // the earlier setting, so a second one is started to pick up the change.
    QSettings(office.ws.path(Settings::fileName), QSettings::IniFormat)
        .setValue("shipping_source/data_source", "없는" + dataSource);
    const std::unique_ptr<Workstation> unreachable = office.startWorkstation();
    const QByteArray before = readFile(ws().path(local::sengsan));
    출하 screen(*unreachable, nullptr);
    open(screen);
    fetch(screen, "20260314");
    ASSERT_EQ(office.messages.shown.size(), 1);
    EXPECT_EQ(office.messages.shown[0].text, "서버에 연결할 수 없습니다.");
    EXPECT_EQ(office.messages.shown[0].title, "sql Connect Error");
    EXPECT_EQ(office.messages.shown[0].sign, Sign::Stop);
    EXPECT_FALSE(unreachable->hasEnded());
    EXPECT_TRUE(screen.isVisible());
    click(screen, "데이타 입력");
    EXPECT_EQ(message(screen), "해당데이타가 없습니다!!!");
    EXPECT_EQ(readFile(ws().path(local::sengsan)), before);
    EXPECT_FALSE(QFile::exists(ws().path("tsqc/sodbf/yong_song.dbf")));
}

// A slip whose text the local copy cannot hold is named and refused, never cut; the earlier copy stays.
TEST_F(ShipmentImport, ASlipThatTheCopyCannotHoldIsRefusedWithItsColumnAndTheEarlierCopyStays)
{
    const DataSource source{dataSource, {}, {}};
    const QString copy = shipmentCopyFile(workFolder(ws()));
    // Makes the earlier copy, of the six slips of the 14th, which both refusals must leave
    // untouched.
    ASSERT_EQ(fetchShipments(source, fourteenth, copy), 6);
    const QByteArray earlier = readFile(copy);
    // In CP949 '가' takes two bytes: 127 of them fill 254 bytes, 128 need 256. In the second case 김
    // can be written but the emoji has no code there. Each case has a day of its own, so its fetch
    // meets that one slip.
    const struct {
        QDate day;
        QString name;
        const char *refusal;
    } unfit[] = {
        {{2026, 3, 10},
         QString(128, u'가'),
         "'name' 항목을 옮길 수 없습니다: 254바이트(한글 127자)보다 깁니다."},
        {{2026, 3, 11}, "김😀", "'name' 항목을 옮길 수 없습니다: CP949로 쓸 수 없는 글자가 있습니다."}};
    for (const auto &[day, name, refusal] : unfit) {
        storeShippingSlips(QDir(office.directory()).filePath("db/older_shipping.sqlite"),
                           {slip(day, "1101", "6.00", "25-21-150").with({{"NAME", name}})});
        try {
            fetchShipments(source, day, copy);
            ADD_FAILURE() << "copied";
        } catch (const Refusal &error) {
            // The message may go on with further lines; only the first is compared.
            EXPECT_EQ(error.message().section(u'\n', 0, 0), QString(refusal));
        }
        EXPECT_EQ(readFile(copy), earlier);
    }
}

TEST_F(ShipmentImport, OnlyASeriesOfTheNineIsTakenAndAMissingDesignIsChosenInTheBrowse)
{
    출하 screen(ws(), nullptr);
    open(screen);
    // 0 and 10 lie just outside the range, and ../1 is no number although it ends in a valid one.
    for (const QString typed : {"../1", "0", "10"}) {
        fill(screen, "배합번호", typed);
        press(Qt::Key_Tab);
        EXPECT_EQ(office.messages.take(), QStringList{"배합 번호는 1부터 9까지입니다."})
            << typed.toStdString();
        EXPECT_TRUE(find<QWidget>(screen, "배합번호").hasFocus()) << typed.toStdString();
    }
    fill(screen, "배합번호", " 2 ");
    press(Qt::Key_Tab);
    EXPECT_EQ(ws().BP_MSX, "2");

    // Series 2 has no designs: each mix is chosen in the browse of the series' designs.
    localTable(ws(), local::mdesign).change([](DbaseTable &designs) {
        // The series is held as three digits in msx here, so series 2 is stored as 002.
        designs.append({{"msx", "002"}, {"code", 1101}, {"gmax", "25"}, {"hcgd", 240}, {"slmp", 12}});
    });
    // The 13th has a single slip, so the browse is needed for one mix only.
    fetch(screen, "20260313");
    office.messages.take();
    // The browse appears during the click below, so its answer is set up first. Escape closes it
    // with the row that the list stands on as the choice.
    inNextWindow([](QWidget &browse) {
        auto &list = find<QTableView>(browse, "grid1");
        list.setCurrentIndex(list.model()->index(0, 0));
        press(Qt::Key_Escape);
    });
    click(screen, "데이타 입력");
    const Table made = log().where(col("docuno") == "2026031301");
    ASSERT_EQ(made.rowCount(), 1);
    // Strength 240 and slump 12 come from the design chosen; series 1 has 210 and 15 for the same
    // code.
    EXPECT_EQ(made[0]["type"].text(), "25-240-12");
    EXPECT_EQ(made[0]["msx"].text(), "2");
    EXPECT_EQ(made[0]["sno"].integer(), 1101);
}

} // namespace
} // namespace jaje
