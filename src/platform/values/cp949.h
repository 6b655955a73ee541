#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Korean Windows code page, in which dBase files, Excel 5 files and older servers hold their text.
namespace jaje::cp949 {

// Nothing when the text holds a character that the code page lacks.
std::optional<QByteArray> encode(const QString &text);
// Throws a Refusal that quotes the text instead.
QByteArray encodeOrRefuse(const QString &text);
QString decode(QByteArrayView bytes);

// Bytes, and so columns, that the text takes: two for a Korean character.
int width(QStringView text);
// The longest beginning of the text that takes no more bytes; it never ends in half a character.
QString cutToWidth(const QString &text, int bytes);

} // namespace jaje::cp949
