/*
 * Checks the tax invoice agent, a library bound at run time, against a local service that keeps
 * its records in a file. Sign-in comes first, then invoices or request rows are queued, and a send
 * or a step call works on that queue. Calls answer 1 or -1, with a message for a failure and a
 * count of the requests carried out. Tests read the outcome through readoutOf or open the
 * service's file themselves. The last two cover loading the library and passing text to it.
 */
#include "etax/agent.h"
#include "etax/invoice_xml.h"
#include "etax/operations.h"
#include "etax/standin/service.h"
#include "platform/values/failure.h"
#include "workstation/library_bindings.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const QString supplier = "1234567890";
const EtaxAccount account{"042", supplier, "taesong", "pass word"};

// A start directory with its stand-in service, which is the current directory meanwhile.
class StandInAgent : public testing::Test
{
protected:
    StandInAgent()
    {
        QDir(directory.path()).mkpath("db");
        // Must happen before the first sign-in: the agent is not told the directory, so its
        // service finds the file through the current one.
        QDir::setCurrent(directory.path());
        standin::Service(standin::serviceFile(directory.path()))
            .addAccount("042", supplier, "taesong", "pass word");
    }
    // Runs before the members are destroyed, so the temporary directory is no longer current when
    // it is removed.
    ~StandInAgent() override { QDir::setCurrent(before); }

    // Opens the file anew on each call and so sees what the agent has written since.
    standin::Service service() const { return standin::Service(standin::serviceFile(directory.path())); }

    QString invoice(int serial, const QString &recipient = "2208512345") const
    {
        // The supplier's name contains &, < and >, so the invoice is well formed only if
        // taxInvoiceXml escapes them.
        TaxInvoice invoice{
            .statement = {.issued = QDate(2026, 3, 16), .serial = serial, .amount = 1000, .vat = 100},
            .supplier = {.number = supplier, .name = "(주)A&B<건설>"},
            .recipient = {.number = recipient},
            .email = "buyer@example.com"};
        return taxInvoiceXml(invoice);
    }

    // Signs in, queues the invoice and sends it; the send's answer.
    int issue(const QString &xml)
    {
        signIn(agent, account);
        EXPECT_EQ(agent.SmAddTax(xml, "XML", "", ""), 1) << agent.SmGetMessage().toStdString();
        return agent.SmSendTax("N", 0);
    }

    // Signs in and asks for the step on the invoice; the step's answer.
    int request(const QString &serial, int (EtaxAgent::*step)(const QString &))
    {
        // The step's answer tells that the call worked, not that the step was carried out:
        // cancelling an approved invoice answers 1 and leaves SmGetOkCount at 0.
        signIn(agent, account);
        EXPECT_EQ(agent.SmAddRow(requestRow(serial, supplier, "2208512345")), 1);
        return (agent.*step)("N");
    }

    // Initialised before the constructor body changes the directory, so it holds the old one.
    QString before = QDir::currentPath();
    QTemporaryDir directory;
    // Declared before agent, which refers to it and has to be destroyed first.
    LibraryBindings bindings;
    EtaxAgent agent{bindings, ETAX_STANDIN_LIBRARY};
};

TEST_F(StandInAgent, IssuesAnInvoiceWithAnApprovalNumberAndRefusesASecondLiveOneOfTheSameSerial)
{
    ASSERT_EQ(issue(invoice(7)), 1);

    const Readout readout = readoutOf(agent, "2026-03-007", supplier, "2208512345");
    EXPECT_EQ(readout.state, "G");
    const QStringList lines = readout.text.split("\r\n");
    ASSERT_EQ(lines.size(), 17) << "sixteen lines, each ended";
    EXPECT_EQ(lines[0], "일련번호:2026-03-007");
    EXPECT_THAT(lines[2].toStdString(), testing::MatchesRegex("승인번호:[0-9]{24}"));
    EXPECT_EQ(lines[15], QString(40, u'-'));

    // Queueing the same serial again still succeeds; the duplicate is refused at the send.
    EXPECT_EQ(issue(invoice(7)), -1);
    EXPECT_THAT(agent.SmGetMessage().toStdString(), HasSubstr("이미 발행된 일련번호"));
    EXPECT_EQ(issue(invoice(8, "12345")), 1) << "a recipient of neither 10 nor 13 digits is an issue error";
    EXPECT_EQ(readoutOf(agent, "2026-03-008", supplier, "12345").state, "E");
    // X stands for a serial that was never issued, unlike E, which marks an invoice with an issue
    // error.
    EXPECT_EQ(readoutOf(agent, "2026-03-009", supplier, "2208512345").state, "X");
}

