#pragma once

#include "workstation/workstation.h"

namespace jaje {

// 작업방, the work folder of the older quality and shipping screens: on a drive letter it stands under that
// drive's install folder, else it is a folder of its own.
QString workFolder(const Workstation &ws);

} // namespace jaje
