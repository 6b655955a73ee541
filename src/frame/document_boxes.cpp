/*
 * Links input boxes to columns of the document table's current row. Each bind() records how to
 * show a box and how to read it, and, unless the screen stores the box itself, hooks up store().
 * show() carries the row into the boxes, store() carries a box back into the row and then
 * recomputes. The hooks capture this object, so it must stay in place and outlive the boxes'
 * signals.
 */
#include "frame/document_boxes.h"

#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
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
    add(box, column, Binding(column, box), storing);
}

void DocumentBoxes::bind(NumberBox *box, const QString &column, Storing storing)
{
    add(box, column, Binding(column, box), storing);
}

void DocumentBoxes::bind(DateBox *box, const QString &column, Storing storing)
{
    add(box, column, Binding(column, box), storing);
}

void DocumentBoxes::bind(CodeChoice *box, const QString &column)
{
    add(box, column, Binding(column, box), Storing::ByScreen);
}

void DocumentBoxes::bind(QComboBox *box, const QString &column)
{
    Bound bound{box, column,
                [box, column](const Record &row) { box->setCurrentText(row.valueOr(column, "").text()); },
                [box] { return Value(box->currentText()); }};
    // The signal comes only from a user's choice, so setCurrentText() in show() doesn't store
    // anything. The result of store() is ignored, as there is no focus to hold.
    QObject::connect(box, &QComboBox::activated, box, [this, bound] { store(bound); });
    m_bound.push_back(std::move(bound));
}

void DocumentBoxes::add(QWidget *box, const QString &column, const Binding &binding, Storing storing)
{
    // Shared because the show and value functions are copied along with Bound and must all reach
    // the same binding.
    const auto one = std::make_shared<Bindings>(std::vector{binding});
    Bound bound{box, column, [one](const Record &row) { one->show(row); },
                [one, column] { return one->record()[column]; }, storing == Storing::OnLeave};
    if (storing != Storing::ByScreen)
        whenLeft(box, [this, bound] { return store(bound); });
    m_bound.push_back(std::move(bound));
}

bool DocumentBoxes::store(const Bound &bound)
{
    const std::optional<TableRow> row = m_document.currentRow();
    // True lets the focus leave: with no row there is nothing to store, hence nothing to fail.
    if (!row)
        return true;
    const Value typed = bound.value();
    // An unchanged value counts as stored without a write. Only when the attempt fails is the
    // recompute skipped and false returned.
    const bool stored = (*row)[bound.column].compare(typed) == 0 || m_attempt([&] {
                            m_store({{bound.column, typed}});
                        });
    if (stored && bound.recomputes)
        m_recompute();
    return stored;
}

void DocumentBoxes::show()
{
    const std::optional<TableRow> row = m_document.currentRow();
    for (const Bound &bound : m_bound) {
        bound.box->setEnabled(row.has_value());
        // An empty record blanks the boxes, so nothing of the previous document stays visible.
        bound.show(row ? row->record() : Record());
    }
}

} // namespace jaje
