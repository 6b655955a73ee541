/*
 * Moves values between the boxes of an entry area and a stored record. Each constructor wraps its
 * kind of box in two functions, one that reads it and one that fills it, so that Bindings can
 * treat all boxes alike. show() fills the boxes and remembers what they then hold, isChanged()
 * compares against that, and record() collects what is to be stored. The functions keep bare
 * pointers, so the boxes must outlive the bindings.
 */
#include "platform/ui/bindings.h"

#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"

#include <QCheckBox>

#include <algorithm>

namespace jaje {

Binding::Binding(QString column, TextBox *box)
    : m_column(std::move(column)), m_held([box] { return Value(box->text()); }),
      m_show([box](const Value &stored) { box->setValue(stored.text()); }), m_isTyped(true)
{
}

Binding::Binding(QString column, NumberBox *box, Conversion toStored)
    : m_column(std::move(column)), m_held([box] { return Value(box->value()); }),
      m_show([box](const Value &stored) { box->setValue(stored.number()); }), m_toStored(std::move(toStored))
{
}

Binding::Binding(QString column, DateBox *box)
    : m_column(std::move(column)), m_held([box] { return Value(box->value()); }),
      m_show([box](const Value &stored) { box->setValue(stored.date()); })
{
}

Binding::Binding(QString column, CodeChoice *choice)
    : m_column(std::move(column)), m_held([choice] { return Value(choice->code()); }),
      m_show([choice](const Value &stored) { choice->setCode(stored.text()); })
{
}

Binding::Binding(QString column, QCheckBox *box, Value ticked, Value cleared)
    : m_column(std::move(column)),
      m_held([box, ticked, cleared] { return box->isChecked() ? ticked : cleared; }),
      // Texts are compared, so that a flag kept as a figure in an older table still ticks the box.
      m_show([box, ticked](const Value &stored) { box->setChecked(stored.text() == ticked.text()); })
{
}

// Only record() passes such a box over; show() still fills it and isChanged() still compares it.
Binding Binding::shownOnly() const
{
    Binding shown = *this;
    shown.m_isStored = false;
    return shown;
}

// held() reads m_bindings, so that member must stay declared ahead of m_shown, which is
// initialized from it.
Bindings::Bindings(std::vector<Binding> bindings, TypedTexts texts)
    : m_bindings(std::move(bindings)), m_texts(texts), m_shown(held())
{
}

Record Bindings::record() const
{
    Record stored;
    for (const Binding &binding : m_bindings) {
        if (!binding.m_isStored)
            continue;
        Value value = binding.m_held();
        // Only text boxes are trimmed; a code or a ticked value goes through as it is.
        if (binding.m_isTyped && m_texts == TypedTexts::Trimmed)
            value = value.text().trimmed();
        stored.set(binding.m_column, binding.m_toStored ? binding.m_toStored(value) : value);
    }
    return stored;
}

void Bindings::show(const Record &stored)
{
    for (const Binding &binding : m_bindings) {
        const Value *value = stored.find(binding.m_column);
        binding.m_show(value ? *value : Value());
    }
    // Reads the boxes back instead of keeping the record's values, since a box may hold a value in
    // another form than it was given. Otherwise an untouched box could count as changed.
    m_shown = held();
}

// Compares what the boxes hold before any trimming or conversion, so an added trailing space
// counts as a change even where texts are stored trimmed.
bool Bindings::isChanged() const
{
    const std::vector<Value> now = held();
    return !std::ranges::equal(now, m_shown);
}

std::vector<Value> Bindings::held() const
{
    std::vector<Value> values;
    values.reserve(m_bindings.size());
    for (const Binding &binding : m_bindings)
        values.push_back(binding.m_held());
    return values;
}

} // namespace jaje
