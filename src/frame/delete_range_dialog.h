#pragma once

#include "frame/document_table.h"
#include "frame/screen.h"

class QComboBox;

namespace jaje {

// 삭제대화상자: marks as deleted, at once and without a question, every row of the document table whose
// number, read by its leading digits, lies between the two numbers chosen from the list. The screen that
// opened it stays usable meanwhile; afterwards it shows no document until the user moves to one.
class 삭제대화상자 : public Screen
{
public:
    삭제대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, QWidget *parent);

private:
    // The document numbers of the table, each once, with these chosen where they are still there.
    void offerNumbers(const QString &from, const QString &to);
    void 삭제();

    std::shared_ptr<DocumentTable> m_document;
    QComboBox *m_from;
    QComboBox *m_to;
};

} // namespace jaje
