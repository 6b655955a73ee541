/*
 * Feeds intact, cut and bit-flipped copies of one small table to DbaseTable and checks that each
 * is either read or refused with a single fixed message. smallTable builds the bytes, and
 * outcomeOf turns them into one string, the rows or the text of the Failure, so that the tests can
 * compare plain text.
 */
#include "platform/dbase/dbase_table.h"
#include "support/damage.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::AnyOf;
using testing::Eq;
using testing::StartsWith;

const QString path = "TDBF/SEO.dbf";
const std::string damaged = "표 파일이 손상되었습니다: TDBF/SEO.dbf";

QByteArray smallTable()
{
    DbaseTable table({{"CODE", Kind::Text, 4},
                      {"이름", Kind::Text, 10},
                      {"QTY", Kind::Number, 8, 2},
                      {"DAY", Kind::Date}});
    table.append({{"CODE", "0001"}, {"이름", "철근"}, {"QTY", 12.5_d}, {"DAY", QDate(2026, 3, 16)}});
    // The record stays in the bytes but is not among the rows, so the last column of the expected
    // text, the record's position, goes 0, 2, 3.
    table.markDeleted(table.append({{"CODE", "0002"}}));
    table.append({{"CODE", "0003"}, {"이름", "똠"}});
    return table.content();
}

// The rows that the bytes hold, after a record has been added to them; or the complaint.
std::string outcomeOf(const QByteArray &bytes)
{
    try {
        DbaseTable table(bytes, path);
        const std::vector<DbaseField> fields = table.fields();
        // A flip can leave no fields, and front() needs one; it can also rename CODE, so the name
        // is taken from the table as read.
        if (!fields.empty())
            table.append({{fields.front().name, "9"}});
        std::string text = "rows:";
        // Writing the table out and reading it again shows whether the bytes are still readable
        // after the append.
        const Table rows = DbaseTable(table.content(), path).rows();
        for (int row = 0; row < rows.rowCount(); ++row) {
            for (int column = 0; column < int(rows.fields().size()); ++column)
                text += ' ' + rows.at(row, column).text().toStdString();
            text += ';';
        }
        return text;
    } catch (const Failure &failure) {
        return failure.message().toStdString();
    }
}

TEST(DamagedTable, ASoundTableReadsWithTheAddedRecord)
{
    EXPECT_EQ(outcomeOf(smallTable()), "rows: 0001 철근 12.5 2026.03.16 0; 0003 똠 0  2; 9  0  3;");
}

TEST(DamagedTable, EveryCutIsDamaged)
{
    const QByteArray whole = smallTable();
    for (const QByteArray &cut : cutsOf(whole.chopped(1)))
        EXPECT_EQ(outcomeOf(cut), damaged) << cut.size();
    // The end-of-file mark alone may go.
    EXPECT_EQ(outcomeOf(whole.chopped(1)), outcomeOf(whole));
}

TEST(DamagedTable, AnyFlippedByteReadsOrIsDamaged)
{
    const QByteArray whole = smallTable();
    for (const QByteArray &flipped : flipsOf(whole))
        EXPECT_THAT(outcomeOf(flipped), AnyOf(StartsWith("rows:"), Eq(damaged)))
            << flipped.toHex().toStdString();
}

TEST(DamagedTable, AColumnThatIsNotThereIsNamedWithTheFile)
{
    QByteArray bytes = smallTable();
    // The new name is as long as the old one, so nothing after it in the header moves.
    bytes.replace("CODE", "CODF");
    try {
        DbaseTable(bytes, path).append({{"CODE", "0004"}});
        ADD_FAILURE() << "appended";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message().toStdString(), "표에 'CODE' 항목이 없습니다. TDBF/SEO.dbf");
    }
}

} // namespace
} // namespace jaje
