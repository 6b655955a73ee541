/*
 * Runs a job while its window is held still. The progress callback feeds the bar and the message,
 * the stop button passes a request on to the running job, and a scope guard puts the window back
 * however the job ends. The pointer to the progress object marks the time in which a job can be
 * stopped.
 */
#include "frame/job_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace jaje {

JobPanel::JobPanel() : m_bar(new QProgressBar), m_message(new QLabel), m_stop(new QPushButton("중  지"))
{
    m_bar->setObjectName("ProgressBar1");
    m_bar->setTextVisible(false);
    m_bar->hide();
    m_message->setObjectName("Label_message");
    m_stop->setObjectName("중지");
    m_stop->hide();
    // The window keeps its size while a job comes and goes, rather than growing and staying so.
    for (QWidget *shown : {static_cast<QWidget *>(m_bar), static_cast<QWidget *>(m_stop)}) {
        QSizePolicy policy = shown->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        shown->setSizePolicy(policy);
    }
    connect(m_stop, &QPushButton::clicked, this, &JobPanel::cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *line = new QHBoxLayout;
    line->addWidget(m_message, 1);
    line->addWidget(m_stop);
    layout->addWidget(m_bar);
    layout->addLayout(line);
}

void JobPanel::run(Workstation &ws, const Job &job)
{
    Progress progress([this](int position, int count, const QString &text) { show(position, count, text); });
    // The window waits, but for the button that stops the job.
    std::vector<QAbstractButton *> waiting;
    // Only buttons enabled at this moment are remembered, so one that was disabled before the job
    // is still disabled after it. They are kept as bare pointers and must outlive the run.
    for (QAbstractButton *control : window()->findChildren<QAbstractButton *>()) {
        if (control != m_stop && control->isEnabled()) {
            control->setEnabled(false);
            waiting.push_back(control);
        }
    }
    m_progress = &progress;
    m_stop->show();
    m_stop->setFocus();
    // Runs on a throw as well. It is declared after the progress object and the waiting list, so
    // it is destroyed first and both still exist when it uses them.
    const auto ended = qScopeGuard([&] {
        m_progress = nullptr;
        show(0, 0, {});
        m_stop->hide();
        for (QAbstractButton *control : waiting)
            control->setEnabled(true);
    });
    runJob(ws, progress, job);
}

void JobPanel::cancel()
{
    // Without a running job the pointer is null and the request is dropped.
    if (m_progress)
        m_progress->cancel();
}

void JobPanel::show(int position, int count, const QString &text)
{
    // A count of 0 hides the bar, and with an empty text this is also how a finished job clears
    // the panel.
    m_bar->setVisible(count > 0);
    if (count > 0) {
        m_bar->setRange(1, std::max(count, 1));
        m_bar->setValue(position);
    }
    m_message->setText(text);
}

} // namespace jaje
