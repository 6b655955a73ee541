/*
 * Turns a nested description of a form into Qt layouts. An Item holds a widget, a layout or
 * neither, together with the controls inside it in the order written. Rows, columns, fields and
 * groups build their layout when constructed and join the control lists of their parts, so the
 * outermost item knows the whole tab order. attachTo() comes last: it puts the finished layout on
 * a widget and links the controls. Copies of an Item share the same widget and layout, so an item
 * can be placed only once.
 */
#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace jaje::form {
namespace {

constexpr int gap = 6;

// The control itself, or else those inside it, that the Tab key stops at.
QList<QWidget *> tabStops(QWidget *control)
{
    // A control that takes Tab itself ends the descent, so its inner widgets are not listed as
    // well. One that neither takes Tab nor holds a child that does, such as a plain label, yields
    // an empty list.
    if (control->focusPolicy() & Qt::TabFocus)
        return {control};
    QList<QWidget *> stops;
    for (QWidget *child : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        stops += tabStops(child);
    return stops;
}

} // namespace

// A label made from text is not entered in m_controls, so it can become neither a tab stop nor a
// buddy.
Item::Item(const QString &label) : m_widget(new QLabel(label)) {}

void Item::arrange(QBoxLayout *layout, const std::vector<Item> &items)
{
    m_layout = layout;
    layout->setSpacing(gap);
    for (const Item &item : items) {
        // An item with neither widget nor layout, such as space, becomes a stretch.
        if (item.m_widget)
            layout->addWidget(item.m_widget, item.m_share);
        else if (item.m_layout)
            layout->addLayout(item.m_layout, item.m_share);
        else
            layout->addStretch(1);
        m_controls += item.m_controls;
    }
}

void Item::attachTo(QWidget *widget) const
{
    // The wrapping column gives even a single widget a layout to set. The layout goes on before
    // the tab order, because setTabOrder() needs both widgets in the same window.
    const Column whole{*this};
    whole.m_layout->setContentsMargins(10, 8, 10, 8);
    widget->setLayout(whole.m_layout);

    QWidget *previous = nullptr;
    for (QWidget *control : m_controls) {
        for (QWidget *stop : tabStops(control)) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
}

Item stretched(Item item, int share)
{
    // Only the copy's share changes; the caller's item keeps its own.
    item.m_share = share;
    return item;
}

QLabel *heading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setProperty("role", "heading");
    return label;
}

Row::Row(const std::vector<Item> &items)
{
    arrange(new QHBoxLayout, items);
}

Column::Column(const std::vector<Item> &items)
{
    arrange(new QVBoxLayout, items);
}

Fields::Fields(const std::vector<std::vector<Labelled>> &lines)
{
    auto *grid = new QGridLayout;
    m_layout = grid;
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(gap - 2);
    for (int line = 0; line < int(lines.size()); ++line) {
        int column = 0;
        for (const Labelled &entry : lines[line]) {
            auto *label = new QLabel(entry.label);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setIndent(0);
            label->setContentsMargins(column > 0 ? gap : 0, 0, 0, 0);
            // An entry without controls gives null here, which leaves the label without a buddy.
            label->setBuddy(entry.item.m_controls.value(0));
            for (QWidget *control : entry.item.m_controls) {
                // A name that the control already has wins over the label.
                if (control->accessibleName().isEmpty())
                    control->setAccessibleName(entry.label);
            }
            grid->addWidget(label, line, column);
            // Each pair takes two grid columns. An entry with span 2 has a box 2 * 2 - 1 = 3
            // columns wide, over its own box column and the next pair's label and box, and the
            // next entry starts 4 columns on.
            const int span = 2 * entry.span - 1;
            if (entry.item.m_widget)
                grid->addWidget(entry.item.m_widget, line, column + 1, 1, span);
            else if (entry.item.m_layout)
                grid->addLayout(entry.item.m_layout, line, column + 1, 1, span);
            m_controls += entry.item.m_controls;
            column += span + 1;
        }
    }
}

Item field(const QString &label, const Item &item)
{
    return Fields(std::vector<std::vector<Labelled>>{{Labelled{label, item}}});
}

Fields captionedTable(const QStringList &columns, const std::vector<CaptionedLine> &lines)
{
    std::vector<std::vector<Labelled>> rows{{}};
    for (const QString &column : columns)
        rows.front().push_back(Labelled{QString(), Item(heading(column))});
    for (const auto &[caption, boxes] : lines) {
        std::vector<Labelled> row;
        // The caption goes to the first box alone; the others get empty labels, which keep them in
        // step with the headings above.
        for (QWidget *box : boxes)
            row.push_back(Labelled{row.empty() ? caption : QString(), Item(box)});
        rows.push_back(row);
    }
    return Fields(rows);
}

Group::Group(const QString &title, const Item &content)
{
    auto *card = new QFrame;
    card->setProperty("role", "group");
    const Column inside = title.isEmpty() ? Column{content} : Column{heading(title), content};
    inside.m_layout->setContentsMargins(8, gap, 8, gap);
    card->setLayout(inside.m_layout);
    m_widget = card;
    // Taken from the content and not from the inner column, whose list would begin with the
    // heading, as that is an item made from a widget.
    m_controls = content.m_controls;
}

} // namespace jaje::form
