#pragma once

#include "frame/screen.h"

#include <map>

namespace jaje {

// OneModeless: not modal, and one at a time; opening it again brings the open one to the front.
enum class Modality { Modal, Modeless, OneModeless };

// The screens by name, so that whoever opens one need not include it.
class Catalogue
{
public:
    explicit Catalogue(Workstation &ws) : m_ws(ws) {}

    // A screen that takes a record of arguments gets the one it is opened with; the keys are the names under
    // which the firm knows the values.
    template <std::derived_from<Screen> Kind>
    void add(const QString &name, Modality modality = Modality::Modal)
    {
        m_entries[name] = {
            [](Workstation &ws, QWidget *parent, const Record &arguments) -> Screen * {
                if constexpr (std::constructible_from<Kind, Workstation &, QWidget *, const Record &>)
                    return new Kind(ws, parent, arguments);
                else
                    return new Kind(ws, parent);
            },
            modality};
    }

    bool isModal(const QString &name) const { return m_entries.at(name).modality == Modality::Modal; }

    // Returns when a modal screen has closed. For a screen that does not exist yet it says so: false.
    bool open(const QString &name, QWidget *parent, const Record &arguments = {}) const;

    QStringList names() const;
    // The screen, not yet shown; null for a name that the catalogue lacks.
    std::unique_ptr<Screen> make(const QString &name, QWidget *parent, const Record &arguments = {}) const;

private:
    struct Entry {
        std::function<Screen *(Workstation &, QWidget *, const Record &)> make;
        Modality modality;
    };

    Workstation &m_ws;
    std::map<QString, Entry> m_entries;
};

// Opens a screen of the running catalogue (Workstation::openByName), as Catalogue::open does.
bool openScreen(Workstation &ws, const QString &name, QWidget *parent, const Record &arguments = {});

} // namespace jaje
