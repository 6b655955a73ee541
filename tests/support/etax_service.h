#pragma once

#include "etax/standin/service.h"
#include "support/office.h"

namespace jaje {

// The office's stand-in e-tax service, with the firm's and the test account, and a workstation whose settings
// name them and whose key store holds their passwords. The start directory is the current one meanwhile, as
// it is for the program, since the stand-in finds its service there.
class EtaxOffice
{
public:
    static constexpr const char *password = "firm-secret-7";
    static constexpr const char *testPassword = "test-secret-9";
    static constexpr const char *supplier = "1234567890";
    static constexpr const char *testSupplier = "1000000001";
    static constexpr const char *testRecipient = "2000000002";

    explicit EtaxOffice(Office &office);
    ~EtaxOffice();
    EtaxOffice(const EtaxOffice &) = delete;
    EtaxOffice &operator=(const EtaxOffice &) = delete;

    standin::Service &service() { return *m_service; }
    // Runs jaje-etax-service on the office with these arguments; its exit code.
    int command(const QStringList &arguments);

private:
    QString m_before;
    Office &m_office;
    std::unique_ptr<standin::Service> m_service;

public:
    std::unique_ptr<Workstation> clerk;
};

} // namespace jaje
