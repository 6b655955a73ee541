#include "frame/older_lookups.h"

#include "frame/items.h"
#include "frame/pick_list.h"
#include "workstation/data_access.h"

#include <QLineEdit>

namespace jaje {
namespace {

const PickListDefinition partnerList{
    "ger_serch", " 검 색  결  과   ", {{"코 드", "k2_code", 10}, {" 거래처명", "k2_company", 35}}};
const PickListDefinition itemList{"pum_serch",
                                  ">  품목명 자료  <",
                                  {{"대분류", "k1_code1", 6},
                                   {"중분류", "k1_code2", 6},
                                   {" 품목명 ", "k1_inven", 30},
                                   {"규격", "k1_size", 16},
                                   {"단위", "k1_unit", 6},
                                   {"단가", "k1_pri", 12},
                                   {"회사", "회사구분", 8}}};

Record pickNear(Workstation &ws, QWidget *box, const PickListDefinition &list, const Found &found)
{
    return pickRow(ws, box->window(), list, found, box).value_or(found.rows.blankRecord());
}

} // namespace

QString serch(Workstation &ws, QWidget *box, const QString &text, const Table &table, const QString &column)
{
    const PickListDefinition list{"serch", " 검 색  결  과   ", {{"항   목", column, 30}}};
    const std::optional<Record> row =
        pickRow(ws, box->window(), list, rowsContaining(table, column, text.trimmed()), box);
    return row ? (*row)[column].text() : QString();
}

Record ger_serch(Workstation &ws, QLineEdit *nameBox, const QString &text)
{
    const Found found = rowsContaining(readRows(ws, "jego120"), "k2_company", text.trimmed());
    if (found.current)
        return pickNear(ws, nameBox, partnerList, found);
    ws.messages.show({"해당 거래처 없음!!!"});
    nameBox->clear();
    return found.rows.blankRecord();
}

Record pum_serch(Workstation &ws, QWidget *box, const QString &text)
{
    const Table items = readItems(ws).with({{"회사구분", Expr(ws.comp1)}});
    return pickNear(ws, box, itemList, rowsContaining(items, "k1_inven", text.trimmed()));
}

} // namespace jaje
