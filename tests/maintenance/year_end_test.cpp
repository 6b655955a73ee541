/*
 * Drives the year-end closing against two dBASE tables, items and partners, mostly through its
 * screen and twice through its functions alone. The fixture fills the tables, closes by opening a
 * fresh screen and clicking its button, and the tests then read the tables back from disk. A
 * closing folds twelve months into the opening fields and is recorded by year, so the order of
 * runs matters: a second run for the same year must be refused. Around that lie the guards, which
 * are a marker file that keeps other workstations out and a journal that undoes a closing cut
 * short.
 */
#include "maintenance/year_end.h"
#include "maintenance/year_end_screen.h"
#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtEndian>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::IsEmpty;

// Month fields end in two digits, so "K1_I_QTY" and 2 give "K1_I_QTY02", while "00" is left to the
// opening fields.
QString month(const char *field, int number)
{
    return field + QString::number(number).rightJustified(2, u'0');
}

// The stored bytes of a record, marked as deleted or not.
QByteArray recordBytes(const QByteArray &table, int record)
{
    // A dBASE header stores its own length at byte 8 and the record length at byte 10, both
    // little-endian. Records follow the header without gaps, and the first byte of a record is its
    // deletion flag, so a comparison of these bytes also notices a changed mark.
    const int header = qFromLittleEndian<quint16>(table.constData() + 8);
    const int size = qFromLittleEndian<quint16>(table.constData() + 10);
    return table.mid(header + record * size, size);
}

class YearEnd : public testing::Test
{
protected:
    // Leaves two items and three partners, the last partner marked deleted. The figures differ
    // between fields so that an added, replaced or skipped amount gives a different result.
    YearEnd()
    {
        items.change([](DbaseTable &table) {
            Record first{{"K1_CODE", "01010001"}, {"K1_QTY00", 10}, {"k1_i_qty00", 20}, {"k1_o_qty00", 10}};
            first.set(month("K1_I_QTY", 1), 5);
            first.set(month("K1_I_QTY", 2), 7);
            first.set(month("K1_O_QTY", 3), 4);
            table.append(first);
            table.append({{"K1_CODE", "01010002"}, {"K1_QTY00", 3}});
        });
        partners.change([](DbaseTable &table) {
            // The opening values 12345, 1 and 2 do not fit the months on purpose: a closing that
            // added to them instead of replacing them would show at once.
            Record busy{{"K2_CODE", "0001"}, {"K2_MISU00", 12345}, {"K2_O_AMT00", 1}, {"K2_I_AMT00", 2}};
            for (int number = 1; number <= 12; ++number) {
                busy.set(month("K2_O_AMT", number), 100);
                busy.set(month("K2_I_AMT", number), 50);
                busy.set(month("K2_O_QTY", number), 3);
            }
            table.append(busy);
            table.append({{"K2_CODE", "0002"}, {"K2_MISU00", 700}});
            // The deleted partner is a full copy of the busy one, so a closing that touched it
            // would change its bytes. As record 2 it is still in the file, though reading the
            // table leaves it out.
            Record gone = busy;
            gone.set("K2_CODE", "0003");
            table.markDeleted(table.append(gone));
        });
    }

    Table itemRows() const { return items.read(); }
    Table partnerRows() const { return partners.read(); }
    // The screen lives only for this call. Its end takes the marker file away, so a test can close
    // again straight after.
    void closeOnScreen()
    {
        년마감 screen(ws, nullptr);
        open(screen);
        click(screen, "년마감");
    }

    // The order of these members counts: the tables take their paths from the workstation, which
    // belongs to the office, so the office has to be built first and destroyed last.
    Office office;
    Workstation &ws = office.ws;
    DbaseFile items{ws.path("DAT/JEGO110.dbf")};
    DbaseFile partners{ws.path("DAT/JEGO120.dbf")};
};

