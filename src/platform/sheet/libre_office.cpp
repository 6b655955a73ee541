#include "platform/sheet/libre_office.h"

#include "platform/values/failure.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <QUuid>

namespace jaje {
namespace {

// LibreOffice is steered through UNO, which Python speaks. The arguments are a connection and either
// the command to start or nothing, to quit.
constexpr char remoteControl[] = R"(
import subprocess, sys, time, uno
from com.sun.star.connection import NoConnectException

connection, *command = sys.argv[1:]

def desktop():
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstance("com.sun.star.bridge.UnoUrlResolver")
    try:
        remote = resolver.resolve("uno:" + connection + "StarOffice.ComponentContext")
    except NoConnectException:
        return None
    return remote.getByName("/singletons/com.sun.star.frame.theDesktop")

if command:
    nowhere = subprocess.DEVNULL
    office = subprocess.Popen(command, stdin=nowhere, stdout=nowhere, stderr=nowhere, start_new_session=True)
    while not desktop():
        if office.poll():
            sys.exit(f"exit status {office.returncode}")
        time.sleep(0.1)
elif running := desktop():
    running.terminate()
)";

constexpr int startPatienceMs = 60'000;

// A profile serves one instance at a time, which marks it. They are kept because a new one is slow to make.
QString freeProfile()
{
    const QDir cache(QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
    for (int number = 1;; ++number) {
        const QString profile = cache.filePath(QString("spreadsheet-%1").arg(number));
        if (!QFileInfo::exists(profile + "/.lock"))
            return profile;
    }
}

class Instance : public OpenWorkbook
{
public:
    Instance(const QString &program, const QStringList &arguments) : m_python(pythonOf(program))
    {
        const QStringList command{program,
                                  "-env:UserInstallation=" +
                                      QUrl::fromLocalFile(freeProfile()).toString(QUrl::FullyEncoded),
                                  "--accept=" + m_connection, "--nologo", "--norestore"};
        QProcess starter;
        starter.start(m_python, script() + command + arguments);
        if (!starter.waitForFinished(startPatienceMs) || starter.exitStatus() != QProcess::NormalExit ||
            starter.exitCode() != 0)
            throw Failure(Fault::OutsideProgram, "엑셀 프로그램을 실행할 수 없습니다: " + program,
                          program + ": " + QString::fromLocal8Bit(starter.readAllStandardError()).trimmed());
    }

    // Not waited for: the user may take any time over the question about unsaved changes.
    void quit() override
    {
        QProcess quitter;
        quitter.setProgram(m_python);
        quitter.setArguments(script());
        quitter.setStandardOutputFile(QProcess::nullDevice());
        quitter.setStandardErrorFile(QProcess::nullDevice());
        if (!quitter.startDetached())
            throw Failure(Fault::OutsideProgram, "엑셀 프로그램을 종료할 수 없습니다.", m_python);
    }

private:
    // -I keeps the current directory out of Python's search for modules.
    QStringList script() const { return {"-I", "-c", remoteControl, m_connection}; }

    QString m_python;
    QString m_connection = "pipe,name=" + QUuid::createUuid().toString(QUuid::Id128) + ";urp;";
};

} // namespace

// The makers' own packages bring a Python along; Debian's use the system's.
QString pythonOf(const QString &program)
{
    const QString folder = QFileInfo(QFileInfo(program).canonicalFilePath()).path();
    const QString own = QStandardPaths::findExecutable("python", {folder});
    return folder.endsWith("/program") && !own.isEmpty() ? own : "/usr/bin/python3";
}

bool isLibreOffice(const QString &program)
{
    const QString name = QFileInfo(program).baseName().toLower();
    return name == "localc" || name == "scalc" || name == "soffice" || name.startsWith("libreoffice");
}

std::unique_ptr<OpenWorkbook> startLibreOffice(const QString &program, const QStringList &arguments)
{
    return std::make_unique<Instance>(program, arguments);
}

} // namespace jaje
