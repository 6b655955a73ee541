/*
 * Maps the shares listed in the drive table and stores their accounts. DRIVE_연결() walks the rows,
 * reads each password back with passwordOf() and leaves the mapping itself to the function it is
 * given. storeShareAccount() writes the protected text that passwordOf() later reads, so both need
 * the same key.
 */
#include "maintenance/drives.h"

#include "workstation/local_tables.h"

#include <QFile>

namespace jaje {
namespace {

constexpr int passwordWidth = 160; // of pw in the drive table

// The password of a row, read back under the key; a Refusal that says what to do where it cannot be.
Secret passwordOf(const QString &stored, const std::function<QByteArray()> &key)
{
    // Returns before key() is called, so a share without a password needs no key.
    if (stored.trimmed().isEmpty())
        return {};
    std::optional<Secret> password = unprotect(stored, key());
    if (!password)
        throw Refusal("암호를 읽을 수 없습니다. 드라이브 설정에서 암호를 다시 입력하십시오.");
    return Secret(password->reveal().trimmed());
}

} // namespace

DriveMapping DRIVE_연결(Books &books, const Settings &settings, DriveMapping current,
                        const std::function<QByteArray()> &key, const MapShare &map)
{
    const QString path = books.path(local::drive);
    if (!QFile::exists(path))
        return current;
    for (const TableRow row : DbaseFile(path).read()) {
        if (!row["종류"].text().trimmed().startsWith("시험"))
            continue;
        ShareMount mount{.computer = row["이름"].text().trimmed(),
                         .share = row["drive1"].text().trimmed(),
                         .letter = row["drive"].text().trimmed().toUpper(),
                         .user = row["id"].text().trimmed(),
                         .program = settings.mountProgram};
        // Set before the mapping is tried, so a row that fails still leaves its flag. With several
        // matching rows the last one decides.
        current.조회용 = row["조회"].text().trimmed();
        std::optional<QString> failure;
        // A Failure or Refusal becomes a text of this row, so the rows after it are still tried.
        try {
            if (mount.letter.size() != 1 || !mount.letter[0].isLetter() || mount.letter == "C")
                throw Refusal("연결드라이브는 C 가 아닌 드라이브 문자 하나입니다.");
            // A letter without an entry in the settings is no error; the mount just keeps its
            // default folder.
            if (const auto folder = settings.drives.find(mount.letter); folder != settings.drives.end())
                mount.folder = folder->second;
            mount.password = passwordOf(row["pw"].text(), key);
            failure = map(mount);
        } catch (const Failure &error) {
            failure = mount.path() + ": " + error.message();
        } catch (const Refusal &refusal) {
            failure = mount.path() + ": " + refusal.message();
        }
        if (failure) {
            current.failures << *failure;
        } else {
            // Letter "Z" makes the data drive "Z:"; a later row that maps replaces it.
            current.sha_d = mount.letter + u':';
            current.mapped << mount.path() + u' ' + current.sha_d;
        }
    }
    return current;
}

void storeShareAccount(Books &books, int record, const QString &user, const QString &password,
                       const QByteArray &key)
{
    const QString stored = password.isEmpty() ? QString() : protect(password, key);
    // The limit applies to the protected text, not to what was typed, and is checked before the
    // table is changed.
    if (stored.size() > passwordWidth)
        throw Refusal("암호가 너무 깁니다.", "확인");
    localTable(books, local::drive).change([&](DbaseTable &drives) {
        drives.update(record, {{"id", user.trimmed()}, {"pw", stored}});
    });
}

} // namespace jaje
