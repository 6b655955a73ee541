#pragma once

#include "platform/print/document.h"

class QPagedPaintDevice;
class QPainter;

namespace jaje::printout {

constexpr double millimetresPerInch = 25.4;

// Paints with the corner of the paper at the painter's origin.
void paintPage(QPainter &painter, const Page &page, double dotsPerMillimetre);

// Sets up the paper and paints every page; throws a Failure when the device does not take them.
void paintDocument(const Document &document, QPagedPaintDevice &device, Sheet sheet = Sheet::Whole);

} // namespace jaje::printout
