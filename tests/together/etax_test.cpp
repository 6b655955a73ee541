#include "etax/standin/service.h"
#include "sales/statements.h"
#include "support/etax_service.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int statements = 10;
constexpr int patienceMs = 120'000;
const QDate issued(2026, 3, 15);

class TwoIssuers : public testing::TestWithParam<Engine>
{
protected:
    TwoIssuers()
    {
        // A header with its date, serial and customer is stored for each statement, and no lines.
        for (int serial = 1; serial <= statements; ++serial)
            office.store(headerTable, {{{"d31_wdate", issued}, {"d52_si", serial}, {"d11_code", "100001"}}});
        furnishEtaxSettings(office.directory());
        furnishStandInService(office.directory());
    }

    Office office{GetParam()};
};
ON_BOTH_ENGINES(TwoIssuers);

TEST_P(TwoIssuers, OfTwoIssuesOfOneStatementAtOnceTheServiceTakesOneAndRefusesTheOther)
{
    std::map<int, QStringList> issuedBy;
    std::map<int, QStringList> refused;
    std::vector<std::unique_ptr<QProcess>> workers;
    // A copy of the test's own environment with the password added, so the workers keep the
    // variables they need to run and the password stays off their command line.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(EtaxSettings::passwordVariable, EtaxFurnishing::password);
    for (const char *name : {"i1", "i2"}) {
        auto &worker = workers.emplace_back(std::make_unique<QProcess>());
        worker->setProcessEnvironment(environment);
        // The stand-in finds its service in the start directory, where the program runs.
        worker->setWorkingDirectory(office.directory());
        worker->start(QCoreApplication::applicationDirPath() + "/together-worker",
                      {office.directory(), issued.toString(Qt::ISODate), "issuer", name});
    }
    // The waiting begins only when both workers run, so that their issues can overlap.
    for (size_t index = 0; index < workers.size(); ++index) {
        QProcess &worker = *workers[index];
        if (!worker.waitForFinished(patienceMs)) {
            ADD_FAILURE() << "an issuer hangs";
            worker.kill();
            worker.waitForFinished();
        }
        EXPECT_EQ(worker.exitCode(), 0) << worker.readAllStandardError().toStdString();
        for (const QString &line : QString::fromUtf8(worker.readAllStandardOutput()).split(u'\n')) {
            // "issued|3|G" puts "G" under statement 3 of issuedBy; three parts with another first
            // word go to refused. The empty piece after the last line break has one part and is
            // passed over.
            const QStringList parts = line.split(u'|');
            if (parts.size() == 3)
                (parts[0] == "issued" ? issuedBy : refused)[parts[1].toInt()] << parts[2];
        }
    }

    standin::Service service(standin::serviceFile(office.directory()));
    for (int serial = 1; serial <= statements; ++serial) {
        SCOPED_TRACE(serial);
        // The map makes an empty list for a serial that no worker named, so a missing report fails
        // the check instead of breaking the test.
        EXPECT_THAT(issuedBy[serial], ElementsAre("G"));
        // ASSERT, because the next line reads the first refusal.
        ASSERT_EQ(refused[serial].size(), 1);
        EXPECT_THAT(refused[serial][0].toStdString(), HasSubstr("이미 발행된 일련번호"));
        // The serial is padded to three digits: statement 7 has the number 2026-03-007.
        const QString number = QString("2026-03-%1").arg(serial, 3, 10, QChar(u'0'));
        EXPECT_EQ(service.latest(number, EtaxFurnishing::supplier)->state, "G");
    }
    // Ten times "발행," without the last comma: all ten statements, and no others of the month, must
    // carry that name.
    EXPECT_THAT(lines(statementsOfMonth(office.ws, issued).select({"d14_name"})).join(u','),
                QString("발행,").repeated(statements).chopped(1));
}

} // namespace
} // namespace jaje
