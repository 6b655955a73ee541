/*
 * Builds the two exceptions and the wording of common refusals. The UTF-8 text for what() is made
 * on construction, so its pointer lasts as long as the exception.
 */
#include "platform/values/failure.h"

namespace jaje {

// m_what reads the members, since the parameters have been moved from; it must stay declared after
// them.
Failure::Failure(Fault fault, QString message, QString statement, Place place)
    : m_fault(fault), m_message(std::move(message)), m_statement(std::move(statement)), m_place(place),
      m_what((m_message + " [" + m_statement + "]").toUtf8())
{
}

Refusal::Refusal(QString message, QString title)
    : m_message(std::move(message)), m_title(std::move(title)), m_what(m_message.toUtf8())
{
}

Refusal textTooLong(const QString &text, int width, bool countsBytes)
{
    // A width of 20 bytes is told as 10 Korean or 20 Latin characters.
    const QString limit = countsBytes ? QString("한글 %1자, 영문·숫자 %2자").arg(width / 2).arg(width)
                                      : QString("%1자").arg(width);
    return Refusal("내용이 너무 길어 저장할 수 없습니다. " + limit + "까지 입력할 수 있습니다.\n" + text);
}

Refusal figureTooLarge(const QString &figure, int wholeDigits)
{
    return Refusal(QString("숫자가 너무 커서 저장할 수 없습니다. %1자리까지 입력할 수 있습니다.\n%2")
                       .arg(wholeDigits)
                       .arg(figure));
}

} // namespace jaje
