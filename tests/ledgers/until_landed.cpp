// Plain stand-ins for the date box and the pick lists, which are being written elsewhere. They are weak, so
// that the real ones take their place as soon as they are linked.
#include "frame/lookups.h"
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

[[gnu::weak]] QString 거래처찾기(Workstation &, QWidget *, const QString &text)
{
    return text;
}

[[gnu::weak]] QString 품목코드찾기(Workstation &, QWidget *, const QString &text)
{
    return text;
}

} // namespace jaje
