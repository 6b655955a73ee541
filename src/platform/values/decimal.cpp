/*
 * Does exact arithmetic on a 128-bit count of hundred-millionths, so 1.5 is held as 150,000,000.
 * Parsing, rounding and arithmetic end in ofUnits(), which keeps every magnitude it accepts below
 * 10^36; multiplication and division check their larger intermediate figures first. They share one
 * rounding helper.
 */
#include "platform/values/decimal.h"

#include "platform/values/failure.h"

#include <QLocale>

#include <limits>

namespace jaje {
namespace {

__extension__ using Wide = __int128;

// 10^38 is the largest power that fits the type, so callers must keep the exponent within that.
constexpr Wide powerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// Far enough below the type's own limit that adding two figures cannot wrap.
constexpr Wide limit = powerOfTen(36);

// The default argument is evaluated at the call, so the Failure names the caller's line and not
// this helper's.
[[noreturn]] void overflow(const QString &calculation, Place place = Place::here())
{
    throw Failure(Fault::Overflow, "숫자가 너무 커서 계산할 수 없습니다.", calculation, place);
}

// Half the divisor is added to the magnitude before the cutting division: 25 by 10 gives 30 / 10 =
// 3, and -25 gives -3. The divisor must not be zero.
Wide roundedQuotient(Wide dividend, Wide divisor)
{
    const auto magnitude = [](Wide number) { return number < 0 ? -number : number; };
    const Wide quotient = (magnitude(dividend) + magnitude(divisor) / 2) / magnitude(divisor);
    return (dividend < 0) == (divisor < 0) ? quotient : -quotient;
}

} // namespace

Decimal Decimal::ofUnits(Units units)
{
    if (units >= limit || units <= -limit)
        overflow("28자리를 넘는 숫자");
    Decimal result;
    result.m_units = units;
    return result;
}

Decimal Decimal::scaled(qint64 digits, int places)
{
    return ofUnits(digits * powerOfTen(maxPlaces - places));
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    text = text.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);

    // The power of ten that turns the digits read into units. For "1.5e3" it is 8 + 3 - 1 = 10,
    // and 15 * 10^10 units are 1500.
    int shift = maxPlaces;
    if (const qsizetype e = text.indexOf(u'e', 0, Qt::CaseInsensitive); e >= 0) {
        bool ok = false;
        shift += text.mid(e + 1).toShort(&ok);
        if (!ok)
            return std::nullopt;
        text = text.left(e);
    }

    Wide digits = 0;
    bool anyDigit = false;
    bool inFraction = false;
    // Commas are passed over anywhere in the whole part, so "1,2" reads as 12.
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            // With no room for another digit, further decimals are dropped, but a further whole
            // digit refuses the text.
            if (digits < limit / 10) {
                digits = digits * 10 + (c.unicode() - u'0');
                shift -= inFraction ? 1 : 0;
            } else if (!inFraction) {
                return std::nullopt;
            }
        } else if (c == u'.' && !inFraction) {
            inFraction = true;
        } else if (c != u',' || inFraction) {
            return std::nullopt;
        }
    }
    if (!anyDigit)
        return std::nullopt;

    // Below -36 the figure is under a tenth of a unit and rounds to 0; the power itself might not
    // fit the type.
    if (shift < 0)
        digits = shift < -36 ? 0 : roundedQuotient(digits, powerOfTen(-shift));
    else if (shift > 36 || __builtin_mul_overflow(digits, powerOfTen(shift), &digits) || digits >= limit)
        return std::nullopt;
    return ofUnits(negative ? -digits : digits);
}

Decimal Decimal::fromDouble(double number)
{
    // Most figures have few decimals and can be had without going through text.
    constexpr int commonPlaces = 4;
    constexpr double commonScale = 1e4;
    // Under this bound the scaled figure stays below 10^15, which a double holds exactly. 0.1
    // becomes 1000 and divides back to 0.1; a third does not come back and goes through text.
    if (qAbs(number) < 1e11) {
        const qint64 digits = qRound64(number * commonScale);
        if (static_cast<double>(digits) / commonScale == number)
            return scaled(digits, commonPlaces);
    }
    const QString text = QString::number(number, 'g', QLocale::FloatingPointShortest);
    // NaN and infinity are spelled in letters that parse() refuses, so they end as an overflow
    // too.
    if (const auto figure = parse(text))
        return *figure;
    overflow(text);
}

