#include "startup/accounts.h"

#include "platform/secrets/password_hash.h"

namespace jaje {
namespace {

Sql withId(const QString &id)
{
    return quotedName("사원코드") + Sql(" = ?", {id});
}

void insertAccount(Workstation &ws, const Account &account)
{
    ws.nhnd().insert("staff", {{"사원코드", account.id},
                               {"담당직원명", account.name},
                               {"password", hashPassword(account.password)},
                               {"level", account.level}});
}

} // namespace

Table readAccounts(Workstation &ws)
{
    return ws.nhnd().read(Select("staff").columns("사원코드, 담당직원명, level")).orderBy({"사원코드"});
}

void registerAccount(Workstation &ws, const Table &listed, const Account &account)
{
    if (listed.find(beginsWith(trimmed("사원코드"), account.id)))
        throw Refusal("기존 데이타가 있읍니다!", "");
    insertAccount(ws, account);
}

void replaceAccount(Workstation &ws, const Account &account)
{
    Record changes{{"담당직원명", account.name}, {"level", account.level}};
    if (!account.password.isEmpty())
        changes.set("password", hashPassword(account.password));
    if (ws.nhnd().update("staff", changes, withId(account.id)) == 0)
        insertAccount(ws, account);
}

void deleteAccount(Workstation &ws, const QString &id)
{
    try {
        ws.nhnd().remove("staff", withId(id));
    } catch (const SqlFailure &) {
        throw Refusal("삭제 실패!", "");
    }
}

} // namespace jaje
