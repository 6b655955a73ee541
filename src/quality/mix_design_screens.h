#pragma once

#include "frame/browse_window.h"

class QComboBox;

namespace jaje {

// The designs of one series, typed in place. It is opened with the series as msx; from the menu, with the
// series last chosen, or the first.
class mixbrow : public BrowseWindow
{
public:
    mixbrow(Workstation &workstation, QWidget *parent, const Record &opening = {});
};

// The viewer: a series, and its designs on "조 회".
class mdesign : public Screen
{
public:
    mdesign(Workstation &workstation, QWidget *parent);

private:
    QComboBox *m_series;
};

// Chooses the series to work on; closing keeps the last one chosen.
class sel_msx : public Screen
{
public:
    sel_msx(Workstation &workstation, QWidget *parent);
};

} // namespace jaje
