/*
 * Reads and writes the rows of the staff table by their 사원코드, hashing each password before it is
 * stored. Registration is checked against the list that the caller passes in, not against the
 * table itself.
 */
#include "startup/accounts.h"

#include "platform/secrets/password_hash.h"

namespace jaje {
namespace {

Sql withId(const QString &id)
{
    return quotedName("사원코드") + Sql(" = ?", {id});
}

void insertAccount(Books &books, const Account &account)
{
    books.nhnd().insert("staff", {{"사원코드", account.id},
                                  {"담당직원명", account.name},
                                  {"password", hashPassword(account.password)},
                                  {"level", account.level}});
}

} // namespace

Table readAccounts(Books &books)
{
    return books.nhnd().read(Select("staff").columns("사원코드, 담당직원명, level")).orderBy({"사원코드"});
}

void registerAccount(Books &books, const Table &listed, const Account &account)
{
    // With 1001 listed, 10 is refused as well, because 1001 begins with it, but 10015 is accepted.
    // An empty ID is refused as soon as one account is listed.
    if (listed.find(beginsWith(trimmed("사원코드"), account.id)))
        throw Refusal("기존 데이타가 있읍니다!", "");
    insertAccount(books, account);
}

void replaceAccount(Books &books, const Account &account)
{
    Record changes{{"담당직원명", account.name}, {"level", account.level}};
    if (!account.password.isEmpty())
        changes.set("password", hashPassword(account.password));
    // No row updated means that the ID does not exist yet.
    if (books.nhnd().update("staff", changes, withId(account.id)) == 0)
        insertAccount(books, account);
}

void deleteAccount(Books &books, const QString &id)
{
    try {
        books.nhnd().remove("staff", withId(id));
    } catch (const SqlFailure &) {
        throw Refusal("삭제 실패!", "");
    }
}

} // namespace jaje
