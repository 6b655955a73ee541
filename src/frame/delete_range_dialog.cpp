/*
 * Lets the user pick two document numbers and marks the rows between them as deleted, then leaves
 * the document table without a current row and closes.
 */
#include "frame/delete_range_dialog.h"

#include "platform/values/text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace jaje {
// The table is copied into m_document before the parameter is moved into the range; the body must
// use m_document, not the emptied parameter.
삭제대화상자::삭제대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, QWidget *parent)
    : Screen(workstation, "삭제대화상자", "삭제 ", TitleButtons::Close, parent), m_document(document),
      m_range(new DocumentRange(std::move(document), this))
{
    using namespace form;
    setModal(false);
    setContent(
        Column{heading("삭제할 서류번호"),
               Group("", Fields{{{"몇번부터", m_range->from()}}, {{"몇번까지", m_range->to()}}}),
               Row{space, button("삭제", "삭  제", writing<"삭제대화상자", "삭  제">([this] { 삭제(); })),
                   closeButton("취소", "취  소")}});
    m_range->from()->setFocus();
}

void 삭제대화상자::삭제()
{
    // The numbers may come in either order and both ends count: 12 and 7 mark 7 to 12, and 5 and 5
    // mark just 5.
    const Decimal from = numericValue(m_range->from()->currentText());
    const Decimal to = numericValue(m_range->to()->currentText());
    const Decimal lower = std::min(from, to);
    const Decimal upper = std::max(from, to);
    m_document->markDeleted([&](const TableRow &row) {
        const Decimal number = numericValue(row["docuno"].text());
        return number >= lower && number <= upper;
    });
    m_document->setCurrent(std::nullopt);
    accept();
}

} // namespace jaje
