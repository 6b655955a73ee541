/*
 * Looks the ID up in the staff table, checks the password against the stored hash and, only on
 * success, hands the user's code, name and level to the workstation.
 */
#include "startup/login.h"

#include "platform/secrets/password_hash.h"

namespace jaje {

bool checkLogin(Workstation &ws, const QString &id, const QString &password)
{
    const Table v_staff = ws.nhnd().read(Select("staff").columns("*")).orderBy({"사원코드"});
    const auto found = v_staff.find(holds(
        "사원코드", [&](const Value &stored) { return sameName(stored.text().trimmed(), id.trimmed()); }));
    // The row is tested first, since *found needs one; an unknown ID and a wrong password both
    // give false.
    if (!found || !passwordMatches(password, v_staff[*found]["password"].text()))
        return false;
    const TableRow account = v_staff[*found];
    ws.logIn(account["사원코드"].text(), account["담당직원명"].text(), account["level"].text());
    return true;
}

} // namespace jaje
