/*
 * Holds the sample books that an office is filled with against the program's own rules. The
 * production log must agree with the delivery slips, its stocks must come out again when the
 * consumption step recalculates them line by line, and the diesel and staffing tables must add up.
 */
#include "production/consumption.h"
#include "production/materials.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <gmock/gmock.h>

#include <set>

namespace jaje {
namespace {

class SamplePlant : public testing::Test
{
protected:
    Office office{Engine::Sqlite, 1500};
    Workstation &ws = office.ws;
    // The concrete plant's lines, of series 1; the asphalt plant's share the log.
    const Table log =
        localTable(ws, local::sengsan).read().where(col("msx") == "1").orderBy({"tdate", "DOCUNO", "no"});
};

TEST_F(SamplePlant, HoldsFortyWorkingDaysOfTheDeliveriesUpToYesterday)
{
    std::set<QDate> days;
    for (const TableRow line : log)
        days.insert(line["tdate"].date());
    ASSERT_EQ(days.size(), 40U);
    EXPECT_LT(*days.rbegin(), office.now.date());
    const Table slips = localTable(ws, local::송장).read();
    const QDate last = *days.rbegin();
    // Only slips with CHEK 0 count towards the volume produced.
    const Table made = slips.where(col("DATE") == last && col("CHEK") == 0);
    EXPECT_EQ(log.where(col("tdate") == last).total("m3"), made.total("LUBE"));
    // Slips of today may exist, but none between the log's last day and today.
    EXPECT_TRUE(slips.find(col("DATE") > last && col("DATE") < office.now.date()) == std::nullopt)
        << "the days up to yesterday";
}

TEST_F(SamplePlant, RollsItsStockAsTheConsumptionStepRollsIt)
{
    // Empty for the first line, which has none to roll from.
    std::optional<Record> before;
    int received = 0;
    for (const TableRow line : log) {
        const ConsumedRow consumed = 소모량계산(ws, line.record(), before);
        ASSERT_EQ(consumed.missingCode, "");
        for (int index = 0; index < concreteMaterials; ++index) {
            const Material &material = productionMaterials[index];
            for (const char *field : {material.previous, material.consumption, material.balance})
                ASSERT_EQ(line[field].number(), consumed.values[field].number())
                    << line["DOCUNO"].text().toStdString() << " line " << line["no"].integer() << " "
                    << field;
            ASSERT_GE(line[material.balance].number(), 0) << material.code;
            // Counts one for each material that a line receives, not one for each line.
            received += line[material.receipt].number().isZero() ? 0 : 1;
        }
        // The stored line is passed on, as its stocks have just been found equal to the calculated
        // ones.
        before = line.record();
    }
    EXPECT_GT(received, 40) << "every few days";
    EXPECT_GT(log.total("CJ"), 0);
}

TEST_F(SamplePlant, KeepsADieselRowADocumentRolledFromTheOneBefore)
{
    const Table oil = localTable(ws, local::oil_inout).read();
    std::set<QString> documents;
    for (const TableRow line : log)
        documents.insert(line["DOCUNO"].text());
    ASSERT_EQ(oil.rowCount(), int(documents.size()));
    const Table dispensings = localTable(ws, local::주유량).read();
    // Starts at zero, so the first row has to open with no stock; after that each row must open
    // with the closing stock of the one before.
    Decimal stock;
    for (const TableRow row : oil) {
        // The column oildate is compared as text in this form, unlike tdate, which is read as a
        // date.
        const QString day = row["tdate"].date().toString("yyyy.MM.dd");
        EXPECT_EQ(row["juniljego1"].number(), stock);
        EXPECT_EQ(row["CHULGO"].number(), dispensings.where(col("oildate") == day).total("liter"));
        stock = row["dangiljego"].number();
        EXPECT_EQ(stock, row["juniljego1"].number() + row["ipgo"].number() - row["CHULGO"].number());
        EXPECT_GE(stock, 0);
    }
    const Table staffing = localTable(ws, local::생산_인원).read();
    ASSERT_EQ(staffing.rowCount(), 40);
    for (const TableRow day : staffing)
        EXPECT_EQ(day["hyunjae"].number(), day["chongwon"].number() - day["chuljang"].number() -
                                               day["byongga"].number() - day["hyuga"].number() -
                                               day["gita"].number());
    EXPECT_EQ(localTable(ws, local::wonga).read().rowCount(), 19);
}

} // namespace
} // namespace jaje