TEST_F(StandInAgent, CancelsOnlyBeforeApprovalAndMailsOnlyLiveInvoices)
{
    ASSERT_EQ(issue(invoice(1)), 1);
    ASSERT_EQ(issue(invoice(2)), 1);
    // Approval is entered in the service directly; the agent must take it into account at its next
    // request.
    service().moveOn("2026-03-002", supplier, "approve", QDateTime::currentDateTime());

    EXPECT_EQ(request("2026-03-002", &EtaxAgent::SmTaxCancel), 1);
    EXPECT_EQ(agent.SmGetOkCount(), 0) << "approved";
    EXPECT_EQ(request("2026-03-001", &EtaxAgent::SmTaxCancel), 1);
    EXPECT_EQ(agent.SmGetOkCount(), 1);
    EXPECT_EQ(readoutOf(agent, "2026-03-001", supplier, "2208512345").state, "S");
    EXPECT_EQ(request("2026-03-001", &EtaxAgent::SmSendMail), 1);
    EXPECT_EQ(agent.SmGetOkCount(), 0) << "cancelled";
    EXPECT_EQ(request("2026-03-002", &EtaxAgent::SmSendMail), 1);
    EXPECT_EQ(agent.SmGetOkCount(), 1);
    // The request for the cancelled invoice left no mail behind.
    EXPECT_THAT(service().mails(), ElementsAre("2026-03-002|2208512345|buyer@example.com"));
    EXPECT_EQ(issue(invoice(1)), 1) << "a cancelled serial may be issued again";
}

TEST_F(StandInAgent, RefusesAStrangerMalformedInvoicesAndAnotherSuppliersOnes)
{
    EXPECT_THROW(signIn(agent, {"042", supplier, "taesong", "wrong"}), Refusal);
    EXPECT_THROW(signIn(agent, {"043", supplier, "taesong", "pass word"}), Refusal);
    signIn(agent, account);
    // In turn: a root element that is never closed, a supplier other than the one signed in, and a
    // price that is not a number. None may stay in the queue, which the failing send below shows.
    for (const QString &xml : {QString("<TaxInvoice><TaxInvoice.Serialnum>x</TaxInvoice.Serialnum>"),
                               invoice(3).replace(supplier, "9999999999"),
                               invoice(3).replace("<TaxInvoice.Price>1000<", "<TaxInvoice.Price>천<")})
        EXPECT_EQ(agent.SmAddTax(xml, "XML", "", ""), -1) << xml.toStdString();
    EXPECT_EQ(agent.SmAddTax(invoice(3), "XML", "<Edidm>", ""), -1) << "the attachment is malformed";
    EXPECT_EQ(agent.SmSendTax("N", 0), -1) << "nothing was queued";
    EXPECT_THAT(agent.SmGetMessage().toStdString(), HasSubstr("전송할 계산서가 없습니다"));
}

TEST_F(StandInAgent, AnswersEveryCallWithAFailureWhenItsServiceFileIsUnreadable)
{
    QFile file(standin::serviceFile(directory.path()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Nothing in this content can be read as a service file. The agent has to answer with -1 and a
    // message, or with an empty text, and not throw.
    file.write(QByteArray(4096, 'x'));
    file.close();

    EXPECT_EQ(agent.SmSetUserInfo("042", supplier, "taesong", "pass word"), -1);
    EXPECT_THAT(agent.SmGetMessage().toStdString(), HasSubstr("서비스 파일"));
    EXPECT_EQ(agent.read(EtaxAgent::Reading::State, "2026-03-001", supplier, "2208512345"), "");
}

TEST(EtaxAgentLibrary, IsAFailureWithNothingBoundWhereTheLibraryOrOneOfItsFunctionsIsMissing)
{
    LibraryBindings bindings;
    // A path that does not exist, a library with a single function, and a bare file name. Whatever
    // was bound before the failure has to be released again.
    for (const QString &library :
         {QString("/nowhere/agent.so"), QString(ONE_FUNCTION_LIBRARY), QString("agent.so")})
        EXPECT_THROW(EtaxAgent(bindings, library), Failure) << library.toStdString();
    EXPECT_THAT(bindings.bound(), IsEmpty());
    {
        // The inner block ends the agent's life, which must release all 26 bindings.
        const EtaxAgent agent(bindings, ETAX_STANDIN_LIBRARY);
        EXPECT_EQ(bindings.bound().size(), 26);
    }
    EXPECT_THAT(bindings.bound(), IsEmpty());
}

TEST(EtaxAgentLibrary, RefusesATextThatTheAgentsCodePageLacksBeforeTheCall)
{
    LibraryBindings bindings;
    EtaxAgent agent(bindings, ETAX_STANDIN_LIBRARY);
    // Caught by hand, because the message matters too: it must not repeat the password. FAIL is
    // reached when nothing was thrown.
    try {
        agent.SmSetUserInfo("042", supplier, "taesong", "비번😀");
        FAIL();
    } catch (const Refusal &refusal) {
        EXPECT_THAT(refusal.what(), testing::Not(HasSubstr("비번")));
    }
}

} // namespace
} // namespace jaje
