/*
 * Finds the highest code in use and inserts a row under the next one, doing the reading, numbering
 * and row building inside the callback given to insertLocked().
 */
#include "masters/master_codes.h"

#include "platform/values/text.h"
#include "workstation/data_access.h"
#include "workstation/numbering.h"

namespace jaje {
namespace {

constexpr int highestCode = 9999;

int nextNumber(const Table &codes, const QString &codeColumn)
{
    // Starting at 0 makes an empty selection yield "0001"; with 0003 and 0007 present the next is
    // 0008, so gaps stay unfilled.
    int highest = 0;
    for (const TableRow row : codes)
        highest = std::max(highest, row[codeColumn].integer());
    if (highest >= highestCode)
        throw Refusal("코드가 9999까지 모두 쓰여 더 등록할 수 없습니다.", "확인");
    return highest + 1;
}

} // namespace

QString insertUnderNextCode(Books &books, const QString &table, const QString &codeColumn,
                            const Sql &condition, const std::function<Record(const QString &code)> &row)
{
    QString code;
    insertLocked(books, table, [&] {
        code = zeroPadded(nextNumber(readRows(books, table, condition, Sql(codeColumn)), codeColumn), 4);
        return row(code);
    });
    return code;
}

} // namespace jaje
