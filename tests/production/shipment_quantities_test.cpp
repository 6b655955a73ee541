/*
 * Checks that a day's shipping slips become the lines of one numbered document in the local log.
 * The fixture writes log rows and slips, a test calls 출하량입력 with a document number and a day, and
 * document() reads the table back. Slips are summed per mix code and the former lines give way to
 * the new ones, which take figures from two places: the document's former first line and the last
 * line of the log.
 */
#include "frame/document_table.h"
#include "platform/files/files.h"
#include "production/materials.h"
#include "production/shipment_quantities.h"
#include "support/office.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

// The volume comes as text so that 4.50 becomes an exact Decimal. The parse result is dereferenced
// unchecked, so the text must be a valid number.
Record slip(QDate day, const QString &mix, const char *volume, const QString &type, int state = 0)
{
    return {{"DATE", day},
            {"BCODE", mix},
            {"LUBE", *Decimal::parse(QString(volume))},
            {"BHAP", type},
            {"CHEK", state}};
}

Decimal figure(const char *text)
{
    return *Decimal::parse(QString(text));
}

// The 15th's document of two lines between the 14th's and the 16th's, whose last line holds the mix
// figures that a rebuilt document takes; the slips of the 15th under three codes and one of the 14th.
class ShipmentQuantities : public testing::Test
{
protected:
    // The stocks differ so that a figure from the wrong row shows: J5 is 120.50 in the document's
    // first line, 99 in its second and 7 in the log's last. The document of the 16th has to be
    // appended last to be the source of the mix figures.
    ShipmentQuantities()
    {
        localTable(ws, local::sengsan).change([](DbaseTable &log) {
            log.append({{"docuno", "2026031401"}, {"no", 1}, {"tdate", QDate(2026, 3, 14)}, {"m3", 30}});
            log.append({{"docuno", "2026031501"},
                        {"no", 1},
                        {"tdate", day},
                        {"m3", 12},
                        {"sno", 1101},
                        {"J5", figure("120.50")},
                        {"JC", figure("3.125")},
                        {"JA4", 40},
                        {"I5", 20},
                        {"H", 8},
                        {"TONGJANG", 5000000},
                        {"BI1", "이월"}});
            log.append({{"docuno", "2026031501"}, {"no", 2}, {"tdate", day}, {"m3", 6}, {"J5", 99}});
            log.append({{"docuno", "2026031601"},
                        {"no", 1},
                        {"tdate", QDate(2026, 3, 16)},
                        {"U2", 0},
                        {"U4", 1620},
                        {"HMULT", figure("1.25")},
                        {"G1S1", figure("2.5")},
                        {"S3G4", 1},
                        {"PS1", figure("4.2")},
                        {"PG4", 3},
                        {"HON", 2},
                        {"BP", "1"},
                        {"J5", 7}});
        });
        // Code 2045 comes first and twice: its volumes give 6.00 + 4.50 = 10.50, and it must still
        // end up behind 1101. The 9.00 of the day before would raise 1101 to 15.00 if the date
        // were ignored.
        localTable(ws, local::송장).change([](DbaseTable &slips) {
            slips.append(slip(day, "2045", "6.00", "25-24-150"));
            slips.append(slip(day, "1101", "6.00", "25-21-120"));
            slips.append(slip(day, "2045", "4.50", "25-24-120", 5)); // a returned load counts here too
            slips.append(slip(day, "A123", "3.25", "19-18-80"));
            slips.append(slip(day.addDays(-1), "1101", "9.00", "25-21-120"));
        });
    }

    Table document(const QString &number) const
    {
        return documents::inHeldOrder(localTable(ws, local::sengsan).read()).where(col("docuno") == number);
    }

    // Static because the constructor's lambdas capture nothing and could not reach an ordinary
    // member.
    static inline const QDate day{2026, 3, 15};
    Office office;
    // Must follow office, which has to be constructed before a reference into it is bound.
    Workstation &ws = office.ws;
};

