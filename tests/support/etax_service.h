#pragma once

#include "etax/standin/service.h"
#include "support/office.h"

namespace jaje {

// The firm's registration and e-tax settings in the start directory's jaje.ini, and a fresh stand-in service
// that admits the firm's and the test account, and holds the firm's certificate.
struct EtaxFurnishing {
    static constexpr const char *channel = "042";
    static constexpr const char *password = "firm-secret-7";
    static constexpr const char *testPassword = "test-secret-9";
    static constexpr const char *supplier = "1234567890";
    static constexpr const char *testSupplier = "1000000001";
    static constexpr const char *testRecipient = "2000000002";
};
void furnishEtaxSettings(const QString &directory);
void furnishStandInService(const QString &directory);

// The office with both, and a workstation whose settings name them and whose key store holds the passwords.
// The start directory is the current one meanwhile, as it is for the program: the stand-in finds its
// service there.
class EtaxOffice : public EtaxFurnishing
{
public:
    explicit EtaxOffice(Office &office);
    ~EtaxOffice();
    EtaxOffice(const EtaxOffice &) = delete;
    EtaxOffice &operator=(const EtaxOffice &) = delete;

    standin::Service service() const;
    // Runs jaje-etax-service on the office with these arguments; its exit code.
    int command(const QStringList &arguments) const;

private:
    QString m_before;
    Office &m_office;

public:
    std::unique_ptr<Workstation> clerk;
};

} // namespace jaje
