/*
 * Checks the housekeeping on the local books: packing tables to drop deleted records, removing
 * index files, and two screens that change nothing. Tests fill the DAT or IDX folder with files of
 * their own, then call packTables directly or press the buttons of the screens, and compare the
 * files afterwards. Questions take their answers from office.messages.answers; once that list is
 * used up, a question is answered so that the work goes on.
 */
#include "maintenance/tidy.h"
#include "maintenance/tidy_screen.h"
#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "support/clerk.h"
#include "support/drive_table.h"
#include "support/office.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;
using testing::IsEmpty;

// A table of so many records, of which every third is marked deleted.
QByteArray tableOf(int records)
{
    DbaseTable table({{"CODE", Kind::Text, 6}, {"QTY", Kind::Number, 8, 2}});
    for (int record = 0; record < records; ++record) {
        table.append({{"CODE", QString::number(record)}, {"QTY", record}});
        // Marks records 1, 4, 7 and so on, so four records leave 0, 2 and 3.
        if (record % 3 == 1)
            table.markDeleted(record);
    }
    return table.content();
}

// read() passes over records marked deleted, so this list is the same before and after packing;
// record numbers or file bytes tell the two apart.
QStringList codesIn(const QString &path)
{
    QStringList codes;
    for (const TableRow row : DbaseFile(path).read())
        codes << row["CODE"].text();
    return codes;
}

std::map<QString, QByteArray> filesIn(const QString &folder)
{
    std::map<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files[name] = readFile(QDir(folder).filePath(name));
    return files;
}

class Tidying : public testing::Test
{
protected:
    QString dat(const QString &name) const { return QDir(ws.path("DAT")).filePath(name); }
    // Empties the folder so that the counts and percentages depend on the test's own files.
    void clearDat()
    {
        for (const QString &name : QDir(ws.path("DAT")).entryList(QDir::Files))
            QFile::remove(dat(name));
    }

    Office office;
    Workstation &ws = office.ws;
};

TEST_F(Tidying, PacksEveryTableOfDatButTheLoginLogAndTheStaffListWhichOnlyCount)
{
    clearDat();
    // These five count as tables, whatever the case of their extension, so each moves the bar by
    // 20%; notes.txt below does not count.
    for (const char *name : {"A.dbf", "b.DBF", "C.dbf", "logbook.dbf", "STAFF.DBF"})
        saveFile(dat(name), tableOf(4));
    saveFile(dat("notes.txt"), "4");
    QStringList said;
    Progress progress([&](int position, int count, const QString &text) {
        said << QString("%1/%2%3").arg(position).arg(count).arg(text);
    });

    packTables(ws, progress);
    // Lets progress reports still queued reach the callback before they are examined.
    QCoreApplication::processEvents();

    for (const char *name : {"A.dbf", "b.DBF", "C.dbf"})
        EXPECT_THAT(codesIn(dat(name)), ElementsAre("0", "2", "3")) << name;
    // Code 3 was record 3 and becomes record 2, counted from 0, once record 1 is cut out.
    EXPECT_EQ(DbaseTable(readFile(dat("C.dbf")), "C").rows()[2][DbaseTable::recordNumber].integer(), 2)
        << "the deleted record is gone from the file";
    for (const char *name : {"logbook.dbf", "STAFF.DBF"})
        EXPECT_EQ(readFile(dat(name)), tableOf(4)) << name;
    EXPECT_EQ(readFile(dat("notes.txt")), "4");
    QStringList figures;
    // Takes the text after the exclamation marks; the closing 0/0 report has none and gives an
    // empty string.
    for (const QString &line : said)
        figures << line.section("!!! ", 1);
    EXPECT_THAT(figures, ElementsAre("  20%", "  40%", "  60%", "  80%", " 100%", ""));
    EXPECT_TRUE(said.first().startsWith("1/5 작업중, 잠시만 기다리세요...!!! "));
    EXPECT_EQ(said.last(), "0/0") << "bar and line cleared at the end";
}

TEST_F(Tidying, ShowsThirdsRoundedAndPacksNothingInAnEmptyFolder)
{
    EXPECT_EQ(packingMessage(1, 3), " 작업중, 잠시만 기다리세요...!!!   33%");
    EXPECT_EQ(packingMessage(2, 3), " 작업중, 잠시만 기다리세요...!!!   67%");
    EXPECT_EQ(packingMessage(3, 3), " 작업중, 잠시만 기다리세요...!!!  100%");
    clearDat();
    // Adds up the positions, so a closing report of 0 would not disturb the expected sum.
    int shown = 0;
    Progress progress([&](int count, int, const QString &) { shown += count; });
    packTables(ws, progress);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, 0);
}

TEST_F(Tidying, LeavesATableWithAnIndexOfItsOwnWholeAndGoesOnWithTheNext)
{
    clearDat();
    QByteArray indexed = tableOf(4);
    // Byte 28 of a dBASE header flags an index that belongs to the table. Packing renumbers the
    // records such an index refers to, so the table is refused and keeps its bytes.
    indexed[28] = 0x01;
    saveFile(dat("A.dbf"), indexed);
    saveFile(dat("B.dbf"), tableOf(4));
    Progress progress([](int, int, const QString &) {});
    // The refusal arrives only after the remaining tables are done: B.dbf is found packed although
    // A.dbf was the one refused.
    try {
        packTables(ws, progress);
        ADD_FAILURE() << "nothing said";
    } catch (const Refusal &refusal) {
        EXPECT_THAT(refusal.message().toStdString(), testing::HasSubstr("A.dbf"));
    }
    EXPECT_EQ(readFile(dat("A.dbf")), indexed);
    EXPECT_THAT(codesIn(dat("B.dbf")), ElementsAre("0", "2", "3"));
}

