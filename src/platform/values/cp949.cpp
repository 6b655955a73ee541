#include "platform/values/cp949.h"

#include "platform/values/failure.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace jaje::cp949 {
namespace {

// Under the name "CP949" Qt picks a converter that loses syllables such as 똠.
constexpr char codec[] = "windows-949";

bool isAscii(QChar c)
{
    return c.unicode() < 0x80;
}

} // namespace

std::optional<QByteArray> encode(const QString &text)
{
    if (std::all_of(text.begin(), text.end(), isAscii))
        return text.toLatin1();
    thread_local QStringEncoder encoder(codec);
    encoder.resetState();
    const QByteArray bytes = encoder(text);
    if (decode(bytes) != text)
        return std::nullopt;
    return bytes;
}

QByteArray encodeOrRefuse(const QString &text)
{
    if (const auto bytes = encode(text))
        return *bytes;
    throw Refusal("저장할 수 없는 글자가 들어 있습니다.\n" + text);
}

QString decode(QByteArrayView bytes)
{
    thread_local QStringDecoder decoder(codec);
    decoder.resetState();
    return decoder(bytes);
}

int width(QStringView text)
{
    // A character beyond the first plane is one character in two halves, as cutToWidth counts it.
    int bytes = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at].isLowSurrogate() && at > 0 && text[at - 1].isHighSurrogate())
            continue;
        bytes += isAscii(text[at]) ? 1 : 2;
    }
    return bytes;
}

QString cutToWidth(const QString &text, int bytes)
{
    int used = 0;
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
        used += isAscii(text[at]) ? 1 : 2;
        if (used > bytes)
            return text.left(at);
        at += length;
    }
    return text;
}

} // namespace jaje::cp949
