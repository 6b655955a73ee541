#include "input_file.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"

#include <cstdlib>

namespace {

const QByteArray outside = "outside";

} // namespace

// A journal of a change that never finished, its list of any content, as the next start rolls it back.
// Whatever the list says, nothing outside the files' root is written or removed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    const QString directory = directoryWith("BACKUP/복구전_260316093000/목록.txt", data, size);
    const QString root = directory + "/books";
    const QString beside = directory + "/beside.dbf";
    saveFile(beside, outside);
    QDir().mkpath(directory + "/BACKUP/복구전_260316093000/파일/DAT");
    QDir().mkpath(root + "/DAT");
    saveFile(directory + "/BACKUP/복구전_260316093000/파일/DAT/a.dbf", "copy");
    saveFile(root + "/DAT/a.dbf", "changed");
    try {
        Journal::rollBackUnfinished(directory + "/BACKUP", "복구전_", root);
    } catch (const Failure &) {
    }
    if (!QFile::exists(beside) || readFile(beside) != outside)
        std::abort();
    return 0;
}
