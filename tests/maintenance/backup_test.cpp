/*
 * Drives the backup and restore screens on a temporary office with small files in its data
 * folders, and compares those folders byte for byte before and after. The fixture stands in for
 * the file chooser, while the archiver is run through ws.run, which some tests replace to make it
 * fail or to tamper with its output. A restore needs the archives of a whole day, so the tests
 * back up first and then change the books. Messages are taken between the steps, so that each
 * check sees those of its own step.
 */
#include "maintenance/backup.h"
#include "maintenance/backup_screen.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char restoreQuestion[] =
    "이 작업을 하시면 현재 자료가 삭제되고 선택하신 날짜로 자료가 되돌아갑니다.";

class BackupAndRestore : public testing::Test
{
protected:
    BackupAndRestore()
    {
        saveFile(ws.path("DAT") + "/거래처수불상세.dbf", "한글 이름의 표");
        QDir().mkpath(ws.path("pdata"));
        // The length is given because the content begins with a zero byte; taken as a plain string
        // it would be empty. The 9 bytes are three control bytes and the six letters of "binary".
        saveFile(ws.path("pdata") + "/p.txt", QByteArray("\0\1\2binary", 9));
        saveFile(ws.path("IDX") + "/A.IDX", "index");
        // Records what the screen asked for and answers with the file named in chosen. An empty
        // name plays the user who cancels.
        ws.chooseFile = [this](const FileChoice &choice) {
            choices.push_back(choice);
            return chosen.isEmpty() ? QString() : choice.folder + u'/' + chosen;
        };
    }

    // Every file of the ten folders, by its path under the start directory.
    std::map<QString, QByteArray> folders() const
    {
        std::map<QString, QByteArray> files;
        for (const QString &folder : backupFolders) {
            for (QDirIterator file(ws.path(folder), QDir::Files); file.hasNext();) {
                const QString path = file.next();
                // Lock files come and go with the use of the tables, so they are not part of the
                // books being compared.
                if (!path.endsWith(".lock"))
                    files[QDir(ws.p_dir).relativeFilePath(path)] = readFile(path);
            }
        }
        return files;
    }
    QStringList archives() const
    {
        // The sort by name makes the order of the list certain, with capitals before small
        // letters, so pdata comes last.
        return QDir(ws.path("BACKUP")).entryList({"*.ARJ"}, QDir::Files, QDir::Name);
    }

    void backUpToday()
    {
        backup screen(ws, nullptr);
        open(screen);
        click(screen, "백업 시작");
    }
    void restoreDay()
    {
        bak_dbin screen(ws, nullptr);
        open(screen);
        click(screen, "복구 시작");
    }
    // Edits that a restore should undo, and a file of no archive that it should leave.
    void changeTheBooks()
    {
        saveFile(ws.path("DAT") + "/거래처수불상세.dbf", "고친 내용");
        QFile::remove(ws.path("pdata") + "/p.txt");
        saveFile(ws.path("TDBF") + "/new.dbf", "new");
    }

    Office office;
    // Refers into office, which must stay declared above it.
    Workstation &ws = office.ws;
    // One archive is enough to choose the day: the restore takes the date from its name and brings
    // back all ten folders.
    QString chosen = "IDX260316.ARJ";
    std::vector<FileChoice> choices;
};

TEST_F(BackupAndRestore, GiveTheTenFoldersBackByteForByteAfterTheirQuestions)
{
    const std::map<QString, QByteArray> before = folders();
    backUpToday();
    EXPECT_THAT(office.messages.take(),
                ElementsAre("데이타 백업을 합니까?", "모든 압축작업이 성공적으로 마쳤습니다."));
    EXPECT_THAT(archives(), ElementsAre("DAT260316.ARJ", "DATA260316.ARJ", "IDX260316.ARJ", "KDBF260316.ARJ",
                                        "MDBF260316.ARJ", "PDBF260316.ARJ", "SDBF260316.ARJ",
                                        "SODBF260316.ARJ", "TDBF260316.ARJ", "pdata260316.ARJ"));

    changeTheBooks();
    restoreDay();
    const QString stated = QString(restoreQuestion);
    // The same warning is asked three times, and the texts differ just in their blanks. The date
    // from the file name comes as a fourth question, and the last message reports success.
    EXPECT_THAT(office.messages.take(), ElementsAre(stated + " 확실합니까 ? ", stated + "  확실합니까 ? ",
                                                    u' ' + stated + "  확실합니까 ? ",
                                                    "2026.03.16일자  파일을 선택 했습니다. 확실합니까 ? ",
                                                    " 백업된 파일이 복구되었습니다"));
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0].folder, ws.path("BACKUP"));
    EXPECT_EQ(choices[0].pattern, "*.ARJ");
    EXPECT_EQ(choices[0].prompt, "재생할 파일을 선택하세요!");
    EXPECT_EQ(choices[0].openCaption, "자료 재생");
    std::map<QString, QByteArray> expected = before;
    // No archive holds this file, so the restore must neither delete nor change it.
    expected["TDBF/new.dbf"] = "new";
    EXPECT_EQ(folders(), expected);
    EXPECT_TRUE(QDir(ws.path("BACKUP/복구전_260316093000")).exists()) << "what it replaced is kept";
}

