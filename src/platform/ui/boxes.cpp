/*
 * Sets up line edits for text and for masked numbers: what may be typed, how wide they are and
 * what is selected on entry. A number box keeps its exact figure beside the text it shows, and the
 * two must be set together for value() to return that figure.
 */
#include "platform/ui/boxes.h"

#include "platform/ui/focus_rules.h"

#include <QRegularExpressionValidator>
#include <QTimer>

namespace jaje {
namespace {

void allowOnly(QLineEdit *box, const QString &pattern)
{
    // The line edit does not take ownership of its validator, so the box is made its parent to
    // delete it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), box));
}

} // namespace

TextBox::TextBox(const QString &name, const TextOptions &options) : m_columns(options.columns)
{
    setObjectName(name);
    setSizePolicy(options.grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (options.maxLength > 0)
        setMaxLength(options.maxLength);
    if (options.digitsOnly)
        allowOnly(this, "[0-9]*");
    if (options.digitsOnly || options.script == Script::Latin)
        setInputMethodHints(Qt::ImhLatinOnly);
    if (options.readOnly) {
        setReadOnly(true);
        setFocusPolicy(Qt::ClickFocus);
    }
    whenEntered(this, [this] {
        selectAll();
        // The timer runs after the click has been handled. It selects again only if the box still
        // has the focus, its text is the same and the user has not selected a part by dragging.
        if (underMouse()) // the click that brought the focus is about to place the caret
            QTimer::singleShot(0, this, [this, entered = text()] {
                if (hasFocus() && text() == entered && !hasSelectedText())
                    selectAll();
            });
    });
}

void TextBox::setValue(const QString &text)
{
    setText(text);
    setCursorPosition(0);
    if (hasFocus())
        selectAll();
}

void TextBox::conceal(QChar mark)
{
    setEchoMode(Password);
    // The style property takes the character's code as a number: '*' becomes 42.
    setStyleSheet(QString("QLineEdit { lineedit-password-character: %1; }").arg(int(mark.unicode())));
}

QSize TextBox::sizeHint() const
{
    constexpr int frameAndPadding = 14;
    return {fontMetrics().horizontalAdvance(QString(m_columns, u'0')) + frameAndPadding,
            QLineEdit::sizeHint().height()};
}

NumberBox::NumberBox(const QString &name, const Mask &mask, bool readOnly)
    : TextBox(name, {.columns = int(mask.picture().size()), .script = Script::Latin, .readOnly = readOnly}),
      m_mask(mask)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QString fraction = mask.places() > 0 ? QString("(\\.[0-9]{0,%1})?").arg(mask.places()) : "";
    // Commas may stand between digits without counting as digits, so grouped text stays valid.
    // With 5 whole digits and 2 places, -12,345.67 is accepted and a sixth whole digit is refused.
    allowOnly(this, QString("\\s*-?,*([0-9],*){0,%1}%2\\s*").arg(mask.wholeDigits()).arg(fraction));
    // textEdited comes only from the user's typing and not from setText(), so showing a rounded
    // figure does not overwrite the exact one.
    connect(this, &QLineEdit::textEdited, this,
            [this](const QString &typed) { m_held = Decimal::parse(typed).value_or(0); });
    whenLeft(this, [this] {
        if (!text().isEmpty())
            setValue(value());
        return true;
    });
    setValue(0);
}

Decimal NumberBox::value() const
{
    // While the text is still what the mask makes of the held figure, the exact figure is
    // returned: 2.344 shown as 2.34 comes back as 2.344. Any other text is parsed, and counts as 0
    // if that fails.
    return text() == m_mask.format(m_held) ? m_held : Decimal::parse(text()).value_or(0);
}

void NumberBox::setValue(Decimal figure)
{
    // Set before the text, so that a listener to the text's change already gets the new figure
    // from value().
    m_held = figure;
    TextBox::setValue(m_mask.format(figure));
}

} // namespace jaje
