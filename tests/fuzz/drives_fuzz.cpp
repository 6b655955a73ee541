#include "input_file.h"
#include "maintenance/drives.h"
#include "platform/values/failure.h"
#include "workstation/local_tables.h"

// The drive table as "드라이브 연결" reads it, with an account stored into its first row and read back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    static const QByteArray key(secretKeySize, '\x5a');
    Books books(directoryWith(local::drive, data, size));
    const Settings settings;
    const MapShare map = [](const ShareMount &mount) -> std::optional<QString> {
        if (mount.password.reveal().size() % 2 == 1)
            return "거부";
        return std::nullopt;
    };
    const auto keyOf = [] { return key; };
    try {
        DRIVE_연결(books, settings, {}, keyOf, map);
        storeShareAccount(books, 1, "사용자", "암호-7", key);
        DRIVE_연결(books, settings, {}, keyOf, map);
    } catch (const Failure &) {
    } catch (const Refusal &) {
    }
    return 0;
}
