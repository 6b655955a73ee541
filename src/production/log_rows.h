#pragma once

#include "frame/document_table.h"

namespace jaje {

// yun_input1: a further line of the current line's document, appended under the log's lock as a copy of that
// line as stored, numbered after it, with 1500 kg/m³ for each unit mass that it leaves at 0. It becomes the
// current row. Without a current row nothing is added.
void yun_input1(DocumentTable &log);

} // namespace jaje
