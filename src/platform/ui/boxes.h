#pragma once

#include "platform/values/mask.h"

#include <QLineEdit>

namespace jaje {

// Which script the input method should offer in a box, where the system lets a program choose.
enum class Script { Any, Korean, Latin };

struct TextOptions {
    int columns = 12;  // the box's least width, in digits
    int maxLength = 0; // 0 for none
    Script script = Script::Any;
    bool digitsOnly = false;
    bool readOnly = false; // such a box only shows, and the Tab key passes it by
    bool grows = true;     // with its window
};

// Selects its whole text when it is entered.
class TextBox : public QLineEdit
{
public:
    explicit TextBox(const QString &name, const TextOptions &options = {});

    // Shows a stored text from its beginning.
    void setValue(const QString &text);
    QString trimmed() const { return text().trimmed(); }
    // Shows every character as this one.
    void conceal(QChar mark);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int m_columns;
};

// Takes no more digits than its mask has. A figure put into it is kept exactly, however the mask rounds
// it, until the user types over it.
class NumberBox : public TextBox
{
public:
    NumberBox(const QString &name, const Mask &mask, bool readOnly = false);

    Decimal value() const;
    void setValue(Decimal figure);

private:
    Mask m_mask;
    Decimal m_held;
};

} // namespace jaje
