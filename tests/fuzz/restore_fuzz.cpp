#include "input_file.h"
#include "maintenance/backup.h"
#include "platform/files/files.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

using namespace jaje;

constexpr char stamp[] = "260316";
const QByteArray kept = "before";

// The archiver's work as it would be done on archives that hold these files: the input split at NUL bytes
// into names and contents, each name as extracting without folders leaves it.
Archiver archiverOf(const QList<QByteArray> &parts)
{
    return {"arj", [parts](const QString &, const QStringList &arguments, const QString &directory) {
                if (arguments.first() == "e") {
                    for (qsizetype index = 0; index + 1 < parts.size(); index += 2) {
                        const QString name = QFileInfo(QString::fromUtf8(parts[index])).fileName();
                        QFile file(directory + u'/' + name);
                        if (!name.isEmpty() && name != u"." && name != u".." &&
                            file.open(QIODevice::WriteOnly))
                            file.write(parts[index + 1]);
                    }
                }
                return ProgramRun{.started = true, .exitCode = 0};
            }};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static const QCoreApplication application(*argc, *argv); // for the progress shown
    return 0;
}

// What a restore reads of the day's archives: their files, and the lists of sizes and digests among them.
// A restore that fails leaves the books as they were.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString directory =
        directoryWith("DAT/kept.dbf", reinterpret_cast<const uint8_t *>(kept.data()), size_t(kept.size()));
    Books books(directory);
    QDir(directory).mkpath("BACKUP");
    for (const QString &folder : backupFolders)
        saveFile(directory + "/BACKUP/" + archiveName(folder, stamp), "archive");
    Progress progress([](int, int, const QString &) {});
    try {
        restore(books, progress,
                archiverOf(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0')),
                stamp, QDateTime(QDate(2026, 3, 16), QTime(9, 30)));
    } catch (const Failure &) {
        if (readFile(directory + "/DAT/kept.dbf") != kept)
            std::abort();
    } catch (const Refusal &) {
        if (readFile(directory + "/DAT/kept.dbf") != kept)
            std::abort();
    }
    return 0;
}