Decimal Decimal::rounded(int places) const
{
    const Wide step = powerOfTen(maxPlaces - places);
    return ofUnits(roundedQuotient(m_units, step) * step);
}

Decimal Decimal::dividedBy(Decimal divisor, int places) const
{
    if (divisor.isZero())
        throw Failure(Fault::Overflow, "0으로 나눌 수 없습니다.", toString() + " / 0");
    Wide dividend = 0;
    Wide units = 0;
    // Scaling first makes the quotient count steps of the wanted place: 1 / 3 to 2 places is 10^10
    // / (3 * 10^8), rounded to 33, then 33 * 10^6 units. Keeping the dividend below 10^38 leaves
    // room for the half divisor added in rounding.
    if (__builtin_mul_overflow(m_units, powerOfTen(places), &dividend) || dividend / 100 >= limit ||
        dividend / 100 <= -limit ||
        __builtin_mul_overflow(roundedQuotient(dividend, divisor.m_units), powerOfTen(maxPlaces - places),
                               &units))
        overflow(toString() + " / " + divisor.toString());
    return ofUnits(units);
}

Decimal Decimal::times(Decimal other) const
{
    Wide product = 0;
    if (__builtin_mul_overflow(m_units, other.m_units, &product) || product / 100 >= limit ||
        product / 100 <= -limit)
        overflow(toString() + " * " + other.toString());
    // The product carries the unit twice, so one is divided out.
    return ofUnits(roundedQuotient(product, unit));
}

Decimal &Decimal::operator+=(Decimal other)
{
    // Both sides are below 10^36, so the sum cannot wrap before ofUnits() checks it.
    return *this = ofUnits(m_units + other.m_units);
}

Decimal &Decimal::operator-=(Decimal other)
{
    return *this = ofUnits(m_units - other.m_units);
}

int Decimal::wholeDigits() const
{
    // A figure below one, such as 0.5, has no whole digits.
    int digits = 0;
    for (Wide whole = m_units / unit; whole != 0; whole /= 10)
        ++digits;
    return digits;
}

qint64 Decimal::toInteger() const
{
    const Wide whole = m_units / unit;
    if (whole > std::numeric_limits<qint64>::max() || whole < std::numeric_limits<qint64>::min())
        overflow(toString());
    return static_cast<qint64>(whole);
}

double Decimal::toDouble() const
{
    // Going through text rounds to a double just once; converting the units and then dividing
    // could round twice.
    if (!isWhole())
        return toString().toDouble();
    const Units whole = m_units / unit;
    return static_cast<double>(whole);
}

QString Decimal::toString() const
{
    int places = 0;
    // Stops at eight places at the latest, where the power is 1 and nothing remains.
    while (m_units % powerOfTen(maxPlaces - places) != 0)
        ++places;
    return toString(places);
}

QString Decimal::toString(int places) const
{
    const Wide digits = roundedQuotient(m_units, powerOfTen(maxPlaces - places));
    QString text;
    // Zeros are added until one digit stands before the point: 5 at two places becomes 005, then
    // 0.05.
    for (Wide rest = digits < 0 ? -digits : digits; rest != 0 || text.size() <= places; rest /= 10)
        text.prepend(QChar(u'0' + static_cast<int>(rest % 10)));
    if (places > 0)
        text.insert(text.size() - places, u'.');
    // The sign follows the rounded digits, so -0.001 at two places is 0.00.
    return digits < 0 ? u'-' + text : text;
}

Decimal operator""_d(const char *digits)
{
    // The literal arrives as typed, never as a double, with its digit separators still in it.
    return Decimal::parse(QString(digits).remove(u'\'')).value();
}

} // namespace jaje
