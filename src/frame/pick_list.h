#pragma once

#include "frame/searches.h"
#include "workstation/workstation.h"

class QWidget;

namespace jaje {

struct PickColumn {
    QString caption;
    QString column;
    int width; // in characters
};

struct PickListDefinition {
    QString name;
    QString title;
    std::vector<PickColumn> columns;
};

// Shows the rows in a small window until the user closes it, by Enter, Esc, a double click or its close
// button, and returns the row that is current then: none where the list is empty. The window opens under
// the box where one is given, else centred on the parent.
std::optional<Record> pickRow(Workstation &ws, QWidget *parent, const PickListDefinition &list,
                              const Found &found, const QWidget *box = nullptr);

} // namespace jaje
