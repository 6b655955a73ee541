#include "setup/etax_accounts.h"

#include "etax/standin/service.h"
#include "platform/secrets/key_store.h"

namespace jaje {

QStringList provideStandInAccounts(const QString &directory, const Settings &settings)
{
    const EtaxSettings &etax = settings.etax;
    struct Account {
        QString supplier;
        QString user;
        const char *variable;
        QString entry;
    };
    QStringList notices;
    standin::Service service(standin::serviceFile(directory));
    for (const Account &account : {Account{QString(settings.firm.SAUPNO).remove(u'-').trimmed(), etax.user,
                                           EtaxSettings::passwordVariable, etax.passwordEntry},
                                   Account{etax.testSupplier, etax.testUser,
                                           EtaxSettings::testPasswordVariable, etax.testPasswordEntry}}) {
        if (account.supplier.isEmpty() || account.user.isEmpty())
            continue;
        const std::optional<QString> password = qEnvironmentVariableIsSet(account.variable)
                                                    ? qEnvironmentVariable(account.variable)
                                                    : keystore::read(account.entry);
        if (!password) {
            notices << "The stand-in e-tax service admits no account " + account.user +
                           " yet: jaje-etax-service " + directory + " account " + etax.channel + ' ' +
                           account.supplier + ' ' + account.user;
            continue;
        }
        service.addAccount(etax.channel, account.supplier, account.user, password->trimmed());
        service.addCertificate(account.supplier);
    }
    return notices;
}

} // namespace jaje
