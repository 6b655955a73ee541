/*
 * Looks a screen up by name, builds it and shows it as its modality asks. open() deals with
 * unknown names and with a window that is already open before it constructs anything; construction
 * and showing then run inside attempt(). openScreen takes the way through the workstation's
 * openByName instead of a catalogue of its own.
 */
#include "frame/catalogue.h"

#include <QApplication>

namespace jaje {
namespace {

bool notReady(Workstation &ws, const QString &name)
{
    ws.messages.show({"아직 준비되지 않은 화면입니다. (" + name + ")", "확인", Sign::Information});
    return false;
}

} // namespace

bool Catalogue::open(const QString &name, QWidget *parent, const Record &arguments) const
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end())
        return notReady(m_ws, name);
    if (found->second.modality == Modality::OneModeless) {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            // The screen's object name has to equal its name in the catalogue, or a second window
            // opens. A window that is raised does not get the new arguments.
            if (window->isVisible() && window->objectName() == name) {
                window->raise();
                window->activateWindow();
                return true;
            }
        }
    }
    return m_ws.attempt([&] {
        std::unique_ptr<Screen> screen = make(name, parent, arguments);
        if (found->second.modality == Modality::Modal) {
            screen->exec();
        } else {
            // After release() no smart pointer owns the screen, so Qt has to delete it on closing.
            // A modal one is deleted by the unique_ptr once exec() returns.
            screen->setAttribute(Qt::WA_DeleteOnClose);
            screen.release()->show();
        }
    });
}

QStringList Catalogue::names() const
{
    QStringList names;
    for (const auto &[name, entry] : m_entries)
        names << name;
    return names;
}

std::unique_ptr<Screen> Catalogue::make(const QString &name, QWidget *parent, const Record &arguments) const
{
    const auto found = m_entries.find(name);
    return found == m_entries.end() ? nullptr
                                    : std::unique_ptr<Screen>(found->second.make(m_ws, parent, arguments));
}

bool openScreen(Workstation &ws, const QString &name, QWidget *parent, const Record &arguments)
{
    // With openByName unset, the clerk gets the same message as for an unknown name.
    return ws.openByName ? ws.openByName(name, parent, arguments) : notReady(ws, name);
}

} // namespace jaje
