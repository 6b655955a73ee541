#pragma once

#include "platform/values/record.h"

#include <functional>
#include <vector>

class QCheckBox;

namespace jaje {

class CodeChoice;
class DateBox;
class NumberBox;
class TextBox;

// What a box holds, made into what is stored.
using Conversion = std::function<Value(const Value &held)>;

// One box of an entry area and the column that it shows and fills.
class Binding
{
public:
    Binding(QString column, TextBox *box);
    Binding(QString column, NumberBox *box, Conversion toStored = {});
    Binding(QString column, DateBox *box);
    Binding(QString column, CodeChoice *choice); // its code
    // Ticked where the stored value is the first; stores one of the two.
    Binding(QString column, QCheckBox *box, Value ticked, Value cleared);

    // The same box, which shows its column but gives nothing to store: a number that the rule assigns.
    Binding shownOnly() const;

private:
    friend class Bindings;

    QString m_column;
    std::function<Value()> m_held;
    std::function<void(const Value &stored)> m_show;
    Conversion m_toStored;
    bool m_isTyped = false; // a text as the clerk typed it
    bool m_isStored = true;
};

// How typed texts are stored.
enum class TypedTexts { AsTyped, Trimmed };

// The boxes of an entry area, each declared once with its column: the one list gives both the record to
// store and the boxes to fill from a stored row.
class Bindings
{
public:
    Bindings(std::vector<Binding> bindings, TypedTexts texts = TypedTexts::AsTyped);

    // The stored columns in the order of the list, as the boxes hold them now.
    Record record() const;
    // Fills every box from the row; a column that the row lacks shows as blank.
    void show(const Record &stored);
    // Whether a box holds another value than show() last put into it, or than it held when bound.
    bool isChanged() const;

private:
    std::vector<Value> held() const;

    std::vector<Binding> m_bindings;
    TypedTexts m_texts;
    std::vector<Value> m_shown; // what each box held after the last show()
};

} // namespace jaje
