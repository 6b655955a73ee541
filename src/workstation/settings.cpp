/*
 * Reads the settings file over the defaults in Settings, and answers from the result where a
 * database, a drive's folder or the SQL password is to be found. load settles the engine first,
 * because the engine decides the default driver and port and whether a port is needed at all. The
 * other methods change nothing and rely on what load has normalized, such as the upper-case drive
 * letters. Passwords stay out of the structure: it holds only the names of their key store
 * entries.
 */
#include "workstation/settings.h"

#include "platform/files/files.h"
#include "platform/secrets/key_store.h"

#include <QSettings>

#include <array>

namespace jaje {
namespace {

// Pairs each key with a pointer into the given Firm, so the array must not outlive it. A new field
// needs an entry here, with the count raised, to be loaded, and one in variables() to reach a
// layout.
std::array<std::pair<const char *, QString *>, 8> firmKeys(Firm &firm)
{
    return {{{"firm/SAUPNO", &firm.SAUPNO},
             {"firm/COMPANY", &firm.COMPANY},
             {"firm/PRESIDENT", &firm.PRESIDENT},
             {"firm/COMPADDR", &firm.COMPADDR},
             {"firm/UPTAE", &firm.UPTAE},
             {"firm/JONG", &firm.JONG},
             {"firm/TELE", &firm.TELE},
             {"firm/FAX", &firm.FAX}}};
}

} // namespace

Record Firm::variables() const
{
    return {{"SAUPNO", SAUPNO}, {"COMPANY", COMPANY}, {"PRESIDENT", PRESIDENT}, {"COMPADDR", COMPADDR},
            {"UPTAE", UPTAE},   {"JONG", JONG},       {"TELE", TELE},           {"FAX", FAX}};
}

Settings Settings::load(const QString &directory)
{
    const QString path = locate(directory, fileName);
    const QSettings file(path, QSettings::IniFormat);
    // A missing or blank key leaves the setting as it was, which is how the defaults survive.
    const auto read = [&](const char *key, QString &setting) {
        // A value with a comma comes back as a list.
        if (const QString value = file.value(key).toStringList().join(u',').trimmed(); !value.isEmpty())
            setting = value;
    };
    const auto damaged = [&](const QString &what) {
        return Failure(Fault::DamagedFile, "설정 파일이 잘못되었습니다: " + path, what);
    };

    Settings settings;
    QString engine = "sqlite";
    QString port;
    read("database/engine", engine);
    // A missing file is no error to QSettings; one that cannot be read or parsed is, and stops the
    // load before its defaults pass for the user's settings.
    if (file.status() != QSettings::NoError)
        throw damaged("읽기 " + path);
    if (engine == "sqlserver") {
        settings.engine = Engine::SqlServer;
        settings.driver = "SQL Server";
        port = "11432";
    } else if (engine == "postgresql") {
        settings.engine = Engine::PostgreSql;
        settings.driver = "PostgreSQL Unicode";
        port = "5432";
    } else if (engine != "sqlite") {
        throw damaged("engine = " + engine);
    }
    // These come after the engine's choice so that the file can override it: "postgresql" without
    // a port keeps 5432, with one it takes the file's.
    read("database/driver", settings.driver);
    read("database/host", settings.host);
    read("database/port", port);
    read("database/user", settings.user);
    read("database/sales", settings.salesDatabase);
    read("database/shipping", settings.shippingDatabase);
    read("database/materials", settings.materialsDatabase);
    read("database/sister_sales", settings.sisterSalesDatabase);
    read("database/sister_shipping", settings.sisterShippingDatabase);
    read("support/phone", settings.supportPhone);
    read("support/web", settings.supportWeb);
    read("programs/spreadsheet", settings.spreadsheetProgram);
    read("programs/archiver", settings.archiver);
    read("programs/mount", settings.mountProgram);
    read("keys/drive_passwords", settings.driveKeyEntry);
    read("keys/truck_scale", settings.scalePasswordEntry);
    read("truck_scale/data_source", settings.scaleDataSource);
    read("truck_scale/user", settings.scaleUser);
    read("keys/shipping_source", settings.shippingSourcePasswordEntry);
    read("shipping_source/data_source", settings.shippingSource);
    read("shipping_source/user", settings.shippingSourceUser);
    for (const QString &key : file.allKeys()) {
        // The seven characters of "drives/" are cut off and the letter is raised, so "drives/j" is
        // stored under "J", as folderOfDrive looks it up. A blank folder is stored too and counts
        // there as none.
        if (key.startsWith("drives/", Qt::CaseInsensitive))
            settings.drives[key.mid(7).toUpper()] = file.value(key).toString().trimmed();
    }
    EtaxSettings &etax = settings.etax;
    for (const auto &[key, value] : {std::pair<const char *, QString *>{"etax/agent", &etax.agent},
                                     {"etax/channel", &etax.channel},
                                     {"etax/user", &etax.user},
                                     {"etax/bank", &etax.bank},
                                     {"etax/test_supplier", &etax.testSupplier},
                                     {"etax/test_recipient", &etax.testRecipient},
                                     {"etax/test_user", &etax.testUser},
                                     {"keys/etax_password", &etax.passwordEntry},
                                     {"keys/etax_test_password", &etax.testPasswordEntry}})
        read(key, *value);
    for (auto [key, value] : firmKeys(settings.firm))
        read(key, *value);
    // toUShort gives 0 for text that is no number and for one above 65535, so "abc" and "70000"
    // are both refused below. SQLite uses no port, and a bad one passes there.
    settings.port = port.toUShort();
    if (settings.engine != Engine::Sqlite && settings.port == 0)
        throw damaged("port = " + port);
    return settings;
}

Address Settings::addressOf(Database database, const QString &directory, const QString &password) const
{
    // Indexes the arrays below, which must therefore keep the order of the Database enum: Shipping
    // is 1 and takes the second name.
    const auto index = size_t(database);
    if (engine == Engine::Sqlite)
        return {engine, embeddedDatabase(directory, std::array{"sales", "shipping", "materials"}[index])};
    return {engine,  std::array{salesDatabase, shippingDatabase, materialsDatabase}[index],
            driver,  host,
            port,    user,
            password};
}

QString Settings::folderOfDrive(const QString &drive, const QString &startDirectory) const
{
    // Only the first letter counts, in either case: "j:" and "J:" find the same folder. C is
    // answered before the map is asked, so an entry for it in the file has no effect.
    const QString letter = drive.left(1).toUpper();
    if (letter == "C")
        return startDirectory;
    const auto found = drives.find(letter);
    if (found == drives.end() || found->second.isEmpty())
        throw Refusal(
            "드라이브 " + letter + ": 의 폴더가 설정되어 있지 않습니다. (" + fileName + " [drives])", "확인");
    return found->second;
}

QString Settings::passwordKey() const
{
    // With the default user and host and port 5432 this is "jaje@localhost,5432". A change to any
    // of the three looks for the password under another name.
    return user + u'@' + host + u',' + QString::number(port);
}

std::optional<QString> Settings::sqlPassword() const
{
    constexpr char variable[] = "JAJE_SQL_PASSWORD";
    if (engine == Engine::Sqlite)
        return std::nullopt;
    // A variable that is set but empty still wins, and the key store is then not asked.
    return qEnvironmentVariableIsSet(variable) ? qEnvironmentVariable(variable)
                                               : keystore::read(passwordKey());
}

QString embeddedDatabase(const QString &directory, const QString &name)
{
    return locate(directory, "db/" + name + ".sqlite");
}

} // namespace jaje
