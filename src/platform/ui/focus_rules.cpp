/*
 * Runs steps when a control is entered and asks rules before it is left. A watcher, created on
 * first use as a child of the control, filters its events: gaining focus runs the steps, losing it
 * asks the rules, and a refusal brings the focus back. Trips to a pop-up or another window count
 * as neither. finishInput() asks the same rules without waiting for the focus to move.
 */
#include "platform/ui/focus_rules.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace jaje {
namespace {

constexpr char watcherName[] = "focus rules";

bool isExcursion(const QEvent *event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent *>(event)->reason();
    // While a pop-up is open, its own controls may take the focus once more, for another reason.
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           QApplication::activePopupWidget() != nullptr;
}

class Watcher : public QObject
{
public:
    static Watcher *find(QWidget *control)
    {
        // The cast relies on no other direct child bearing this name.
        return static_cast<Watcher *>(control->findChild<QObject *>(watcherName, Qt::FindDirectChildrenOnly));
    }

    static Watcher &of(QWidget *control)
    {
        Watcher *existing = find(control);
        return existing ? *existing : *new Watcher(control);
    }

    bool leave()
    {
        // Rules that agreed are not asked again until a key, an edit or a new entry, so
        // finishInput() followed by the real loss of focus asks once. The busy flag covers a rule
        // that itself moves the focus.
        if (!m_isDue || m_isBusy)
            return true;
        const QScopedValueRollback busy(m_isBusy, true);
        // Stops at the first refusal, in the order of registration.
        m_isDue = !std::ranges::all_of(rules, [](const auto &rule) { return rule(); });
        return !m_isDue;
    }

    void focusQuietly()
    {
        const QScopedValueRollback quiet(m_isQuiet, true);
        m_control->setFocus();
        m_isAway = !m_control->hasFocus(); // an inactive window hands the focus over later
    }

    std::vector<std::function<void()>> steps;
    std::vector<std::function<bool()>> rules;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            m_isDue = true;
        else if (event->type() == QEvent::FocusIn)
            focusCame(isExcursion(event));
        else if (event->type() == QEvent::FocusOut)
            focusWent(isExcursion(event));
        return false;
    }

private:
    explicit Watcher(QWidget *control) : QObject(control), m_control(control)
    {
        setObjectName(watcherName);
        control->installEventFilter(this);
        // Text can also come from an input method, without a key press.
        if (auto *box = qobject_cast<QLineEdit *>(control))
            connect(box, &QLineEdit::textEdited, this, [this] { m_isDue = true; });
    }

    void focusCame(bool byExcursion)
    {
        // The flag is cleared on any arrival, but the steps are skipped only if the focus also
        // comes back as from an excursion.
        if (std::exchange(m_isAway, false) && byExcursion)
            return;
        m_isDue = true;
        if (m_isQuiet)
            return;
        for (const auto &step : steps)
            step();
    }

    void focusWent(bool byExcursion)
    {
        m_isAway = byExcursion;
        // Put off to the event loop, as the focus is still on its way elsewhere. A hidden control
        // is not held back.
        if (!byExcursion && m_control->isVisible() && !leave())
            QTimer::singleShot(0, m_control, qOverload<>(&QWidget::setFocus));
    }

    QWidget *m_control;
    bool m_isDue = true;
    bool m_isAway = false;
    bool m_isBusy = false;
    bool m_isQuiet = false;
};

} // namespace

void whenEntered(QWidget *control, std::function<void()> step)
{
    Watcher::of(control).steps.push_back(std::move(step));
}

void whenLeft(QWidget *control, std::function<bool()> rule)
{
    Watcher::of(control).rules.push_back(std::move(rule));
}

bool finishInput(QWidget *control)
{
    // Text still being composed must reach the control before its rules judge it.
    QGuiApplication::inputMethod()->commit();
    QGuiApplication::inputMethod()->reset();
    Watcher *watcher = control ? Watcher::find(control) : nullptr;
    return !watcher || watcher->leave();
}

void focusQuietly(QWidget *control)
{
    Watcher::of(control).focusQuietly();
}

} // namespace jaje
