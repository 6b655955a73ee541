/*
 * Builds the frameless main window from the menu's definitions: a ribbon with a page for each
 * MenuPage, a folding side panel, an area for work screens and a status bar with a clock. A press
 * on a page's button goes through openFromMenu(), which checks the guard and asks the catalogue
 * for the screen. The first showing stores a position in the workstation and starts the clock.
 * Closing runs the closed callback, through which the caller's event loop learns that it may end.
 */
#include "startup/main_window.h"

#include "platform/ui/folding_panel.h"
#include "platform/ui/ribbon.h"
#include "platform/ui/theme.h"
#include "platform/ui/title_bar.h"
#include "startup/work_choice_panel.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>

namespace jaje {
namespace {

// Work screens open at the panel's right edge, which lies this far from the window's.
constexpr int panelWidth = 240;
// The column layout keeps this margin on all sides, so the panel is given 240 - 1 = 239 pixels and
// its right edge lies 240 from the window's left.
constexpr int border = 1;

// The room below the ribbon, where work screens open.
class WorkArea : public QWidget
{
public:
    explicit WorkArea(QString firm) : m_firm(std::move(firm)) { setObjectName("workArea"); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QLinearGradient sky(rect().topLeft(), rect().bottomRight());
        sky.setColorAt(0, theme::background);
        sky.setColorAt(1, QColor(0xDC, 0xE6, 0xF1));
        painter.fillRect(rect(), sky);
        // In an area of 1000 by 600 the icon's corner falls at (888, 464) and the text's box
        // starts at 464 + 72 + 6 = 542, ending 24 pixels short of the right edge.
        constexpr int iconSize = 72;
        const QPoint corner(width() - iconSize - 40, height() - iconSize - 64);
        painter.setOpacity(0.35);
        window()->windowIcon().paint(&painter, QRect(corner, QSize(iconSize, iconSize)));
        painter.setPen(theme::accent);
        painter.setFont(theme::font({}, 14, true));
        painter.drawText(QRect(0, corner.y() + iconSize + 6, width() - 24, 32), Qt::AlignRight, m_firm);
    }

private:
    QString m_firm;
};

} // namespace

// m_captionFile must stay declared before m_panel: members are initialised in that order, and the
// callback given to the panel reads the file's name through translated().
Main::Main(Workstation &workstation, const Catalogue &screens, const RibbonSettings &settings)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), ws(workstation), m_screens(screens),
      m_captionFile(ws.path("lng/" + settings.language + ".lng")), m_ribbon(new Ribbon),
      m_panel(new WorkChoicePanel(ws, screens, settings, [this](const QString &id, const QString &caption) {
          return translated(id, caption);
      }))
{
    setObjectName("Main");
    setWindowTitle("태송레미콘(주) 2차제품 자재관리:Ver 14.01 ," + ws.settings.supportPhone + ", " +
                   ws.settings.supportWeb);
    setAttribute(Qt::WA_StyledBackground);

    int tab = 0;
    for (const MenuPage &definition : menuPages()) {
        // The seven pages thus get the ids tab1 to tab5, tab7 and tab8, which leaves tab6 to the
        // exit command below.
        if (++tab == 6) // the exit tab's in the language files, written before the tabs S and P
            ++tab;
        const QString id = "tab" + QString::number(tab);
        const QIcon picture = definition.name == "일월보작성" ? theme::icon("help") : QIcon();
        m_ribbon->addPage(translated(id, definition.tab), page(definition), picture);
    }
    m_ribbon->addCommand(
        translated("tab6", "&X:종료"), [this] { exitTab(); }, theme::icon("close"));

    auto *panel = new FoldingPanel(translated("panel", "작업 선택"), m_panel);
    auto *body = new QSplitter(Qt::Horizontal);
    body->setObjectName("body");
    body->setChildrenCollapsible(false);
    body->addWidget(panel);
    body->addWidget(new WorkArea(ws.tform7));
    body->setStretchFactor(1, 1);
    body->setSizes({panelWidth - border, 10 * panelWidth});

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(border, border, border, border);
    column->setSpacing(0);
    column->addWidget(new TitleBar(windowTitle(), TitleButtons::All));
    column->addWidget(m_ribbon);
    column->addWidget(body, 1);
    column->addWidget(statusBar());

    // The available geometry leaves out the task bar, which a frameless window of full screen size
    // could cover.
    setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
}

