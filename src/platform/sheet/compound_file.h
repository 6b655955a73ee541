#pragma once

#include <QByteArray>

namespace jaje {

// The bytes of an OLE 2 compound file that holds one stream.
QByteArray compoundFile(const char *streamName, const QByteArray &stream);

} // namespace jaje
