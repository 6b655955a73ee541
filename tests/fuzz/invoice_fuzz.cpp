#include "etax/invoice_xml.h"
#include "platform/values/cp949.h"
#include "platform/values/failure.h"

#include <QXmlStreamReader>

#include <cstdlib>

namespace {

using namespace jaje;

// The input's fields, split at NUL bytes and read as UTF-8, as a clerk's typing or a firm's master would hold
// them; missing ones are empty.
QStringList fieldsOf(const uint8_t *data, size_t size)
{
    QStringList fields;
    for (const QByteArray &part :
         QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)).split('\0'))
        fields << QString::fromUtf8(part);
    while (fields.size() < 12)
        fields << QString();
    return fields;
}

// Each leaf's text, or an abort where the text is no XML.
QStringList texts(const QString &xml)
{
    QStringList found;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() != u"TaxInvoice" &&
            reader.name() != u"Edidm" && reader.name() != u"Line")
            found << reader.readElementText();
    }
    if (reader.hasError())
        std::abort();
    return found;
}

} // namespace

// A statement of any names, remarks and addresses: what the rule writes always parses, within its limits.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList f = fieldsOf(data, size);
    const QDate issued(2026, 3, 1);
    const std::vector<InvoiceLine> lines{{1, issued, f[0], f[1], 1, 1000, 1000, 100},
                                         {2, issued, f[2], f[3], 2, 1000, 2000, 200}};
    const InvoicedStatement statement{issued, 1 + int(size % 1500), 3, 3000, 300};
    TaxInvoice invoice{.statement = statement,
                       .supplier = {f[4], f[5], f[6], f[7], f[8], f[9]},
                       .userId = f[10],
                       .recipient = {f[11], f[5], f[6], f[7], f[8], f[9]},
                       .email = f[2],
                       .remark = f[0],
                       .items = itemRows(statement, lines, size % 2 == 0)};
    try {
        const QStringList invoiceTexts = texts(taxInvoiceXml(invoice));
        if (invoiceTexts.size() != 72 || cp949::width(invoiceTexts[27]) > 40 ||
            cp949::width(invoiceTexts[32]) > 150)
            std::abort();
        const QStringList attached = texts(attachmentXml(invoice, lines, f[3]));
        if (attached.size() != 3 + 2 * 20 || cp949::width(attached[3 + 4]) > 100)
            std::abort();
        texts(requestRow(f[0], f[1], f[2], f[3]));
    } catch (const Refusal &) {
    }
    return 0;
}
