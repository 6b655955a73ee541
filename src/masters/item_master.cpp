#include "masters/item_master.h"

#include "frame/items.h"
#include "masters/master_codes.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

const QStringList codeColumns{"k1_code1", "k1_code2", "k1_code3"};

Sql itemOf(const CompanyScope &ws, const QString &code1, const QString &code2, const QString &code3)
{
    return Sql("k1_code1 = ? AND k1_code2 = ? AND k1_code3 = ?", {code1, code2, code3}) &&
           법인구분_swhere(ws);
}

Record withoutCodes(const Record &entered)
{
    Record values;
    for (const auto &[name, value] : entered) {
        if (!codeColumns.contains(name, Qt::CaseInsensitive))
            values.set(name, value);
    }
    return values;
}

// Whether a start-up list holds the code.
Condition inList(const Table &list, const QString &codeColumn, const QString &code)
{
    return notBlank(lookedUp(code, list, codeColumn, codeColumn));
}

} // namespace

Table itemList(const CompanyScope &ws, const Table &items, ItemOrder order)
{
    const Table list = t_jego11(ws, items);
    return order == ItemOrder::Codes ? list.orderBy({"코드1", "코드2", "코드3"}) : list.orderBy({"품목이름"});
}

QString registerItem(Workstation &ws, const Table &listed, const Record &entered)
{
    return insertUnderNextCode(ws, itemTable, "k1_code3", 법인구분_swhere(ws), [&](const QString &serial) {
        return 법인_replace(ws, listed.blankRecord().with(entered).with({{"k1_code3", serial}}));
    });
}

int changeItem(Workstation &ws, const Record &entered)
{
    const auto code = [&](const QString &column) {
        const Value *value = entered.find(column);
        return value ? value->text() : QString();
    };
    return updateRows(ws, itemTable, withoutCodes(entered),
                      itemOf(ws, code("k1_code1"), code("k1_code2"), code("k1_code3")));
}

int deleteItem(Workstation &ws, const QString &code1, const QString &code2, const QString &code3)
{
    return deleteRows(ws, itemTable, itemOf(ws, code1, code2, code3));
}

Table printedItems(const Table &items, const Table &kind1, const Table &kind2)
{
    const Table known = items.where(inList(kind1, "코드1", "k1_code1") && inList(kind2, "코드2", "k1_code2"));
    return known.groupBy(codeColumns, {{"k1_code1", "k1_code1"},
                                       {"대분류이름", lookedUp("k1_code1", kind1, "코드1", "대분류이름")},
                                       {"k1_code2", "k1_code2"},
                                       {"중분류이름", lookedUp("k1_code2", kind2, "코드2", "중분류이름")},
                                       {"k1_code3", "k1_code3"},
                                       "k1_inven",
                                       "k1_size",
                                       "k1_unit",
                                       "k1_pri",
                                       "k1_remk"});
}

} // namespace jaje
