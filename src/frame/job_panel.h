#pragma once

#include "workstation/job.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace jaje {

// A progress bar with its message line and a button that stops the job, hidden until a job runs.
class JobPanel : public QWidget
{
public:
    JobPanel();

    // Runs the job on its worker while the bar shows how far it has come; the rest of the window waits.
    // Returns when it has ended, and throws what it threw.
    void run(Workstation &ws, const Job &job);
    bool isRunning() const { return m_progress != nullptr; }
    // Asks the running job to stop at its next step.
    void cancel();

private:
    void show(int position, int count, const QString &text);

    QProgressBar *m_bar;
    QLabel *m_message;
    QPushButton *m_stop;
    Progress *m_progress = nullptr;
};

} // namespace jaje
