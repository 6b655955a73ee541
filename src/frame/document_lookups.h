#pragma once

#include "frame/code_tables.h"
#include "frame/document_boxes.h"
#include "workstation/workstation.h"

namespace jaje {

class CodeChoice;
class TextBox;

// What a lookup box needs of the document screen that places it.
struct LookupHost {
    Workstation &ws;
    DocumentTable &document;
    DocumentBoxes &boxes;
    std::function<void(const Record &)> store; // into the current line
    std::function<void()> recompute;
    std::function<void(int key, const QString &member)> 자료편집; // keys typed into a place name
};

struct LookupKind;

// A lookup box of the older documents (채취장소, 확인자, 채취자, 시험자, 납품처, 현장명): a code list over a
// small code table, bound to the document's code, and a name box. A choice stores both the code and the
// name in the document. A right click adds an entry with the next code; the boxes over people and
// destinations also add on Insert and remove on Delete, at once, the entry whose code they show.
class DocumentLookup : public QWidget
{
public:
    DocumentLookup(const QString &member, const LookupHost &host);

    // Every member, in the order above.
    static const QStringList &names();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void offer(CodeOrder order);
    void showName();
    // Stores the code shown in the list, with its entry's name.
    void choose();
    void addEntry();
    void removeEntry();
    void renameEntry();
    // What the name box holds, with the code shown, into the document.
    void storeTyped();
    void toggleOrder();
    QString documentCode() const;

    const LookupKind &m_kind;
    LookupHost m_host;
    CodeOrder m_order = CodeOrder::Code;
    Table m_entries;
    CodeChoice *m_list;
    TextBox *m_name;
    bool m_added = false; // the list is left for the name of a new entry
};

} // namespace jaje
