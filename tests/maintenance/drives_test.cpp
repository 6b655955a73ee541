/*
 * Exercises the mapping of network shares from the local drive table, the editor of that table and
 * the protection of the passwords in it. The fixture replaces the workstation's key store and
 * share mapper with lambdas over its own members, so a test writes rows, runs drive_연결 and
 * compares what the mapper was handed, what the user was told and which globals changed. A second
 * workstation started from the same office shares the files and the lambdas but begins with fresh
 * globals.
 */
#include "maintenance/drive_screen.h"
#include "maintenance/drives.h"
#include "maintenance/tidy_screen.h"
#include "platform/files/files.h"
#include "platform/secrets/secret_box.h"
#include "platform/values/cp949.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/local_tables.h"

#include <QLineEdit>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct DriveRow {
    QString kind;
    QString computer;
    QString letter;
    QString share;
    QString viewOnly;
};

// A key store in memory, and a mapper that records what it was asked and fails the shares it is told to.
class Drives : public testing::Test
{
protected:
    Drives()
    {
        ws.keys = {[this](const QString &entry) {
                       return stored.contains(entry) ? std::optional(stored[entry]) : std::nullopt;
                   },
                   [this](const QString &entry, const QString &key) { stored[entry] = key; }};
        ws.mapShare = [this](const ShareMount &mount) -> std::optional<QString> {
            // Path, letter, user and password joined by single blanks, so a share without an
            // account ends in two blanks after its letter.
            mapped << mount.path() + " " + mount.letter + " " + mount.user + " " + mount.password.reveal();
            // A returned text is the failure and nullopt the success; the request is recorded
            // before this choice, so failed shares appear in the list too.
            if (failing.contains(mount.share))
                return mount.path() + " 에 닿을 수 없습니다.";
            return std::nullopt;
        };
    }

    void storeRows(const std::vector<DriveRow> &rows)
    {
        localTable(ws, local::drive).change([&](DbaseTable &drives) {
            for (const DriveRow &row : rows)
                drives.append({{"종류", row.kind},
                               {"이름", row.computer},
                               {"drive", row.letter},
                               {"drive1", row.share},
                               {"조회", row.viewOnly}});
        });
    }
    // Another workstation on these books, with the same key store and mapper.
    std::unique_ptr<Workstation> startedLikeThisOne()
    {
        std::unique_ptr<Workstation> started = office.startWorkstation();
        started->keys = ws.keys;
        started->mapShare = ws.mapShare;
        return started;
    }
    // Reads the field as the file holds it, so a protected password comes back still protected.
    QString storedPassword(int record) const
    {
        return DbaseFile(ws.path(local::drive)).read()[record]["pw"].text();
    }

    Office office;
    Workstation &ws = office.ws;
    std::map<QString, QString> stored;
    QStringList mapped;
    QStringList failing;
};

TEST_F(Drives, MapsTheLaboratorysRowsInRecordOrderAndTakesTheGlobalsFromTheLastOne)
{
    struct Case {
        const char *name;
        std::vector<DriveRow> rows;
        QStringList mapped;
        QString sha_d;
        QString 조회용;
        QStringList said;
    };
    // The kind is compared after trimming and need not be the full word 시험실, as 시험2 is mapped too;
    // with two such rows the later K: and N replace J: and Y.
    const std::vector<Case> cases{
        {"one laboratory",
         {{"시험실", "LAB1", "J", "DATA", "Y"}},
         {"\\\\LAB1\\DATA J  "},
         "J:",
         "Y",
         {"드라이브를 연결했습니다: \\\\LAB1\\DATA J:"}},
        {"an office, whatever it holds", {{"사무실", "LAB1", "J", "DATA", "Y"}}, {}, "C:", "N", {}},
        {"blanks before the kind",
         {{"  시험실 ", " LAB1 ", "J", " DATA ", "Y"}},
         {"\\\\LAB1\\DATA J  "},
         "J:",
         "Y",
         {"드라이브를 연결했습니다: \\\\LAB1\\DATA J:"}},
        {"two laboratories",
         {{"시험실", "LAB1", "J", "DATA", "Y"},
          {"사무실", "OFF", "H", "X", "Y"},
          {"시험2", "LAB2", "K", "D2", "N"}},
         {"\\\\LAB1\\DATA J  ", "\\\\LAB2\\D2 K  "},
         "K:",
         "N",
         {"드라이브를 연결했습니다: \\\\LAB1\\DATA J:, \\\\LAB2\\D2 K:"}},
    };
    const QByteArray empty = readFile(ws.path(local::drive));
    for (const Case &test : cases) {
        // storeRows only appends, so each case starts again from the table's empty bytes.
        saveFile(ws.path(local::drive), empty);
        mapped.clear();
        storeRows(test.rows);
        const std::unique_ptr<Workstation> started = startedLikeThisOne(); // on "C:" and "N"

        drive_연결(*started);

        EXPECT_EQ(mapped, test.mapped) << test.name;
        EXPECT_EQ(started->sha_d, test.sha_d) << test.name;
        EXPECT_EQ(started->조회용, test.조회용) << test.name;
        EXPECT_EQ(office.messages.take(), test.said) << test.name;
    }
}

