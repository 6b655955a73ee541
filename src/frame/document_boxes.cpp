#include "frame/document_boxes.h"

#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"

namespace jaje {

DocumentBoxes::DocumentBoxes(DocumentTable &document, std::function<void(const Record &)> store,
                             std::function<bool(const std::function<void()> &)> attempt,
                             std::function<void()> recompute)
    : m_document(document), m_store(std::move(store)), m_attempt(std::move(attempt)),
      m_recompute(std::move(recompute))
{
}

void DocumentBoxes::bind(TextBox *box, const QString &column, Storing storing)
{
    add({box, column, [box](const Value &stored) { box->setValue(stored.text()); },
         [box] { return Value(box->text()); }},
        storing);
}

void DocumentBoxes::bind(NumberBox *box, const QString &column, Storing storing)
{
    add({box, column,
         [box](const Value &stored) { stored.isNothing() ? box->clear() : box->setValue(stored.number()); },
         [box] { return Value(box->value()); }},
        storing);
}

void DocumentBoxes::bind(DateBox *box, const QString &column)
{
    add({box, column, [box](const Value &stored) { box->setValue(stored.date()); },
         [box] { return Value(box->value()); }});
}

void DocumentBoxes::bind(QComboBox *box, const QString &column)
{
    Binding binding{box, column, [box](const Value &stored) { box->setCurrentText(stored.text()); },
                    [box] { return Value(box->currentText()); }};
    QObject::connect(box, &QComboBox::activated, box, [this, binding] { store(binding); });
    m_bindings.push_back(std::move(binding));
}

void DocumentBoxes::add(Binding binding, Storing storing)
{
    if (storing == Storing::OnLeave)
        whenLeft(binding.box, [this, binding] { return store(binding); });
    m_bindings.push_back(std::move(binding));
}

bool DocumentBoxes::store(const Binding &binding)
{
    const std::optional<TableRow> row = m_document.currentRow();
    if (!row)
        return true;
    const Value typed = binding.value();
    const bool stored = (*row)[binding.column].compare(typed) == 0 || m_attempt([&] {
                            m_store({{binding.column, typed}});
                        });
    if (stored)
        m_recompute();
    return stored;
}

void DocumentBoxes::show()
{
    const std::optional<TableRow> row = m_document.currentRow();
    for (const Binding &binding : m_bindings) {
        binding.box->setEnabled(row.has_value());
        binding.show(row ? (*row)[binding.column] : Value());
    }
}

} // namespace jaje
