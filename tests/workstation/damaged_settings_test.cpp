/*
 * Writes settings files, whole and damaged, and checks that loading either gives settings or fails
 * with the one complaint that names the file. outcomeOf() turns both results into a short text
 * that the tests compare. The first test tries the cuts and byte flips of a sound file, the second
 * picks single cases.
 */
#include "platform/values/failure.h"
#include "support/damage.h"
#include "workstation/settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::AnyOf;
using testing::Eq;
using testing::StartsWith;

const QByteArray sound = "[database]\nengine=postgresql\nhost=서버\nport=5433\nuser=경리\n"
                         "materials=자재관리_태송\n[programs]\nspreadsheet=localc, --calc\n";

class DamagedSettings : public testing::Test
{
protected:
    // What the start makes of the file: its connection, or the complaint.
    std::string outcomeOf(const QByteArray &content)
    {
        // A new name each time, since Qt keeps what it has read of a path.
        const QString directory = folder.filePath(QString::number(++count));
        // Settings::load() is given the directory, not the file, so each content gets a directory
        // of its own: "1", "2" and so on.
        QDir().mkpath(directory);
        QFile file(directory + "/jaje.ini");
        file.open(QIODevice::WriteOnly);
        file.write(content);
        file.close();
        try {
            const Settings settings = Settings::load(directory);
            return QString("read: %1 %2 %3 %4 %5")
                .arg(int(settings.engine))
                .arg(settings.host, QString::number(settings.port), settings.user,
                     settings.spreadsheetProgram)
                .toStdString();
        } catch (const Failure &failure) {
            // The complaint holds the path, which differs each time, so it is shortened to
            // "damaged". Another message is returned as it is and then matches neither allowed
            // outcome.
            const std::string damaged = ("설정 파일이 잘못되었습니다: " + file.fileName()).toStdString();
            return failure.message().toStdString() == damaged ? "damaged" : failure.message().toStdString();
        }
    }

    QTemporaryDir folder;
    int count = 0;
};

TEST_F(DamagedSettings, EveryCutOrFlippedByteReadsOrIsDamaged)
{
    // Shows first that the uncut file is read in full. The program and its argument come back
    // joined as "localc,--calc", without the blank after the comma.
    EXPECT_EQ(outcomeOf(sound), "read: 1 서버 5433 경리 localc,--calc");
    const auto readsOrIsDamaged = AnyOf(StartsWith("read: "), Eq("damaged"));
    for (const QByteArray &cut : cutsOf(sound))
        EXPECT_THAT(outcomeOf(cut), readsOrIsDamaged) << cut.toStdString();
    for (const QByteArray &flipped : flipsOf(sound))
        EXPECT_THAT(outcomeOf(flipped), readsOrIsDamaged) << flipped.toStdString();
}

TEST_F(DamagedSettings, ACutNameOrNumberIsDamaged)
{
    // In turn: an engine name cut short, a port that is no number, a port above 65535, a section
    // header without its bracket, and bytes that form no entry.
    const char *const damaged[]{"[database]\nengine=postg", "[database]\nengine=postgresql\nport=54x",
                                "[database]\nengine=postgresql\nport=99999", "[database\nengine=sqlite\n",
                                "[database]\nengine=sqlite\n\xff\xfe=\x01\n[x"};
    for (const char *content : damaged)
        EXPECT_EQ(outcomeOf(content), "damaged") << content;
    // An empty port counts as not given, so 5432 is used, just as the absent host, user and
    // program take their defaults.
    EXPECT_EQ(outcomeOf("[database]\nengine=postgresql\nport="), "read: 1 localhost 5432 jaje localc");
}

} // namespace
} // namespace jaje
