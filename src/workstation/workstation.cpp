/*
 * Opens the databases of one running program, refuses writes for users who may only look, and runs
 * the user's steps under one error handler. connect() remembers each address it opened, and
 * booksOpener() copies those known at its call, so databases connected later are not in its Books.
 * The level set by logIn() is copied there too, so the login must come first for the refusal to
 * carry over. After end(), attempt() starts no step.
 */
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

std::unique_ptr<Connection> connectionTo(const Address &address, Database database, const Settings &settings,
                                         const QString &directory)
{
    auto opened = std::make_unique<Connection>(address);
    if (address.engine == Engine::Sqlite && database == Database::Shipping) {
        // Without the sister firm's files only what reads them fails.
        for (const QString &name : {settings.sisterSalesDatabase, settings.sisterShippingDatabase}) {
            if (const QString file = embeddedDatabase(directory, name); QFile::exists(file))
                opened->attach(file, name);
        }
    }
    return opened;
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
    open(database, connectionTo(address, database, settings, p_dir));
    // Stored only after open() has returned, so a connection that throws leaves the remembered
    // address as it was.
    m_addresses[size_t(database)] = address;
}

std::function<std::unique_ptr<Books>()> Workstation::booksOpener() const
{
    // All captures are copies, so the function reads nothing of this Workstation when it runs on
    // the other thread.
    return [directory = p_dir, scope = CompanyScope(*this), settings = settings, addresses = m_addresses,
            refusesWrites = isInquiryOnly()] {
        auto books = std::make_unique<Books>(directory);
        static_cast<CompanyScope &>(*books) = scope;
        for (const Database database : allDatabases) {
            // The inner [=] copies the address itself, although the name is a reference, so the
            // opener can outlive this loop.
            if (const auto &address = addresses[size_t(database)])
                books->openWhenUsed(database, [=] {
                    auto opened = connectionTo(*address, database, settings, directory);
                    if (refusesWrites)
                        opened->refuseWrites(inquiryOnly());
                    return opened;
                });
        }
        return books;
    };
}

void Workstation::logIn(const QString &id, const QString &name, const QString &level)
{
    cLogNumber = id.trimmed();
    cLogUser = name.trimmed();
    // isInquiryOnly() compares with a capital "C", so " c " must become "C" here.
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
    // Both conditions are needed: a workstation marked "Y" whose sha_j is "C:" passes.
    if (조회용 == "Y" && sha_j != "C:")
        throw inquiryOnly();
}

void Workstation::requireMayChangeBooks() const
{
    if (isInquiryOnly())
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
        // A step that itself called end() counts as not finished, even when it returned normally.
        return !m_hasEnded;
    } catch (...) {
        if (!m_hasEnded)
            report(*this, std::current_exception(), errorTitle);
        return false;
    }
}

void Workstation::end()
{
    // Set before the windows close, so that a step waiting on one comes back to a set flag, and
    // what it then throws is not reported.
    m_hasEnded = true;
    close();
    closeWindows();
}

} // namespace jaje
