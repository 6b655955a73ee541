/*
 * Refuses a pair whose two shares reach 100: 60 and 40 are refused, 60 and 39.9 pass.
 */
#include "frame/grading.h"

#include "platform/values/failure.h"

namespace jaje {

void requireSoundPair(int gravel, int sand, Decimal retained, Decimal passing)
{
    if (retained + passing >= Decimal(100))
        throw Refusal(QString("G%1-S%2의 잔류율과 통과율을 더하면 100 이상입니다. 확인 바랍니다.")
                          .arg(gravel)
                          .arg(sand),
                      "확인");
}

} // namespace jaje
