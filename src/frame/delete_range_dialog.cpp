#include "frame/delete_range_dialog.h"

#include "platform/values/text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace jaje {
namespace {

// Only numbers from the list: a typed range could reach every document at once.
QComboBox *numberList(const QString &name)
{
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(false);
    list->setMinimumContentsLength(11);
    return list;
}

} // namespace

삭제대화상자::삭제대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, QWidget *parent)
    : Screen(workstation, "삭제대화상자", "삭제 ", TitleButtons::Close, parent),
      m_document(std::move(document)), m_from(numberList("몇번부터")), m_to(numberList("몇번까지"))
{
    using namespace form;
    setModal(false);
    offerNumbers(m_document->currentNumber(), m_document->currentNumber());
    connect(m_from, &QComboBox::activated, this, [this] { m_to->setCurrentIndex(m_from->currentIndex()); });
    connect(m_document.get(), &DocumentTable::rowsRead, this,
            [this] { offerNumbers(m_from->currentText(), m_to->currentText()); });
    setContent(
        Column{heading("삭제할 서류번호"), Group("", Fields{{{"몇번부터", m_from}}, {{"몇번까지", m_to}}}),
               Row{space, button("삭제", "삭  제", [this] { 삭제(); }), closeButton("취소", "취  소")}});
    m_from->setFocus();
}

void 삭제대화상자::offerNumbers(const QString &from, const QString &to)
{
    QStringList numbers;
    for (const TableRow row : m_document->rows()) {
        if (const QString number = row["docuno"].text(); numbers.isEmpty() || numbers.back() != number)
            numbers << number;
    }
    for (QComboBox *list : {m_from, m_to}) {
        list->clear();
        list->addItems(numbers);
    }
    m_from->setCurrentIndex(m_from->findText(from));
    m_to->setCurrentIndex(m_to->findText(to));
}

void 삭제대화상자::삭제()
{
    const Decimal from = numericValue(m_from->currentText());
    const Decimal to = numericValue(m_to->currentText());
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