QWidget *Main::page(const MenuPage &definition)
{
    auto *page = new QWidget;
    page->setObjectName(definition.name);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(8, 6, 8, 6);
    QHBoxLayout *buttons = row;
    if (definition.grouped) {
        auto *group = new QFrame;
        group->setProperty("role", "ribbonGroup");
        buttons = new QHBoxLayout(group);
        buttons->setContentsMargins(4, 2, 4, 2);
        row->addWidget(group);
    }
    buttons->setSpacing(2);
    for (const MenuButton &entry : definition.buttons) {
        QToolButton *button = ribbonButton(entry.caption, theme::icon("screen"));
        button->setObjectName(entry.screen);
        button->setVisible(!entry.hidden);
        // Capturing entry by reference works because menuPages() returns a static list that
        // outlives the window. The picture switches only when openFromMenu() reports the screen as
        // opened.
        connect(button, &QToolButton::clicked, this, [this, button, &entry] {
            if (openFromMenu(ws, m_screens, entry, this) && entry.switchesPicture)
                button->setIcon(theme::icon("screen-opened"));
        });
        buttons->addWidget(button);
    }
    row->addStretch(1);
    return page;
}

// Also creates m_clock, which tickClock() writes to, so this has to run before showEvent() starts
// the timers.
QWidget *Main::statusBar()
{
    auto *bar = new QFrame;
    bar->setObjectName("statusBar");
    bar->setProperty("role", "statusBar");
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 3, 10, 3);
    row->addWidget(new QLabel(translated("status", "Ready")), 1);
    m_clock = new QLabel;
    m_clock->setObjectName("clock");
    row->addWidget(m_clock);
    return bar;
}

void Main::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A later showing, such as a return from the minimised state, must not start a second timer or
    // move the ribbon back to its first page.
    if (std::exchange(m_hasOpened, true))
        return;
    ws.vleft = x() + panelWidth;
    ws.vtop = y() + 155;
    m_ribbon->select(0);
    activateWindow();
    m_ribbon->tabs()->setFocus();
    // Fills the clock soon after opening; the repeating timer alone would leave it blank for the
    // first second.
    QTimer::singleShot(100, this, &Main::tickClock);
    auto *clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &Main::tickClock);
    clock->start(1000);
}

void Main::tickClock()
{
    const QDateTime now = ws.clock();
    m_clock->setText(QLocale().toString(now.date(), QLocale::LongFormat) + ' ' + now.toString("hh:mm:ss"));
    // Called on every tick, so a change of day reaches the panel without a restart.
    m_panel->showToday();
}

void Main::exitTab()
{
    // A name in form_name keeps the window open, and the user is asked to end that form first.
    if (!ws.form_name.isEmpty()) {
        ws.messages.show({ws.form_name + "+을 종료 하세요"});
        return;
    }
    close();
}

void Main::closeEvent(QCloseEvent *event)
{
    // The callback runs inside the event, while the window is still in use, so it may end the loop
    // but must not delete the window. An empty callback is skipped.
    event->accept();
    if (closed)
        closed();
}

QString Main::translated(const QString &id, const QString &caption) const
{
    // The caption from the code is the fallback twice over: here when there is no language file,
    // and below when the file has no entry for the id. For tab1 the key read is Text/tab1.
    if (!QFile::exists(m_captionFile))
        return caption;
    return QSettings(m_captionFile, QSettings::IniFormat).value("Text/" + id, caption).toString();
}

} // namespace jaje
