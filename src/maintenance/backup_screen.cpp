/*
 * Puts the backup and restore functions behind two screens. On opening, each first undoes what a
 * crashed run of its own kind left. The start button then asks for confirmation, fixes the day's
 * stamp and hands the work to the job panel with an Archiver built from the settings. The closing
 * message is reached only when the job returns without throwing.
 */
#include "maintenance/backup_screen.h"

#include "frame/job_panel.h"
#include "maintenance/backup.h"

#include <QFileInfo>

namespace jaje {
namespace {

constexpr char restoreQuestion[] =
    "이 작업을 하시면 현재 자료가 삭제되고 선택하신 날짜로 자료가 되돌아갑니다.";

// What a crash left half done is undone before anything else, and the user hears of it.
void tellUndone(Workstation &ws, const QStringList &undone, const QString &what)
{
    // The caller passes the noun with its object particle, as in "백업을", so that the sentence reads
    // correctly. Nothing undone means no message.
    if (!undone.isEmpty())
        ws.messages.show(
            {"마치지 못한 " + what + " 되돌렸습니다: " + undone.join(", "), "확인", Sign::Information});
}

} // namespace

backup::backup(Workstation &workstation, QWidget *parent)
    : 데이타정리(workstation, parent,
                 {.name = "backup",
                  .caption = "데이타 백업",
                  .title = "데이타 백업",
                  .subtitle = "( 자료 폴더 압축 보관 )",
                  .firstLine = "☞ 10개 자료 폴더를 BACKUP 폴더에 날짜별로 압축합니다. !!!",
                  .startCaption = "백업 시작"})
{
}

void backup::start()
{
    tellUndone(ws, rollBackUnfinishedBackups(ws), "백업을");
}

void backup::시작()
{
    // A backup only reads the books, so a user who may only look may make one.
    markedWriting<"backup", "백업 시작">([this] {
        ws.requireFullWorkstation();
        // Read once, before the question, so all archives of a run carry the same day even if it
        // passes midnight.
        const QString stamp = dayStamp(ws.today());
        if (!ws.messages.ask({"데이타 백업을 합니까?", "경고", Sign::Question}))
            return;
        const Archiver archiver(ws.settings.archiver, ws.run);
        // The lambda borrows the local archiver and stamp, so it must have finished before this
        // scope ends.
        m_job->run(ws, [&](Books &books, Progress &progress) { backUp(books, progress, archiver, stamp); });
        ws.messages.show({"모든 압축작업이 성공적으로 마쳤습니다."});
    })();
}

bak_dbin::bak_dbin(Workstation &workstation, QWidget *parent)
    : 데이타정리(workstation, parent,
                 {.name = "bak_dbin",
                  .caption = "데이타 복구",
                  .title = "데이타 복구",
                  .subtitle = "( 백업 자료 재생 )",
                  .firstLine = "☞ 선택한 날짜의 백업 자료로 10개 자료 폴더를 되돌립니다. !!!",
                  .startCaption = "복구 시작"})
{
}

void bak_dbin::start()
{
    tellUndone(ws, rollBackUnfinishedRestores(ws), "복구를");
}

void bak_dbin::시작()
{
    writing<"bak_dbin", "복구 시작">([this] { restoreChosen(); })();
}

void bak_dbin::restoreChosen()
{
    ws.requireFullWorkstation();
    requireNoOtherScreen();
    // Three confirmations that differ only in their spaces; a single refusal ends the matter
    // before a file is even chosen.
    for (const QString &question :
         {QString(restoreQuestion) + " 확실합니까 ? ", QString(restoreQuestion) + "  확실합니까 ? ",
          u' ' + QString(restoreQuestion) + "  확실합니까 ? "}) {
        if (!ws.messages.ask({question}))
            return;
    }
    // Without a file chooser the choice is empty, which counts as cancelling.
    const QString chosen = ws.chooseFile ? ws.chooseFile({.folder = ws.path("BACKUP"),
                                                          .pattern = "*.ARJ",
                                                          .prompt = "재생할 파일을 선택하세요!",
                                                          .openCaption = "자료 재생"})
                                         : QString();
    if (chosen.isEmpty())
        return;
    const QString name = QFileInfo(chosen).fileName();
    // Taking off the four characters of the extension and keeping the last six leaves the day:
    // "DAT131001.ARJ" gives "131001". The folder part is ignored, so picking any one archive of a
    // day restores all of its folders; restore() looks them up in BACKUP by the stamp.
    const QString stamp = name.chopped(4).right(6);
    if (!name.endsWith(".ARJ", Qt::CaseInsensitive) || !dayOfStamp(stamp))
        throw Refusal("백업 파일이 아닙니다: " + name, "확인");
    if (!ws.messages.ask({"20" + stamp.left(2) + "." + stamp.mid(2, 2) + "." + stamp.right(2) + "일자" +
                          "  파일을 선택 했습니다. 확실합니까 ? "}))
        return;
    const Archiver archiver(ws.settings.archiver, ws.run);
    // Names the folder that keeps the replaced files, so it is the moment of the restore, not the
    // day of the backup.
    const QDateTime now = ws.clock();
    m_job->run(ws, [&](Books &books, Progress &progress) { restore(books, progress, archiver, stamp, now); });
    ws.messages.show({" 백업된 파일이 복구되었습니다", "복구 완료", Sign::Information});
}

} // namespace jaje
