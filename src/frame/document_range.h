#pragma once

#include "frame/document_table.h"

class QComboBox;

namespace jaje {

// 몇번부터 and 몇번까지: two lists of the document numbers of a table, each number once, which start at the
// current document and follow the table. A choice in the first is copied into the second. Only numbers
// from the list: a typed range could reach every document at once.
class DocumentRange : public QObject
{
public:
    DocumentRange(std::shared_ptr<DocumentTable> document, QObject *parent);

    QComboBox *from() const { return m_from; }
    QComboBox *to() const { return m_to; }

private:
    void offerNumbers(const QString &from, const QString &to);

    std::shared_ptr<DocumentTable> m_document;
    QComboBox *m_from;
    QComboBox *m_to;
};

} // namespace jaje
