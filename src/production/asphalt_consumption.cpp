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
    const Decimal wanted = numericValue(series);
    return mdesign
        .find(holds("msx", [&](const Value &msx) { return numericValue(msx.text()) == wanted; }) &&
              holds("code", [&](const Value &c) { return c.number() == Decimal(code); }))
        .has_value();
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
        opening[n] = row > 0 ? log[row - 1][material.balance].number() : current[material.previous].number();
        if (row > 0)
            rolled.values.set(material.previous, opening[n]);
    }

    if (!designExists(mdesign, rolled.mmsx, rolled.ssno)) {
        rolled.missingCode = missingCodeMessage;
        return rolled;
    }

    // The whole calendar month, later days included.
    const Table month = log.where(holds("tdate", [&](const Value &day) {
        const QDate date = day.date();
        return date.isValid() && date.year() == rolled.ssdate.year() && date.month() == rolled.ssdate.month();
    }));
    for (int n = 0; n < asphaltMaterials; ++n) {
        const Material &material = productionMaterials[n];
        MaterialOfDay &m = rolled.materials[n];
        m.JE = opening[n];
        m.IP = current[material.receipt].number();
        m.CH = current[material.consumption].number();
        m.JG = (m.IP - m.CH + m.JE).rounded(2);
        m.IN = month.total(material.receipt);
        m.CN = month.total(material.consumption);
        m.BI = current[noteOf(n + 1)].text();
        rolled.values.set(material.balance, m.JG);
    }
    return rolled;
}

} // namespace jaje::asphalt
