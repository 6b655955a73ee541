/*
 * Numbers, reads, adds, corrects and deletes the slips of a day. A slip is known by its firm, day
 * and number together, and slipsOf() and slipOf() put that key into the conditions, so that a
 * change cannot reach another firm's slip of the same number. New slips inherit from the day's
 * first slip what was not entered, while corrections write just the columns handed in.
 */
#include "slips/slip_register.h"

#include "platform/values/text.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"
#include "workstation/numbering.h"

namespace jaje {
namespace {

Sql slipsOf(const CompanyScope &scope, QDate day)
{
    return onDay("K21_DATE", day) && 법인구분_swhere(scope);
}

Sql slipOf(const CompanyScope &scope, QDate day, int number)
{
    return slipsOf(scope, day) && Sql("K21_SLIPNO = ?", {number});
}

// The day's first slip, from which a new slip carries over what the entry boxes do not fill (K21_SERIAL above
// all), and its last, whose number the new one follows: both in one statement, in the order of their numbers.
Table firstAndLast(Books &books, QDate day)
{
    const auto numbered = [&](const char *which) {
        return "(" + Select(slipTable).column({"number"}, Sql(which)).where(slipsOf(books, day)).statement() +
               ")";
    };
    // The outer condition repeats day and firm, because the two numbers alone would also match
    // slips of other days and firms.
    return readRows(books, slipTable,
                    slipsOf(books, day) && "K21_SLIPNO IN (" + numbered("MIN(K21_SLIPNO)") + ", " +
                                               numbered("MAX(K21_SLIPNO)") + ")")
        .orderBy({"K21_SLIPNO"});
}

QString textIn(const Record &row, const QString &column)
{
    // A column that the record lacks reads as empty text, so callers need not tell missing from
    // blank.
    const Value *value = row.find(column);
    return value ? value->text() : QString();
}

// The key names the slip exactly, so no row changed means that it is gone, for instance deleted at
// another workstation since it was shown.
void requireFound(int rowsChanged, int number)
{
    if (rowsChanged == 0)
        throw Refusal(QString("전표번호 %1번은 이미 삭제된 전표입니다.").arg(number));
}

} // namespace

int nextSlipNumber(Books &books, QDate day, const Sql &scope)
{
    const Table found = books.nhnd().read(Select(slipTable)
                                              .column({"highest", Kind::Number}, "MAX(K21_SLIPNO)")
                                              .where(onDay("K21_DATE", day) && scope));
    // MAX without grouping returns one row even for a day without slips, so the row is there to
    // read. Gaps are not filled: after 1, 2 and 5 comes 6.
    return found[0]["highest"].integer() + 1;
}

Table readSlips(Books &books, QDate day)
{
    return readRows(books, slipTable, slipsOf(books, day)).orderBy({"K21_SLIPNO"});
}

Table ofItem(const Table &slips, const QString &itemName)
{
    const QString sought = itemName.trimmed();
    // The slip's name has to begin the name sought, not the other way round: "철근 10" takes in
    // slips named "철근" as well as "철근 10". A slip with a blank name fits whatever is sought.
    return slips.where(holds(
        "K21_11INVE", [sought](const Value &name) { return sought.startsWith(name.text().trimmed()); }));
}

int registerSlip(Books &books, QDate day, const Record &entered)
{
    if (isBlank(textIn(entered, "K21_12COMP")) || isBlank(textIn(entered, "K21_11INVE")))
        throw Refusal("거래처명 혹은 품목명을 입력 하세요!!!");
    // The item code is set even when none was entered. Left out, it would be carried over from the
    // day's first slip, and the new slip would hold another item's code.
    const Record typed = entered.with({{"K21_11CODE", textIn(entered, "K21_11CODE").trimmed()}});
    int number = 0;
    // Number and record are made inside the callback, so that they rest on the slips as they stand
    // at the insert. Worked out beforehand, the number could meanwhile go to another workstation.
    insertLocked(books, slipTable, [&] {
        const Table ends = firstAndLast(books, day);
        // With slips 1, 2 and 5 the new one gets 6 and inherits from 1. A lone slip is both first
        // and last, and an empty day starts at 1 with blank columns.
        number = ends.isEmpty() ? 1 : ends[ends.rowCount() - 1]["K21_SLIPNO"].integer() + 1;
        const Record first = ends.isEmpty() ? ends.blankRecord() : ends[0].record();
        // Later values win: what was entered covers what is carried over, and number and day come
        // last so that neither source can replace them.
        return 법인_replace(books, first.with(typed).with({{"K21_SLIPNO", number}, {"K21_DATE", day}}));
    });
    return number;
}

void correctSlip(Books &books, QDate day, int number, const Record &entered)
{
    requireFound(updateRows(books, slipTable, entered, slipOf(books, day, number)), number);
}

void deleteSlip(Books &books, QDate day, int number)
{
    requireFound(deleteRows(books, slipTable, slipOf(books, day, number)), number);
}

// Finds the lowest item code among the partner's receipts, as the item to propose; a partner
// without receipts gets an empty text.
QString defaultItemCode(Books &books, const QString &partnerCode)
{
    // One probe of the index for each way of writing the direction 1, sent as one statement; under IN,
    // servers scan the partner.
    std::vector<Sql> probes;
    std::vector<Field> fields;
    for (const char *receipt : {"01", "1", " 1"}) {
        // Blank codes are shut out here, since they would otherwise be the minimum.
        const Sql receipts("K21_12CODE = ? AND K21_IO_TAG = ? AND K21_11CODE > ''", {partnerCode, receipt});
        probes.push_back(
            "(" + Select(slipTable).column({"code"}, "MIN(K21_11CODE)").where(receipts).statement() + ")");
        // Named code0, code1 and code2 in step with the probes, because the fields describe the
        // statement's columns in their order.
        fields.push_back({QString("code%1").arg(fields.size())});
    }
    const Table found = books.nhnd().read("SELECT " + Sql::joined(probes, ", "), fields);
    QString lowest;
    for (const Field &field : fields) {
        const QString code = found[0][field.name].text();
        // A probe that met no receipt yields no code and is passed over; the lowest of the others
        // is chosen here by comparing text.
        if (!code.isEmpty() && (lowest.isEmpty() || code < lowest))
            lowest = code;
    }
    return lowest;
}

} // namespace jaje
