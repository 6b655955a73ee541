#pragma once

#include "frame/screen.h"

#include <map>

namespace jaje {

enum class Modality { Modal, Modeless };

// The screens by name, so that whoever opens one need not include it.
class Catalogue
{
public:
    explicit Catalogue(Workstation &ws) : m_ws(ws) {}

    template <std::derived_from<Screen> Kind>
    void add(const QString &name, Modality modality = Modality::Modal)
    {
        m_entries[name] = {[](Workstation &ws, QWidget *parent) { return new Kind(ws, parent); }, modality};
    }

    bool isModal(const QString &name) const { return m_entries.at(name).modality == Modality::Modal; }

    // Returns when a modal screen has closed. For a screen that does not exist yet it says so: false.
    bool open(const QString &name, QWidget *parent) const;

    QStringList names() const;
    // The screen, not yet shown; null for a name that the catalogue lacks.
    std::unique_ptr<Screen> make(const QString &name, QWidget *parent) const;

private:
    struct Entry {
        std::function<Screen *(Workstation &, QWidget *)> make;
        Modality modality;
    };

    Workstation &m_ws;
    std::map<QString, Entry> m_entries;
};

// Opens a screen of the running catalogue (Workstation::openByName), as Catalogue::open does.
bool openScreen(Workstation &ws, const QString &name, QWidget *parent);

} // namespace jaje
