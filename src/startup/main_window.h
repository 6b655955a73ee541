#pragma once

#include "startup/menu.h"
#include "startup/ribbon_settings.h"

#include <QWidget>

class QLabel;

namespace jaje {

class Ribbon;
class WorkChoicePanel;

// Main: the shell from which every work screen opens.
class Main : public QWidget
{
public:
    Main(Workstation &ws, const Catalogue &screens, const RibbonSettings &settings);

    // Runs when the window has closed, however it was closed.
    std::function<void()> closed;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *page(const MenuPage &definition);
    QWidget *statusBar();
    void tickClock();
    void exitTab();
    QString translated(const QString &id, const QString &caption) const;

    Workstation &ws;
    const Catalogue &m_screens;
    QString m_captionFile;
    Ribbon *m_ribbon;
    WorkChoicePanel *m_panel;
    QLabel *m_clock = nullptr;
    bool m_hasOpened = false;
};

} // namespace jaje
