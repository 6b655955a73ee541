#pragma once

#include "platform/sql/address.h"
#include "platform/values/record.h"

#include <map>
#include <optional>

namespace jaje {

enum class Database { Sales, Shipping, Materials };
// In the order in which they are connected.
constexpr Database allDatabases[] = {Database::Sales, Database::Shipping, Database::Materials};

// The firm's registration, as its statements, invoices and quotations print it.
struct Firm {
    QString SAUPNO; // business number, 000-00-00000
    QString COMPANY;
    QString PRESIDENT;
    QString COMPADDR;
    QString UPTAE;
    QString JONG;
    QString TELE;
    QString FAX;

    // Under these names, for a layout to print.
    Record variables() const;
};

// The e-tax agent's, under [etax]. Its passwords are kept in the key store, or in a variable, never here.
struct EtaxSettings {
    static constexpr const char *passwordVariable = "JAJE_ETAX_PASSWORD";
    static constexpr const char *testPasswordVariable = "JAJE_ETAX_TEST_PASSWORD";

    QString agent;   // the agent's library, by its absolute path
    QString channel; // the service's code for this program
    QString user;    // v_id, the firm's account with the service
    QString bank;    // v_bank, the account that the attached statements name
    QString testSupplier;
    QString testRecipient;
    QString testUser;
    QString passwordEntry = "etax-password"; // the key store's entries of the passwords
    QString testPasswordEntry = "etax-test-password";
};

// jaje.ini in the start directory. The SQL password is never among them.
struct Settings {
    static constexpr const char *fileName = "jaje.ini";
    // Holds the key of the shares' passwords in place of the key store, where it is set.
    static constexpr const char *driveKeyVariable = "JAJE_DRIVE_KEY";

    Engine engine = Engine::Sqlite;
    QString driver;
    QString host = "localhost";
    int port = 0;
    QString user = "jaje";
    QString salesDatabase = "lumo영업_태송";
    QString shippingDatabase = "lumo출하_태송";
    QString materialsDatabase = "자재관리_태송";
    QString sisterSalesDatabase = "lumo영업_벼리산업";
    QString sisterShippingDatabase = "lumo출하_벼리산업";
    QString supportPhone;
    QString supportWeb;
    QString spreadsheetProgram = "localc";
    QString archiver = "arj"; // the program that makes and reads the backup archives
    // The folder that stands for the install folder on each drive letter but C:, the start directory.
    std::map<QString, QString> drives;
    QString mountProgram; // that mounts a share of the drive table; none where the system does
    QString driveKeyEntry = "drive-passwords"; // the key store's entry for the key of the shares' passwords
    // The truck scale's database, registered on the workstation under this name. A user, when it asks for
    // one; the password then in the key store under the entry named here.
    QString scaleDataSource = "갈매차량";
    QString scaleUser;
    QString scalePasswordEntry = "truck-scale";
    // The older shipping database of the shipment import, in the same way.
    QString shippingSource = "솔빛들말";
    QString shippingSourceUser;
    QString shippingSourcePasswordEntry = "shipping-source";
    Firm firm;
    EtaxSettings etax;

    // The defaults where the file or a key is missing; a Failure where it makes no sense.
    static Settings load(const QString &directory);

    Address addressOf(Database database, const QString &directory, const QString &password) const;
    // The install folder on a drive ("J:"); a Refusal for a drive without one.
    QString folderOfDrive(const QString &drive, const QString &startDirectory) const;
    // The name under which the system's key store holds the SQL password.
    QString passwordKey() const;
    // From JAJE_SQL_PASSWORD, else from the key store; nothing if neither has it or none is needed.
    std::optional<QString> sqlPassword() const;
};

// DIR/db/NAME.sqlite
QString embeddedDatabase(const QString &directory, const QString &name);

} // namespace jaje
