/*
 * Keeps a tab bar and a stack of pages in step, with some tabs running a command instead of
 * showing a page. Two vectors, indexed by tab number, say which of the two a tab does. User
 * choices arrive through the tab bar's signals and end in one method, which either switches the
 * page or puts the old tab back and runs the command.
 */
#include "platform/ui/ribbon.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace jaje {

Ribbon::Ribbon(QWidget *parent) : QWidget(parent), m_tabs(new QTabBar), m_pages(new QStackedWidget)
{
    setProperty("role", "ribbon");
    setAttribute(Qt::WA_StyledBackground);
    m_tabs->setObjectName("ribbonTabs");
    m_tabs->setDrawBase(false);
    m_tabs->setExpanding(false);
    m_tabs->setFocusPolicy(Qt::StrongFocus);
    m_pages->setObjectName("ribbonPages");
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_tabs);
    column->addWidget(m_pages);
    connect(m_tabs, &QTabBar::currentChanged, this, &Ribbon::chosen);
    // A click on the tab already chosen, such as a command's, is a choice too.
    connect(m_tabs, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab == m_tabs->currentIndex())
            chosen(tab);
    });
}

// The first tab added becomes current at once and so calls chosen(); page and command must be
// stored before addTab. The empty command keeps both vectors as long as the tab bar.
void Ribbon::addPage(const QString &caption, QWidget *page, const QIcon &icon)
{
    m_pages->addWidget(page);
    m_pageOf.push_back(page);
    m_commands.emplace_back();
    m_tabs->addTab(icon, caption);
}

void Ribbon::addCommand(const QString &caption, const std::function<void()> &command, const QIcon &icon)
{
    m_pageOf.push_back(nullptr);
    m_commands.push_back(command);
    m_tabs->addTab(icon, caption);
}

void Ribbon::select(int tab)
{
    m_tabs->setCurrentIndex(tab);
    chosen(tab);
}

void Ribbon::chosen(int tab)
{
    // The tab bar reports -1 when it has no current tab.
    if (tab < 0 || size_t(tab) >= m_pageOf.size())
        return;
    if (QWidget *page = m_pageOf[size_t(tab)]) {
        m_shown = tab;
        m_pages->setCurrentWidget(page);
        return;
    }
    // The tab of the page that stays shown stays selected.
    if (m_shown >= 0) {
        // Unblocked, going back would emit currentChanged and enter chosen() again. With page 0
        // shown and command 2 picked, the bar returns silently to 0, then command 2 runs.
        const QSignalBlocker quiet(m_tabs);
        m_tabs->setCurrentIndex(m_shown);
    }
    m_commands[size_t(tab)]();
}

QToolButton *ribbonButton(const QString &caption, const QIcon &icon)
{
    auto *button = new QToolButton;
    button->setText(caption);
    button->setIcon(icon);
    button->setIconSize({32, 32});
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setMinimumWidth(96);
    button->setProperty("role", "ribbonButton");
    return button;
}

} // namespace jaje
