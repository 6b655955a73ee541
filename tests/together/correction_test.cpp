/*
 * Lets two worker processes correct the same ten statements at once and checks that each statement
 * is corrected once and refused once. The fixture stores the statements before the workers start,
 * and the workers open the same directory as the fixture's office. What they print is gathered by
 * worker, then compared with the rows that the test reads through its own workstation.
 */
#include "sales/statements.h"
#include "support/office.h"
#include "support/printers.h"
#include "together/office_books.h"

#include <QCoreApplication>
#include <QProcess>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

constexpr int patienceMs = 120'000;
const QDate issued(2026, 3, 15);

class TwoCorrectors : public testing::TestWithParam<Engine>
{
protected:
    // Statements 1 to 10, each of a class 1 line of 1 at 50,000 and a second of 2.
    TwoCorrectors() { storeStatementsToCorrect(office, issued); }

    // The start directory goes to the memory folder where there is one.
    Office office{GetParam(), -1, memoryFolder()};
    Workstation &ws = office.ws;
};
ON_BOTH_ENGINES(TwoCorrectors);

TEST_P(TwoCorrectors, OfTwoWriteBacksOverTheSameReadingOneStoresAndTheOtherIsRefusedWithItsMessage)
{
    std::map<QString, std::vector<QStringList>> said;
    std::vector<std::unique_ptr<QProcess>> workers;
    // Both workers are started before either is waited for, as otherwise they would run one after
    // the other and never compete.
    for (const char *name : {"c1", "c2"}) {
        workers.push_back(std::make_unique<QProcess>());
        workers.back()->start(QCoreApplication::applicationDirPath() + "/together-worker",
                              {office.directory(), issued.toString(Qt::ISODate), "corrector", name});
    }
    for (size_t worker = 0; worker < workers.size(); ++worker) {
        QProcess &process = *workers[worker];
        if (!process.waitForFinished(patienceMs)) {
            ADD_FAILURE() << "a corrector hangs";
            // A killed process still has to be waited for, so that its exit code and output can be
            // read below.
            process.kill();
            process.waitForFinished();
        }
        EXPECT_EQ(process.exitCode(), 0);
        // A line has three parts: "corrected|3|4" says that statement 3 was stored with quantity
        // 4. With another first word, the third part is the message of a refusal.
        for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
            if (!line.isEmpty())
                said[worker == 0 ? "c1" : "c2"].push_back(line.split(u'|'));
        }
    }

    for (int serial = 1; serial <= statementsToCorrect; ++serial) {
        QStringList stored;
        QStringList refused;
        for (const auto &[name, lines] : said) {
            for (const QStringList &line : lines) {
                if (line[1] != QString::number(serial))
                    continue;
                if (line[0] == "corrected")
                    stored << line[2];
                else
                    refused << line[2];
            }
        }
        // ASSERT, because stored[0] is read below. With the single refusal that follows, it proves
        // that neither worker skipped a statement or reported it twice.
        ASSERT_EQ(stored.size(), 1) << "statement " << serial << ": " << refused.join(", ").toStdString();
        EXPECT_THAT(refused, ElementsAre("다른 곳에서 이 명세서가 바뀌었습니다. 다시 불러오십시오."));
        // The stored lines are exactly the one's that stored: its quantity at 50,000, and the second line.
        const int quantity = stored[0].toInt();
        // With quantity 4 the first line must read 1|4|200000|20000, while the second keeps its 2
        // at 50,000. A mix of both workers' writes would show here.
        EXPECT_THAT(
            lines(linesOf(ws, {issued, serial}).select({"seri", "d31_qty", "d31_amt", "d31_vat"})),
            ElementsAre(QString("1|%1|%2|%3").arg(quantity).arg(quantity * 50000).arg(quantity * 5000),
                        "2|2|100000|10000"));
        // The header must agree with its lines: quantity 4 and the second line's 2 give
        // 6|300000|30000. d_gubun was stored as "1" and must now be 2.
        EXPECT_THAT(lines(statementsOfMonth(ws, issued)
                              .where(col("d52_si") == serial)
                              .select({"qty1", "amt1", "vat1", "d_gubun"})),
                    ElementsAre(QString("%1|%2|%3|2")
                                    .arg(quantity + 2)
                                    .arg((quantity + 2) * 50000)
                                    .arg((quantity + 2) * 5000)));
    }
}

} // namespace
} // namespace jaje
