#include "frame/document_print_dialog.h"

#include "frame/document_print.h"
#include "frame/reports.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace jaje {

인쇄대화상자::인쇄대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                           QWidget *parent)
    : Screen(workstation, "인쇄대화상자", "Form1", TitleButtons::Close, parent), m_document(document),
      m_kind(prt_jong), m_range(new DocumentRange(std::move(document), this)), m_copies(new QComboBox)
{
    using namespace form;
    setModal(false);
    m_copies->setObjectName("인쇄매수");
    for (int copies = 1; copies <= 10; ++copies)
        m_copies->addItem(QString::number(copies));
    setContent(Column{
        heading("인쇄할 서류번호"),
        Group("",
              Fields{{{"몇번부터", m_range->from()}}, {{"몇번까지", m_range->to()}}, {{"몇장씩", m_copies}}}),
        Row{space, button("인쇄", "인 쇄", [this] { print(false); }),
            button("미리보기", "미리보기", [this] { print(true); }), closeButton("취소", "취  소")}});
    m_range->from()->setFocus();
}

void 인쇄대화상자::print(bool preview)
{
    const QString reportName = m_document->reportName();
    std::vector<Table> runs;
    if (m_kind == 2) {
        // The document shown when the button is pressed, whatever the range says.
        if (!m_document->currentRow())
            throw Refusal("인쇄할 서류를 먼저 고르십시오.", "확인");
        runs.push_back(
            documentPrints::currentForm(m_document->rows(), m_document->currentNumber(), reportName));
    } else if (m_kind == 1) {
        runs = documentPrints::inRange(m_document->rows(), m_range->from()->currentText(),
                                       m_range->to()->currentText());
    }
    const int copies = preview ? 1 : m_copies->currentIndex() + 1;
    ws.finame = reportName;
    for (const Table &rows : runs) {
        for (int copy = 0; copy < copies; ++copy)
            printReport(ws, {.reportName = reportName, .rows = rows, .preview = preview}, this);
    }
}

} // namespace jaje
