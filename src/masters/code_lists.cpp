#include "masters/code_lists.h"

#include "platform/values/text.h"
#include "workstation/data_access.h"
#include "workstation/numbering.h"

#include <algorithm>

namespace jaje {
namespace {

Sql isCode(const CodeList &list, const QString &code)
{
    return Sql(list.code + " = ?", {code});
}

// The lists are short; blank codes, padded or not, are dropped here alike on every engine.
Table storedCodes(Workstation &ws, const CodeList &list)
{
    return readRows(ws, list.table).where(notBlank(list.code)).orderBy({list.code});
}

} // namespace

Table readCodes(Workstation &ws, const CodeList &list)
{
    Table codes = storedCodes(ws, list);
    if (list.shared)
        ws.*list.shared = codes;
    return codes;
}

QString nextCode(const Table &codes, const QString &column)
{
    if (codes.isEmpty())
        return "01";
    QString highest;
    for (const TableRow row : codes)
        highest = std::max(highest, row[column].text());
    highest = highest.trimmed();
    return zeroPadded(numericValue(highest).toInteger() + 1, int(highest.size()));
}

QString addCode(Workstation &ws, const CodeList &list, const std::optional<QString> &code,
                const QString &name)
{
    QString added;
    insertLocked(ws, list.table, [&] {
        const Table stored = storedCodes(ws, list);
        added = code.value_or(nextCode(stored, list.code));
        if (stored.find(col(list.code) == added))
            throw Refusal("이미 있는 코드번호입니다! (" + added + ")", "확인");
        return Record{{list.code, added}, {list.name, name}};
    });
    return added;
}

void deleteCode(Workstation &ws, const CodeList &list, const QString &code)
{
    if (deleteRows(ws, list.table, isCode(list, code)) == 0)
        throw Refusal("이미 삭제된 코드번호입니다! (" + code + ")", "확인");
}

} // namespace jaje
