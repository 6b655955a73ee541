/*
 * Turns a choice of customers into a server restriction and into a test for rows already read, and
 * derives a period's dates from one reference day.
 */
#include "analysis/receivables_period.h"

#include "platform/values/text.h"

namespace jaje {

Sql CustomerFilter::onServer(const QString &column) const
{
    const Sql range = between(column, start_d11code, end_d11code);
    if (s_11code.isEmpty())
        return range;
    // A code that begins with the one chosen, or one that the chosen code begins with.
    std::vector<Value> beginnings;
    // For "123" the list is "1", "12" and "123", so a customer coded "12" is admitted too.
    for (qsizetype length = 1; length <= s_11code.size(); ++length)
        beginnings.emplace_back(s_11code.left(length));
    // The brackets keep the range binding on both alternatives of the OR.
    return range &&
           Sql("(") + startingWith(column, s_11code) + Sql(" OR ") + oneOf(column, beginnings) + Sql(")");
}

Sql CustomerFilter::rangeOnServer(const QString &column) const
{
    return between(column, start_d11code, end_d11code) && Sql(column + " <> ''");
}

Condition CustomerFilter::over(const Source &code) const
{
    return agreesWith(code, s_11code) && withinRange(code);
}

Condition CustomerFilter::withinRange(const Source &code) const
{
    return code >= Expr(start_d11code) && code <= Expr(end_d11code) && notBlank(code);
}

ReceivablesPeriod 검색범위확인(QDate reference, int flag)
{
    // With flag 1 on 1 March the last date falls in February, while ss_date1 stays 1 March.
    return {.start_date = reference,
            .last_date = flag == 1 ? reference.addDays(-1) : reference,
            .ss_date = QDate(reference.year(), 1, 1),
            .ss_date1 = QDate(reference.year(), reference.month(), 1),
            .customers = {}};
}

} // namespace jaje
