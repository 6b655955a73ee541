#pragma once

#include "workstation/progress.h"
#include "workstation/workstation.h"

namespace jaje {

// Runs the job on a thread of its own with Books of its own, and returns once it has ended, while this
// thread goes on painting. What the job threw is thrown here; what it wrote is announced here. The failures
// that a test has set for the operations of this thread are the job's.
void runJob(Workstation &ws, Progress &progress, const Job &job);

} // namespace jaje
