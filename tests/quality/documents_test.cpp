/*
 * Checks how documents get their numbers and how rows are added to a table of numbered documents.
 * A number is the date in eight digits and a two-digit sequence, one above the highest of that
 * day. 데이타입력 opens a new document from a copy of the last line, and yun_input adds a line without
 * a new number; both count the line number on across the whole table. stored() turns the table
 * into strings, so a test compares its rows in one go.
 */
#include "frame/document_table.h"
#include "quality/mix_cost.h"
#include "support/office.h"

namespace jaje {
namespace {

// Gives the rows record numbers from 0 in the order listed, so a case decides which document
// number stands last.
Table numbered(const QStringList &numbers)
{
    Table rows({{"docuno"}, {DbaseTable::recordNumber, Kind::Number}});
    int record = 0;
    for (const QString &number : numbers)
        rows.append({{"docuno", number}, {DbaseTable::recordNumber, record++}});
    return rows;
}

struct NumberCase {
    QStringList stored;
    const char *next; // on 16 March 2026
};

class NextNumbers : public testing::TestWithParam<NumberCase>
{
};

TEST_P(NextNumbers, FollowTheHighestSequenceOfTheDay)
{
    EXPECT_EQ(documents::nextNumber(numbered(GetParam().stored), QDate(2026, 3, 16)),
              QString(GetParam().next));
}

// Numbers of another day or year do not count: 2026031509 and 2025031603 both leave the 16th at
// 01. The form 20260316-3 is read as sequence 3 and leads to 04.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextNumbers,
    testing::Values(NumberCase{{}, "2026031601"}, NumberCase{{"2026031607"}, "2026031608"},
                    NumberCase{{"2026031509"}, "2026031601"}, NumberCase{{"2025031603"}, "2026031601"},
                    NumberCase{{"2026031609"}, "2026031610"}, NumberCase{{"20260316-3"}, "2026031604"},
                    // in name order, or after a number was typed over, the last row is no guide
                    NumberCase{{"2026031605", "2026031602", "2026031401"}, "2026031606"},
                    NumberCase{{"2026031698", "2026031611"}, "2026031699"}));

// The sequence has two digits, so after 99 no number is left, whatever the last row holds. A plain
// TEST may share the name because the parameterised suite is registered as Cases/NextNumbers.
TEST(NextNumbers, TheHundredthOfADayIsRefused)
{
    EXPECT_THROW(documents::nextNumber(numbered({"2026031699", "2026031601"}), QDate(2026, 3, 16)), Refusal);
}

class DocumentRows : public testing::Test
{
protected:
    void store(const std::vector<Record> &rows)
    {
        localTable(office.ws, local::mwonga_RV).change([&](DbaseTable &table) {
            for (const Record &row : rows)
                table.append(row);
        });
    }
    // A row becomes its number, line and g1g with blanks between. An empty number leaves a leading
    // blank, and an unset g1g shows as 0.
    QStringList stored()
    {
        QStringList lines;
        for (const TableRow row : documents::inHeldOrder(localTable(office.ws, local::mwonga_RV).read()))
            lines << row["docuno"].text() + " " + row["no"].text() + " " + row["g1g"].text();
        return lines;
    }

    Office office;
};

TEST_F(DocumentRows, ANewDocumentCopiesTheLastLineUnderTheNextNumberAndLine)
{
    store({{{"docuno", "2026031601"}, {"no", 4}, {"g1g", 15000}},
           {{"docuno", "2026031602"}, {"no", 5}, {"g1g", 16000}, {"msx", "1"}, {"sno", 21}}});
    DocumentTable document(office.ws, local::mwonga_RV, "MWONGA");
    // Makes the first line current, so that a copy taken from it by mistake would show 15000
    // instead of 16000.
    document.setCurrent(0);
    데이타입력(document, QDate(2026, 3, 16));
    EXPECT_EQ(document.currentNumber(), "2026031603");
    EXPECT_EQ((*document.currentRow())["no"].integer(), 6);
    EXPECT_EQ((*document.currentRow())["sno"].integer(), 21) << "a copy of the last line, not the current";
    yun_input(document);
    EXPECT_EQ(stored(), QStringList({"2026031601 4 15000", "2026031602 5 16000", "2026031603 6 16000",
                                     "2026031603 7 16000"}));
}

TEST_F(DocumentRows, AnEmptyTableStartsAtLineOne)
{
    DocumentTable document(office.ws, local::mwonga_RV, "MWONGA");
    yun_input(document);
    데이타입력(document, QDate(2026, 3, 16));
    EXPECT_EQ(stored(), QStringList({" 1 0", "2026031601 2 0"}));
}

TEST_F(DocumentRows, TwoWorkstationsOnTheSameDayNeverShareANumber)
{
    store({{{"docuno", "2026031601"}, {"no", 1}}});
    // Declared before the table that works on it, and so destroyed after it.
    const std::unique_ptr<Workstation> other = office.startWorkstation();
    DocumentTable here(office.ws, local::mwonga_RV, "MWONGA");
    DocumentTable there(*other, local::mwonga_RV, "MWONGA");
    데이타입력(here, QDate(2026, 3, 16));
    데이타입력(there, QDate(2026, 3, 16)); // its rows were read before the other's document
    데이타입력(here, QDate(2026, 3, 16));
    EXPECT_EQ(stored(),
              QStringList({"2026031601 1 0", "2026031602 2 0", "2026031603 3 0", "2026031604 4 0"}));
}

TEST_F(DocumentRows, AnInquiryAccountWritesNoLocalTableButItsPrintSettings)
{
    // Has to come before the login, after which such writes are refused.
    store({{{"docuno", "2026031601"}, {"no", 1}}});
    office.ws.logIn("guest", "손님", "C");
    DocumentTable document(office.ws, local::mwonga_RV, "MWONGA");
    document.setCurrent(0);
    EXPECT_THROW(데이타입력(document, QDate(2026, 3, 16)), Refusal);
    EXPECT_THROW(document.store({{"g1g", 1}}), Refusal);
    EXPECT_THROW(
        localTable(office.ws, local::mdesign).change([](DbaseTable &designs) { designs.append({}); }),
        Refusal);
    EXPECT_EQ(stored(), QStringList({"2026031601 1 0"}));
    EXPECT_NO_THROW(localTable(office.ws, local::SEO).change([](DbaseTable &seo) {
        seo.append({{"seo", "MWONGA"}});
    }));
}

} // namespace
} // namespace jaje
