/*
 * Offers two ways to choose one of several values. The drop-down keeps code and name of a row as
 * separate item data beside the joined caption, so that reading the choice never takes the caption
 * apart; its list shows the caption, the closed box paints the code. The option group gives its
 * radio buttons ids and reports the checked id as its value.
 */
#include "platform/ui/choices.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QStylePainter>

namespace jaje {
namespace {

// The role in which addItem() stores its second argument.
constexpr int codeRole = Qt::UserRole;
constexpr int nameRole = Qt::UserRole + 1;

} // namespace

CodeChoice::CodeChoice(const QString &name, int codeLength)
{
    setObjectName(name);
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(codeLength);
    setMaxVisibleItems(20);
    setStyleSheet("QComboBox { combobox-popup: 0; }"); // a scrolling list below the box
}

void CodeChoice::offer(const Table &rows, const QString &codeColumn, const QString &nameColumn)
{
    // Read first, as clear() drops the choice.
    const QString chosen = code();
    clear();
    for (const TableRow row : rows) {
        addItem(row[codeColumn].text() + "  " + row[nameColumn].text(), row[codeColumn].text());
        setItemData(row.index(), row[nameColumn].text(), nameRole);
    }
    // Adding to an empty list makes its first row current; this puts back the old code, or none.
    setCode(chosen);
}

QString CodeChoice::code() const
{
    return currentData(codeRole).toString();
}

QString CodeChoice::name() const
{
    return currentData(nameRole).toString();
}

void CodeChoice::setCode(const QString &code)
{
    // An unknown code gives -1 from findData() and so chooses none, as an empty one does.
    setCurrentIndex(code.isEmpty() ? -1 : findData(code, codeRole));
}

void CodeChoice::showPopup()
{
    constexpr int scrollBarRoom = 32;
    // The box is only as wide as a code, too narrow for the names in the list.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + scrollBarRoom);
    QComboBox::showPopup();
}

void CodeChoice::paintEvent(QPaintEvent *)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = code();
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

OptionGroup::OptionGroup(const QString &name, const QStringList &captions, int preset)
    : m_options(new QButtonGroup(this))
{
    setObjectName(name);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    for (const QString &caption : captions) {
        auto *option = new QRadioButton(caption);
        // The count is taken before the option is added, hence ids 1, 2, 3.
        m_options->addButton(option, row->count() + 1);
        row->addWidget(option);
    }
    // The preset must be one of these ids, from 1 to the number of captions.
    m_options->button(preset)->setChecked(true);
    connect(m_options, &QButtonGroup::idClicked, this, &OptionGroup::clicked);
}

int OptionGroup::value() const
{
    return m_options->checkedId();
}

} // namespace jaje
