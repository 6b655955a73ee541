/*
 * Checks how partner and item codes are handed out and how master rows are changed, deleted and
 * listed, by calling the master functions directly, without a screen. The database tests run once
 * for each engine and build their own Office, so none sees another's rows. Rows enter through
 * office.store or the register functions and are read back from the tables, so a test judges what
 * was stored as well as what a call returned. The last test needs no database: it joins tables
 * made in memory.
 */
#include "frame/items.h"
#include "masters/item_master.h"
#include "masters/partner_master.h"
#include "platform/sql/transaction.h"
#include "support/office.h"
#include "workstation/data_access.h"

#include <gmock/gmock.h>

#include <thread>

namespace jaje {
namespace {

using testing::ElementsAre;

// Keeps the row order, so a match with ElementsAre checks the sorting of the table as well as its
// contents.
QStringList codesOf(const Table &rows, const QString &column)
{
    QStringList codes;
    for (const TableRow row : rows)
        codes << row[column].text();
    return codes;
}

using MasterRules = testing::TestWithParam<Engine>;

TEST_P(MasterRules, PartnerCodesFollowTheHighestAndStopAt9999)
{
    Office office(GetParam());
    Workstation &ws = office.ws;
    EXPECT_EQ(registerPartner(ws, readPartners(ws), {{"k2_company", "첫 거래처"}}), "0001");
    office.store(partnerTable, {{{"k2_code", "0002"}, {"k2_i_amt00", 700}, {"K2_MISU00", 50}, {"k2_gb", "X"}},
                                {{"k2_code", "0010"}}});
    // The code follows the highest in use, 10 + 1 = 0011; the gap from 0003 to 0009 is not filled.
    EXPECT_EQ(registerPartner(ws, readPartners(ws), {{"k2_company", "새 거래처"}}), "0011");
    EXPECT_EQ(deletePartner(ws, "0011"), 1);
    // With 0011 deleted, 0010 is the highest again and the same code is given a second time. The
    // quote and the LIKE wildcards in the name must be stored as plain text.
    const QString code = registerPartner(ws, readPartners(ws), {{"k2_company", "O'Neil 50%_"}});
    EXPECT_EQ(code, "0011");

    const Table partners = readPartners(ws);
    EXPECT_THAT(codesOf(partners, "k2_code"), ElementsAre("0001", "0002", "0010", "0011"));
    const TableRow added = partners[3];
    EXPECT_EQ(added["k2_company"].text(), "O'Neil 50%_");
    // Only a name was given, so the amounts must be zero, not blank and not the 700 and 50 of
    // partner 0002.
    for (const char *amount : {"K2_MISU00", "k2_i_amt00", "K2_I_AMT01", "K2_O_AMT12"})
        EXPECT_EQ(added[amount].number(), Decimal()) << amount;
    EXPECT_EQ(added["k2_gb"].text(), "");

    office.store(partnerTable, {{{"k2_code", "9999"}}});
    EXPECT_THROW(registerPartner(ws, readPartners(ws), {{"k2_company", "넘침"}}), Refusal);
    EXPECT_EQ(readPartners(ws).rowCount(), 5);
}

TEST_P(MasterRules, TwoWorkstationsThatReadTheSameListTakeDifferentNumbers)
{
    Office office(GetParam());
    const auto other = office.startWorkstation();
    const Table seenHere = readPartners(office.ws);
    const Table seenThere = readPartners(*other);
    EXPECT_EQ(registerPartner(office.ws, seenHere, {{"k2_company", "가"}}), "0001");
    // Both lists were read while the table was empty. A number worked out from seenThere would be
    // 0001 again, so it has to come from the table as it stands at the write.
    EXPECT_EQ(registerPartner(*other, seenThere, {{"k2_company", "나"}}), "0002");

    const Table itemsHere = readItems(office.ws);
    const Table itemsThere = readItems(*other);
    EXPECT_EQ(registerItem(office.ws, itemsHere, {{"k1_code1", "01"}, {"k1_code2", "01"}}), "0001");
    EXPECT_EQ(registerItem(*other, itemsThere, {{"k1_code1", "01"}, {"k1_code2", "01"}}), "0002");
}

TEST_P(MasterRules, ASecondClerkWaitsForTheFirstEvenOnAnEmptyTable)
{
    Office office(GetParam());
    QString taken;
    {
        Transaction first(office.ws.nhnd());
        // An empty table has no row to lock, so the lock must cover the table itself. Without it
        // the second clerk could find no partner and take 0001 too.
        first.lock(partnerTable);
        std::thread second([&] {
            try {
                const auto ws = office.startWorkstation();
                taken = registerPartner(*ws, {}, {{"k2_company", "나"}});
            } catch (const std::exception &error) {
                // An exception that left the thread's function would end the whole program. Kept
                // in taken, its text fails the comparison below instead.
                taken = error.what();
            }
        });
        // Long enough for the second to be waiting; were it not, it would still pass.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        insertRow(office.ws, partnerTable, {{"k2_code", "0001"}, {"k2_company", "가"}});
        // The commit must come before the join: the second clerk waits for this lock, and joining
        // first would leave both waiting for ever. The join also makes it valid to read taken
        // afterwards.
        first.commit();
        second.join();
    }
    EXPECT_EQ(taken, "0002");
}

TEST_P(MasterRules, AWriteThatIsRefusedTakesNoNumber)
{
    Office office(GetParam());
    Workstation &ws = office.ws;
    // One character more than the 20 that the screen's box lets through. The failed write must
    // leave no row, so the next registration still gets 0001.
    EXPECT_ANY_THROW(registerPartner(ws, readPartners(ws), {{"k2_uptae", QString(21, u'가')}}));
    EXPECT_TRUE(readPartners(ws).isEmpty());
    EXPECT_EQ(registerPartner(ws, readPartners(ws), {{"k2_uptae", "제조"}}), "0001");
}

TEST_P(MasterRules, ChangesKeepWhatTheBoxesDoNotHold)
{
    Office office(GetParam());
    Workstation &ws = office.ws;
    office.store(
        partnerTable,
        {{{"k2_code", "0001"}, {"k2_company", "갑"}, {"k2_i_amt00", 100}, {"K2_I_AMT03", 5}, {"k2_gb", "Y"}},
         {{"k2_code", "0002"}, {"k2_company", "을"}}});
    EXPECT_EQ(changePartner(ws, "0001", {{"k2_company", "갑 상사"}, {"K2_MISU00", 30}}), 1);
    // An unknown code is no error: the count of changed rows is simply 0.
    EXPECT_EQ(changePartner(ws, "0077", {{"k2_company", "없음"}}), 0);
    const Table partners = readPartners(ws);
    EXPECT_EQ(partners[0]["k2_company"].text(), "갑 상사");
    EXPECT_EQ(partners[0]["K2_MISU00"].number(), Decimal(30));
    EXPECT_EQ(partners[0]["k2_i_amt00"].number(), Decimal(100));
    EXPECT_EQ(partners[0]["K2_I_AMT03"].number(), Decimal(5));
    EXPECT_EQ(partners[0]["k2_gb"].text(), "Y");
    EXPECT_EQ(partners[1]["k2_company"].text(), "을");
}

TEST_P(MasterRules, ItemsOfAnotherCompanyAreNeitherCountedNorTouched)
{
    Office office(GetParam());
    Workstation &ws = office.ws;
    // Laid over the last two rows below, which then belong to company 201. One of them bears
    // exactly the codes of the firm's own first item, 01/01/0001.
    const Record other{{"법인코드", "201"}, {"공장코드", "001"}};
    office.store(
        itemTable,
        {{{"k1_code1", "01"},
          {"k1_code2", "01"},
          {"k1_code3", "0001"},
          {"k1_inven", "모래"},
          {"K1_I_QTY03", 12}},
         {{"k1_code1", "02"}, {"k1_code2", "05"}, {"k1_code3", "0002"}, {"k1_inven", "자갈"}},
         other.with(
             {{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "남의 모래"}}),
         other.with({{"k1_code1", "01"}, {"k1_code2", "03"}, {"k1_code3", "0500"}})});

    const QString serial =
        registerItem(ws, readItems(ws), {{"k1_code1", "01"}, {"k1_code2", "03"}, {"k1_inven", "시멘트"}});
    // The serial runs on across the classes: the firm's highest is 0002 under 02/05, though the
    // new item goes under 01/03. Counting the other company's 0500 would give 0501.
    EXPECT_EQ(serial, "0003");
    // A count of 2 would mean that the other company's item with the same three codes had been
    // changed as well.
    EXPECT_EQ(changeItem(ws, {{"k1_code1", "01"},
                              {"k1_code2", "01"},
                              {"k1_code3", "0001"},
                              {"k1_inven", "세척사"},
                              {"k1_pri", 12.5_d}}),
              1);
    EXPECT_EQ(
        changeItem(ws, {{"k1_code1", "09"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "x"}}), 0);
    EXPECT_EQ(deleteItem(ws, "02", "05", "0002"), 1);

    const Table firms = itemList(ws, readItems(ws), ItemOrder::Codes);
    EXPECT_THAT(codesOf(firms, "품목이름"), ElementsAre("세척사", "시멘트"));
    EXPECT_EQ(firms[0]["단가"].number(), 12.5_d);
    EXPECT_EQ(firms[0]["회사구분"].text(), "태송");
    EXPECT_EQ(readItems(ws).where(col("k1_inven") == "세척사")[0]["K1_I_QTY03"].number(), Decimal(12));
    const Table all = readRows(ws, itemTable);
    EXPECT_EQ(all.where(col("k1_inven") == "남의 모래").rowCount(), 1);
    // Four stored, one registered and one deleted: two of the firm's items and two of the other
    // company's remain.
    EXPECT_EQ(all.rowCount(), 4);
}

ON_BOTH_ENGINES(MasterRules);

TEST(PrintedItems, LeaveOutItemsWhoseClassIsNotListed)
{
    Table majorClasses({{"코드1"}, {"대분류이름"}});
    majorClasses.appendValues({"01", "골재"});
    majorClasses.appendValues({"02", "시멘트"});
    Table middleClasses({{"코드2"}, {"중분류이름"}});
    middleClasses.appendValues({"01", "국산"});
    Table items({{"k1_code1"},
                 {"k1_code2"},
                 {"k1_code3"},
                 {"k1_inven"},
                 {"k1_size"},
                 {"k1_unit"},
                 {"k1_pri", Kind::Number},
                 {"k1_remk"}});
    items.appendValues({"02", "01", "0003", "보통", "", "톤", 90, ""});
    // Middle class 07 is not in the list above, so this item drops out although its major class 01
    // is known.
    items.appendValues({"01", "07", "0002", "빠짐", "", "", 0, ""});
    items.appendValues({"01", "01", "0001", "모래", "25mm", "㎥", 15, "세척"});
    const Table printed = printedItems(items, majorClasses, middleClasses);
    // The rows went in with the codes descending and come out ascending, 01/01 before 02/01.
    EXPECT_THAT(codesOf(printed, "k1_inven"), ElementsAre("모래", "보통"));
    EXPECT_EQ(printed[1]["대분류이름"].text(), "시멘트");
    EXPECT_EQ(printed[0]["중분류이름"].text(), "국산");
    EXPECT_EQ(printed.fields().size(), 10U);
}

} // namespace
} // namespace jaje
