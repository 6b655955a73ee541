#pragma once

#include "platform/ui/form.h"
#include "platform/ui/title_bar.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;

namespace jaje {

// Set on a button that prints, so that whoever works the window without reading its captions finds it.
inline constexpr char printsProperty[] = "prints";

// A window that is worked by keyboard: Enter and Tab go from box to box, Esc closes, and a function key
// acts as a click on its button. It opens centred on its parent unless placed, and inside the work area.
class Window : public QDialog
{
public:
    using Action = std::function<void()>;

    // Without buttons there is no title bar either, unless a title is given.
    Window(const QString &name, const QString &title, TitleButtons buttons, QWidget *parent);

    void setVisible(bool visible) override;

protected:
    void setContent(const form::Item &content);
    void placeAt(QPoint topLeft) { m_place = topLeft; }
    // Placed there, it takes the room to the bottom right of the desktop's work area, or its least size.
    void fillFrom(QPoint topLeft)
    {
        m_place = topLeft;
        m_fills = true;
    }
    // It opens centred in the room from there to the bottom right of the work area, no larger than that
    // room; its content scrolls where it does not fit. Call it before setContent().
    void centreFrom(QPoint topLeft) { m_centredFrom = topLeft; }

    // The box that has the focus is finished first; if it refuses, the action does not run.
    QPushButton *button(const QString &name, const QString &caption, const Action &action, int key = 0);
    // Closes without finishing the box that has the focus.
    QPushButton *closeButton(const QString &name, const QString &caption, int key = 0);
    QCheckBox *checkBox(const QString &name, const QString &caption, bool ticked, const Action &clicked = {});
    // Runs before the control sees the key, which then goes its usual way. Qt::Key_Return covers both Enters.
    void onKey(QWidget *control, Qt::Key key, const Action &action);
    void onRightClick(QWidget *control, const Action &action);
    void onLeave(QWidget *control, const Action &action);
    template <typename Sender, typename Signal>
    void on(Sender *sender, Signal signal, const Action &action)
    {
        connect(sender, signal, this, [this, action] { perform(action); });
    }

    // Every user action passes through here, so that a subclass can catch what it throws.
    virtual void perform(const Action &action) { action(); }

    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPushButton *plainButton(const QString &name, const QString &caption, int key);

    QWidget *m_body;
    std::optional<QPoint> m_place;
    std::optional<QPoint> m_centredFrom;
    bool m_fills = false;
};

// Whatever waits for a window returns.
void closeAllWindows();

} // namespace jaje
