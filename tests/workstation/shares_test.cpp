/*
 * Mounts shares through a small shell script that stands in for the mount program and records how
 * it was called. mountShare() gives nothing on success and a message on failure. The tests compare
 * the recorded arguments and password, then check that each message names the share and its cause
 * without showing the password.
 */
#include "platform/files/files.h"
#include "workstation/shares.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::HasSubstr;
using testing::Not;

// A mount program that writes down its arguments and the password it found in its environment.
class Mounting : public testing::Test
{
protected:
    Mounting()
    {
        QDir(directory.path()).mkpath("lab");
        // The script writes its records beside itself, one argument to a line. Its second argument
        // is the folder, and "/nowhere" makes it fail with status 32 and an error text.
        saveFile(
            program,
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\nprintf '%s' \"$PASSWD\" > \"$0.password\"\n"
            "[ \"$2\" != /nowhere ] || { echo 'mount error(2): No such file or directory'; exit 32; }\n");
        // Without the right to execute, the script could not be started and every mount through it
        // would fail.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    ShareMount mount(const QString &folder, const QString &user = "lab") const
    {
        return {"LAB1", "DATA", "J", folder, user, Secret("p@ss word"), program};
    }

    // Must stay before program and lab: members are initialised in the order they are declared,
    // and both paths are built from this one.
    QTemporaryDir directory;
    const QString program = directory.filePath("mount");
    const QString lab = directory.filePath("lab");
};

TEST_F(Mounting, HandsThePasswordOnlyThroughTheEnvironmentAndChecksTheFolder)
{
    EXPECT_EQ(mountShare(mount(lab)), std::nullopt);
    // The share is passed with forward slashes, and the options hold the user but not the
    // password.
    EXPECT_EQ(QString(readFile(program + ".arguments")), "//LAB1/DATA\n" + lab + "\n-o\nusername=lab\n");
    EXPECT_EQ(QString(readFile(program + ".password")), "p@ss word");

    // An empty user mounts as guest.
    EXPECT_EQ(mountShare(mount(lab, "")), std::nullopt);
    EXPECT_THAT(readFile(program + ".arguments").toStdString(), HasSubstr("\n-o\nguest\n"));
}

TEST_F(Mounting, NamesTheShareAndWhatWentWrongButNeverThePassword)
{
    struct Case {
        const char *name;
        ShareMount mount;
        const char *said;
    };
    std::vector<Case> cases;
    cases.push_back({"the program failed", mount("/nowhere"), "mount error(2)"});
    // A comma separates mount options, so this name would add "uid=0" as an option of its own. It
    // is refused instead.
    cases.push_back({"options in the user's name", mount(lab, "lab,uid=0"), "쓸 수 없는 문자"});
    cases.push_back(
        {"no folder for the letter", mount(""), "폴더가 설정되어 있지 않습니다. (jaje.ini [drives] J=)"});
    cases.push_back({"no such program",
                     {"LAB1", "DATA", "J", lab, "lab", Secret("p@ss word"), lab + "/none"},
                     "실행할 수 없습니다"});
    // With an empty program nothing is run; the folder must then be readable already. The check
    // after the loop is its counterpart, with a folder that exists.
    cases.push_back({"nothing to mount, no folder",
                     {"LAB1", "DATA", "J", lab + "/gone", "", Secret(), ""},
                     "읽을 수 없습니다"});
    for (const Case &test : cases) {
        const std::optional<QString> failure = mountShare(test.mount);
        // Stops the test when there is no message, since the lines below dereference it.
        ASSERT_TRUE(failure) << test.name;
        EXPECT_THAT(failure->toStdString(), HasSubstr("\\\\LAB1\\DATA")) << test.name;
        EXPECT_THAT(failure->toStdString(), HasSubstr(test.said)) << test.name;
        EXPECT_THAT(failure->toStdString(), Not(HasSubstr("p@ss"))) << test.name;
    }
    EXPECT_EQ(mountShare({"LAB1", "DATA", "J", lab, "", Secret(), ""}), std::nullopt)
        << "mounted by the system";
}

} // namespace
} // namespace jaje
