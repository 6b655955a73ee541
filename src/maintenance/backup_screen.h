#pragma once

#include "maintenance/tidy_screen.h"

namespace jaje {

// Archives the ten data folders into the day's archives under BACKUP.
class backup : public 데이타정리
{
public:
    backup(Workstation &workstation, QWidget *parent);

private:
    void start() override;
    void 시작() override;
};

// Puts back the ten data folders from the archives of a day that the user picks.
class bak_dbin : public 데이타정리
{
public:
    bak_dbin(Workstation &workstation, QWidget *parent);

private:
    void start() override;
    void 시작() override;
    void restoreChosen();
};

} // namespace jaje
