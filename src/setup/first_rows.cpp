#include "setup/first_rows.h"

#include "platform/secrets/password_hash.h"

namespace jaje {
namespace {

Table allOf(Connection &materials, const QString &table)
{
    return materials.read(Select(table).columns("*"));
}

Sql isAccount(const Value &id)
{
    return {"COALESCE(RTRIM(사원코드), '') = ?", {id}};
}

} // namespace

void provideFirstRows(Connection &materials, QDate today)
{
    const Table kinds = allOf(materials, "kind4");
    for (const auto &[code, name] : {std::pair{"01", "매입"}, {"02", "소모"}}) {
        if (!kinds.find(col("코드4") == code))
            materials.insert("kind4", kinds.blankRecord().with({{"코드4", code}, {"거래처구분", name}}));
    }
    if (const Table fday = allOf(materials, "fday"); fday.isEmpty())
        materials.insert("fday", fday.blankRecord().with({{"sday", today}}));
    if (const Table mapping = allOf(materials, "g1_data"); mapping.isEmpty())
        materials.insert("g1_data", mapping.blankRecord());
}

void protectPasswords(Connection &materials)
{
    const int width = findColumn(materials.describe({"staff"}), u"password")->width;
    if (width > 0 && width < passwordHashWidth) {
        // Step by step, each worded when it is sent: another engine may need fewer steps.
        const ColumnDefinition wide{"password", Kind::Text, passwordHashWidth};
        const qsizetype steps = materials.dialect().widenColumn("staff", wide).size();
        for (qsizetype step = 0; step < steps; ++step)
            materials.execute(
                Sql([=](const Dialect &dialect) { return dialect.widenColumn("staff", wide).value(step); }));
    }

    const Table staff = allOf(materials, "staff");
    for (const TableRow account : staff) {
        const QString stored = account["password"].text();
        // An account without a password stays without one, so that nobody logs in to it with an empty one.
        // An older table has no key, so the ID alone may name several accounts.
        if (!stored.trimmed().isEmpty() && !isPasswordHash(stored))
            materials.update("staff", {{"password", hashPassword(stored)}},
                             isAccount(account["사원코드"]) &&
                                 Sql("COALESCE(RTRIM(password), '') = ?", {stored}));
    }
}

void setAdministrator(Connection &materials, const QString &id, const QString &password)
{
    const Record rights{{"password", hashPassword(password)}, {"level", "A"}};
    const Table staff = allOf(materials, "staff");
    const Table named = staff.where(
        holds("사원코드", [&](const Value &stored) { return sameName(stored.text().trimmed(), id); }));
    for (const TableRow account : named)
        materials.update("staff", rights, isAccount(account["사원코드"]));
    if (named.isEmpty())
        materials.insert("staff",
                         staff.blankRecord().with(rights).with({{"사원코드", id}, {"담당직원명", "관리자"}}));
}

} // namespace jaje
