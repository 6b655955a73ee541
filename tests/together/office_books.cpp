/*
 * Chooses a folder in memory for the tests that run several processes, and stores the statements
 * that the correctors compete for.
 */
#include "together/office_books.h"

#include "sales/statements.h"

#include <QFileInfo>

namespace jaje {

QString memoryFolder()
{
    // On Linux /dev/shm is a file system in memory. Where it is absent or not writable, the null
    // string is returned.
    const QFileInfo shared("/dev/shm");
    return shared.isDir() && shared.isWritable() ? shared.filePath() : QString();
}

void storeStatementsToCorrect(Office &office, QDate issued)
{
    for (int serial = 1; serial <= statementsToCorrect; ++serial) {
        // The totals match the two lines stored below: quantities 1 and 2 make 3, at 50,000 that
        // is 150,000, and the tax is a tenth of it, 15,000.
        office.store(headerTable, {{{"d31_wdate", issued},
                                    {"d52_si", serial},
                                    {"d11_code", "100001"},
                                    {"d52_yo", "청구"},
                                    {"qty1", 3},
                                    {"amt1", 150000},
                                    {"vat1", 15000},
                                    {"d_gubun", "1"}}});
        // The amounts follow from the quantity: 2 gives 100,000 and a tax of 10,000. The serial
        // and the issue date tie a line to its header.
        const auto line = [&](int seri, int quantity) {
            return Record{{"d31_date", issued},         {"d11_code", "100001"}, {"d31_mgcode", "1"},
                          {"d31_qty", quantity},        {"d31_pri", 50000},     {"d31_amt", quantity * 50000},
                          {"d31_vat", quantity * 5000}, {"seri", seri},         {"d52_si", serial},
                          {"baldate", issued},          {"d52_yo", "청구"}};
        };
        office.store(lineTable, {line(1, 1), line(2, 2)});
    }
}

} // namespace jaje
