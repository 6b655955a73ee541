/*
 * Furnishes an office for electronic tax invoices: settings and a service file in the start
 * directory, then a workstation that reads its passwords from a scripted key store. The accounts
 * in the service, the settings and the key store all draw on the constants of EtaxFurnishing, so
 * they agree.
 */
#include "support/etax_service.h"

#include "setup/start_directory.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace jaje {

void furnishEtaxSettings(const QString &directory)
{
    using F = EtaxFurnishing;
    fillSettings(directory, "firm",
                 {{"SAUPNO", "123-45-67890"},
                  {"COMPANY", "태송레미콘(주)"},
                  {"PRESIDENT", "홍길동"},
                  {"COMPADDR", "경산시 진량읍"},
                  {"UPTAE", "제조"},
                  {"JONG", "레미콘"}});
    fillSettings(directory, "etax",
                 {{"channel", F::channel},
                  {"user", "taesong"},
                  {"bank", "농협 301-0000-0000-00"},
                  {"test_supplier", F::testSupplier},
                  {"test_recipient", F::testRecipient},
                  {"test_user", "tester"}});
}

void furnishStandInService(const QString &directory)
{
    using F = EtaxFurnishing;
    // Any earlier file goes first, so that the service begins with just what is added here.
    QFile::remove(standin::serviceFile(directory));
    standin::Service service(standin::serviceFile(directory));
    service.addAccount(F::channel, F::supplier, "taesong", F::password);
    service.addAccount(F::channel, F::testSupplier, "tester", F::testPassword);
    service.addCertificate(F::supplier);
}

EtaxOffice::EtaxOffice(Office &office) : m_before(QDir::currentPath()), m_office(office)
{
    furnishEtaxSettings(office.directory());
    furnishStandInService(office.directory());
    QDir::setCurrent(office.directory());
    Devices devices = office.devices();
    // Entries other than these two have no password, as in a key store that lacks them.
    devices.keys.read = [](const QString &entry) -> std::optional<QString> {
        if (entry == "etax-password")
            return password;
        if (entry == "etax-test-password")
            return testPassword;
        return std::nullopt;
    };
    // Comes last: the settings are loaded in this call, so they must be on disk by now.
    clerk = startWorkstation(office.directory(), devices);
}

EtaxOffice::~EtaxOffice()
{
    // The workstation ends while the start directory is still the current one.
    clerk.reset();
    QDir::setCurrent(m_before);
}

standin::Service EtaxOffice::service() const
{
    return standin::Service(standin::serviceFile(m_office.directory()));
}

int EtaxOffice::command(const QStringList &arguments) const
{
    QProcess run;
    run.start(ETAX_SERVICE_COMMAND, QStringList{m_office.directory()} + arguments);
    run.waitForFinished();
    // A crashed run has no exit code of its own and is told as -1.
    return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
}

} // namespace jaje