TEST_F(Tidying, TheWindowPacksAfterItsQuestionWhileItsBarMoves)
{
    clearDat();
    // Large enough for the work to last over several ticks of the timer.
    constexpr int records = 100000;
    const QByteArray big = tableOf(records);
    saveFile(dat("big.dbf"), big);
    for (const char *name : {"A.dbf", "B.dbf", "C.dbf"})
        saveFile(dat(name), tableOf(records / 10));
    data_clear screen(ws, nullptr);
    open(screen);
    auto &bar = find<QProgressBar>(screen, "ProgressBar1");
    EXPECT_FALSE(bar.isVisible());

    office.messages.answers = {Answer::No};
    click(screen, "데이타 정리 시작");
    EXPECT_EQ(office.messages.take(), QStringList{" 데이타 정리를 하시겠습니까?"});
    EXPECT_EQ(readFile(dat("big.dbf")), big) << "No changes nothing";

    std::set<int> positions;
    // A timer fires only while events are processed, so two different positions show that the
    // window stayed responsive during the click.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (bar.isVisible())
            positions.insert(bar.value());
    });
    watch.start(1);
    click(screen, "데이타 정리 시작");
    watch.stop();
    EXPECT_GE(positions.size(), 2u) << "seen while the work ran";
    const QStringList kept = codesIn(dat("big.dbf"));
    // 100,000 less the 33,333 marked records leaves 66,667.
    EXPECT_EQ(kept.size(), records - records / 3);
    EXPECT_EQ(kept.first(), "0");
    EXPECT_EQ(kept.last(), QString::number(records - 1)) << "99999 % 3 == 0";
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(find<QLabel>(screen, "Label_message").text(), "");
}

TEST_F(Tidying, RefusesWhereTheBooksMayNotChangeOrAnotherScreenIsOpen)
{
    clearDat();
    saveFile(dat("A.dbf"), tableOf(4));
    saveFile(ws.path("IDX") + "/A.IDX", "index");
    data_clear packing(ws, nullptr);
    index_clear removal(ws, nullptr);
    open(packing);

    shareDataOn(ws, 'H');
    mapLaboratoryDrive(ws, "Y");
    click(packing, "데이타 정리 시작");
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
    open(removal);
    click(removal, "파일 REINDEX  시작");
    EXPECT_FALSE(QFile::exists(ws.path("IDX/A.IDX"))) << "a view-only workstation may remove its index files";
    office.messages.take();

    // With the flag at N the next reason shows: the removal screen is still open. It is closed
    // afterwards so that the last refusal comes from the login with C.
    mapLaboratoryDrive(ws, "N");
    click(packing, "데이타 정리 시작");
    EXPECT_THAT(office.messages.take(), ElementsAre("다른 작업 화면을 닫은 뒤에 하십시오: 데이타 정리"));
    removal.close();

    ws.logIn("kim01", "김", "C");
    click(packing, "데이타 정리 시작");
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 할 수 있습니다!!"));
    EXPECT_EQ(codesIn(dat("A.dbf")).size(), 3);
}

TEST_F(Tidying, RemovesTheIndexFilesOfIdxOnlyAndSaysSoOnItsButton)
{
    const QString idx = ws.path("IDX");
    for (const char *name : {"A.IDX", "b.idx", "c.cdx"})
        saveFile(idx + "/" + name, "index");
    // Only the IDX folder is cleared, and there only names ending in idx in either case, so this
    // file stays.
    saveFile(dat("A.IDX"), "beside its table");
    index_clear screen(ws, nullptr);
    open(screen);

    office.messages.answers = {Answer::No};
    click(screen, "파일 REINDEX  시작");
    EXPECT_EQ(filesIn(idx).size(), 3u);

    click(screen, "파일 REINDEX  시작");
    EXPECT_EQ(office.messages.take(),
              QStringList({" INDEX파일을 삭제 하시겠습니까?", " INDEX파일을 삭제 하시겠습니까?"}));
    EXPECT_THAT(QDir(idx).entryList(QDir::Files), ElementsAre("c.cdx"));
    EXPECT_TRUE(QFile::exists(dat("A.IDX")));
    // The caption changes when the work is done, so the button has to be found by its new text.
    click(screen, " 파일 REINDEX  완료 ");
    EXPECT_THAT(office.messages.take(), ElementsAre(" INDEX파일을 삭제 하시겠습니까?")) << "asks again";
}

TEST_F(Tidying, TheInitialisationAndTheImportDoNothingAndTheQuitPictureAsks)
{
    const std::map<QString, QByteArray> before = filesIn(ws.path("DAT"));
    data_zap initialisation(ws, nullptr);
    data_app import(ws, nullptr);
    for (auto [screen, caption] : {std::pair<QWidget *, QString>{&initialisation, "데이타 삭제 시작"},
                                   std::pair<QWidget *, QString>{&import, "데이타 입력 시작"}}) {
        open(*screen);
        for (int press = 0; press < 3; ++press)
            click(*screen, caption);
        EXPECT_FALSE(find<QProgressBar>(*screen, "ProgressBar1").isVisible());
    }
    EXPECT_THAT(office.messages.take(), IsEmpty());
    EXPECT_EQ(filesIn(ws.path("DAT")), before);

    // The single No is used up by the first click; the second is answered otherwise and closes the
    // window.
    office.messages.answers = {Answer::No};
    find<QAbstractButton>(import, "끝냄").click();
    EXPECT_TRUE(import.isVisible());
    find<QAbstractButton>(import, "끝냄").click();
    EXPECT_FALSE(import.isVisible());
    EXPECT_THAT(office.messages.take(), ElementsAre(" 종료하시겠습니까?", " 종료하시겠습니까?"));
}

} // namespace
} // namespace jaje
