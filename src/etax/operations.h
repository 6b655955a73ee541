#pragma once

#include "etax/agent.h"
#include "etax/invoice_xml.h"
#include "platform/secrets/key_store.h"
#include "sales/statements.h"
#include "workstation/settings.h"

// The steps of the e-tax buttons that speak to the agent or label the statements.
namespace jaje {

// The supplier's account with the service.
struct EtaxAccount {
    QString channel;
    QString supplier; // business number, digits only
    QString user;
    QString password;
};

// While test1.txt lies in the start directory, the invoices go from the test supplier under the test account.
bool isTestMode(const QString &startDirectory);
// The firm's account, or the test account; a Refusal where its password is kept nowhere.
EtaxAccount accountOf(const Settings &settings, const KeyStore &keys, bool testMode);
// The statement's serial goes to the service in three digits: a higher one would name another's invoice.
void requireAgentSerial(int serial);

// Sets the account and opens a batch of one; a Refusal with the agent's words where it cannot.
void signIn(EtaxAgent &agent, const EtaxAccount &account);

// The sixteen lines that the agent reports of an invoice, and its state code.
struct Readout {
    QString text;
    QString state;
};
Readout readoutOf(EtaxAgent &agent, const QString &serial, const QString &supplier, const QString &recipient);
// The processing label of a state code: empty for X, none and any code unknown.
QString labelOf(const QString &state);

// The recipient of a customer of the list: none where the code is not in it. The number is the business
// number where one is kept in its dashed form, else the resident number; in test mode the test recipient's.
struct Recipient {
    Party party;
    QString email;
};
Recipient recipientOf(const Table &customers, const QString &customerCode,
                      const std::optional<QString> &testNumber);

// The statement's lines as its invoice takes them, by line number.
std::vector<InvoiceLine> invoiceLinesOf(Books &books, StatementKey statement);

// The agent's attachment rows of the invoice, which it makes afresh when it is issued with its statement.
void dropAttachedRows(Books &books, const QString &invoiceSerial);
// d14_name and d15_name "발행"; refused where the statement has gone.
void labelIssued(Books &books, StatementKey statement);
// d15_name.
void labelProcessed(Books &books, StatementKey statement, const QString &label);

} // namespace jaje
