#pragma once

#include "frame/document_table.h"
#include "platform/ui/bindings.h"

#include <QComboBox>

namespace jaje {

class CodeChoice;

// Boxes bound to columns of a document table's current row. Each shows its column; what is typed into it is
// stored when it is left, and then the screen recomputes. Without a current row they are blank and store
// nothing.
class DocumentBoxes
{
public:
    // `store` writes into the current row, `attempt` runs it and shows what it throws: false keeps the
    // focus in the box.
    DocumentBoxes(DocumentTable &document, std::function<void(const Record &)> store,
                  std::function<bool(const std::function<void()> &)> attempt,
                  std::function<void()> recompute);

    // A box that the screen stores itself only shows its column; a quiet one stores without the recompute.
    enum class Storing { OnLeave, Quietly, ByScreen };

    void bind(TextBox *box, const QString &column, Storing storing = Storing::OnLeave);
    void bind(NumberBox *box, const QString &column, Storing storing = Storing::OnLeave);
    void bind(DateBox *box, const QString &column, Storing storing = Storing::OnLeave);
    // Shows the code; the screen stores the choice with its name.
    void bind(CodeChoice *box, const QString &column);
    // A choice is stored at once.
    void bind(QComboBox *box, const QString &column);

    // Every box shows the current row's value.
    void show();
    // Runs a step of a box and shows what it throws: false keeps the focus in the box.
    bool attempt(const std::function<void()> &step) const { return m_attempt(step); }

private:
    struct Bound {
        QWidget *box;
        QString column;
        std::function<void(const Record &row)> show;
        std::function<Value()> value;
        bool recomputes = true;
    };

    void add(QWidget *box, const QString &column, const Binding &binding, Storing storing);
    // Stores the box's value where it differs from the row's; the recompute follows either way.
    bool store(const Bound &bound);

    DocumentTable &m_document;
    std::function<void(const Record &)> m_store;
    std::function<bool(const std::function<void()> &)> m_attempt;
    std::function<void()> m_recompute;
    std::vector<Bound> m_bound;
};

} // namespace jaje
