/*
 * Rolls one log row's stock forward from the row before it, and gathers each material's figures
 * for a print. 소모량계산 stores nothing itself: it returns in `values` what the caller is to write
 * into the row. printListsOf instead takes the row as it stands. Both take the month's totals from
 * monthOf, and both results become print names through RolledStock::printValues.
 */
#include "production/asphalt_consumption.h"

#include "platform/values/text.h"

namespace jaje::asphalt {
namespace {

const QString missingCodeMessage = "해당 배합코드가 없습니다!";

QString noteOf(int n)
{
    return "BI" + QString::number(n);
}

bool designExists(const Table &mdesign, const QString &series, int code)
{
    // Series and code are compared as figures, so the padding of a code does not matter: "013"
    // finds "13".
    const Decimal wanted = numericValue(series);
    return mdesign
        .find(holds("msx", [&](const Value &msx) { return numericValue(msx.text()) == wanted; }) &&
              holds("code", [&](const Value &c) { return c.number() == Decimal(code); }))
        .has_value();
}

// The whole calendar month of the day, later days included.
Table monthOf(const Table &log, QDate day)
{
    return log.where(holds("tdate", [&](const Value &at) {
        // The year and month of an invalid QDate are 0, which no valid date has, so an invalid
        // `day` selects no rows.
        const QDate date = at.date();
        return date.isValid() && date.year() == day.year() && date.month() == day.month();
    }));
}

} // namespace

QDate dayOfNumber(const QString &docuno)
{
    return QDate::fromString(docuno.left(8), "yyyyMMdd");
}

Record RolledStock::printValues() const
{
    Record values;
    for (int n = 1; n <= asphaltMaterials; ++n) {
        const MaterialOfDay &m = materials[n - 1];
        const QString at = QString::number(n);
        values.set("JE" + at, m.JE);
        values.set("IP" + at, m.IP);
        values.set("IN" + at, m.IN);
        values.set("CH" + at, m.CH);
        values.set("CN" + at, m.CN);
        values.set("JG" + at, m.JG);
        values.set("BI" + at, m.BI);
    }
    return values;
}

Record printListsOf(const Table &log, std::optional<int> row)
{
    RolledStock stock;
    if (row && *row < log.rowCount()) {
        const TableRow current = log[*row];
        const Table month = monthOf(log, dayOfNumber(current["docuno"].text()));
        for (int n = 0; n < asphaltMaterials; ++n) {
            const Material &material = productionMaterials[n];
            // The opening stock is the one stored in this row, not the balance of the row before
            // it, so nothing is rolled here.
            stock.materials[n] = {.JE = current[material.previous].number(),
                                  .IP = current[material.receipt].number(),
                                  .IN = month.total(material.receipt),
                                  .CH = current[material.consumption].number(),
                                  .CN = month.total(material.consumption),
                                  .JG = current[material.balance].number(),
                                  .BI = current[noteOf(n + 1)].text()};
        }
    }
    return stock.printValues();
}

RolledStock 소모량계산(const Table &log, int row, const Table &mdesign)
{
    const TableRow current = log[row];
    RolledStock rolled;
    rolled.ssdate = dayOfNumber(current["docuno"].text());
    rolled.mmsx = current["msx"].text().trimmed();
    rolled.ssno = current["sno"].integer();

    std::array<Decimal, asphaltMaterials> opening{};
    for (int n = 0; n < asphaltMaterials; ++n) {
        const Material &material = productionMaterials[n];
        // Only this row is rolled. If an earlier balance changes, the rows after it keep their old
        // opening until they are rolled themselves, so they have to be rolled in log order.
        opening[n] = row > 0 ? log[row - 1][material.balance].number() : current[material.previous].number();
        if (row > 0)
            rolled.values.set(material.previous, opening[n]);
    }

    if (!designExists(mdesign, rolled.mmsx, rolled.ssno)) {
        // The opening stock is already in `values` and still reaches the caller; the balance is
        // not, and `materials` stays at its defaults.
        rolled.missingCode = missingCodeMessage;
        return rolled;
    }

    const Table month = monthOf(log, rolled.ssdate);
    for (int n = 0; n < asphaltMaterials; ++n) {
        const Material &material = productionMaterials[n];
        MaterialOfDay &m = rolled.materials[n];
        m.JE = opening[n];
        m.IP = current[material.receipt].number();
        m.CH = current[material.consumption].number();
        // Opening 100, receipt 30.5 and issue 12.25 close at 118.25. This rounded balance is what
        // the next row takes as its opening.
        m.JG = (m.IP - m.CH + m.JE).rounded(2);
        m.IN = month.total(material.receipt);
        m.CN = month.total(material.consumption);
        m.BI = current[noteOf(n + 1)].text();
        rolled.values.set(material.balance, m.JG);
    }
    return rolled;
}

} // namespace jaje::asphalt
