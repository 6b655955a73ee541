#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>

namespace jaje {

// An exact figure with up to eight decimals. Halves round away from zero; overflow throws a Failure.
class Decimal
{
public:
    static constexpr int maxPlaces = 8;

    constexpr Decimal() = default;
    template <std::integral Whole>
    constexpr Decimal(Whole whole) : m_units(static_cast<Units>(whole) * unit)
    {
    }

    // scaled(12345, 2) is 123.45.
    static Decimal scaled(qint64 digits, int places);
    // Reads "-1,234.5" and "1.5e3"; anything else is no figure.
    static std::optional<Decimal> parse(QStringView text);
    // The shortest decimal that the double stands for: only for what databases hand over.
    static Decimal fromDouble(double number);

    Decimal rounded(int places = 0) const;
    Decimal dividedBy(Decimal divisor, int places) const;
    Decimal abs() const { return m_units < 0 ? -*this : *this; }
    bool isZero() const { return m_units == 0; }
    bool isWhole() const { return m_units % unit == 0; }
    int wholeDigits() const;

    qint64 toInteger() const; // cuts the fraction off
    double toDouble() const;
    QString toString() const; // with as many decimals as it has
    QString toString(int places) const;

    Decimal operator-() const { return Decimal() - *this; }
    Decimal &operator+=(Decimal other);
    Decimal &operator-=(Decimal other);
    friend Decimal operator+(Decimal a, Decimal b) { return a += b; }
    friend Decimal operator-(Decimal a, Decimal b) { return a -= b; }
    friend Decimal operator*(Decimal a, Decimal b) { return a.times(b); }
    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison
    friend constexpr auto operator<=>(const Decimal &, const Decimal &) = default;

private:
    __extension__ using Units = __int128;
    static constexpr Units unit = 100'000'000;

    static Decimal ofUnits(Units units);
    Decimal times(Decimal other) const;

    Units m_units = 0;
};

// 0.1_d is exactly one tenth.
Decimal operator""_d(const char *digits);

} // namespace jaje
