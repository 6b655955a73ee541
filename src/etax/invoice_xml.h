#pragma once

#include "platform/values/decimal.h"

#include <QDate>

#include <array>
#include <optional>
#include <vector>

// The texts handed to the e-tax agent: the tax invoice of a statement, the statement attached to it, and the
// request row that names an invoice issued before. Their layout is the agent's, byte for byte.
namespace jaje {

// A statement's header, as far as its invoice tells of it.
struct InvoicedStatement {
    QDate issued; // d31_wdate
    int serial = 0;
    Decimal quantity; // qty1
    Decimal amount;   // amt1
    Decimal vat;      // vat1
};

// One line of the statement.
struct InvoiceLine {
    int number = 0;   // seri
    QDate delivered;  // d31_date
    QString site;     // d16_cname
    QString spec;     // d14_name
    Decimal quantity; // d31_qty
    Decimal price;    // d31_pri
    Decimal amount;   // d31_amt
    Decimal vat;      // d31_vat
};

// An item row of the invoice. Where the row says nothing its texts are empty and its figures absent.
struct ItemRow {
    QDate date;
    QString name;
    QString spec;
    std::optional<Decimal> quantity;
    std::optional<Decimal> price;
    Decimal amount;
    Decimal vat;
};
using ItemRows = std::array<ItemRow, 4>;

// The four item rows: one for each specification and price of the lines, or, for more than four of them or
// when not grouped, one row for the whole statement.
ItemRows itemRows(const InvoicedStatement &statement, const std::vector<InvoiceLine> &lines,
                  bool bySpecification);

struct Party {
    QString number; // digits only
    QString name;
    QString ceo;
    QString address;
    QString type; // 업태
    QString item; // 종목
};

struct TaxInvoice {
    InvoicedStatement statement;
    Party supplier;
    QString userId; // of the supplier's account with the service
    Party recipient;
    QString email;  // as typed
    QString remark; // as typed
    bool isReceipt = false;
    ItemRows items;
};

// yyyy-mm-nnn: the issue month and the last three digits of the serial.
QString invoiceSerial(QDate issued, int serial);
// The text with &, <, > and " written as XML's entities.
QString xmlEscaped(const QString &text);
// The mail address as the invoice carries it: trimmed, and refused when longer than the service keeps.
QString mailAddress(const QString &typed);
// The business number without its dashes.
QString businessNumber(const QString &dashed);

// A Refusal where a value holds what XML cannot carry or the mail address is too long.
QString taxInvoiceXml(const TaxInvoice &invoice);
// The statement's lines, in the order given; empty for a statement without lines.
QString attachmentXml(const TaxInvoice &invoice, const std::vector<InvoiceLine> &lines, const QString &bank);
// The request that names an issued invoice; with the address to mail it to, for a re-send.
QString requestRow(const QString &serial, const QString &supplier, const QString &recipient,
                   const std::optional<QString> &email = std::nullopt);

// A count as the agent's answers tell it: "    12 건".
QString countText(int count);

} // namespace jaje
