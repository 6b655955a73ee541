/*
 * Makes a share reachable, in one of two ways chosen by the platform. On Windows the system maps
 * it to the drive letter; elsewhere a configured program mounts it on the letter's folder, or the
 * folder is taken as already mounted, and it must then prove readable. Both report trouble as text
 * from cannotMap, and nullopt means success.
 */
#include "workstation/shares.h"

#include "workstation/settings.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winnetwk.h>
#endif

namespace jaje {
namespace {

QString cannotMap(const ShareMount &mount, const QString &why)
{
    return mount.path() + " 을(를) " + mount.letter + ": 에 연결할 수 없습니다: " + why;
}

} // namespace

#ifdef Q_OS_WIN
std::optional<QString> mountShare(const ShareMount &mount)
{
    // The strings are named locals because the resource and the call take bare pointers into them;
    // they have to live until the call returns.
    const std::wstring local = (mount.letter + u':').toStdWString();
    std::wstring remote = mount.path().toStdWString();
    NETRESOURCEW resource{};
    resource.dwType = RESOURCETYPE_DISK;
    resource.lpLocalName = const_cast<wchar_t *>(local.c_str());
    resource.lpRemoteName = remote.data();
    const std::wstring user = mount.user.toStdWString();
    const std::wstring password = mount.password.reveal().toStdWString();
    const DWORD result =
        WNetAddConnection2W(&resource, password.c_str(), user.empty() ? nullptr : user.c_str(), 0);
    if (result != NO_ERROR)
        return cannotMap(mount, "오류 " + QString::number(result));
    return std::nullopt;
}
#else
namespace {

// Characters that would reach the mount program as options of their own.
bool isPlainName(const QString &name)
{
    // A comma would begin another item of the -o list, and a slash would change the
    // //computer/share path. An empty name fails too, which is why the caller tests the user only
    // when there is one.
    return !name.isEmpty() && !name.contains(QRegularExpression(R"([,=/\\\s])"));
}

} // namespace

std::optional<QString> mountShare(const ShareMount &mount)
{
    if (mount.folder.isEmpty())
        return cannotMap(mount, QString("폴더가 설정되어 있지 않습니다. (%1 [drives] %2=)")
                                    .arg(Settings::fileName, mount.letter));
    if (!mount.program.isEmpty()) {
        if (!isPlainName(mount.computer) || !isPlainName(mount.share) ||
            (!mount.user.isEmpty() && !isPlainName(mount.user)))
            return cannotMap(mount, "컴퓨터, 공유 또는 사용자 이름에 쓸 수 없는 문자가 있습니다.");
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PASSWD",
                           mount.password.reveal()); // the mount program's way, off its command line
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        const QStringList options{mount.user.isEmpty() ? QString("guest") : "username=" + mount.user};
        process.start(mount.program,
                      {"//" + mount.computer + u'/' + mount.share, mount.folder, "-o", options.join(u',')});
        if (!process.waitForStarted())
            return cannotMap(mount, mount.program + " 을(를) 실행할 수 없습니다.");
        // A program that asks for something on its input meets the end of it instead of waiting,
        // as the wait below has no time limit.
        process.closeWriteChannel();
        process.waitForFinished(-1);
        // The program's own words, from both channels, become the reason shown.
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return cannotMap(mount, QString::fromLocal8Bit(process.readAll()).trimmed());
    }
    // Checked after a mount as well as without a program, so an exit code of 0 alone does not
    // count as success.
    if (!QDir(mount.folder).exists() || !QDir(mount.folder).isReadable())
        return cannotMap(mount, mount.folder + " 을(를) 읽을 수 없습니다.");
    return std::nullopt;
}
#endif

} // namespace jaje
