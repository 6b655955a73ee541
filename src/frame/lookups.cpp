/*
 * Answers a code box by searching the supplier, item or customer rows and letting the user pick
 * from a list. The supplier and item lookups share one path that returns just the code, while the
 * customer lookup returns a whole record.
 */
#include "frame/lookups.h"

#include "frame/items.h"
#include "frame/pick_list.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

const PickListDefinition supplierList{
    "거래처찾기", " 검 색  결  과   ", {{"코 드", "K2_CODE", 10}, {" 거래처명", "K2_COMPANY", 35}}};
const PickListDefinition itemList{
    "품목코드찾기", ">  품목명 자료  <", {{" 품목코드 ", "품목코드", 20}, {" 품목명 ", "k1_inven", 30}}};
const PickListDefinition customerList{
    "look_ger4",
    " > 거래처 자료  < ",
    {{" 거래처코드 ", "거래처코드", 10}, {" 거래처명 ", "거래처명칭", 30}, {" 운반거리 ", "운반거리", 30}}};

// Each list shows its code first.
QString pickCode(Workstation &ws, QWidget *parent, const PickListDefinition &list, const Found &found)
{
    const std::optional<Record> row = pickRow(ws, parent, list, found);
    // The answer is the first column of the definition, so reordering a list's columns changes
    // what its lookup returns.
    return row ? (*row)[list.columns.front().column].text() : QString();
}

} // namespace

QString 거래처찾기(Workstation &ws, QWidget *parent, const QString &text)
{
    // Searches the supplier rows already held in ws, where the item lookup reads its table on each
    // call.
    return pickCode(ws, parent, supplierList, searchCodes(ws.t_jego120, {"K2_CODE", "K2_COMPANY", 4}, text));
}

QString 품목코드찾기(Workstation &ws, QWidget *parent, const QString &text)
{
    // Search and list both need the code as a single column, so the joined one is added first.
    const Table items = readItems(ws).with({{"품목코드", itemCode()}});
    return pickCode(ws, parent, itemList, searchCodes(items, {"품목코드", "k1_inven", 8}, text));
}

Record look_ger4(Workstation &ws, QWidget *parent, const QString &text)
{
    const Table Ger_Search4 = customersNamed(readRows(ws, "pdrt110"), text.trimmed());
    // Keeps the column names, so a caller can read the fields even when nothing was found.
    const Record none = Ger_Search4.blankRecord();
    if (text.trimmed().isEmpty())
        return Ger_Search4.isEmpty() ? none : Ger_Search4[0].record();
    return pickRow(ws, parent, customerList, Found::onFirst(Ger_Search4)).value_or(none);
}

} // namespace jaje