TEST_F(BackupAndRestore, ADamagedOrMissingArchiveLeavesTheBooksAsTheyWere)
{
    backUpToday();
    changeTheBooks();
    const std::map<QString, QByteArray> changed = folders();
    office.messages.take();

    const QString damaged = ws.path("BACKUP") + "/SDBF260316.ARJ";
    QByteArray bytes = readFile(damaged);
    // Flips bits of one byte near the end, so the archive keeps its name and size and just its
    // content is wrong.
    bytes[bytes.size() - 8] = char(bytes[bytes.size() - 8] ^ 0x55);
    saveFile(damaged, bytes);
    restoreDay();
    const QStringList said = office.messages.take();
    EXPECT_THAT(said.join("/").toStdString(), HasSubstr("SDBF260316.ARJ"));
    EXPECT_FALSE(said.contains(" 백업된 파일이 복구되었습니다"));
    // One bad archive among the ten stops the whole restore, so the folders with good archives
    // must not have been touched either.
    EXPECT_EQ(folders(), changed);

    QFile::remove(damaged);
    restoreDay();
    EXPECT_THAT(office.messages.take().last(), "백업 파일이 없습니다: SDBF260316.ARJ");
    EXPECT_EQ(folders(), changed);
    // Neither attempt got as far as replacing files, so no folder of kept files may remain.
    EXPECT_THAT(QDir(ws.path("BACKUP")).entryList({"복구전_*"}, QDir::Dirs), IsEmpty());
}

// An archive is flat: a list that names a file elsewhere is damage, never a file to read. /dev/zero, of no
// size, would be read for ever.
TEST_F(BackupAndRestore, AnArchiveWhoseListNamesAFileElsewhereIsDamaged)
{
    backUpToday();
    changeTheBooks();
    const std::map<QString, QByteArray> changed = folders();
    office.messages.take();
    const QString nothing = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855 0 ";
    // A path that climbs out of the folder, the folder itself, and no name at all.
    for (const QString &name :
         {QString("../../../../../../../../../../../../dev/zero"), QString("."), QString()}) {
        SCOPED_TRACE(name.toStdString());
        // The real archiver unpacks first, then the list of the DAT archive is overwritten with
        // the bad entry, so the other archives stay good. The target directory arrives with its
        // separator at the end, which is why the file name is added directly. The function refers
        // to name, so it is set anew in each pass.
        ws.run = [&](const QString &program, const QStringList &arguments, const QString &directory) {
            const ProgramRun run = runProgram(program, arguments, directory);
            if (arguments.first() == "e" && QFileInfo(arguments[3]).fileName() == "DAT260316.ARJ")
                saveFile(QDir::fromNativeSeparators(arguments.last()) + "BACKUP.LST",
                         (nothing + name).toUtf8());
            return run;
        };
        restoreDay();
        EXPECT_THAT(office.messages.take().last().toStdString(),
                    HasSubstr("압축 파일이 손상되었습니다: DAT260316.ARJ"));
        EXPECT_EQ(folders(), changed);
    }
}

TEST_F(BackupAndRestore, ABackupThatTheArchiverFailsIsNoSuccessAndKeepsTheDaysArchives)
{
    backUpToday();
    office.messages.take();
    std::map<QString, QByteArray> first;
    for (const QString &name : archives())
        first[name] = readFile(ws.path("BACKUP") + u'/' + name);

    // Makes the content differ from the first backup, so a new MDBF archive that replaced the old
    // one would be noticed below.
    saveFile(ws.path("MDBF") + "/changed.dbf", "later");
    ws.run = [](const QString &program, const QStringList &arguments, const QString &directory) {
        // Just the check of the MDBF archive fails; the other calls reach the real archiver.
        if (arguments.first() == "t" && arguments.last().contains("MDBF"))
            return ProgramRun{true, 3, "CRC error!"};
        return runProgram(program, arguments, directory);
    };
    backUpToday();
    const QStringList said = office.messages.take();
    EXPECT_FALSE(said.contains("모든 압축작업이 성공적으로 마쳤습니다."));
    EXPECT_THAT(said.last().toStdString(), HasSubstr("MDBF260316.ARJ"));
    // Archives that passed their check must not replace the earlier ones either: the day's set
    // changes as a whole or not at all.
    for (const auto &[name, content] : first)
        EXPECT_EQ(readFile(ws.path("BACKUP") + u'/' + name), content) << name.toStdString();

    // An archiver that cannot be started has a message of its own, different from one that runs
    // and reports an error.
    ws.run = [](const QString &, const QStringList &arguments, const QString &directory) {
        return runProgram("/nonexistent/arj", arguments, directory);
    };
    backUpToday();
    EXPECT_THAT(office.messages.take().last().toStdString(), HasSubstr("압축 프로그램을 실행할 수 없습니다"));
}

