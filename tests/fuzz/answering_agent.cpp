// An e-tax agent that answers every call with the next of the texts it was given, for the fuzz target of
// what the program reads of an agent's answers. A number is the answer's leading digits.
#include "etax/agent_functions.h"

#include <QByteArray>
#include <QList>

#include <cstddef>

namespace {

using jaje::agent::Text;

struct Answers {
    QList<QByteArray> texts;
    qsizetype next = 0;
    QByteArray handedBack; // valid until the next call, as the agent keeps it
};

Answers &answers()
{
    static Answers kept;
    return kept;
}

Text text()
{
    Answers &given = answers();
    given.handedBack = given.texts.isEmpty() ? QByteArray() : given.texts[given.next++ % given.texts.size()];
    return given.handedBack.constData();
}

int number()
{
    return QByteArray(text()).left(9).toInt();
}

} // namespace

#define JAJE_ANSWERING extern "C" Q_DECL_EXPORT

// The answers, split at NUL bytes; the calls take them in turn, from the first again after the last.
JAJE_ANSWERING void answerWith(const char *data, size_t size)
{
    answers() = {QByteArray(data, qsizetype(size)).split('\0')};
}

JAJE_ANSWERING int JAJE_AGENT_CALL SmSetUserInfo(Text, Text, Text, Text)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmInitTax(int)
{
    return number();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmGetMessage()
{
    return text();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmAddTax(Text, Text, Text, Text)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmSendTax(Text, int)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmAddRow(Text)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmSendMail(Text)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmTaxCancel(Text)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmGetTaxStateAll(Text)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmGetOkCount()
{
    return number();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmGetTaxValue(Text, Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxState(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxStateDate(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxStateMsg(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxReadDate(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxEmailError(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxNtsSendState(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxNtsSendStateMsg(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxNtsSendDate(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxNtsReturnDate(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxNtsCode(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxNtsCloseDate(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING Text JAJE_AGENT_CALL SmTaxNtsUpdate(Text, Text, Text)
{
    return text();
}
JAJE_ANSWERING void JAJE_AGENT_CALL SmEdiSiteOpen(Text, Text, Text, Text, Text) {}
JAJE_ANSWERING int JAJE_AGENT_CALL SmAutoUpdate(Text, Text)
{
    return number();
}
JAJE_ANSWERING int JAJE_AGENT_CALL SmViewCert(Text)
{
    return number();
}
