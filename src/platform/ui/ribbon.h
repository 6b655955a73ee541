#pragma once

#include <QWidget>

#include <functional>

class QStackedWidget;
class QTabBar;
class QToolButton;

namespace jaje {

// A row of tabs over one page at a time. A tab changes on a click or its access key, never on hover.
class Ribbon : public QWidget
{
public:
    explicit Ribbon(QWidget *parent = nullptr);

    // "&A:…" makes A the tab's access key.
    void addPage(const QString &caption, QWidget *page, const QIcon &icon = {});
    // A tab without a page: choosing it runs the command, and the page shown stays.
    void addCommand(const QString &caption, const std::function<void()> &command, const QIcon &icon = {});
    void select(int tab);
    QTabBar *tabs() const { return m_tabs; }

private:
    void chosen(int tab);

    QTabBar *m_tabs;
    QStackedWidget *m_pages;
    std::vector<std::function<void()>> m_commands; // empty where the tab has a page
    std::vector<QWidget *> m_pageOf;
    int m_shown = -1;
};

// A large button with its picture above the caption, as a ribbon page holds them.
QToolButton *ribbonButton(const QString &caption, const QIcon &icon);

} // namespace jaje
