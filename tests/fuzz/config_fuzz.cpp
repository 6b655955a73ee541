/*
 * Runs Com_Ini on a workstation whose directory holds the input as its config file; nothing is
 * caught here, so an exception that escapes ends the run as a crash.
 */
#include "input_file.h"
#include "startup/start_up.h"
#include "support/office.h"
#include "workstation/start_tables.h"

// config.jaje as the start reads it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    static ScriptedMessages messages;
    static RecordedPrinting printing;
    static RecordedSpreadsheet spreadsheet;
    Workstation ws(directoryWith("config.jaje", data, size), Settings(),
                   {[] { return QDateTime::currentDateTime(); }, messages, printing, spreadsheet, {}, {}});
    Com_Ini(ws);
    // The recorder is static and outlives this input, so its messages are taken out before the
    // next.
    messages.take();
    return 0;
}