TEST_F(YearEnd, CarriesTheYearIntoTheOpeningFieldsAndStartsTheMonthsAtZero)
{
    // Taken before the closing, from the raw file, because a normal read does not return deleted
    // records.
    const QByteArray deletedBefore = recordBytes(readFile(partners.path()), 2);
    closeOnScreen();
    EXPECT_THAT(office.messages.take(), ElementsAre(" 년마감을 하시겠습니까?")) << "no word of completion";

    const Table closedItems = itemRows();
    EXPECT_EQ(closedItems[0]["K1_QTY00"].number(), 18) << "10 + 5 + 7 - 4";
    // The receipts total takes in the year, 20 + 5 + 7, and the issues total below likewise, 10 +
    // 4. Unlike the partners' amounts, the items' totals are added to.
    EXPECT_EQ(closedItems[0]["k1_i_qty00"].number(), 32);
    EXPECT_EQ(closedItems[0]["k1_o_qty00"].number(), 14);
    EXPECT_EQ(closedItems[1]["K1_QTY00"].number(), 3);
    const Table closedPartners = partnerRows();
    // Stops the test here if a row is missing, since the lines below index both rows.
    ASSERT_EQ(closedPartners.rowCount(), 2);
    // Twelve months of 100 and twelve of 50 give 1200 and 600, and the balance is their
    // difference, 600.
    EXPECT_EQ(closedPartners[0]["K2_O_AMT00"].number(), 1200);
    EXPECT_EQ(closedPartners[0]["K2_I_AMT00"].number(), 600);
    EXPECT_EQ(closedPartners[0]["K2_MISU00"].number(), 600) << "replaced, not added to";
    // This partner had no month figures, so its balance of 700 is replaced by 0 - 0.
    EXPECT_EQ(closedPartners[1]["K2_MISU00"].number(), 0);
    for (int number = 1; number <= 12; ++number) {
        for (const char *field : {"K1_I_QTY", "K1_O_QTY"})
            EXPECT_EQ(closedItems[0][month(field, number)].number(), 0) << field << number;
        for (const char *field : {"K2_O_QTY", "K2_O_AMT", "K2_I_AMT"})
            EXPECT_EQ(closedPartners[0][month(field, number)].number(), 0) << field << number;
    }
    EXPECT_EQ(recordBytes(readFile(partners.path()), 2), deletedBefore)
        << "a deleted record keeps its values";
    ASSERT_EQ(closingsIn(ws.path("DAT")).size(), 1u);
    EXPECT_EQ(closingsIn(ws.path("DAT"))[0].year, 2025) << "closed in March: the year before";
}

TEST_F(YearEnd, RefusesASecondClosingOfTheYearNamingTheFirst)
{
    closeOnScreen();
    // Empties the list of messages, so that the check below sees those of the second attempt
    // alone.
    office.messages.take();
    const QByteArray closedItems = readFile(items.path());
    const QByteArray closedPartners = readFile(partners.path());
    closeOnScreen();
    EXPECT_THAT(office.messages.take(),
                ElementsAre(" 년마감을 하시겠습니까?", "2025년은 이미 2026.03.16에 마감했습니다."));
    // The months are zero after the first closing. A second pass would therefore replace the
    // partners' 1200, 600 and 600 with zeros, which is why the files must stay the same byte for
    // byte.
    EXPECT_EQ(readFile(items.path()), closedItems);
    EXPECT_EQ(readFile(partners.path()), closedPartners) << "the opening amounts of the first closing stay";
}

TEST_F(YearEnd, ClosesTheYearOfTheRunFromJulyOnElseTheYearBefore)
{
    // The pairs sit on both sides of the turn: 30 June 2026 still closes 2025 and 1 July closes
    // 2026. A run in January 2027 closes 2026 as well, so a late closing gets the same year as one
    // in December.
    const std::pair<QDate, int> cases[] = {{QDate(2026, 7, 1), 2026},
                                           {QDate(2026, 6, 30), 2025},
                                           {QDate(2026, 12, 31), 2026},
                                           {QDate(2027, 1, 5), 2026}};
    for (const auto &[day, year] : cases)
        EXPECT_EQ(closedYear(day), year) << day.toString().toStdString();
}

TEST_F(YearEnd, LeavesBothTablesAloneWithOneItemOrAnAnswerNo)
{
    const QByteArray partnersBefore = readFile(partners.path());
    const QByteArray itemsBefore = readFile(items.path());
    // One answer is queued and the first closing uses it up; the last closing below goes through
    // without another.
    office.messages.answers = {Answer::No};
    closeOnScreen();
    EXPECT_EQ(readFile(items.path()), itemsBefore);
    EXPECT_EQ(readFile(partners.path()), partnersBefore);

    DbaseTable one(readFile(items.path()), items.path());
    one.markDeleted(1);
    // Packing removes the marked record from the file, leaving one. Marking alone would not do, as
    // the last part of this test shows.
    one.pack();
    saveFile(items.path(), one.content());
    const QByteArray oneItem = readFile(items.path());
    closeOnScreen();
    EXPECT_EQ(readFile(items.path()), oneItem);
    EXPECT_EQ(readFile(partners.path()), partnersBefore) << "one record: the partners are not looked at";
    // Neither the answer No nor the run with one item may record a closing, or the third attempt
    // would be refused as a repeat of the year.
    EXPECT_THAT(closingsIn(ws.path("DAT")), IsEmpty());

    saveFile(items.path(), itemsBefore);
    // Marked but not packed, the second item still counts as a record, so this closing runs.
    items.change([](DbaseTable &table) { table.markDeleted(1); });
    closeOnScreen();
    EXPECT_NE(readFile(partners.path()), partnersBefore) << "two records, one deleted: more than one";
}

