#include "support/etax_service.h"

#include "setup/start_directory.h"

#include <QDir>
#include <QProcess>

namespace jaje {

EtaxOffice::EtaxOffice(Office &office) : m_before(QDir::currentPath()), m_office(office)
{
    fillSettings(office.directory(), "firm", {{"SAUPNO", "123-45-67890"}, {"COMPANY", "태송레미콘(주)"}});
    fillSettings(office.directory(), "etax",
                 {{"channel", "042"},
                  {"user", "taesong"},
                  {"bank", "농협 301-0000-0000-00"},
                  {"test_supplier", testSupplier},
                  {"test_recipient", testRecipient},
                  {"test_user", "tester"}});
    QDir::setCurrent(office.directory());
    m_service = std::make_unique<standin::Service>(standin::serviceFile(office.directory()));
    m_service->addAccount("042", supplier, "taesong", password);
    m_service->addAccount("042", testSupplier, "tester", testPassword);
    m_service->addCertificate(supplier);
    Devices devices = office.devices();
    devices.keys.read = [](const QString &entry) -> std::optional<QString> {
        if (entry == "etax-password")
            return password;
        if (entry == "etax-test-password")
            return testPassword;
        return std::nullopt;
    };
    clerk = startWorkstation(office.directory(), devices);
}

EtaxOffice::~EtaxOffice()
{
    clerk.reset();
    m_service.reset();
    QDir::setCurrent(m_before);
}

int EtaxOffice::command(const QStringList &arguments)
{
    QProcess run;
    run.start(ETAX_SERVICE_COMMAND, QStringList{m_office.directory()} + arguments);
    run.waitForFinished();
    return run.exitCode();
}

} // namespace jaje
