#pragma once

namespace jaje {

// Has the C library give every large block, such as a column of a long report, back to the system when it is
// freed. Left to itself, once it has freed one such block it serves the next from its heap, and each search
// over many rows leaves holes there that the next cannot fill: the process grows with every search.
void returnLargeBlocksToTheSystem();

} // namespace jaje
