/*
 * Lists, stores, changes, deletes and prints the items, each identified by three codes within the
 * firm. The writing functions take a record of entered columns and confine themselves to the firm
 * through 법인구분_swhere or 법인_replace. The reading ones work on tables that the caller has already
 * loaded.
 */
#include "masters/item_master.h"

#include "frame/items.h"
#include "masters/master_codes.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

const QStringList codeColumns{"k1_code1", "k1_code2", "k1_code3"};

// The firm belongs to the key: the same three codes may stand for another firm's item, which must
// not be changed or deleted.
Sql itemOf(const CompanyScope &scope, const QString &code1, const QString &code2, const QString &code3)
{
    return Sql("k1_code1 = ? AND k1_code2 = ? AND k1_code3 = ?", {code1, code2, code3}) &&
           법인구분_swhere(scope);
}

// Column names are compared without regard to case, so K1_CODE1 is left out as well.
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
    // Looks the code up in its own column: a code that is found yields itself, a missing one
    // yields a blank.
    return notBlank(lookedUp(code, list, codeColumn, codeColumn));
}

} // namespace

Table itemList(const CompanyScope &scope, const Table &items, ItemOrder order)
{
    const Table list = t_jego11(scope, items);
    return order == ItemOrder::Codes ? list.orderBy({"코드1", "코드2", "코드3"}) : list.orderBy({"품목이름"});
}

QString registerItem(Books &books, const Table &listed, const Record &entered)
{
    return insertUnderNextCode(
        books, itemTable, "k1_code3", 법인구분_swhere(books), [&](const QString &serial) {
            // Later values win: blanks first, then what was entered, then the serial, which
            // replaces any k1_code3 the clerk left in the box.
            return 법인_replace(books, listed.blankRecord().with(entered).with({{"k1_code3", serial}}));
        });
}

int changeItem(Books &books, const Record &entered)
{
    const auto code = [&](const QString &column) {
        const Value *value = entered.find(column);
        return value ? value->text() : QString();
    };
    // The codes only choose the row and are not written. One missing from the record is sought as
    // empty text.
    return updateRows(books, itemTable, withoutCodes(entered),
                      itemOf(books, code("k1_code1"), code("k1_code2"), code("k1_code3")));
}

int deleteItem(Books &books, const QString &code1, const QString &code2, const QString &code3)
{
    return deleteRows(books, itemTable, itemOf(books, code1, code2, code3));
}

Table printedItems(const Table &items, const Table &kind1, const Table &kind2)
{
    const Table known = items.where(inList(kind1, "코드1", "k1_code1") && inList(kind2, "코드2", "k1_code2"));
    // Grouping by the three codes gives one row for each item even where the table holds the codes
    // twice.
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
