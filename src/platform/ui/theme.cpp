/*
 * Sets the look of the whole application: style, palette, font, style sheet, locale and Qt's own
 * translation. The palette colours what the style draws, and the sheet refines single widget
 * types, many of them picked by a "role" property that widgets set on themselves. The remaining
 * functions supply fonts, icons and calendar colours to other code, and the application font is
 * made by the same font function.
 */
#include "platform/ui/theme.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QPalette>
#include <QTextCharFormat>
#include <QTranslator>

namespace jaje::theme {
namespace {

// A selector such as QLabel[role="notice"] matches on both the type and the "role" property, so a
// widget needs the right class as well as the right role. Qt evaluates the property when it
// polishes the widget; a role changed later shows only after a new polish. Plain text cannot use
// the constants of theme.h, so some colours stand here again: #1F4E79 is accent, #CFD8E3 is line
// and #1B2633 is text. Change them in both places. #1565C0 likewise repeats the palette's
// Highlight.
constexpr char styleSheet[] = R"(
QLineEdit { border: 1px solid rgb(64, 128, 128); border-radius: 3px; background: white; padding: 2px 3px; }
QLineEdit:focus { border-color: #1565C0; background: #FFFDE7; }
QLineEdit:read-only, QLineEdit:disabled { border-color: #CFD8E3; background: #F7F9FC; }
QComboBox QLineEdit, QAbstractSpinBox QLineEdit, QTableView QLineEdit { border: none; padding: 0; }
QPushButton { border: 1px solid #B4C0CE; border-radius: 4px; background: white; padding: 5px 10px; min-width: 44px; }
QPushButton:hover { background: #E8F0FA; }
QPushButton:focus { border-color: #1565C0; background: #DCEAFB; outline: none; }
QPushButton:pressed { background: #C9DDF5; }
QPushButton:disabled { border-color: #DDE3EA; background: #F3F6FA; }
QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }
QTableView { border: 1px solid #CFD8E3; gridline-color: #E3E8EF; }
QTableView:focus { border-color: #1565C0; }
QHeaderView { background: #E6EDF5; }
QHeaderView::section { background: #E6EDF5; border: none; border-right: 1px solid #CFD8E3;
                       border-bottom: 1px solid #CFD8E3; padding: 4px 2px; }
QFrame[role="group"] { border: 1px solid #CFD8E3; border-radius: 5px; background: white; }
QLabel[role="heading"] { color: #1F4E79; font-weight: bold; }
QFrame[role="title"] { background: #1F4E79; }
QFrame[role="title"] QLabel { color: white; font-weight: bold; }
QFrame[role="title"] QToolButton { border: none; padding: 7px 13px; }
QFrame[role="title"] QToolButton:hover { background: #3A6A96; }
QFrame[role="calendar"] { border: 1px solid #1F4E79; background: white; }
QCalendarWidget QWidget#qt_calendar_navigationbar { background: #1F4E79; }
QCalendarWidget QToolButton { color: white; background: transparent; border: none; border-radius: 3px;
                              padding: 3px 6px; font-weight: bold; }
QCalendarWidget QToolButton:hover { background: #3A6A96; }
QCalendarWidget QToolButton::menu-indicator { image: none; width: 0; }
QCalendarWidget QAbstractItemView { border: none; selection-background-color: #1565C0; selection-color: white;
                                    outline: none; }
QLineEdit QToolButton#calendarButton { border: none; border-left: 1px solid #CFD8E3; border-radius: 0;
                                       background: transparent; }
QLineEdit QToolButton#calendarButton:hover { background: #E8F0FA; }
QLabel[role="notice"] { background: #1B2633; color: white; padding: 12px 20px; }
QWidget[role="ribbon"] { background: white; border-bottom: 1px solid #CFD8E3; }
QWidget[role="ribbon"] QTabBar::tab { background: transparent; border: none; padding: 6px 16px; margin-top: 2px;
                                      color: #1B2633; }
QWidget[role="ribbon"] QTabBar::tab:selected { background: #E6EDF5; border-top: 3px solid #1F4E79;
                                               font-weight: bold; }
QWidget[role="ribbon"] QTabBar::tab:hover:!selected { color: #1565C0; }
QWidget[role="ribbon"] QStackedWidget { background: #E6EDF5; min-height: 88px; }
QFrame[role="ribbonGroup"] { border: 1px solid #CFD8E3; border-radius: 4px; background: #EEF3F9; }
QToolButton[role="ribbonButton"] { border: 1px solid transparent; border-radius: 4px; padding: 4px 6px; }
QToolButton[role="ribbonButton"]:hover, QToolButton[role="shortcut"]:hover { background: #D3E2F3; border-color: #B4C0CE; }
QToolButton[role="ribbonButton"]:focus, QToolButton[role="shortcut"]:focus { border-color: #1565C0; }
QToolButton[role="shortcut"] { border: 1px solid transparent; border-radius: 3px; padding: 4px 6px; text-align: left; }
QToolButton[role="groupTitle"] { border: none; border-bottom: 1px solid #CFD8E3; padding: 4px 2px;
                                 color: #1F4E79; font-weight: bold; text-align: left; }
QPushButton[role="panelTitle"] { border: none; border-radius: 0; background: #1F4E79; color: white;
                                 font-weight: bold; padding: 6px 10px; text-align: left; }
QWidget#sidePanel, QScrollArea#scrollcontainer1 > QWidget > QWidget { background: white; }
QWidget[role="strip"] { background: #E6EDF5; border-right: 1px solid #CFD8E3; }
QFrame[role="statusBar"] { background: #1F4E79; color: white; }
QFrame[role="statusBar"] QLabel { color: white; }
)";

} // namespace

// Needs a QApplication to exist, since everything here is set on it, and belongs before the first
// window is shown.
void apply()
{
    // Fusion draws from the palette on each platform, so the colours below also reach widgets that
    // the sheet does not mention.
    QApplication::setStyle("Fusion");
    // The two colours are button and window; QPalette derives its light and dark shades from them.
    QPalette palette(Qt::white, background);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
        // setColor without a group writes the active, inactive and disabled colours alike, so the
        // disabled grey has to follow it.
        palette.setColor(QPalette::Disabled, role, QColor(0x8A, 0x96, 0xA3));
    }
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x15, 0x65, 0xC0));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
    QApplication::setFont(font({}, 10));
    qApp->setStyleSheet(styleSheet);

    // Becomes the locale of each QLocale made without arguments from here on, whatever the system
    // is set to.
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    // installTranslator does not take ownership; with the application as parent, the translator
    // lives as long as it is needed.
    auto *korean = new QTranslator(qApp);
    // Holds the captions of Qt's standard buttons, such as Yes and No in a message box. If the
    // file cannot be loaded, they stay untranslated and the program runs on.
    if (korean->load("qtbase_ko", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(korean);
}

QFont font(const QString &family, int points, bool bold)
{
    // A family that this machine lacks is replaced here rather than left to Qt's own matching. The
    // second family below then supplies glyphs that the first one does not have.
    QFont result(QFontDatabase::hasFamily(family) ? family : "NanumGothic", points);
    result.setFamilies({result.family(), "Malgun Gothic"});
    result.setBold(bold);
    return result;
}

QIcon icon(const QString &name)
{
    // The leading colon names a resource built into the program: "window-close" becomes
    // ":/icons/window-close.svg". A name without such a file gives an icon that draws nothing, not
    // an error.
    return QIcon(":/icons/" + name + ".svg");
}

// Writes all seven weekdays, not just the holidays. This takes away the red that QCalendarWidget
// gives weekends by itself, and clears what an earlier call with another list has left. With only
// Sunday in the list, Saturday turns plain and Sunday red.
void paintHolidays(QCalendarWidget &calendar, const QList<Qt::DayOfWeek> &holidays)
{
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        // Starts from the day's present format so that only its text colour changes.
        QTextCharFormat format = calendar.weekdayTextFormat(Qt::DayOfWeek(day));
        format.setForeground(holidays.contains(Qt::DayOfWeek(day)) ? QColor(0xC6, 0x28, 0x28) : text);
        calendar.setWeekdayTextFormat(Qt::DayOfWeek(day), format);
    }
}

} // namespace jaje::theme
