#pragma once

#include "frame/document_boxes.h"
#include "workstation/workstation.h"

class QComboBox;

namespace jaje {

class TextBox;

// 입도율: the grading of a production line. How much of each sand is gravel-sized (잔류율), how much of each
// gravel is sand-sized (통과율), and the surface water of every aggregate. The boxes are named the other way
// round from their fields: box s1g1 holds field G1S1. Leaving a box recomputes the screen.
QWidget *입도율(DocumentBoxes &boxes);

// 희석율: the dilution multiple of each admixture, one digit each. Leaving a box recomputes the screen.
QWidget *희석율(DocumentBoxes &boxes);

// 표면수: the basis of the surface water, 표건 (HON 1) or 습윤. A choice of the list stores HON and bp and
// recomputes the screen.
class 표면수 : public QWidget
{
public:
    // The entries are the screen's 보정방법.
    표면수(DocumentTable &document, QStringList 보정방법, std::function<void(const Record &)> store,
           std::function<void()> recompute);

private:
    void showBasis();

    DocumentTable &m_document;
    TextBox *m_word;
    QComboBox *m_list;
};

// The fields of a line that a day's report of surface water and grading fills; those of sand 3 stay.
Record surfaceWaterOf(const Record &report);

// 표면수불러오기: the surface water and grading of the current document from the day's report of its
// number; without one, the reports open and the one current on closing is taken. None taken, nothing
// changes.
QWidget *표면수불러오기(Workstation &ws, DocumentTable &document, std::function<void(const Record &)> store,
                        std::function<void()> recompute);

} // namespace jaje
