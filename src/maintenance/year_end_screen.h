#pragma once

#include "frame/screen.h"

#include <QLockFile>

namespace jaje {

class DateBox;
class JobPanel;

// Closes the year on the local item and partner tables of the shared data drive. One workstation at a
// time: the screen holds a lock beside those tables for as long as it is open.
class 년마감 : public Screen
{
public:
    년마감(Workstation &workstation, QWidget *parent);
    ~년마감() override;

    // While the closing runs, Esc stops it instead.
    void reject() override;
    // The marker and the lock go with the screen.
    void done(int result) override;

private:
    void start() override;
    void 마감();

    QString m_folder; // of the tables
    QString m_marker;
    std::unique_ptr<QLockFile> m_lock;
    DateBox *m_year;
    JobPanel *m_job;
};

} // namespace jaje
