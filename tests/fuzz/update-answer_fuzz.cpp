#include "startup/update_check.h"

// What the update address answers.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    jaje::versionInAnswer(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
