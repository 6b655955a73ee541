#pragma once

#include "frame/local_grid.h"
#include "frame/screen.h"
#include "masters/code_lists.h"
#include "platform/ui/boxes.h"

namespace jaje {

// A list on the server gets its new codes through boxes under it; a local one is edited in place.
enum class Kept { OnServer, Locally };

struct CodeListDefinition {
    QString name; // the object name
    QString title;
    CodeList list; // a local list's table is a file of the start directory
    QString codeHeading;
    QString nameHeading;
    int digits = 2;
    Kept kept = Kept::OnServer;
    Table Globals::*shared = nullptr; // the program's own copy, which follows each reading
};

// The dialogs of the code lists, each a definition. They open only on a workstation that may change data.
class CodeListDialog : public Screen
{
protected:
    CodeListDialog(Workstation &workstation, CodeListDefinition definition, QWidget *parent);

    void start() override;

private:
    bool isInPlace() const { return m_inPlace != nullptr; }
    void reread();
    void add();
    void remove();
    // What a local list accepts as typed into its cells.
    QString entry(const QString &column, const QString &typed) const;

    const CodeListDefinition m_definition;
    Grid *m_list;
    LocalGrid *m_inPlace = nullptr; // the same list, where it is local
    TextBox *m_code = nullptr;      // and these two where it is not
    TextBox *m_name = nullptr;
};

} // namespace jaje
