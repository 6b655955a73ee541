/*
 * Lays out one maintenance window and gives it four uses, which differ in their texts and in what
 * the start button does. The button calls the virtual 시작(). data_clear and index_clear override it
 * to ask for confirmation, run their work through the job panel and then call db_open(); the other
 * two inherit the empty one.
 */
#include "maintenance/tidy_screen.h"

#include "frame/job_panel.h"
#include "maintenance/tidy.h"
#include "workstation/start_tables.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace jaje {
namespace {

QLabel *line(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

데이타정리::데이타정리(Workstation &workstation, QWidget *parent, const TidyTexts &texts)
    : Screen(workstation, texts.name, texts.caption, TitleButtons::None, parent), m_job(new JobPanel)
{
    using namespace form;
    // The lambda makes the virtual call when the button is pressed, long after construction, so it
    // reaches the override of the derived class.
    m_start = button("시작", texts.startCaption, [this] { 시작(); });
    QPushButton *quit = quitPicture("끝냄", " 종료하시겠습니까?");
    QLabel *title = heading(texts.title);
    title->setAlignment(Qt::AlignCenter);
    setMinimumWidth(480);
    setContent(Column{title, line(texts.subtitle),
                      Group("", Column{line(texts.firstLine), line(texts.secondLine)}), m_job,
                      Row{space, m_start, closeButton("종료", "종  료"), quit}});
    m_start->setFocus();
}

void 데이타정리::requireNoOtherScreen() const
{
    QStringList open;
    // Only visible top-level windows that are a Screen stand in the way. All of them are collected
    // first, so that the message can name every one to be closed.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible() && dynamic_cast<Screen *>(widget))
            open << widget->windowTitle().trimmed();
    }
    if (!open.isEmpty())
        throw Refusal("다른 작업 화면을 닫은 뒤에 하십시오: " + open.join(", "), "확인");
}

void 데이타정리::reject()
{
    // During a job this only asks it to stop and leaves the window open; closing takes another
    // call once the job has ended.
    if (m_job->isRunning())
        m_job->cancel();
    else
        Screen::reject();
}

// Texts not named here keep the defaults of TidyTexts. Designated initialisers have to follow the
// order in which the members are declared.
data_zap::data_zap(Workstation &workstation, QWidget *parent)
    : 데이타정리(workstation, parent,
                 {.title = "데이타 삭제",
                  .firstLine = "☞ 기존에 입력된 데이타를 완전 삭제 합니다. !!!",
                  .startCaption = "데이타 삭제 시작"})
{
}

data_clear::data_clear(Workstation &workstation, QWidget *parent)
    : 데이타정리(workstation, parent,
                 {.title = "데이타 정리",
                  .firstLine = "☞ 삭제된 데이타를 깨끗이 정리합니다. !!!",
                  .startCaption = "데이타 정리 시작"})
{
}

void data_clear::시작()
{
    // writing<> gives back a callable, and the parentheses at the end run it at once.
    writing<"data_clear", "데이타 정리 시작">([this] {
        // Both checks come before the question, so nobody is asked to confirm a run that would
        // then be refused.
        ws.requireFullWorkstation();
        requireNoOtherScreen();
        if (!confirm(" 데이타 정리를 하시겠습니까?", "종료 확인"))
            return;
        m_job->run(ws, packTables);
        db_open(ws);
    })();
}

index_clear::index_clear(Workstation &workstation, QWidget *parent)
    : 데이타정리(workstation, parent,
                 {.title = "인덱스 파일 정리",
                  .firstLine = "☞ 인덱스 파일을 지우고 다시 만듭니다. !!!",
                  .startCaption = "파일 REINDEX  시작"})
{
}

void index_clear::시작()
{
    writing<"index_clear", "파일 REINDEX  시작">([this] {
        if (!confirm(" INDEX파일을 삭제 하시겠습니까?", "종료 확인"))
            return;
        // The lambda fits removeIndexFiles() to the two arguments a job is called with. It passes
        // no progress on, so the removal reports no steps and does not look for a cancel on its
        // way.
        m_job->run(ws, [](Books &books, Progress &) { removeIndexFiles(books); });
        m_start->setText(" 파일 REINDEX  완료 ");
        db_open(ws);
    })();
}

// Replaces the default second line, which asks for the other work screens to be closed, with a
// text of its own.
data_app::data_app(Workstation &workstation, QWidget *parent)
    : 데이타정리(workstation, parent,
                 {.title = "옛 데이타 입력",
                  .firstLine = "☞ 기존에 사용하던 데이타를 입력  합니다. !!!",
                  .secondLine = "PDRT->OLD_PDRT 로 변경 할것 !!!",
                  .startCaption = "데이타 입력 시작"})
{
}

} // namespace jaje
