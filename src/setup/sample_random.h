#pragma once

#include "platform/values/decimal.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace jaje {

// The same numbers for the same seed on every machine and compiler, which the standard's distributions
// do not promise.
class SampleRandom
{
public:
    explicit SampleRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // From 0 to count - 1.
    int below(int count) { return int(next() % std::uint64_t(count)); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool chance(int percent) { return below(100) < percent; }
    // A figure from lowest to highest with so many decimals.
    Decimal figure(qint64 lowest, qint64 highest, int places)
    {
        qint64 scale = 1;
        for (int place = 0; place < places; ++place)
            scale *= 10;
        const auto span = std::uint64_t((highest - lowest) * scale + 1);
        return Decimal::scaled(lowest * scale + qint64(next() % span), places);
    }
    const QString &pick(const QStringList &texts) { return texts[below(int(texts.size()))]; }
    template <typename Thing>
    const Thing &pick(const std::vector<Thing> &things)
    {
        return things[size_t(below(int(things.size())))];
    }

private:
    std::uint64_t m_state;
};

} // namespace jaje
