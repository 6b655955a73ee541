/*
 * Filters and sorts the rows of a pick list by the text of a box. searchCodes also settles the row
 * on which the list opens, by way of Found::onFirst.
 */
#include "frame/searches.h"

namespace jaje {
namespace {

bool isDigitLed(const QString &text)
{
    return !text.isEmpty() && text.front() >= u'0' && text.front() <= u'9';
}

} // namespace

Found Found::onFirst(Table rows)
{
    // Asked before the move below, which may leave rows empty.
    const bool isEmpty = rows.isEmpty();
    return {std::move(rows), isEmpty ? std::nullopt : std::optional(0)};
}

Found searchCodes(const Table &rows, const CodeList &list, const QString &text)
{
    const QString sought = text.trimmed();
    // With a length of 3, "000" lists everything from the first row and "999" opens on the last,
    // while "00" is sought as a code.
    const bool fromFirst = sought.isEmpty() || sought.startsWith(QString(list.length, u'0'));
    const bool fromLast = sought.startsWith(QString(list.length, u'9'));
    if (fromFirst || fromLast) {
        Found all = Found::onFirst(rows.orderBy({list.code, list.name}));
        if (fromLast && all.current)
            all.current = all.rows.rowCount() - 1;
        return all;
    }
    if (isDigitLed(sought))
        return Found::onFirst(rows.where(agreesWith(list.code, sought)).orderBy({list.code, list.name}));
    return Found::onFirst(rows.where(contains(list.name, sought)).orderBy({list.name, list.code}));
}

Table customersNamed(const Table &pdrt110, const QString &text)
{
    // The text is used as given, without the trimming that searchCodes does.
    return pdrt110.where(contains("d11_cname", text))
        .orderBy({"d11_cname", "d11_code"})
        .select({{"거래처코드", "d11_code"}, {"거래처명칭", "d11_cname"}, {"운반거리", "d11_remk"}});
}

} // namespace jaje
