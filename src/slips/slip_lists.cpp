/*
 * Loads the partners and items of the slip screen and finds rows in them by code or by name. The
 * lists are read once from the database and then passed in, so the searches work on tables in
 * memory. Where several rows fit, the first in the list's order is taken, which makes that order
 * part of the result.
 */
#include "slips/slip_lists.h"

#include "frame/items.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

// Strips spaces on the left only; those within or after the part stay. The parts " 1", "02" and "
// 3" thus make the code "1023".
Expr withoutLeadingBlanks(const QString &column)
{
    return mapped(column, Kind::Text, [](const Value &part) {
        const QString text = part.text();
        const auto first = std::find_if(text.begin(), text.end(), [](QChar c) { return c != u' '; });
        return QString(first, text.end() - first);
    });
}

Table named(const Table &rows, const QString &nameColumn, const QString &text, const Outputs &outputs)
{
    const QString sought = text.trimmed();
    const Table found = sought.isEmpty() ? rows : rows.where(contains(nameColumn, sought));
    // The outputs are chosen last because they rename or drop columns that the search and the
    // order still need.
    return found.orderBy({nameColumn}).select(outputs);
}

} // namespace

Table slipPartners(Books &books)
{
    return readRows(books, "jego120").orderBy({"k2_company"});
}

Table slipItems(Books &books)
{
    return t_jego11(books, readItems(books));
}

Expr itemListCode()
{
    return withoutLeadingBlanks("코드1") + withoutLeadingBlanks("코드2") + withoutLeadingBlanks("코드3");
}

std::optional<int> partnerOfCode(const Table &partners, const QString &code)
{
    return partners.find(beginsWith("k2_code", code));
}

std::optional<int> itemOfCode(const Table &items, const QString &code)
{
    // The reverse of partnerOfCode(): here the code given may be longer than the listed one, so
    // "1023A" finds the item "1023".
    return items.find(
        holds(itemListCode(), [&](const Value &listed) { return code.startsWith(listed.text()); }));
}

std::optional<int> firstNamed(const Table &rows, const QString &nameColumn, const QString &text)
{
    const QString sought = text.trimmed();
    // Every name contains an empty text, so without this the first row would be taken for a match.
    if (sought.isEmpty())
        return std::nullopt;
    return rows.find(contains(nameColumn, sought));
}

Table partnersNamed(const Table &partners, const QString &text)
{
    return named(partners, "k2_company", text, {{"거래처코드", "k2_code"}, {"거래처명", "k2_company"}});
}

Table itemsNamed(const Table &items, const QString &text)
{
    return named(items, "품목이름", text, {{"코드", itemListCode()}, {"품목이름", "품목이름"}});
}

} // namespace jaje
