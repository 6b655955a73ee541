#include "input_file.h"
#include "platform/print/paper.h"
#include "platform/values/failure.h"

#include <cstdlib>

// paper.txt as a print reads it, and as the page set-up rewrites one report's line in it: what is saved reads
// back as it was saved, whatever the other lines hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    using namespace jaje::printout;
    const QString layout = directoryWith("paper.txt", data, size) + "/명세서.layout";
    const Paper saved{.shift = {1.5, -2}, .isPlain = true, .printer = "2층 \"프린터\" {page} #1"};
    try {
        paperOf(layout);
        savePaper(layout, saved);
    } catch (const Failure &) {
        return 0;
    }
    try {
        if (paperOf(layout) != saved)
            std::abort();
    } catch (const Failure &) {
    }
    return 0;
}