// The view-only flag alone refuses nothing: the same row and the same button give the refusal only
// once shareDataOn has been called with H.
TEST_F(Drives, AfterAViewOnlyRowTheChangingStepsRefuseWhereTheSharedDriveIsNotC)
{
    storeRows({{"시험실", "LAB1", "J", "DATA", "Y"}});
    drive_연결(ws);
    data_clear packing(ws, nullptr);
    open(packing);

    click(packing, "데이타 정리 시작");
    EXPECT_THAT(office.messages.take(), Not(ElementsAre("여기서는 조회만 할 수 있습니다!!")))
        << "on a workstation whose shared drive is C: nothing is view-only";
    shareDataOn(ws, 'H');
    click(packing, "데이타 정리 시작");
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
}

TEST_F(Drives, AShareThatCannotBeMappedIsNamedWithoutItsPasswordAndLeavesTheDataDrive)
{
    // One row for each outcome: LAB1 is mapped, LAB2 is failed by the mapper, and LAB3 has no
    // letter to map to.
    storeRows({{"시험실", "LAB1", "J", "DATA", "N"},
               {"시험실", "LAB2", "K", "GONE", "Y"},
               {"시험실", "LAB3", "", "D", "N"}});
    // Records count from 0, so the account goes to the LAB2 row, the one that fails and is
    // therefore named in the message.
    storeShareAccount(ws, 1, "lab", "s3cret!",
                      boxKey(ws.keys, ws.settings.driveKeyEntry, Settings::driveKeyVariable));
    failing << "GONE";

    drive_연결(ws);

    EXPECT_EQ(ws.sha_d, "J:") << "the drive of the last share that was mapped";
    // The flags run N, Y, N: the row without a letter comes last and still decides, while sha_d
    // keeps the J: of the first row.
    EXPECT_EQ(ws.조회용, "N") << "each row's flag, mapped or not";
    ASSERT_EQ(office.messages.shown.size(), 1U);
    const QString said = office.messages.shown[0].text;
    EXPECT_THAT(said.toStdString(), HasSubstr("\\\\LAB2\\GONE"));
    EXPECT_THAT(said.toStdString(), HasSubstr("\\\\LAB3\\D"));
    EXPECT_THAT(said.toStdString(), Not(HasSubstr("s3cret")));
    EXPECT_THAT(mapped, ElementsAre("\\\\LAB1\\DATA J  ", "\\\\LAB2\\GONE K lab s3cret!"))
        << "a row without a drive letter is not handed to the mapper";
}