TEST_F(ShipmentQuantities, RebuildsTheDocumentOneLinePerMixCodeInCodeOrder)
{
    출하량입력(ws, "2026031501", day);

    const Table rows = document("2026031501");
    ASSERT_EQ(rows.rowCount(), 3);
    struct Line {
        int no;
        int sno;
        QString msx;
        const char *m3;
        QString type;
    };
    // A code that begins with no digit of a series is series 1, and reads as the number 0.
    const std::vector<Line> lines{{1, 1101, "1", "6.00", "25-21-120"},
                                  {2, 2045, "2", "10.50", "25-24-120"},
                                  {3, 0, "1", "3.25", "19-18-80"}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(rows[row]["no"].integer(), lines[row].no);
        EXPECT_EQ(rows[row]["sno"].integer(), lines[row].sno);
        EXPECT_EQ(rows[row]["msx"].text(), lines[row].msx);
        EXPECT_EQ(rows[row]["m3"].number(), figure(lines[row].m3));
        EXPECT_EQ(rows[row]["type"].text(), lines[row].type);
        EXPECT_EQ(rows[row]["tdate"].date(), day);
        // The opening stock of the former first line, the figures of the log's last line; an untyped unit
        // mass counts as 1500; what was received and run is gone.
        EXPECT_EQ(rows[row]["J5"].number(), figure("120.50"));
        EXPECT_EQ(rows[row]["JC"].number(), figure("3.125"));
        EXPECT_EQ(rows[row]["U2"].integer(), 1500);
        EXPECT_EQ(rows[row]["U4"].integer(), 1620);
        // U2 was stored as 0 and US2 was not given at all; both come out as 1500, while the 1620
        // of U4 stays.
        EXPECT_EQ(rows[row]["US2"].integer(), 1500);
        EXPECT_EQ(rows[row]["HMULT"].number(), figure("1.25"));
        EXPECT_EQ(rows[row]["G1S1"].number(), figure("2.5"));
        EXPECT_EQ(rows[row]["S3G4"].integer(), 1);
        EXPECT_EQ(rows[row]["PS1"].number(), figure("4.2"));
        EXPECT_EQ(rows[row]["PG4"].integer(), 3);
        EXPECT_EQ(rows[row]["HON"].integer(), 2);
        EXPECT_EQ(rows[row]["BP"].text(), "1");
        EXPECT_EQ(rows[row]["I5"].number(), Decimal());
        EXPECT_EQ(rows[row]["H"].number(), Decimal());
        // The concrete plant carries no kerosene, money or remarks.
        EXPECT_EQ(rows[row]["JA4"].number(), Decimal());
        EXPECT_EQ(rows[row]["TONGJANG"].number(), Decimal());
        EXPECT_EQ(rows[row]["BI1"].text(), "");
    }
    EXPECT_EQ(document("2026031401").rowCount(), 1);
    // The log's last line lends its mix figures but keeps its own stock.
    EXPECT_EQ(document("2026031601")[0]["J5"].integer(), 7);
}

// The fourth argument lists the columns taken over from the former first line. JA4 comes in
// through openingStockColumns, TONGJANG and BI1 by name; without the list these three end up
// empty, as the test above shows.
TEST_F(ShipmentQuantities, CarriesWhatTheCallerNamesOfTheFormerFirstLine)
{
    출하량입력(ws, "2026031501", day,
               openingStockColumns(asphaltMaterials) << "TONGJANG"
                                                     << "BI1");

    for (const TableRow row : document("2026031501")) {
        EXPECT_EQ(row["J5"].number(), figure("120.50"));
        EXPECT_EQ(row["JA4"].integer(), 40);
        EXPECT_EQ(row["TONGJANG"].integer(), 5000000);
        EXPECT_EQ(row["BI1"].text(), "이월");
    }
}

TEST_F(ShipmentQuantities, RefusesADayWithoutSlipsOrNoDocumentAndChangesNothing)
{
    const QByteArray before = readFile(ws.path(local::sengsan));
    struct Case {
        QString docuno;
        QDate day;
        QString message;
    };
    // Each case breaks one condition: the 13th has a document to fill but no slips, and the empty
    // number comes with a day that has slips.
    for (const Case &refused : std::vector<Case>{
             {"2026031501", QDate(2026, 3, 13), "해당일자 출하량이 없습니다!!!"},
             {"", day, "출하량을 넣을 서류가 없습니다. 서류를 먼저 입력하세요."},
         }) {
        SCOPED_TRACE(refused.message.toStdString());
        try {
            출하량입력(ws, refused.docuno, refused.day);
            // Does not end the test, so the other case and the file comparison still run.
            ADD_FAILURE() << "not refused";
        } catch (const Refusal &refusal) {
            EXPECT_EQ(refusal.message(), refused.message);
        }
    }
    EXPECT_EQ(readFile(ws.path(local::sengsan)), before);
}

TEST_F(ShipmentQuantities, ADocumentWithoutLinesGetsTheDaysLinesFromNoStock)
{
    // No log row has this number, so there is no former first line to take J5 from and it reads 0.
    // The day's other document keeps its two lines.
    출하량입력(ws, "2026031502", day);

    const Table rows = document("2026031502");
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows[0]["J5"].number(), Decimal());
    EXPECT_EQ(document("2026031501").rowCount(), 2);
}

} // namespace
} // namespace jaje
