/*
 * Checks and changes passwords in the local staff table and brings typed staff entries into their
 * stored form. Both password functions rest on admittedRecord(), so a change has to pass the same
 * test as a check.
 */
#include "startup/staff_passwords.h"

#include "platform/secrets/password_hash.h"
#include "workstation/local_tables.h"

#include <QRegularExpression>

namespace jaje {
namespace {

std::optional<int> admittedRecord(const Table &staff, const QString &name, const QString &password)
{
    const auto row = staff.find(holds(
        trimmed("담당직원명"), [&](const Value &stored) { return sameName(stored.text(), name.trimmed()); }));
    if (!row)
        return std::nullopt;
    const QString hash = staff[*row]["password"].text().trimmed();
    // Without a stored hash only a blank password is admitted, and spaces count as blank;
    // otherwise the hash decides.
    if (hash.isEmpty() ? !password.trimmed().isEmpty() : !passwordMatches(password, hash))
        return std::nullopt;
    // update() is later given this record number, not the row's position in the table.
    return staff[*row][DbaseTable::recordNumber].integer();
}

} // namespace

bool isStaffPassword(Books &books, const QString &name, const QString &password)
{
    return admittedRecord(localTable(books, local::staff).read(), name, password).has_value();
}

bool changeStaffPassword(Books &books, const QString &name, const QString &old, const QString &fresh)
{
    std::optional<int> record;
    // Testing and updating within one change() call takes the record number from the very table
    // that is written.
    localTable(books, local::staff).change([&](DbaseTable &staff) {
        record = admittedRecord(staff.rows(), name, old);
        if (record)
            staff.update(*record, {{"password", hashPassword(fresh)}});
    });
    return record.has_value();
}

QString staffEntry(const QString &column, const QString &typed)
{
    if (column == "level")
        return typed.trimmed().left(1).toUpper();
    if (column != "사원코드" || typed.isEmpty())
        return typed;
    // Both hyphens are optional: 1234567 and 12-34567 each become 12-345-67. The first captured
    // text is the whole match, hence mid(1) below.
    const auto code = QRegularExpression("^([0-9]{2})-?([0-9]{3})-?([0-9]{2})$").match(typed.trimmed());
    if (!code.hasMatch())
        throw Refusal("사원코드는 99-999-99 꼴로 입력합니다.", "확인");
    return code.capturedTexts().mid(1).join(u'-');
}

} // namespace jaje