TEST_F(Drives, APasswordIsKeptOnlyProtectedAndOneProtectedUnderAnotherKeyIsAskedForAgain)
{
    storeRows({{"시험실", "LAB1", "J", "DATA", "N"}});
    drive account(ws, nullptr);
    open(account);
    // The handler has to be waiting before the click below, because that click opens the dialog.
    inNextWindow([](QWidget &dialog) {
        EXPECT_EQ(find<QLineEdit>(dialog, "pw").echoMode(), QLineEdit::Password);
        fill(dialog, "id", "lab");
        fill(dialog, "pw", " 암호-7x ");
        click(dialog, "저  장");
    });
    click(account, "계정 입력");

    const QString kept = storedPassword(0);
    EXPECT_TRUE(isProtected(kept)) << kept.toStdString();
    const QByteArray file = readFile(ws.path(local::drive));
    // The file is searched in both encodings, since a password written in one would not match the
    // bytes of the other.
    for (const QByteArray &typed : {QString("암호-7x").toUtf8(), cp949::encodeOrRefuse("암호-7x")})
        EXPECT_FALSE(file.contains(typed));
    drive_연결(ws);
    EXPECT_THAT(mapped, ElementsAre("\\\\LAB1\\DATA J lab 암호-7x")) << "trimmed, as the mapping takes it";

    // startedLikeThisOne copies functions that look into this same map, so emptying it takes the
    // key from the new workstation as well. The protected text then cannot be opened, the share is
    // not mapped and the drive stays C:.
    stored.clear(); // another workstation, whose key store holds another key
    mapped.clear();
    const std::unique_ptr<Workstation> other = startedLikeThisOne();
    drive_연결(*other);
    EXPECT_THAT(mapped, IsEmpty());
    EXPECT_EQ(other->sha_d, "C:");
    EXPECT_THAT(office.messages.take().join("").toStdString(), HasSubstr("암호를 다시 입력하십시오"));
}

TEST_F(Drives, TheEditorAddsARowBelowTheLastWritesEachCellAndMarksRowsDeleted)
{
    drive editor(ws, nullptr);
    open(editor);
    auto &list = find<QTableView>(editor, "grid1");
    list.setFocus();
    press(Qt::Key_Down);
    ASSERT_EQ(list.model()->rowCount(), 1);
    // The lower-case j and y are stored as J and Y, as the file shows further down.
    for (const auto &[column, text] :
         std::vector<std::pair<int, QString>>{{0, "시험실"}, {1, "LAB1"}, {2, "j"}, {4, "y"}})
        list.model()->setData(list.model()->index(0, column), text);
    // A refused value leaves the cell as it was, so the Y entered before is what the file holds.
    list.model()->setData(list.model()->index(0, 4), "X");
    EXPECT_THAT(office.messages.take(), ElementsAre("조회는 Y 또는 N 입니다."));
    list.setFocus();
    press(Qt::Key_Down);
    EXPECT_EQ(list.model()->rowCount(), 2) << "the new row starts as a copy of the one above";

    Table kept = DbaseFile(ws.path(local::drive)).read();
    ASSERT_EQ(kept.rowCount(), 2);
    EXPECT_EQ(kept[0]["drive"].text(), "J");
    EXPECT_EQ(kept[0]["조회"].text(), "Y");
    EXPECT_EQ(kept[1]["이름"].text(), "LAB1");

    // Deletion asks first. The record is only marked in the file, and read() passes over marked
    // records, so the count falls to 1.
    office.messages.answers = {Answer::Yes};
    press(Qt::Key_Delete);
    EXPECT_EQ(DbaseFile(ws.path(local::drive)).read().rowCount(), 1);
    EXPECT_EQ(list.model()->rowCount(), 1);
}

TEST_F(Drives, AnInquiryOnlyUserChangesNothing)
{
    storeRows({{"시험실", "LAB1", "J", "DATA", "N"}});
    // The whole file is compared, so a write to any field or to the header would show.
    const QByteArray before = readFile(ws.path(local::drive));
    ws.logIn("kim01", "김", "C");
    drive editor(ws, nullptr);
    open(editor);
    auto &list = find<QTableView>(editor, "grid1");
    list.model()->setData(list.model()->index(0, 1), "LAB9");
    // Saving is refused for this user, so the handler has to leave the dialog through its cancel
    // button.
    inNextWindow([](QWidget &dialog) {
        fill(dialog, "pw", "x");
        click(dialog, "저  장");
        click(dialog, "취  소");
    });
    click(editor, "계정 입력");
    EXPECT_EQ(readFile(ws.path(local::drive)), before);
}

} // namespace
} // namespace jaje
