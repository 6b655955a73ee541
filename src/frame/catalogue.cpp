#include "frame/catalogue.h"

namespace jaje {

QStringList Catalogue::names() const
{
    QStringList names;
    for (const auto &[name, entry] : m_entries)
        names << name;
    return names;
}

bool Catalogue::open(const QString &name, QWidget *parent) const
{
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) {
        m_ws.messages.show({"아직 준비되지 않은 화면입니다. (" + name + ")", "확인", Sign::Information});
        return false;
    }
    return m_ws.attempt([&] {
        std::unique_ptr<Screen> screen(found->second.make(m_ws, parent));
        if (found->second.modality == Modality::Modal) {
            screen->exec();
        } else {
            screen->setAttribute(Qt::WA_DeleteOnClose);
            screen.release()->show();
        }
    });
}

} // namespace jaje
