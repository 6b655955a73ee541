/*
 * Follows the signal by which the books tell which table has changed. A spy gathers the signals,
 * and heard() turns them into table names in the order they arrived. The first test writes outside
 * a transaction, in one taken back and in one committed; the second edits a local table file.
 */
#include "support/office.h"

#include "platform/sql/transaction.h"
#include "workstation/data_access.h"
#include "workstation/local_tables.h"

#include <QSignalSpy>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

QStringList heard(const QSignalSpy &spy)
{
    QStringList tables;
    for (const QList<QVariant> &signal : spy)
        tables << signal.at(0).toString();
    return tables;
}

using BooksChanged = testing::TestWithParam<Engine>;
ON_BOTH_ENGINES(BooksChanged);

TEST_P(BooksChanged, IsHeardOnlyOfWhatWasCommitted)
{
    Office office(GetParam());
    Books &books = office.ws;
    const QSignalSpy spy(&books, &Books::booksChanged);
    const Record kind{{"코드4", "9"}, {"거래처구분", "시험"}};

    insertRow(books, "kind4", kind);
    EXPECT_THAT(heard(spy), ElementsAre("kind4")) << "a write outside a transaction is committed at once";

    {
        // Leaving this block without commit() takes the transaction back, so neither the update
        // nor the delete may be heard.
        Transaction taken(books.nhnd());
        updateRows(books, "kind4", {{"거래처구분", "되돌림"}}, {"코드4 = ?", {"9"}});
        deleteRows(books, "JEGO210", {"K21_SLIPNO = ?", {-1}});
    }
    EXPECT_THAT(heard(spy), ElementsAre("kind4")) << "nothing of a transaction taken back";

    {
        Transaction transaction(books.nhnd());
        runStatement(books, "kind4", {"UPDATE kind4 SET 거래처구분 = ? WHERE 코드4 = ?", {"바꿈", "9"}});
        // The same table under another spelling. With the statement above it makes two writes, yet
        // the commit reports one "kind4", spelt as in the first write.
        updateRows(books, "KIND4", {{"거래처구분", "또"}}, {"코드4 = ?", {"9"}});
        deleteRows(books, "JEGO210", {"K21_SLIPNO = ?", {-1}});
        EXPECT_EQ(spy.count(), 1) << "heard before the commit";
        transaction.commit();
    }
    EXPECT_THAT(heard(spy), ElementsAre("kind4", "kind4", "JEGO210")) << "each table once, at the commit";
}

TEST(BooksChangedLocally, IsHeardOnlyWhenTheFileChanged)
{
    Office office(Engine::Sqlite);
    Books &books = office.ws;
    const QSignalSpy spy(&books, &Books::booksChanged);

    // A change that leaves the table as it was sends nothing; the appended row below does.
    localTable(books, local::kind3).change([](DbaseTable &) {});
    EXPECT_THAT(heard(spy), IsEmpty());
    localTable(books, local::kind3).change([](DbaseTable &kinds) { kinds.append({{"코드3", "77"}}); });
    EXPECT_THAT(heard(spy), ElementsAre(local::kind3));
}

} // namespace
} // namespace jaje
