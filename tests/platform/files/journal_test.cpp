#include "platform/files/files.h"
#include "platform/files/journal.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A change of DAT/a.dbf that never finished, under a root beside which lies a file of someone else's.
class UnfinishedJournal : public testing::Test
{
protected:
    UnfinishedJournal()
    {
        for (const QString &folder : {root + "/DAT", journal + "/파일/DAT"})
            QDir().mkpath(folder);
        saveFile(root + "/DAT/a.dbf", "changed");
        saveFile(journal + "/파일/DAT/a.dbf", "before");
        saveFile(beside, "someone else's");
        saveFile(journal + "/beside.dbf", "written over");
    }

    QStringList rollBack() { return Journal::rollBackUnfinished(directory.path(), "복구전_", root); }

    QTemporaryDir directory;
    const QString root = directory.filePath("books");
    const QString journal = directory.filePath("복구전_260316093000");
    const QString beside = directory.filePath("beside.dbf");
};

TEST_F(UnfinishedJournal, IsRolledBackFileByFile)
{
    saveFile(root + "/DAT/new.dbf", "new");
    saveFile(journal + "/목록.txt", "1 DAT/a.dbf\n0 DAT/new.dbf");
    EXPECT_THAT(rollBack(), ElementsAre("복구전_260316093000"));
    EXPECT_EQ(readFile(root + "/DAT/a.dbf"), "before");
    EXPECT_FALSE(QFile::exists(root + "/DAT/new.dbf"));
    EXPECT_FALSE(QDir(journal).exists());
}

// A damaged list could name any file of the system: nothing is undone, the journal stays, and the message
// says so.
TEST_F(UnfinishedJournal, WhoseListIsDamagedChangesNothingAndStays)
{
    const char *const damaged[] = {
        "0 ../beside.dbf",                     // a file beside the root removed
        "1 ../beside.dbf",                     // or written over
        "1 DAT/a.dbf\n0 DAT/../../beside.dbf", // after an entry that was sound
        "1 DAT/a.dbf\n1 /tmp/a.dbf",           // a path of its own
        "2 DAT/a.dbf",                         // neither replaced nor made
        "1 DAT/a.dbf\n1 DAT/b.dbf",            // a copy that is not there
        "0 ",                                  // no name
        "1 .",                                 // the root itself
    };
    for (const char *list : damaged) {
        SCOPED_TRACE(list);
        saveFile(journal + "/목록.txt", list);
        try {
            rollBack();
            ADD_FAILURE() << "rolled back";
        } catch (const Failure &failure) {
            EXPECT_THAT(failure.message().toStdString(),
                        HasSubstr("작업 기록이 손상되어 되돌릴 수 없습니다"));
        }
        EXPECT_EQ(readFile(beside), "someone else's");
        EXPECT_EQ(readFile(root + "/DAT/a.dbf"), "changed");
        EXPECT_EQ(readFile(journal + "/목록.txt"), list);
    }
}

} // namespace
} // namespace jaje
