/*
 * Fills two lists with the table's document numbers and refills them whenever its rows are read
 * again, keeping each choice whose number is still there.
 */
#include "frame/document_range.h"

#include <QComboBox>

namespace jaje {
namespace {

QComboBox *numberList(const QString &name)
{
    auto *list = new QComboBox;
    list->setObjectName(name);
    list->setEditable(false);
    list->setMinimumContentsLength(11);
    return list;
}

} // namespace

DocumentRange::DocumentRange(std::shared_ptr<DocumentTable> document, QObject *parent)
    : QObject(parent), m_document(std::move(document)), m_from(numberList("몇번부터")),
      m_to(numberList("몇번까지"))
{
    offerNumbers(m_document->currentNumber(), m_document->currentNumber());
    // Only a user's choice sends activated, so a refill does not overwrite the second list with
    // the first.
    connect(m_from, &QComboBox::activated, this, [this] { m_to->setCurrentIndex(m_from->currentIndex()); });
    connect(m_document.get(), &DocumentTable::rowsRead, this,
            [this] { offerNumbers(m_from->currentText(), m_to->currentText()); });
}

void DocumentRange::offerNumbers(const QString &from, const QString &to)
{
    QStringList numbers;
    for (const TableRow row : m_document->rows()) {
        if (const QString number = row["docuno"].text(); !numbers.contains(number))
            numbers << number;
    }
    numbers.sort();
    for (QComboBox *list : {m_from, m_to}) {
        // Clearing drops the choices, which is why they come in as texts. A number that is gone
        // gives index -1, no choice.
        list->clear();
        list->addItems(numbers);
    }
    m_from->setCurrentIndex(m_from->findText(from));
    m_to->setCurrentIndex(m_to->findText(to));
}

} // namespace jaje
