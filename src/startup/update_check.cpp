/*
 * Compares the version published at an address from SampleApp.ini with the one recorded there, and
 * on a difference records the new one, starts the updater and ends the program. A second step
 * shows the notes in update.dat and deletes them. An answer that is late, failed, too long or
 * malformed becomes version 0, which means no update, so a dead server does not stop the start.
 */
#include "startup/update_check.h"

#include "platform/files/files.h"
#include "platform/values/cp949.h"
#include "platform/values/text.h"

#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTimer>

namespace jaje {
namespace {

constexpr int patienceMs = 3000;
constexpr int longestAnswer = 64;

// Waits for the answer in a local event loop, which either the finished reply or the timer ends.
// The reply belongs to the local network manager and is deleted with it.
Decimal publishedVersion(const QString &address)
{
    if (isBlank(address))
        return 0;
    QNetworkAccessManager network;
    QNetworkReply *reply = network.get(QNetworkRequest(QUrl(address.trimmed())));
    // Twice the limit, so that an answer over 64 bytes can still show itself as too long in the
    // test below.
    reply->setReadBufferSize(longestAnswer * 2); // an endless answer stalls instead of filling the memory
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(patienceMs, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
    // If the timer ended the loop, the reply is still unfinished and counts as no answer.
    if (!reply->isFinished() || reply->error() != QNetworkReply::NoError ||
        reply->bytesAvailable() > longestAnswer)
        return 0;
    return versionInAnswer(reply->readAll());
}

class VersionFile
{
public:
    explicit VersionFile(const QString &path) : m_file(path, QSettings::IniFormat) {}

    // QSettings splits an unquoted value at its commas into a list. Joining puts an address such
    // as a,b together again.
    QString read(const QString &key) const { return m_file.value("Main/" + key).toStringList().join(u','); }

    void write(const QString &key, const QString &value, Place place = Place::here())
    {
        m_file.setValue("Main/" + key, value);
        // Writes at once, so that status() below tells about this value.
        m_file.sync();
        // Qt refuses to save over a file that it cannot read whole.
        if (m_file.status() == QSettings::FormatError)
            throw Failure(Fault::DamagedFile, "파일이 손상되었습니다: " + m_file.fileName(),
                          key + u'=' + value, place);
        if (m_file.status() != QSettings::NoError)
            throw Failure(Fault::UnwritableFile, "파일을 저장할 수 없습니다: " + m_file.fileName(),
                          key + u'=' + value, place);
    }

private:
    QSettings m_file;
};

void checkfornewversion(Workstation &ws)
{
    VersionFile file(ws.path("SampleApp.ini"));
    file.write("LastVersionCheck", dateText(ws.today()));
    const Decimal published = publishedVersion(file.read("VersionUpdateUrl"));
    const QString recorded = file.read("Version");
    // The numbers are compared, not the texts, so 1.2 equals 1.20. Any difference counts, a lower
    // published version too.
    if (published.isZero() || published == numericValue(recorded))
        return;

    file.write("Version", published.toString(2));
    ws.messages.show({"프로그램 업데이트 버젼이 있읍니다!!"});
    const QString updater = ws.path("appupdate.exe");
    if (!ws.launch(updater)) {
        file.write("Version", recorded); // so that the next start offers the update again
        throw Failure(Fault::OutsideProgram, "업데이트 프로그램을 실행할 수 없습니다.", "실행 " + updater);
    }
    ws.end();
}

void showUpdateNotes(Workstation &ws)
{
    const QString path = ws.path("update.dat");
    if (!QFile::exists(path))
        return;
    const QByteArray bytes = readFile(path);
    const QString notes = bytes.isValidUtf8() ? QString::fromUtf8(bytes) : cp949::decode(bytes);
    if (!isBlank(notes))
        ws.messages.show({notes + u'\r', "새봄정보기술", Sign::Information});
    // Notes left in place would be shown again at the next start.
    if (!QFile::remove(path))
        throw Failure(Fault::UnwritableFile, "파일을 지울 수 없습니다: " + path, "삭제 " + path);
}

} // namespace

Decimal versionInAnswer(const QByteArray &answer)
{
    const QString text = QString::fromUtf8(answer);
    const Decimal version = text.contains(u',') ? 0 : Decimal::parse(text).value_or(0);
    // Accepts numbers above 0 and below 100 with at most two decimals: 1.25 passes, while 1.255
    // changes when rounded, and it and 100 both give 0.
    return version > 0 && version < 100 && version == version.rounded(2) ? version : 0;
}

void sampleappmain(Workstation &ws)
{
    ws.attempt([&] { checkfornewversion(ws); });
    ws.attempt([&] { showUpdateNotes(ws); });
}

} // namespace jaje
