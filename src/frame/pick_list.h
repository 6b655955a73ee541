#pragma once

#include "frame/searches.h"
#include "workstation/workstation.h"

class QWidget;

namespace jaje {

struct PickColumn {
    QString caption;
    QString column;
    int width; // in characters
    Mask mask = {};
};

struct PickListDefinition {
    QString name;
    QString title;
    std::vector<PickColumn> columns;
    // Else Enter is no key of the list's: Esc, a double click or the close button close it.
    bool closesOnEnter = true;
    // Where there is nothing to choose, the one row or none is answered without showing the list.
    bool takesOnlyMatch = false;
};

// Shows the rows in a small window until the user closes it, by Enter, Esc, a double click or its close
// button, and returns the row that is current then: none where the list is empty. The window stands below
// a parent that is a control, and in the middle of one that is a window.
std::optional<Record> pickRow(Workstation &ws, QWidget *parent, const PickListDefinition &list,
                              const Found &found);

} // namespace jaje
