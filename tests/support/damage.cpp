/*
 * Makes damaged copies of a file's bytes: 50 bytes give 50 cuts and 150 copies with one bit
 * flipped.
 */
#include "support/damage.h"

namespace jaje {

std::vector<QByteArray> cutsOf(const QByteArray &sound)
{
    std::vector<QByteArray> cuts;
    for (qsizetype size = 0; size < sound.size(); ++size)
        cuts.push_back(sound.left(size));
    return cuts;
}

std::vector<QByteArray> flipsOf(const QByteArray &sound)
{
    std::vector<QByteArray> flips;
    for (qsizetype at = 0; at < sound.size(); ++at) {
        for (const char bit : {'\x01', '\x20', '\x80'}) {
            // For 'V' the three copies hold 'W', 'v' and the byte 0xD6.
            flips.push_back(sound);
            flips.back()[at] = char(sound[at] ^ bit);
        }
    }
    return flips;
}

} // namespace jaje
