#include "etax/agent.h"
#include "etax/invoice_xml.h"
#include "etax/operations.h"
#include "platform/values/failure.h"
#include "workstation/library_bindings.h"

// What the program reads of the agent's answers: its texts in CP949 of any bytes, and numbers of any value,
// through the library boundary itself, as the inquiry reads them to sign in, issue and read an invoice's
// state.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    using AnswerWith = void (*)(const char *, size_t);
    static LibraryBindings bindings;
    static EtaxAgent agent(bindings, ANSWERING_AGENT);
    static const auto answerWith = reinterpret_cast<AnswerWith>(bindings.bind(ANSWERING_AGENT, "answerWith"));
    answerWith(reinterpret_cast<const char *>(data), size);
    try {
        signIn(agent, {"042", "1234567890", "user", "secret"});
        agent.SmGetMessage();
        labelOf(readoutOf(agent, "20260301-001", "1234567890", "2000000002").state);
        countText(agent.SmGetOkCount());
    } catch (const Refusal &) {
    }
    return 0;
}
