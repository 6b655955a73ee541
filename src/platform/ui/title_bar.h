#pragma once

#include <QFrame>

class QLabel;
class QToolButton;

namespace jaje {

enum class TitleButtons { None, Close, MinimiseAndClose, All };

// Takes the place of the system's title bar on a frameless window.
class TitleBar : public QFrame
{
public:
    TitleBar(const QString &title, TitleButtons buttons);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void addButton(const QString &icon, const QString &tip, const std::function<void()> &action);
    void toggleMaximised();

    TitleButtons m_buttons;
    QPoint m_grip;
    QRect m_restored; // valid while maximised
};

// Moves, and if need be shrinks, a window so that all of it lies in the desktop's work area.
void keepInWorkArea(QWidget *window);

} // namespace jaje