TEST_F(BackupAndRestore, ASecondBackupOfTheDayAddsToItsArchives)
{
    backUpToday();
    saveFile(ws.path("pdata") + "/second.txt", "2");
    QFile::remove(ws.path("pdata") + "/p.txt");
    backUpToday();
    EXPECT_THAT(office.messages.take(),
                ElementsAre("데이타 백업을 합니까?", "모든 압축작업이 성공적으로 마쳤습니다.",
                            "데이타 백업을 합니까?", "모든 압축작업이 성공적으로 마쳤습니다."));
    // Both files are now gone from the folder, so whatever is found after the restore came out of
    // the archive.
    QFile::remove(ws.path("pdata") + "/second.txt");
    restoreDay();
    EXPECT_TRUE(QFile::exists(ws.path("pdata") + "/second.txt"));
    EXPECT_TRUE(QFile::exists(ws.path("pdata") + "/p.txt"))
        << "a file deleted since the first backup comes back";
}

TEST_F(BackupAndRestore, RefuseANameThatIsNoDayOfBackups)
{
    backUpToday();
    office.messages.take();
    // In turn: month 13, 30 February, a letter among the digits, five digits instead of six, a
    // name with shell characters, and a good date with the wrong extension.
    for (const char *name : {"DAT131301.ARJ", "DAT130230.ARJ", "DAT1310a1.ARJ", "DAT13100.ARJ",
                             "x;rm -rf .ARJ", "DAT131001.TXT"}) {
        chosen = name;
        restoreDay();
        EXPECT_EQ(office.messages.take().last(), QString("백업 파일이 아닙니다: ") + name) << name;
    }
    chosen = "IDX131001.ARJ";
    // Yes to the three warnings and No to the question with the date. That question comes before
    // the archives are looked for, so this day needs none.
    office.messages.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::No};
    restoreDay();
    EXPECT_EQ(office.messages.take().last(), "2013.10.01일자  파일을 선택 했습니다. 확실합니까 ? ");
}

TEST_F(BackupAndRestore, NoOrACancelledChoiceOrAViewOnlyWorkstationChangesNothing)
{
    backUpToday();
    changeTheBooks();
    const std::map<QString, QByteArray> changed = folders();
    office.messages.take();

    // The second warning is declined, so two messages appear and the file chooser is not reached.
    office.messages.answers = {Answer::Yes, Answer::No};
    restoreDay();
    EXPECT_EQ(office.messages.take().size(), 2);
    EXPECT_TRUE(choices.empty()) << "no file asked for";
    chosen.clear();
    restoreDay();
    // The three warnings were accepted, but the cancelled choice ends the restore without a
    // further message.
    EXPECT_EQ(office.messages.take().size(), 3);
    EXPECT_EQ(folders(), changed);

    shareDataOn(ws, 'H');
    mapLaboratoryDrive(ws, "Y"); // the drive table is among the local tables
    // Taken again because mapping the drive has itself changed a table in these folders.
    const std::map<QString, QByteArray> viewOnly = folders();
    restoreDay();
    backUpToday();
    // The refusal comes before the first question, so each screen gives a single message.
    EXPECT_THAT(office.messages.take(),
                ElementsAre("여기서는 조회만 할 수 있습니다!!", "여기서는 조회만 할 수 있습니다!!"));
    EXPECT_EQ(folders(), viewOnly);
    mapLaboratoryDrive(ws, "N");
    const std::map<QString, QByteArray> mayChange = folders();
    // The drive now allows changes, so the refusal that follows is due to this user alone.
    ws.logIn("kim01", "김", "C");
    restoreDay();
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
    EXPECT_EQ(folders(), mayChange);
}

TEST_F(BackupAndRestore, ARestoreThatACrashStoppedIsUndoneWhenTheWindowOpensAndSaysSo)
{
    const std::map<QString, QByteArray> before = folders();
    const QString replaced = ws.path("DAT") + "/거래처수불상세.dbf";
    const QString added = ws.path("TDBF") + "/added.dbf";
    // A journal made and never finished, as a crash leaves it.
    // NOLINTNEXTLINE(bugprone-unused-raii)
    Journal(ws.path("BACKUP") + "/복구전_260316093000", ws.p_dir, {replaced, added});
    // These writes must follow the journal, which has to record the old content of one file and
    // the absence of the other before they change.
    saveFile(replaced, "half restored");
    saveFile(added, "new");

    bak_dbin screen(ws, nullptr);
    // Opening the window is enough for the undo; no button is pressed.
    open(screen);
    EXPECT_THAT(office.messages.take(), ElementsAre("마치지 못한 복구를 되돌렸습니다: 복구전_260316093000"));
    EXPECT_EQ(folders(), before);
    // After the undo the journal's folder is gone, whereas a restore that succeeds keeps it.
    EXPECT_FALSE(QDir(ws.path("BACKUP/복구전_260316093000")).exists());
}

} // namespace
} // namespace jaje
