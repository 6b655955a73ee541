#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QLayout;
class QWidget;

// A form is written the way it looks, and is tabbed through in the order in which it is written:
//   Column{Fields{{{"이름", name}, {"단가", price}}}, stretched(list), Row{space, save, close}}
namespace jaje::form {

// A widget, a label's text, or an arrangement of further items.
class Item
{
public:
    Item() = default; // empty room that takes what is left over
    Item(QWidget *widget) : m_widget(widget), m_controls{widget} {}
    Item(const char *label) : Item(QString(label)) {}
    Item(const QString &label);

    // Lays the widget out with this item and sets its tab order.
    void attachTo(QWidget *widget) const;

    friend Item stretched(Item item, int share);

protected:
    void arrange(QBoxLayout *layout, const std::vector<Item> &items);

    friend class Fields;
    friend class Group;

    QWidget *m_widget = nullptr;
    QLayout *m_layout = nullptr;
    QList<QWidget *> m_controls;
    int m_share = 0;
};

inline const Item space;
// The item takes this share of the room that its row or column has to spare.
Item stretched(Item item, int share = 1);
QLabel *heading(const QString &text);

class Row : public Item
{
public:
    Row(std::initializer_list<Item> items) : Row(std::vector<Item>(items)) {}
    explicit Row(const std::vector<Item> &items);
};

class Column : public Item
{
public:
    Column(std::initializer_list<Item> items) : Column(std::vector<Item>(items)) {}
    explicit Column(const std::vector<Item> &items);
};

struct Labelled {
    QString label; // may be empty
    Item item;
    int span = 1; // in pairs of label and box
};

// Lines of labelled boxes, aligned with one another. Each label is its first box's buddy.
class Fields : public Item
{
public:
    Fields(std::initializer_list<std::vector<Labelled>> lines)
        : Fields(std::vector<std::vector<Labelled>>(lines))
    {
    }
    explicit Fields(const std::vector<std::vector<Labelled>> &lines);
};

// One labelled box, to stand in a row.
Item field(const QString &label, const Item &item);

// Lines of boxes under the captions of their columns, each line under its own caption.
using CaptionedLine = std::pair<QString, std::vector<QWidget *>>;
Fields captionedTable(const QStringList &columns, const std::vector<CaptionedLine> &lines);

// A white card, with a heading unless the title is empty.
class Group : public Item
{
public:
    Group(const QString &title, const Item &content);
};

} // namespace jaje::form
