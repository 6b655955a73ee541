/*
 * Reads, numbers, adds and deletes the entries of a short code table, whose column names come from
 * the CodeList.
 */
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

} // namespace

// The lists are short; blank codes, padded or not, are dropped here alike on every engine.
Table readCodes(Books &books, const CodeList &list)
{
    return readRows(books, list.table).where(notBlank(list.code)).orderBy({list.code});
}

// The highest is found by comparing text, which needs codes of equal length: "9" would beat "10".
// From "07" and "09" follows "10".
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

QString addCode(Books &books, const CodeList &list, const std::optional<QString> &code, const QString &name)
{
    QString added;
    insertLocked(books, list.table, [&] {
        // Read inside the insertion, not before it, so that the number and the check for
        // duplicates rest on the table as it is when the row goes in.
        const Table stored = readCodes(books, list);
        added = code.value_or(nextCode(stored, list.code));
        if (stored.find(col(list.code) == added))
            throw Refusal("이미 있는 코드번호입니다! (" + added + ")", "확인");
        return Record{{list.code, added}, {list.name, name}};
    });
    return added;
}

void deleteCode(Books &books, const CodeList &list, const QString &code)
{
    // No row deleted means that another workstation was quicker, and the clerk is told.
    if (deleteRows(books, list.table, isCode(list, code)) == 0)
        throw Refusal("이미 삭제된 코드번호입니다! (" + code + ")", "확인");
}

} // namespace jaje
