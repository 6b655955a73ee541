/*
 * Loads the input as the settings file and asks for one database's address; a Failure is accepted,
 * while any other exception ends the run.
 */
#include "input_file.h"
#include "platform/values/failure.h"
#include "workstation/settings.h"

// jaje.ini as the start reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    const QString directory = directoryWith(Settings::fileName, data, size);
    try {
        Settings::load(directory).addressOf(Database::Materials, directory, "secret");
    } catch (const Failure &) {
    }
    return 0;
}
