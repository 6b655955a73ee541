#include "workstation/workstation.h"

#include "platform/files/files.h"
#include "workstation/error_handler.h"

#include <QFile>

#include <algorithm>

namespace jaje {
namespace {

Refusal inquiryOnly()
{
    return Refusal("여기서는 조회만 할 수 있습니다!!", "확인");
}

} // namespace

Workstation::Workstation(QString directory, Settings settings, const Devices &devices)
    : Books(std::move(directory)), Devices(devices), settings(std::move(settings))
{
}

bool Workstation::isTestInstallation() const
{
    const QStringList searchPath{"",    "CLASS", "FORM", "PRG",  "BMPICO",    "DAT",
                                 "IDX", "PRINT", "TDBF", "Temp", "codeupdate"};
    return std::ranges::any_of(
        searchPath, [this](const QString &folder) { return QFile::exists(path(folder + "/test.txt")); });
}

void Workstation::connect(Database database, const QString &sqlPassword)
{
    const Address address = settings.addressOf(database, p_dir, sqlPassword);
    if (address.engine == Engine::SqlServer)
        registerDataSource(address);
    auto opened = std::make_unique<Connection>(address);
    if (address.engine == Engine::Sqlite && database == Database::Shipping) {
        // Without the sister firm's files only what reads them fails.
        for (const QString &name : {settings.sisterSalesDatabase, settings.sisterShippingDatabase}) {
            if (const QString file = embeddedDatabase(p_dir, name); QFile::exists(file))
                opened->attach(file, name);
        }
    }
    open(database, std::move(opened));
}

void Workstation::logIn(const QString &id, const QString &name, const QString &level)
{
    cLogNumber = id.trimmed();
    cLogUser = name.trimmed();
    cLevel = level.trimmed().toUpper();
    if (isInquiryOnly())
        refuseWrites(inquiryOnly());
}

void Workstation::requireMayWrite() const
{
    if (isInquiryOnly())
        throw inquiryOnly();
}

void Workstation::requireFullWorkstation() const
{
    if (조회용 == "Y" && sha_j != "C:")
        throw inquiryOnly();
}

bool Workstation::attempt(const std::function<void()> &step)
{
    return attempt({}, step);
}

bool Workstation::attempt(const QString &errorTitle, const std::function<void()> &step)
{
    if (m_hasEnded)
        return false;
    try {
        step();
        return !m_hasEnded;
    } catch (...) {
        if (!m_hasEnded)
            report(*this, std::current_exception(), errorTitle);
        return false;
    }
}

void Workstation::end()
{
    m_hasEnded = true;
    close();
    closeWindows();
}

} // namespace jaje
