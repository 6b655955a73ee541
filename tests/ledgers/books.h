#pragma once

#include "support/office.h"

#include <string>

// A small set of books whose every figure is worked out by hand in the tests.
namespace jaje::books {

// Three years of an item renamed in between, two items named alike, one missing from the master, one only in
// the master; slips before the first-use date, of another corporation, of VAT, of a third direction, and
// after the period.
void storeAwkward(Office &office);

// A slip line of the firm, its supplier " 대한상사 " unless the name is given.
struct Line {
    QDate date;
    int slip;
    QString direction;
    QString code;
    QString name;
    const char *quantity;
    const char *price;
    const char *amount;
    const char *vat;
    QString corporation = "105";
    QString supplier = " 대한상사 ";
};
void storeLines(Office &office, const std::vector<Line> &lines);

// The period that the tests ask about, and the first-use date of the books.
inline const Period period{QDate(2025, 3, 10), QDate(2025, 3, 20)};
inline const QDate firstUse(2023, 3, 1);

// The printed text of each page without its blanks, which text extraction places as it likes; the PDF stays
// in the tests' folder under the name.
QStringList pagesOf(const PrintJob &job, const QString &name);
// The text without its blanks, to be sought in such a page.
std::string bare(const QString &text);

// Each row as the named columns' values joined by "|".
QStringList rowsOf(const Table &table, const QStringList &columns);

} // namespace jaje::books
