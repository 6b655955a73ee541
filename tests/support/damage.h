#pragma once

#include <QByteArray>

#include <vector>

namespace jaje {

// Every beginning of a file short of the whole, from the empty one on.
std::vector<QByteArray> cutsOf(const QByteArray &sound);
// The file with one byte changed: each byte in turn, with its lowest, its case and its highest bit flipped.
std::vector<QByteArray> flipsOf(const QByteArray &sound);

} // namespace jaje
