#pragma once

#include "workstation/books.h"
#include "workstation/sale_figures.h"

// Tax-invoice statements: a header in pdrt560 with its lines in pdrt561, made from the sales of pdrt310.
// A statement is the year and month of its issue date with its serial, which counts from 1 in every month.
namespace jaje {

constexpr char headerTable[] = "pdrt560";
constexpr char lineTable[] = "pdrt561";
constexpr char salesTable[] = "pdrt310";
constexpr char customerTable[] = "pdrt110";
constexpr int customerCodeWidth = 6; // d11_code, as every table declares it
constexpr char siteTable[] = "pdrt165";
constexpr char specificationTable[] = "pdrt140";
// Serials are typed and shown in three places.
constexpr int highestSerial = 999;

struct StatementKey {
    QDate month; // any day of it
    int serial = 0;
};

// What a new statement is made of, besides its lines.
struct NewStatement {
    Period period; // the sales it covers
    QDate issued;  // its month numbers it
    QString customerCode;
    QString customerName;
    QString siteCode; // blank for all the customer's sites
    QString siteName;
    bool isReceipt = false;  // 영수; else 청구
    QString issueKind = "1"; // d_gubun, as typed
    QString deliveryNumber;  // 관수납품번호
};

// The headers issued in the month, by serial.
Table statementsOfMonth(Books &books, QDate month);
// The headers without a customer name take it from the customer list, and keep it in the books.
Table namedFromCustomers(Books &books, const Table &headers, const Table &customers);
// The statement's lines by sale date.
Table linesOf(Books &books, StatementKey statement);
// Whether the month has a statement for this customer and site (codes compared trimmed).
bool hasStatementFor(Books &books, QDate month, const QString &customerCode, const QString &siteCode);

// The firm's sales of the period, every column, by date, supply class, customer, site and price class.
Table salesOf(Books &books, Period period);
// The lines of a statement made from those sales: the customer's (and the site's, when it has one) within
// its period, numbered from 1 in that order. Sales without a customer never become lines.
Table linesFromSales(const Table &sales, const NewStatement &statement);

// Refuses a period that ends before it starts.
void requireSoundPeriod(Period period);
// The same, and refuses an issue date outside the work date's year, under which
// the statements would be listed nowhere the clerk is looking.
void requireSoundDates(Period period, QDate issued, QDate workDate);

// Stores the header, its lines and their totals together under the month's next serial, and returns it.
// A statement needs lines, and a month holds at most 999 statements.
int registerStatement(Books &books, const NewStatement &statement, const Table &lines);
// One statement for each customer of the sales, in the order of each one's first sale, all stored at once. A
// failure stops the run where it happened; the statements made before it are stored. Returns their serials.
std::vector<int> registerAll(Books &books, const NewStatement &common, const Table &sales);

// Inside the caller's transaction: the statement's stored lines become these, each given its serial.
void replaceLines(Books &books, StatementKey statement, const Table &lines);

// Changes columns of the statement's header; refused when it has gone meanwhile.
void changeStatement(Books &books, StatementKey statement, const Record &values);

} // namespace jaje
