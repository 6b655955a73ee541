// jaje-etax-service: the stand-in e-tax service of a start directory, worked as its other side would work it.
#include "etax/standin/service.h"
#include "setup/terminal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

#include <iostream>

using namespace jaje;

namespace {

// The password is asked for on standard input, so it does not show in the command line.
constexpr char usage[] =
    "Usage: jaje-etax-service DIR account CHANNEL COMPNUM USER   (the password on standard input)\n"
    "       jaje-etax-service DIR certificate COMPNUM\n"
    "       jaje-etax-service DIR approve|return|file SERIAL COMPNUM\n"
    "       jaje-etax-service DIR invoice SERIAL COMPNUM\n";

void show(const standin::Invoice &invoice)
{
    // approval and filed stay empty until the invoice has a number and the file step has run.
    for (const auto &[label, value] :
         std::initializer_list<std::pair<const char *, QString>>{{"serial", invoice.serial},
                                                                 {"recipient", invoice.recipient},
                                                                 {"state", invoice.state},
                                                                 {"approval", invoice.issueId},
                                                                 {"message", invoice.stateMessage},
                                                                 {"filed", invoice.ntsMessage}})
        std::cout << label << ": " << value.toStdString() << '\n';
}

} // namespace

int main(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    // value() gives an empty text where an argument is missing, so a call without arguments ends
    // at the usage text.
    const QString step = arguments.value(1);
    // The counts include DIR and the step: account takes DIR, account, CHANNEL, COMPNUM and USER,
    // five in all. The indexes used below rely on this test.
    const bool isComplete = (step == "account" && arguments.size() == 5) ||
                            (step == "certificate" && arguments.size() == 3) ||
                            ((step == "approve" || step == "return" || step == "file" || step == "invoice") &&
                             arguments.size() == 4);
    if (!isComplete) {
        std::cerr << usage;
        // The exit code tells the cases apart: 2 for a wrong command line, 1 for a refusal by the
        // service, 0 for success.
        return 2;
    }
    try {
        // Opening the service also creates its tables where they are missing, whatever the step.
        standin::Service service(standin::serviceFile(QDir(arguments[0]).absolutePath()));
        if (step == "account") {
            service.addAccount(arguments[2], arguments[3], arguments[4], readSecret("Password: ").trimmed());
        } else if (step == "certificate") {
            service.addCertificate(arguments[2]);
        } else if (step == "invoice") {
            // No recipient is given, so the newest invoice of the serial is shown whoever received
            // it.
            const auto invoice = service.latest(arguments[2], arguments[3]);
            if (!invoice)
                throw standin::Refused("no such invoice");
            show(*invoice);
        } else {
            // approve, return and file go on under their own names; moveOn tells them apart.
            service.moveOn(arguments[2], arguments[3], step, QDateTime::currentDateTime());
        }
    } catch (const standin::Refused &refusal) {
        std::cerr << "jaje-etax-service: " << refusal.what() << '\n';
        return 1;
    }
    return 0;
}