TEST_F(YearEnd, RunsItsPartnerPassToThePartnersCount)
{
    std::vector<std::pair<int, QString>> shown;
    // The callback writes to the vector by reference, so the vector is declared first and outlives
    // the progress object.
    Progress progress([&](int, int count, const QString &text) { shown.emplace_back(count, text); });
    closeYear(ws, progress, ws.path("DAT"), {2025, QDate(2026, 3, 16), "관리자", "pc"});
    QCoreApplication::processEvents();
    // The set drops repeated reports and sorts by count, leaving one entry for each pass whatever
    // the number of steps.
    std::set<std::pair<int, QString>> passes(shown.begin(), shown.end());
    EXPECT_THAT(passes, ElementsAre(std::pair<int, QString>{0, ""},
                                    std::pair<int, QString>{2, "  품목 자료 이월 中 ..."},
                                    std::pair<int, QString>{3, "  품목 ＤＢ 정리 中 ..."}));
}

TEST_F(YearEnd, OneWorkstationAtATimeWhileItsMarkerLiesInItsWorkingDirectory)
{
    const QString marker = ws.path("년마감.$$$");
    {
        년마감 first(ws, nullptr);
        open(first);
        EXPECT_EQ(readFile(marker), "Ye_R");
        const auto other = office.startWorkstation();
        년마감 second(*other, nullptr);
        second.show();
        QCoreApplication::processEvents();
        // The refusal comes while the screen is being shown, so the window has gone again once the
        // events are processed.
        EXPECT_FALSE(second.isVisible());
        EXPECT_THAT(office.messages.take(), ElementsAre("년마감을 다른 사람이 작업하고 있습니다!!"));
        EXPECT_TRUE(QFile::exists(marker)) << "the refused screen leaves the other's marker";
    }
    // The block has ended and destroyed both screens, the refused one first. The marker goes with
    // the screen that made it.
    EXPECT_FALSE(QFile::exists(marker));

    // A workstation whose data drive holds another's marker is refused too.
    const QTemporaryDir lab;
    saveFile(lab.filePath("년마감.$$$"), "Ye_R");
    // The drive table must be in the file before the next workstation starts, which is why the ini
    // file is extended first.
    saveFile(ws.path("jaje.ini"),
             readFile(ws.path("jaje.ini")) + "\n[drives]\nJ=" + lab.path().toUtf8() + "\n");
    const auto onLab = office.startWorkstation();
    mapLaboratoryDrive(*onLab, "N", u'J');
    년마감 refused(*onLab, nullptr);
    refused.show();
    QCoreApplication::processEvents();
    EXPECT_THAT(office.messages.take(), ElementsAre("년마감을 다른 사람이 작업하고 있습니다!!"));
    // A refused screen leaves no marker of its own, and the one on the data drive stays with its
    // owner.
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_TRUE(QFile::exists(lab.filePath("년마감.$$$")));
}

TEST_F(YearEnd, AClosingThatACrashStoppedIsUndoneWhenTheScreenOpens)
{
    const QByteArray before = readFile(items.path());
    // A journal made and never finished, as a crash leaves it.
    // NOLINTNEXTLINE(bugprone-unused-raii)
    Journal(ws.path("DAT/년마감_2025"), ws.path("DAT"),
            {items.path(), partners.path(), ws.path("DAT/년마감.dbf")});
    // Spoils the table after the journal was made. Only the copy in the journal can bring the
    // earlier bytes back.
    saveFile(items.path(), "half closed");
    년마감 screen(ws, nullptr);
    open(screen);
    EXPECT_THAT(office.messages.take(), ElementsAre("마치지 못한 년마감을 되돌렸습니다: 년마감_2025"));
    EXPECT_EQ(readFile(items.path()), before);
}

} // namespace
} // namespace jaje
