/*
 * Spells the magnitude of an amount in whole won with ICU's Korean rules, then takes out the
 * spaces and puts the sign in front.
 */
#include "platform/values/amount_words.h"

#include "platform/values/failure.h"

#include <unicode/rbnf.h>

#include <memory>

namespace jaje {
namespace {

// The financial spell-out writes every 1 and skips empty groups, as a cheque does.
const icu::RuleBasedNumberFormat &financialWords()
{
    // Each thread builds its own formatter once. A failed build stays null, so later calls on that
    // thread throw without trying again.
    thread_local std::unique_ptr<icu::RuleBasedNumberFormat> format = [] {
        UErrorCode status = U_ZERO_ERROR;
        auto made =
            std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT, icu::Locale("ko"), status);
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!format)
        throw Failure(Fault::Internal, "금액을 한글로 쓸 수 없습니다.", "ICU ko spellout");
    return *format;
}

} // namespace

QString amountInWords(Decimal amount)
{
    // Rounding comes before the cut to an integer: 0.5 is spelled as 1, while -0.4 becomes 0 and
    // so blank.
    const qint64 won = amount.rounded().toInteger();
    if (won == 0)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    icu::FieldPosition position;
    icu::UnicodeString words;
    financialWords().format(static_cast<int64_t>(won < 0 ? -won : won), "%spellout-cardinal-financial", words,
                            position, status);
    if (U_FAILURE(status))
        throw Failure(Fault::Internal, "금액을 한글로 쓸 수 없습니다.",
                      "ICU ko spellout " + amount.toString());
    // Both libraries hold UTF-16, so the buffer is copied as it is, with its length given.
    const QString digits =
        QString(reinterpret_cast<const QChar *>(words.getBuffer()), words.length()).remove(u' ');
    return won < 0 ? "마이너스" + digits : digits;
}

} // namespace jaje
