/*
 * Looks up a value, a partner or an item by part of a name and returns what the user picks. The
 * three lookups share one search, which filters and sorts by the name column, and then hand the
 * result to the pick list. Where nothing is picked, the answer is blank and not an error.
 */
#include "frame/older_lookups.h"

#include "frame/items.h"
#include "frame/pick_list.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

Found named(const Table &rows, const QString &nameColumn, const QString &text)
{
    // Sorted before the first row is made current, so closing the list at once takes the first
    // match by name.
    return Found::onFirst(rows.where(contains(nameColumn, text)).orderBy({nameColumn}));
}

} // namespace

QString serch(Workstation &ws, QWidget *control, const QString &text, const QString &column,
              const QString &table)
{
    // The one column serves as search field, as list column and as the key under which the answer
    // is read back.
    const PickListDefinition list{"serch", "검 색", {{"항   목", column, 30}}};
    const std::optional<Record> chosen =
        pickRow(ws, control, list, named(readRows(ws, table).select({column}), column, text));
    return chosen ? (*chosen)[column].text() : QString();
}

Record ger_serch(Workstation &ws, QWidget *control, const QString &text)
{
    const Table partners = readRows(ws, "jego120");
    const Found found = named(partners, "k2_company", text);
    // Checked before the list opens, so the user gets the message instead of an empty window. The
    // blank record still has the partner's columns.
    if (found.rows.isEmpty()) {
        ws.messages.show({"해당 거래처 없음!!!"});
        return partners.blankRecord();
    }
    const PickListDefinition list{
        "ger_serch", "거래처 검색", {{"코 드", "k2_code", 8}, {"거래처명", "k2_company", 35}}};
    return pickRow(ws, control, list, found).value_or(partners.blankRecord());
}

Record pum_serch(Workstation &ws, QWidget *control, const QString &text)
{
    // The company column is added to the rows before the search, so the list can show it and both
    // the chosen and the blank record carry it.
    const Table items = readItems(ws).with({회사명구분(ws)});
    const PickListDefinition list{"pum_serch",
                                  "품목 검색",
                                  {{"대분류", "k1_code1", 6},
                                   {"중분류", "k1_code2", 6},
                                   {"품목명", "k1_inven", 25},
                                   {"규격", "k1_size", 15},
                                   {"단위", "k1_unit", 6},
                                   {"단가", "k1_pri", 12, "999,999.99"},
                                   {"회사명", "회사구분", 6}}};
    return pickRow(ws, control, list, named(items, "k1_inven", text)).value_or(items.blankRecord());
}

} // namespace jaje
