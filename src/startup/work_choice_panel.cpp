/*
 * Builds a side panel with a month calendar above a column of shortcut buttons that a title button
 * folds away. The constructor lays everything out once, and calendar() creates the two widgets
 * that showToday() then updates. After that, clicks open screens through openFromMenu(), and
 * showToday() moves the mark when the date changes. m_marked remembers the marked day between
 * calls.
 */
#include "startup/work_choice_panel.h"

#include "platform/ui/theme.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QMouseEvent>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

namespace jaje {
namespace {

// The calendar's own surface, around its days and buttons.
class CalendarSurface : public QWidget
{
public:
    explicit CalendarSurface(std::function<void()> rightClicked) : m_rightClicked(std::move(rightClicked)) {}

protected:
    // Receives presses on the surface's own margins and those that its child widgets ignore. The
    // base class is not called, so the event stays accepted and goes no further up.
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::RightButton)
            m_rightClicked();
    }

private:
    std::function<void()> m_rightClicked;
};

} // namespace

// The click handlers keep references to screens and to the menu entries, so both must outlive the
// panel. settings and translate are needed only during construction.
WorkChoicePanel::WorkChoicePanel(Workstation &workstation, const Catalogue &screens,
                                 const RibbonSettings &settings,
                                 const std::function<QString(const QString &, const QString &)> &translate)
    : ws(workstation)
{
    setObjectName("scrollcontainer1");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *shortcuts = new QWidget;
    shortcuts->setObjectName("shortcuts");
    auto *list = new QVBoxLayout(shortcuts);
    list->setContentsMargins(6, 2, 6, 6);
    list->setSpacing(2);
    for (const MenuButton &entry : shortcutButtons()) {
        auto *button = new QToolButton;
        button->setObjectName(entry.screen);
        // Compares addresses, not contents: only the first entry of the list itself gets its
        // caption through translate, under the id shortcut1. The loop must therefore run over
        // references, since a copied entry would never match.
        const bool carriesId = &entry == &shortcutButtons().front();
        button->setText(carriesId ? translate("shortcut1", entry.caption) : entry.caption);
        button->setIcon(theme::icon(entry.picture));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setAutoRaise(true);
        button->setProperty("role", "shortcut");
        // A tab's letter (J, S, P) is the tab's; the button keeps the underline only.
        if (std::ranges::any_of(
                menuPages(), [&](const MenuPage &page) { return page.tab.left(2) == entry.caption.left(2); }))
            button->setShortcut({});
        connect(button, &QToolButton::clicked, this,
                [this, &screens, &entry] { openFromMenu(ws, screens, entry, window()); });
        list->addWidget(button);
    }

    auto *title = new QToolButton;
    title->setObjectName("shortcutsTitle");
    title->setText("영업 자료 조회");
    title->setProperty("role", "groupTitle");
    title->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    title->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A click on the title leaves the keyboard focus where it was.
    title->setFocusPolicy(Qt::NoFocus);
    connect(title, &QToolButton::clicked, shortcuts,
            [shortcuts] { shortcuts->setVisible(!shortcuts->isVisible()); });

    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);
    // Creates m_calendar and m_today, without which showToday() cannot run.
    column->addWidget(calendar(settings));
    column->addWidget(title);
    column->addWidget(shortcuts);
    column->addStretch(1);
    // The scroll area takes ownership of the content, and with it of all the widgets laid out
    // above.
    setWidget(content);
}

QWidget *WorkChoicePanel::calendar(const RibbonSettings &settings)
{
    // These two boxes are wanted, not leftover checks: a right click on the calendar itself shows "1", and
    // "2" as well once a report has been named. Nothing follows "2".
    auto *surface = new CalendarSurface([this] {
        ws.messages.show({"1"});
        if (!ws.finame.isEmpty())
            ws.messages.show({"2"});
    });
    surface->setObjectName("calendarSurface");
    m_calendar = new QCalendarWidget;
    m_calendar->setObjectName("calendar");
    m_calendar->setFirstDayOfWeek(settings.firstDayOfWeek);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    m_calendar->setGridVisible(false);
    m_calendar->setFocusPolicy(Qt::ClickFocus);
    // Painted before the first showToday(), so that today's mark is set last and stands out on a
    // holiday too.
    theme::paintHolidays(*m_calendar, settings.holidays);
    m_today = new QLabel;
    m_today->setObjectName("today");
    m_today->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(surface);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(m_calendar);
    column->addWidget(m_today);
    // m_marked is still invalid here, so this first call always sets the mark.
    showToday();
    return surface;
}

void WorkChoicePanel::showToday()
{
    const QDate today = ws.today();
    // The clock may call this often. Until the date changes nothing is touched, so a day that the
    // user has selected stays selected.
    if (today == m_marked)
        return;
    // Qt clears the formats of all dates when given an invalid one, which would wipe out the
    // holidays on the first call. Later, going from 31 March to 1 April, only the 31st is reset
    // here.
    if (m_marked.isValid())
        m_calendar->setDateTextFormat(m_marked, {});
    QTextCharFormat mark;
    mark.setBackground(theme::accent);
    mark.setForeground(Qt::white);
    mark.setFontWeight(QFont::Bold);
    m_calendar->setDateTextFormat(today, mark);
    // Also turns the calendar to today's month.
    m_calendar->setSelectedDate(today);
    m_today->setText(dateText(today));
    // Remembered so that the next change of date knows which mark to take off.
    m_marked = today;
}

} // namespace jaje
