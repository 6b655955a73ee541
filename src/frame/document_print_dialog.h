#pragma once

#include "frame/document_range.h"
#include "frame/screen.h"

class QComboBox;

namespace jaje {

// 인쇄대화상자: prints the documents of a document table through the layout of its report name. Print kind 1
// prints each document of the chosen range on forms of its own; kind 2 the current document on one form,
// filled with blank lines. Each is printed as many times as asked; the preview shows it once. The screen
// that opened it stays usable meanwhile.
class 인쇄대화상자 : public Screen
{
public:
    인쇄대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                 QWidget *parent);

private:
    void print(bool preview);

    std::shared_ptr<DocumentTable> m_document;
    int m_kind;
    DocumentRange *m_range;
    QComboBox *m_copies;
};

} // namespace jaje
