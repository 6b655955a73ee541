/*
 * Runs the year-end closing from a dialog that one workstation at a time may hold open. start
 * takes a lock file beside the tables, writes a marker file and undoes any interrupted closing;
 * the button then runs closeYear as a job on the same folder. A set m_lock means that this screen
 * owns both lock and marker, and the timer in start, done and the destructor all go by it.
 */
#include "maintenance/year_end_screen.h"

#include "frame/job_panel.h"
#include "maintenance/year_end.h"
#include "platform/files/files.h"
#include "platform/ui/date_box.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>

namespace jaje {
namespace {

constexpr char busy[] = "년마감을 다른 사람이 작업하고 있습니다!!";
constexpr char markerName[] = "년마감.$$$";

QLabel *line(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

년마감::년마감(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "년마감", "년마감", TitleButtons::None, parent), m_marker(ws.path(markerName)),
      m_year(new DateBox("작업년도", [&workstation] { return workstation.clock(); })), m_job(new JobPanel)
{
    using namespace form;
    m_year->setValue(ws.today());
    QLabel *title = heading("년 마 감");
    title->setAlignment(Qt::AlignCenter);
    setMinimumWidth(560);
    setContent(Column{title, line("( 년 마 감  및 이 월 )"), Row{space, field("작 업 년 도", m_year), space},
                      Group("", Column{line("☞ 본 항목은 각 거래처' 현장DB의 자료중 전기 자료를 마감하여"),
                                       line("미수가 있는 업체에 한해 당기 이월로 정산된 자료를 넘긴다."),
                                       line("( 반드시 년마감은 年末에 한번씩만 하는것을 원칙으로 한다 )")}),
                      m_job,
                      Row{space, button("마감", "년마감", writing<"년마감", "년마감">([this] { 마감(); })),
                          closeButton("종료", "종  료")}});
}

년마감::~년마감()
{
    // done has already emptied m_lock when the screen closed in the usual way; this covers a
    // screen destroyed without it.
    if (m_lock)
        QFile::remove(m_marker);
}

// The order matters: look for another's marker, take the lock, write the marker, and only then
// touch the tables.
void 년마감::start()
{
    QTimer::singleShot(0, this, [this] { // a screen that could not take the lock closes again
        if (!m_lock)
            reject();
    });
    const auto refuse = [this] {
        ws.messages.show({busy, "종료 확인"});
        QTimer::singleShot(0, this, &QDialog::reject);
    };
    if (ws.sha_d != "C:" && QFile::exists(locate(ws.settings.folderOfDrive(ws.sha_d, ws.p_dir), markerName)))
        return refuse();
    m_folder = locate(ws.settings.folderOfDrive(ws.sha_j, ws.p_dir), "DAT");
    // Beside the tables that it closes, whichever drive a workstation finds them on.
    auto lock = std::make_unique<QLockFile>(m_folder + "/년마감.lock");
    // The screen may stay open longer than the 30 seconds after which QLockFile by default takes a
    // lock for stale; 0 keeps its age from counting.
    lock->setStaleLockTime(0);
    if (!lock->tryLock())
        return refuse();
    // Handed over only once it is locked, so that a refused screen removes no marker on closing.
    m_lock = std::move(lock);
    saveFile(m_marker, "Ye_R");
    // Needs the lock: without it, this could undo a closing that another workstation is still
    // running.
    if (const QStringList undone = rollBackUnfinishedClosings(m_folder); !undone.isEmpty())
        ws.messages.show(
            {"마치지 못한 년마감을 되돌렸습니다: " + undone.join(", "), "확인", Sign::Information});
}

void 년마감::마감()
{
    ws.requireFullWorkstation();
    if (!confirm(" 년마감을 하시겠습니까?", "종료 확인"))
        return;
    // Year and day both come from the workstation's date, so the record agrees with the year that
    // was closed.
    const Closing closing{closedYear(ws.today()), ws.today(), ws.cLogUser, QSysInfo::machineHostName()};
    m_job->run(ws, [&](Books &books, Progress &progress) { closeYear(books, progress, m_folder, closing); });
}

void 년마감::reject()
{
    // Cancelling takes effect at the next record for which closeYear asks, and the screen stays
    // open; a further Esc after the job has ended closes it.
    if (m_job->isRunning())
        m_job->cancel();
    else
        Screen::reject();
}

void 년마감::done(int result)
{
    if (m_lock) {
        // The marker goes while the lock is still held, since afterwards the next holder may
        // already have written its own.
        QFile::remove(m_marker);
        m_lock.reset();
    }
    Screen::done(result);
}

} // namespace jaje
