/*
 * Runs the program's start against a small HTTP server on this machine and looks at what it leaves
 * behind. The fixture writes a SampleApp.ini that names the server, publish() sets the answer, and
 * sampleappmain() does the start. The tests then read back the ini file, the messages shown and,
 * where it matters, the programs launched. The last test needs no server and hands its bytes
 * straight to versionInAnswer().
 */
#include "platform/files/files.h"
#include "startup/update_check.h"
#include "support/damage.h"
#include "support/office.h"

#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UpdateCheck : public testing::Test
{
protected:
    UpdateCheck()
    {
        server.listen(QHostAddress::LocalHost);
        // Once a request has come in, the answer is sent and the connection closed, which is what
        // ends the body, as no length is sent. With an empty answer nothing is written and the
        // connection stays open, so the client has to give up by itself.
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket *client = server.nextPendingConnection();
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
                if (!client->readAll().isEmpty() && !answer.isEmpty()) {
                    client->write(answer);
                    client->disconnectFromHost();
                }
            });
        });
        // listen() was given no port, so the system chose one; it can be read only now.
        saveFile(ws.path("SampleApp.ini"), "[Main]\nVersion=14.01\nVersionUpdateUrl=http://127.0.0.1:" +
                                               QByteArray::number(server.serverPort()) + "/version\n");
        ws.launch = [this](const QString &program) {
            launched << program;
            return true;
        };
    }

    void publish(const QByteArray &body, const QByteArray &status = "200 OK")
    {
        answer = "HTTP/1.0 " + status + "\r\n\r\n" + body;
    }

    QString recorded(const QString &key) const
    {
        return QSettings(ws.path("SampleApp.ini"), QSettings::IniFormat).value("Main/" + key).toString();
    }

    Office office;
    Workstation &ws = office.ws;
    QTcpServer server;
    QByteArray answer;
    QStringList launched;
};

TEST_F(UpdateCheck, AnyOtherVersionIsRecordedAndHandsOverToTheUpdater)
{
    // 13.5 is lower than the 14.01 recorded, yet it counts: a different version is enough. It is
    // recorded with two places, as 13.50.
    publish("13.5\r\n");
    saveFile(ws.path("update.dat"), "notes");
    sampleappmain(ws);
    EXPECT_EQ(recorded("Version"), "13.50");
    EXPECT_THAT(office.messages.take(), ElementsAre("프로그램 업데이트 버젼이 있읍니다!!"));
    EXPECT_THAT(launched, ElementsAre(ws.path("appupdate.exe")));
    EXPECT_TRUE(ws.hasEnded());
    EXPECT_TRUE(QFile::exists(ws.path("update.dat")));
}

TEST_F(UpdateCheck, TheSameVersionOrAnUnusableAnswerChangesOnlyTheDate)
{
    for (const char *body : {"14.01", "", "100", "14.025", "-3", "1,4", "<html>15</html>"}) {
        publish(body);
        sampleappmain(ws);
    }
    publish("15", "404 Not Found");
    sampleappmain(ws);
    answer.clear(); // the server now stays silent
    sampleappmain(ws);

    // Messages gather over all nine runs (seven bodies, the 404 and the silence), so one from any
    // of them would fail here.
    EXPECT_THAT(office.messages.take(), ElementsAre());
    EXPECT_EQ(recorded("Version"), "14.01");
    EXPECT_EQ(recorded("LastVersionCheck"), "2026.03.16");
    EXPECT_FALSE(ws.hasEnded());
}

TEST_F(UpdateCheck, AnUpdaterThatCannotStartLeavesTheOldVersionRecorded)
{
    publish("14.02");
    ws.launch = [](const QString &) { return false; };
    sampleappmain(ws);
    // The second message must name the updater; value() gives an empty text if there is none, so
    // the check fails without a crash.
    EXPECT_THAT(office.messages.take().value(1).toStdString(), HasSubstr("appupdate.exe"));
    EXPECT_EQ(recorded("Version"), "14.01");
    EXPECT_FALSE(ws.hasEnded());
}

TEST_F(UpdateCheck, NotesAreShownOnceAndEmptyOnesNever)
{
    publish("14.01");
    saveFile(ws.path("update.dat"), "\xb0\xa1\xb3\xaa");
    sampleappmain(ws);
    sampleappmain(ws);
    // Two starts have shown the notes once; now an empty file must be removed without a message.
    saveFile(ws.path("update.dat"), {});
    sampleappmain(ws);
    EXPECT_THAT(office.messages.take(), ElementsAre("가나\r"));
    EXPECT_FALSE(QFile::exists(ws.path("update.dat")));
}

// Cut and mutated files, with nowhere to ask for a version: the date of the check is recorded, or the file
// named.
TEST_F(UpdateCheck, ADamagedVersionFileIsNamed)
{
    const QByteArray sound = "[Main]\nVersion=14.01\nLastVersionCheck=2026.03.15\n";
    std::vector<QByteArray> contents = cutsOf(sound);
    std::ranges::copy(flipsOf(sound), std::back_inserter(contents));
    for (const QByteArray &content : contents) {
        // Written anew each time, so that a start meets the damage and not what the start before
        // it wrote.
        saveFile(ws.path("SampleApp.ini"), content);
        sampleappmain(ws);
        const QStringList said = office.messages.take();
        if (said.isEmpty())
            EXPECT_EQ(recorded("LastVersionCheck"), "2026.03.16") << content.toStdString();
        else
            EXPECT_THAT(said.value(0).toStdString(),
                        HasSubstr("파일이 손상되었습니다: " + ws.path("SampleApp.ini").toStdString()))
                << content.toStdString();
        EXPECT_FALSE(ws.hasEnded());
    }
}

TEST(UpdateAnswer, OnlyASmallNumberWithTwoPlacesIsAVersion)
{
    const QByteArray answer = "14.01\r\n";
    // One entry for each cut from 0 to 6 bytes: "14." and "14.0" still read as 14, and 14.01
    // stands from the fifth byte on.
    const char *const ofEachCut[]{"0", "1", "14", "14", "14", "14.01", "14.01"};
    for (qsizetype size = 0; size < answer.size(); ++size)
        EXPECT_EQ(versionInAnswer(answer.left(size)).toString(), ofEachCut[size]) << size;
    // The size of 6 keeps the zero byte inside the text, and the literal is split after it because
    // \04 would be read as one octal escape.
    for (const QByteArray &mutated :
         {QByteArray("1\0"
                     "4.01",
                     6),
          QByteArray("14.01\xff"), QByteArray("１４"), QByteArray("1e1000"), QByteArray("14,01")})
        EXPECT_TRUE(versionInAnswer(mutated).isZero()) << mutated.toStdString();
    // A server on Windows may begin with a byte order mark.
    EXPECT_EQ(versionInAnswer("\xef\xbb\xbf"
                              "1.5e1")
                  .toString(),
              "15");
}

} // namespace
} // namespace jaje
