#pragma once

#include "frame/document_boxes.h"
#include "workstation/workstation.h"

class QComboBox;

namespace jaje {

class NumberBox;
class TextBox;

// 배합명: the mix of a document: its series, its code within the series and the type text of its design.
// A code that is left looks its design up; where the series lacks it, the series' designs open, and the
// one current when they close is taken. Nothing taken, nothing changes.
class 배합명 : public QWidget
{
public:
    // `store` writes into the current line.
    배합명(Workstation &ws, DocumentTable &document, DocumentBoxes &boxes,
           std::function<void(const Record &)> store, std::function<void()> recompute);

private:
    void lookUp();

    Workstation &m_ws;
    DocumentTable &m_document;
    std::function<void(const Record &)> m_store;
    std::function<void()> m_recompute;
    NumberBox *m_code;
    QComboBox *m_series;
    TextBox *m_type;
};

} // namespace jaje
