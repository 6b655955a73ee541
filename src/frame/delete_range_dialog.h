#pragma once

#include "frame/document_range.h"
#include "frame/screen.h"

namespace jaje {

// 삭제대화상자: marks as deleted, at once and without a question, every row of the document table whose
// number, read by its leading digits, lies between the two numbers chosen from the list. The screen that
// opened it stays usable meanwhile; afterwards it shows no document until the user moves to one.
class 삭제대화상자 : public Screen
{
public:
    삭제대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, QWidget *parent);

private:
    void 삭제();

    std::shared_ptr<DocumentTable> m_document;
    DocumentRange *m_range;
};

} // namespace jaje
