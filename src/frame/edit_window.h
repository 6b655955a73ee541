#pragma once

#include "frame/browse_window.h"
#include "frame/screen.h"
#include "platform/table/edit_buffer.h"

namespace jaje {

class Grid;

// A modal window over the rows of an edit buffer, typed in place. Insert adds a copy of the current row at
// the end and Delete marks the current row deleted or takes the mark back, as does a click on the mark.
// Closing stores the buffer through the given store, when anything changed; a store that fails keeps the
// window open with every edit.
class EditWindow : public Screen
{
public:
    using Store = std::function<void(const EditBuffer &)>;

    EditWindow(Workstation &workstation, const QString &name, const QString &title,
               const std::vector<BrowseColumn> &columns, EditBuffer &buffer, Store store, QWidget *parent);

    Grid &grid() { return *m_grid; }

protected:
    void done(int result) override;

private:
    EditBuffer &m_buffer;
    Store m_store;
    Grid *m_grid;
};

} // namespace jaje
