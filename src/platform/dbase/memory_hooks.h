#pragma once

#include <QBuffer>

#include <shapefil.h>

namespace jaje {

// Lets shapelib work on a buffer: reading and saving the file, with every error seen, is then ours.
// The hooks serve the next DBFOpenLL() or DBFCreateLL() on this thread.
SAHooks hooksOver(QBuffer &buffer);

} // namespace jaje
