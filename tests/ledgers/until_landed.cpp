// A plain stand-in for the date box, which is being written elsewhere. It is weak, so that the real one takes
// its place as soon as it is linked.
#include "platform/ui/date_box.h"

namespace jaje {

[[gnu::weak]] DateBox::DateBox(const QString &name, Clock clock)
{
    setObjectName(name);
    setValue(clock().date());
}

[[gnu::weak]] QDate DateBox::value() const
{
    return dateFromText(text());
}

[[gnu::weak]] void DateBox::setValue(QDate date)
{
    setText(dateText(date));
}

} // namespace jaje
