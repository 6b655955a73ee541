// The buttons of the e-tax inquiry that work through the agent: issue, re-send, cancel, state query, and the
// agent's own pages.
#include "etax/inquiry_screen.h"

#include "platform/ui/boxes.h"
#include "platform/values/failure.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>

namespace jaje {
namespace {

// The issue type passed with the send and with the queued requests; taxInvoiceXml writes the same
// letter in its Pubtype element.
const QString normalIssue = "N";

} // namespace

const 명세서조회::Current &명세서조회::forTheAgent()
{
    if (!m_current)
        throw Refusal("선택된 명세서가 없습니다.");
    // Checked before any text is built, because invoiceSerial keeps only the last three digits of
    // the serial.
    requireAgentSerial(m_current->key.serial);
    // The reference points into m_current, which grid1_ini can reset or have replaced. Commands
    // that label the statement afterwards therefore copy its key first.
    return *m_current;
}

TaxInvoice 명세서조회::invoiceOf(const Current &current, const EtaxAccount &account,
                                 const Recipient &recipient, const std::vector<InvoiceLine> &lines) const
{
    // The supplier's number comes from the account that signs in and the remaining particulars
    // from the firm's settings, so the number on the invoice matches the sign-in in test mode too.
    // The items are grouped anew from the lines given, by the check box as it stands now.
    const Firm &firm = ws.settings.firm;
    return {.statement = current.statement,
            .supplier = {.number = account.supplier,
                         .name = firm.COMPANY,
                         .ceo = firm.PRESIDENT,
                         .address = firm.COMPADDR,
                         .type = firm.UPTAE,
                         .item = firm.JONG},
            .userId = account.user,
            .recipient = recipient.party,
            .email = m_email->text(),
            .remark = m_remark->text(),
            .isReceipt = m_kind->currentText() == "영수",
            .items = itemRows(current.statement, lines, m_groupsBySpec->isChecked())};
}

// Builds the texts, signs in, hands the invoice over with SmAddTax and sends it with SmSendTax. A
// sent invoice still counts as failed when its readout gives state E, X or nothing; the statement
// is labelled only in the other cases.
void 명세서조회::발행()
{
    m_result->clear();
    const Current &current = forTheAgent();
    const bool testMode = isTestMode(ws.p_dir);
    const EtaxAccount account = accountOf(ws.settings, ws.keys, testMode);
    // Both texts are made before the agent hears of the invoice, so that what they refuse sends nothing.
    const std::vector<InvoiceLine> lines = invoiceLinesOf(ws, current.key);
    const TaxInvoice invoice = invoiceOf(current, account, recipientNow(testMode), lines);
    const QString xml = taxInvoiceXml(invoice);
    const bool attaches = m_attaches->isChecked();
    const QString attachment = attaches ? attachmentXml(invoice, lines, ws.settings.etax.bank) : QString();
    // Also the key by which the readout asks for the invoice, so it has to be the very text that
    // taxInvoiceXml writes as Serialnum.
    const QString serial = invoiceSerial(current.statement.issued, current.statement.serial);
    const StatementKey key = current.key;

    signIn(*m_agent, account);
    if (attaches)
        dropAttachedRows(ws, serial);
    if (m_agent->SmAddTax(xml, "XML", attachment, "") != 1) {
        show("실패:" + m_agent->SmGetMessage() + "발행 check!!");
        grid1_ini();
        return;
    }
    if (m_agent->SmSendTax(normalIssue, 0) == 1) {
        // Fetched before readoutOf, which goes on to use the agent, so that the message shown is
        // the one for the send.
        const QString message = m_agent->SmGetMessage();
        const Readout readout = readoutOf(*m_agent, serial, account.supplier, invoice.recipient.number);
        m_result->setPlainText(readout.text);
        if (readout.state == "E" || readout.state == "X" || readout.state.isEmpty())
            show("발행실패 : 에러메세지 확인부탁드립니다");
        else if (ws.attempt("Error def.", [&] { labelIssued(ws, key); }))
            show("발행완료:" + message);
    } else {
        show("실패:" + m_agent->SmGetMessage() + "발행 check!!");
    }
    grid1_ini();
}

bool 명세서조회::requestFor(const Current &current, bool withMail)
{
    const bool testMode = isTestMode(ws.p_dir);
    const EtaxAccount account = accountOf(ws.settings, ws.keys, testMode);
    // The row is made before the sign-in, so a mail address that is too long or a character that
    // XML cannot carry stops the request before the agent is called.
    const QString row = requestRow(invoiceSerial(current.statement.issued, current.statement.serial),
                                   account.supplier, recipientNow(testMode).party.number,
                                   withMail ? std::optional(m_email->text()) : std::nullopt);
    signIn(*m_agent, account);
    return m_agent->SmAddRow(row) == 1;
}

void 명세서조회::이메일재발송()
{
    m_result->clear();
    // The request is sent only if its row was taken. Whichever step fails is thus the last call,
    // and SmGetMessage tells of that one.
    if (requestFor(forTheAgent(), true) && m_agent->SmSendMail(normalIssue) == 1)
        show("이메일재발송 성공 : " + countText(m_agent->SmGetOkCount()));
    else
        show("이메일재발송 실패:" + m_agent->SmGetMessage());
}

void 명세서조회::발행취소()
{
    m_result->clear();
    // Copied as a value for the label below; forTheAgent has also made sure that m_current is set
    // for the next line.
    const StatementKey key = forTheAgent().key;
    if (requestFor(*m_current, false) && m_agent->SmTaxCancel(normalIssue) == 1) {
        show("발행취소 성공 : " + countText(m_agent->SmGetOkCount()));
        // Comes after the agent's cancellation and does not undo it: if the label cannot be
        // written, the invoice is cancelled all the same.
        ws.attempt("Error def.", [&] { labelProcessed(ws, key, "발행취소"); });
    } else {
        show("발행취소 실패:" + m_agent->SmGetMessage());
    }
    grid1_ini();
}

void 명세서조회::상태조회()
{
    m_result->clear();
    const Current &current = forTheAgent();
    const StatementKey key = current.key;
    // On failure the statement keeps its label, so there is no need to read the list again.
    if (!requestFor(current, false) || m_agent->SmGetTaxStateAll(normalIssue) != 1) {
        show("상태조회 실패:" + m_agent->SmGetMessage() + "pnx check!!");
        return;
    }
    const bool testMode = isTestMode(ws.p_dir);
    const Readout readout =
        readoutOf(*m_agent, invoiceSerial(current.statement.issued, current.statement.serial),
                  accountOf(ws.settings, ws.keys, testMode).supplier, recipientNow(testMode).party.number);
    m_result->setPlainText(readout.text);
    // The list is read again only when the new label was written, since nothing else in it has
    // changed.
    if (ws.attempt("Error def.", [&] { labelProcessed(ws, key, labelOf(readout.state)); }))
        grid1_ini();
}

void 명세서조회::전송내역조회()
{
    m_result->clear();
    const EtaxAccount account = accountOf(ws.settings, ws.keys, isTestMode(ws.p_dir));
    // Needs no statement and no signIn, as the account's details go along with the call itself. It
    // returns no result to test.
    m_agent->SmEdiSiteOpen(account.channel, account.supplier, account.user, account.password, "DTI_S_SEARCH");
}

QString 명세서조회::supplierAsTyped() const
{
    const EtaxSettings &etax = ws.settings.etax;
    // Takes the number straight from the settings without accountOf, so the two commands that use
    // it need no account keys. The dashes are dropped: 123-45-67890 becomes 1234567890.
    return QString(isTestMode(ws.p_dir) ? etax.testSupplier : ws.settings.firm.SAUPNO).remove(u'-');
}

void 명세서조회::자동Update()
{
    m_result->clear();
    // The text box is filled only when the result is not 1; otherwise it stays cleared.
    if (m_agent->SmAutoUpdate(ws.settings.etax.channel, supplierAsTyped()) != 1)
        m_result->setPlainText(m_agent->SmGetMessage() + "\r\n");
}

void 명세서조회::인증서관리()
{
    m_result->clear();
    if (m_agent->SmViewCert(supplierAsTyped()) != 1)
        show(m_agent->SmGetMessage());
}

} // namespace jaje
