/*
 * Fills a sales database with customers, sites, specifications, sales, collections, statements,
 * carried balances and quotations that fit together. storeSampleSales makes the customers and the
 * sales in memory first; collections and statements are then worked out from that same table of
 * sales. Quotations and carried balances are drawn on their own and share only customers and sites
 * with the sales. The draws come from one SampleRandom, so the order of the calls is part of the
 * result. Two further functions write the firm's settings and a table of cell positions, without
 * random figures.
 */
#include "setup/sample_sales.h"
#include "setup/start_directory.h"

#include "platform/files/files.h"
#include "workstation/local_tables.h"
#include "workstation/sale_figures.h"
#include "workstation/settings.h"

namespace jaje {
namespace {

// The corporation goes into 법인코드 of a sale; code and name become d14_code and d14_name there and
// in the specifications.
struct Product {
    QString code;
    QString name;
    QString corporation; // where the plant's own code stands
};

// Drawn for the daily sales and for quotation lines. storeSampleCellMap writes the first two codes
// and names out by hand, so a change to them must be made there too.
const std::vector<Product> concrete{{"0101", "25-21-150", "105"},
                                    {"0102", "25-24-150", "105"},
                                    {"0103", "25-27-150", "105"},
                                    {"0104", "40-18-80", "105"}};
// At most one sale a day takes its product from here. The corporation differs between products,
// unlike the concrete above.
const std::vector<Product> waste{{"0024", "폐아스콘", "001"},
                                 {"0030", "폐콘", "001"},
                                 {"0032", "혼합폐기물", "002"},
                                 {"0037", "폐벽돌", "001"},
                                 {"0046", "건설폐재류", "002"}};
// Specifications that no sample sale uses.
const std::vector<Product> unsold{
    {"0105", "25-30-150", "105"}, {"0106", "25-35-180", "105"}, {"0107", "19-24-120", "105"}};

const std::vector<std::pair<QString, QString>> salespeople{
    {"0001", "김영수"}, {"0002", "박정호"}, {"0003", "이민정"}, {"0004", "최성훈"}};

// Ten stems and five endings make 50 names for up to 180 companies, so names can repeat and only
// the code tells customers apart.
const QStringList privateStems{"한빛", "대성", "태양", "동신", "삼일",
                               "우방", "금강", "새한", "영남", "동화"};
const QStringList privateEndings{"건설(주)", "산업(주)", "종합건설(주)", "개발(주)", "토건"};
const QStringList publicBodies{"경산교육지원청",
                               "경상북도 건설본부",
                               "경산시청",
                               "대구지방국토관리청",
                               "영천시청",
                               "청도군청",
                               "한국토지주택공사 대구경북본부"};
// One word each: storeCustomers takes the text before the first space of a site's name as its
// place, so an entry with a space would be cut short in the address.
const QStringList places{"하양", "진량", "압량", "자인", "와촌", "남산", "옥산", "중방"};
const QStringList projects{"물류창고 신축공사",    "아파트 신축공사", "초등학교 증축공사",
                           "도로 확포장공사",      "공장 신축공사",   "하수관로 정비공사",
                           "근린생활시설 신축공사"};

// The code counts from 0001 within one customer, so it takes customer code and site code together
// to identify a site.
struct Site {
    QString code;
    QString name;
    QString priceClass; // d31_code: 1 민수, 2 관수
};

// The first character of the code gives the class: 1 company, 2 public body, 3 individual, A none.
// Later functions test either that character or isPublic, so the two must agree. The sites must
// not be empty once makeCustomers is done, since sales and quotations pick one of them and a pick
// from an empty list divides by zero.
struct Customer {
    QString code;
    QString name;
    bool isPublic = false;
    std::pair<QString, QString> salesperson;
    std::vector<Site> sites;
};

QString phone(SampleRandom &random)
{
    return "053-" + digits(random, 3) + u'-' + digits(random, 4);
}

// Every class of code: mostly companies, then public bodies, a few individuals and two of no class.
std::vector<Customer> makeCustomers(int slips, SampleRandom &random)
{
    // In storeSampleSales, slips affects only this count: 0 gives 40, 200000 gives 50, and from
    // 5200000 on it stays at 300. The range of sales per day does not depend on it.
    const int count = std::min(300, 40 + slips / 20000);
    std::vector<Customer> customers;
    for (int index = 0; index < count; ++index) {
        Customer customer;
        // Ten indexes in a row hold six companies, three public bodies and one individual, so 40
        // customers are 24, 12 and 4.
        const int kind = index % 10;
        // Counted over all classes, so the numbers within a class have gaps: index 0 becomes
        // 100001, index 6 becomes 200007 and index 9 becomes 300010.
        const QString serial = QString::number(index + 1).rightJustified(5, u'0');
        if (kind < 6) {
            customer.code = "1" + serial;
            customer.name = random.pick(privateStems) + random.pick(privateEndings);
        } else if (kind < 9) {
            customer.code = "2" + serial;
            // Takes the bodies in turn without a draw: indexes 6, 7, 8 and 16 give entries 0, 1, 2
            // and 3. Index 26 reaches the last entry, 6, and index 27 starts over at 0.
            customer.name = publicBodies[(index / 10 * 3 + kind - 6) % publicBodies.size()];
            customer.isPublic = true;
        } else {
            customer.code = "3" + serial;
            customer.name = personName(random);
        }
        customers.push_back(customer);
    }
    // Added before the loop below, so that these two also get a salesperson and sites. Their code
    // starts with neither 2 nor 3, so they count as private buyers but not as persons.
    customers.push_back({"A00001", "기타", false, {}, {}});
    customers.push_back({"A00002", "현금 매출", false, {}, {}});
    for (Customer &customer : customers) {
        customer.salesperson = random.pick(salespeople);
        // The number of sites is drawn once, at the start of the loop, and is at least 1. Sites of
        // a public customer get price class 2 in 90 of 100 cases; for the others the class is 1
        // and no draw takes place.
        for (int site = random.between(1, 4); site > 0; --site)
            customer.sites.push_back({QString::number(customer.sites.size() + 1).rightJustified(4, u'0'),
                                      random.pick(places) + u' ' + random.pick(projects),
                                      customer.isPublic && random.chance(90) ? "2" : "1"});
    }
    return customers;
}

// One pass fills two tables, joined by d11_code. The salesperson is copied into both.
void storeCustomers(Connection &sales, const std::vector<Customer> &customers, SampleRandom &random)
{
    std::vector<Record> rows;
    std::vector<Record> sites;
    for (const Customer &customer : customers) {
        // An individual is the contact as well as the customer, and alone gets d11_jmno, whose
        // last seven digits are fixed zeros; for the others that field stays empty.
        const bool isPerson = customer.code.startsWith(u'3');
        rows.push_back({{"d11_code", customer.code},
                        {"d11_cname", customer.name},
                        {"d11_name", isPerson ? customer.name : personName(random)},
                        {"d11_cno", digits(random, 3) + u'-' + digits(random, 2) + u'-' + digits(random, 5)},
                        {"d11_jmno", isPerson ? digits(random, 6) + "-0000000" : QString()},
                        {"d11_addr", "경상북도 경산시 " + random.pick(places) + " " +
                                         QString::number(random.between(1, 900)) + "번지"},
                        {"d11_uptae", "건설업"},
                        {"d11_jong", "토목건축"},
                        {"d11_tel", phone(random)},
                        {"d11_fax", phone(random)},
                        {"d11_hp", "010-" + digits(random, 4) + u'-' + digits(random, 4)},
                        {"d11_email", "office" + customer.code + "@example.com"},
                        {"d11_mgcode", customer.isPublic ? "2" : "1"},
                        {"d15_code", customer.salesperson.first},
                        {"d15_name", customer.salesperson.second},
                        {"d11_관리번호", random.chance(50) ? "거래처별" : "현장별"},
                        {"d11_거래구분", "매출"}});
        for (const Site &site : customer.sites) {
            // Drawn per site and for public customers only, so one customer can have both sorts.
            // It decides d16_g and d16_billremk, which are filled together or empty together.
            const bool isContracted = customer.isPublic && random.chance(50);
            sites.push_back({{"d11_code", customer.code},
                             {"d16_code", site.code},
                             {"d16_cname", site.name},
                             {"d15_code", customer.salesperson.first},
                             {"d16_addr", "경상북도 경산시 " + site.name.section(u' ', 0, 0) + " 일원"},
                             {"D16_TELE", phone(random)},
                             {"D16_15Name", customer.salesperson.second},
                             {"d16_kiro", random.figure(2, 40, 1)},
                             {"d31_code", site.priceClass},
                             {"d17_jogun", random.pick(QStringList{"현금 30일", "현금 60일", "어음 90일"})},
                             {"d16_g", isContracted ? "조달청 분할납품" : QString()},
                             {"d16_billremk", isContracted ? "납품요구 " + digits(random, 4) : QString()}});
        }
    }
    storeRows(sales, "pdrt110", rows);
    storeRows(sales, "pdrt165", sites);
}

void storeSpecifications(Connection &sales)
{
    std::vector<Record> rows;
    // The list holds pointers, so the three vectors are not copied. A product added to one of them
    // reaches this table without further change.
    for (const auto *products : {&concrete, &unsold, &waste}) {
        for (const Product &product : *products)
            rows.push_back({{"d14_code", product.code}, {"d14_name", product.name}});
    }
    storeRows(sales, "pdrt140", rows);
}

// Makes one row of sales. salesFrom takes the table's columns from a single row, so the same
// columns must be set here whatever the draws give; a value that does not apply is set empty, not
// left out.
Record sale(QDate day, const Product &product, const Customer &customer, SampleRandom &random)
{
    const Site &site = random.pick(customer.sites);
    // Follows the customer, while d31_code follows the site: a public customer's site of price
    // class 1 gives d31_mgcode 2 beside d31_code 1.
    const QString supplyClass = customer.isPublic ? "2" : "1";
    QString kind = "1";
    // The second chance is drawn only when the first fails, so about 4 in 100 sales are kind 2,
    // just under 2 are kind 4 and the rest kind 1.
    if (random.chance(4))
        kind = "2";
    else if (random.chance(2))
        kind = "4";
    // From 1.00 to 8.00 in hundredths; the price below runs from 55000 to 66000 in steps of 100.
    const Decimal quantity = random.figure(1, 8, 2);
    const Decimal price = random.between(550, 660) * 100;
    // storeStatements calls the same function when it reprices a line and passes the class stored
    // here as d31_mgcode, so both amounts follow one rule.
    const LineFigures figures = lineFigures(quantity, price, supplyClass);
    // 5 in 100 become 2, the rest 0 or 1. bal_date depends on it: with 2 it lies 1 to 10 days
    // before the sale, otherwise it is an empty date.
    const int issued = random.chance(5) ? 2 : random.below(2);
    return {{"d31_date", day},
            {"d31_mgcode", supplyClass},
            {"d11_code", customer.code},
            {"d11_cname", customer.name},
            {"d16_code", site.code},
            {"d16_cname", site.name},
            {"d14_code", product.code},
            {"d14_name", product.name},
            {"d31_code", site.priceClass},
            {"d31_name", site.priceClass == "2" ? "관수" : "민수"},
            {"d15_code", customer.salesperson.first},
            {"d15_name", customer.salesperson.second},
            {"d31_chgb", kind},
            {"d31_gubun", kind == "2" ? "5" : "1"},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", figures.amount},
            {"d31_vat", figures.vat},
            {"balhaeng", issued},
            {"bal_date", issued == 2 ? day.addDays(-random.between(1, 10)) : QDate()},
            {"hon", random.chance(10) ? 3 : random.between(0, 2)},
            {"법인코드", product.corporation},
            {"공장코드", "001"}};
}

// Rows come out in date order, both end days included, so the first row met for a customer and
// month is the earliest. The range must hold at least one day that is not a Sunday, because the
// steps after the loop take rows from the result.
Table salesFrom(QDate first, QDate today, const std::vector<Customer> &customers, SampleRandom &random)
{
    std::vector<Record> rows;
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        if (day.dayOfWeek() == Qt::Sunday)
            continue;
        for (int count = random.between(3, 12); count > 0; --count)
            rows.push_back(sale(day, random.pick(concrete), random.pick(customers), random));
        if (random.chance(40))
            rows.push_back(sale(day, random.pick(waste), random.pick(customers), random));
    }
    // A donation, and a few sales typed before their customer was known.
    Record &donation = rows[rows.size() / 2];
    // The quantity stays while price, amount and tax become zero, so the sale adds nothing to what
    // is owed. The middle row is taken without a draw.
    donation.set("d31_chgb", "5");
    for (const char *column : {"d31_pri", "d31_amt", "d31_vat"})
        donation.set(column, Decimal());
    // The same row can be drawn twice, so at most five lose customer and site. The empty d11_code
    // is what storeCollections and storeStatements test to pass over these sales.
    for (int blank = 0; blank < 5; ++blank) {
        Record &sale = rows[size_t(random.below(int(rows.size())))];
        for (const char *column : {"d11_code", "d11_cname", "d16_code", "d16_cname"})
            sale.set(column, QString());
    }
    // Names and kinds of the columns are read from the first row and stand for all the rows.
    std::vector<Field> fields;
    for (const Record::Entry &entry : rows.front())
        fields.push_back({entry.first, entry.second.kind()});
    Table table(fields);
    for (const Record &row : rows)
        table.append(row);
    return table;
}

void storeCollections(Connection &sales, const Table &sold, QDate today, SampleRandom &random)
{
    // Summed over all the month's sales, also those after the row that creates the collection.
    // That is why d32_amt stays zero in the first loop and is set in the second.
    QHash<QString, Decimal> owed; // by customer and month
    std::vector<Record> rows;
    // Grows in step with rows: keys[n] names the month that rows[n] pays, which the second loop
    // needs to find the sum.
    QStringList keys; // of each collection's month of sales
    QHash<QString, int> seen;
    for (const TableRow row : sold) {
        const QString code = row["d11_code"].text();
        if (code.isEmpty())
            continue;
        const QDate month(row["d31_date"].date().year(), row["d31_date"].date().month(), 1);
        // Customer 100001 in March 2024 gives 100001202403.
        const QString key = code + month.toString(u"yyyyMM");
        owed[key] += row["d31_amt"].number() + row["d31_vat"].number();
        // The amount is added before this test, as later sales of the month count too. The
        // collection itself is made once, with the site and salesperson of the month's first sale.
        if (seen.contains(key))
            continue;
        // Marked before the date is checked, so that a month whose payment falls after today is
        // dropped for good and not drawn again at its next sale.
        seen.insert(key, 1);
        // Paid in the next month, most of it.
        const QDate paid = month.addMonths(1).addDays(random.between(0, 27));
        // With at most 27 days added to the first of the month, the date stays within the month
        // after the sales, even in February.
        if (paid > today)
            continue;
        // 3 in 100 are returns; the others are split evenly between 2 and 1.
        const QString kind = random.chance(3) ? "3" : random.chance(50) ? "2" : "1";
        rows.push_back({{"d32_date", paid},
                        {"d11_code", code},
                        {"d11_cname", row["d11_cname"].text()},
                        {"d16_code", row["d16_code"].text()},
                        {"d16_cname", row["d16_cname"].text()},
                        {"d14_name", kind == "2"   ? "어음"
                                     : kind == "3" ? "반품"
                                                   : "현금"},
                        {"d15_code", row["d15_code"].text()},
                        {"d15_name", row["d15_name"].text()},
                        {"d32_amt", Decimal()},
                        {"d32_vat", random.chance(5) ? Decimal(random.between(1, 50) * 1000) : Decimal()},
                        {"d31_dc", random.chance(10) ? Decimal(random.between(1, 9) * 1000) : Decimal()},
                        {"d32_cgubun", kind},
                        {"법인코드", "105"}});
        keys.append(key);
    }
    for (size_t at = 0; at < rows.size(); ++at) {
        const bool isReturn = rows[at]["d32_cgubun"].text() == "3";
        // Takes 60 to 100 percent in whole thousands: dividing by 100000 covers both the percent
        // and the thousand, and the factor below restores the thousand. 2000000 owed at 75 percent
        // gives 150000000, then 1500, then 1500000. A return ignores the share and gets 10000 to
        // 200000.
        const Decimal share = (owed[keys[qsizetype(at)]] * random.between(60, 100)).dividedBy(100000, 0);
        rows[at].set("d32_amt", isReturn ? Decimal(random.between(1, 20) * 10000) : share * 1000);
    }
    storeRows(sales, "pdrt320", rows);
}

// Each site gets a row, even with a zero balance, as about 60 in 100 have. The others carry 10000
// to 30000000 in steps of 10000, not worked out from any sales.
void storeCarryOver(Connection &sales, const std::vector<Customer> &customers, SampleRandom &random)
{
    std::vector<Record> rows;
    for (const Customer &customer : customers) {
        for (const Site &site : customer.sites)
            rows.push_back(
                {{"d11_code", customer.code},
                 {"d16_code", site.code},
                 {"d11_cname", customer.name},
                 {"d16_cname", site.name},
                 {"D_AMT000", random.chance(40) ? Decimal(random.between(1, 3000) * 10000) : Decimal()}});
    }
    storeRows(sales, "pdrt0000", rows);
}

// What a statement line takes over from its sale.
const QStringList soldColumns{"d31_date", "d11_code", "d11_cname", "d16_code", "d16_cname", "d14_code",
                              "d14_name", "d31_code", "d31_name",  "d15_code", "d15_name",  "d31_chgb",
                              "d31_qty",  "d31_pri",  "d31_amt",   "d31_vat",  "d31_remk",  "d31_mgcode"};

// One statement for each customer of every month before this one, issued on its last day, as the bulk
// registration makes them; some then corrected, issued electronically, or billed to another customer.
void storeStatements(Connection &sales, const Table &sold, const std::vector<Customer> &customers,
                     QDate today, SampleRandom &random)
{
    // One header per customer and month, one line per sale, and a copy of the lines that are
    // corrected. They stay in memory until the last loop has completed them.
    std::vector<Record> headers;
    std::vector<Record> lines;
    std::vector<Record> asIssued;
    QHash<QString, int> statementOf; // serial by customer and month
    QHash<QString, int> lastSerial;  // month
    // The last line number within a statement, under the same key as statementOf.
    QHash<QString, int> seriOf;
    for (const TableRow row : sold) {
        const QString code = row["d11_code"].text();
        const QDate day = row["d31_date"].date();
        const QDate month(day.year(), day.month(), 1);
        // A month counts as soon as the first of the next has come: on 1 April March gets its
        // statements, on 31 March it does not.
        if (code.isEmpty() || month.addMonths(1) > today)
            continue;
        const QString monthKey = month.toString(u"yyyyMM");
        const QString key = code + monthKey;
        const QDate issued = month.addMonths(1).addDays(-1);
        if (!statementOf.contains(key)) {
            // A month not yet in the hash starts at 0, so its first statement gets 1. Serials
            // begin again each month and follow the order of the customers' first sales in it.
            const int serial = ++lastSerial[monthKey];
            statementOf.insert(key, serial);
            // Decided in steps: 8 in 100 are receipts, kind 3; of the rest 5 in 100 get 2, then 3
            // in 100 get 4 or 5, and the remainder stays 1. Only kind 2 leads to corrected lines
            // below.
            const bool isReceipt = random.chance(8);
            QString kind = isReceipt ? "3" : "1";
            if (!isReceipt && random.chance(5))
                kind = "2";
            else if (!isReceipt && random.chance(3))
                kind = random.chance(50) ? "4" : "5";
            const bool isElectronic = random.chance(15);
            const bool isBilledElsewhere = !code.startsWith(u'2') && random.chance(4);
            // The totals start at zero and are summed in the last loop. The site stays empty
            // because the statement gathers the customer's sales from all sites.
            headers.push_back(
                {{"s_date", month},
                 {"e_date", issued},
                 {"d31_wdate", issued},
                 {"d11_code", code},
                 {"d11_cname", row["d11_cname"].text()},
                 {"d16_code", QString()},
                 {"d16_cname", QString()},
                 {"d52_si", serial},
                 {"d52_yo", isReceipt ? "영수" : "청구"},
                 {"qty1", Decimal()},
                 {"amt1", Decimal()},
                 {"vat1", Decimal()},
                 {"d_gubun", kind},
                 {"d_gono",
                  code.startsWith(u'2') && random.chance(60) ? "납품-" + digits(random, 6) : QString()},
                 {"d14_name", isElectronic ? "발행" : QString()},
                 {"d15_name", isElectronic ? (random.chance(80) ? "승인" : "발행대기") : QString()},
                 {"청구처코드", isBilledElsewhere ? random.pick(customers).code : QString()}});
        }
        const int serial = statementOf[key];
        Record line;
        // A column that the sales table lacks, here d31_remk, becomes empty text, so the lines all
        // have the same columns.
        for (const QString &column : soldColumns)
            line.set(column, sold.has(column) ? row[column] : Value(QString()));
        line.set("seri", ++seriOf[key]);
        line.set("d52_yo", QString());
        line.set("d52_si", serial);
        line.set("baldate", issued);
        line.set("sujun", 0);
        lines.push_back(line);
    }
    // Totals, the kind on every line, and the corrected statements' first lines.
    QHash<QString, size_t> headerAt;
    // d31_wdate and the lines' baldate hold the same issue date, so month and serial lead from a
    // line to its header; the serial alone repeats from month to month. Serial 3 of March 2024
    // gives 2024033.
    for (size_t at = 0; at < headers.size(); ++at)
        headerAt.insert(headers[at]["d31_wdate"].date().toString(u"yyyyMM") + headers[at]["d52_si"].text(),
                        at);
    for (Record &line : lines) {
        Record &header =
            headers[headerAt[line["baldate"].date().toString(u"yyyyMM") + line["d52_si"].text()]];
        line.set("d52_yo", header["d52_yo"]);
        // Drawn per line, so a statement of kind 2 can have none, some or all of its lines
        // corrected.
        if (header["d_gubun"].text() == "2" && random.chance(30)) {
            // Copied before sujun is set, so the copy keeps 0 while the line gets 2. The copy
            // shows a price 1000 higher: a line at 60000 stands in pdrt562 at 61000, with amount
            // and tax worked out anew.
            asIssued.push_back(line);
            const LineFigures figures =
                lineFigures(line["d31_qty"].number(), line["d31_pri"].number() + Decimal(1000),
                            line["d31_mgcode"].text());
            asIssued.back().set("d31_pri", line["d31_pri"].number() + Decimal(1000));
            asIssued.back().set("d31_amt", figures.amount);
            asIssued.back().set("d31_vat", figures.vat);
            line.set("sujun", 2);
        }
        // Adds the line as it now stands, not the copy as issued, so the header totals agree with
        // pdrt561.
        for (const auto &[total, column] :
             {std::pair{"qty1", "d31_qty"}, {"amt1", "d31_amt"}, {"vat1", "d31_vat"}})
            header.set(total, header[total].number() + line[column].number());
    }
    storeRows(sales, "pdrt560", headers);
    storeRows(sales, "pdrt561", lines);
    storeRows(sales, "pdrt562", asIssued);
}

void storeQuotations(Connection &sales, const std::vector<Customer> &customers, QDate today,
                     SampleRandom &random)
{
    std::vector<Record> headers;
    std::vector<Record> rows;
    // The number ties a quotation's lines to its header, as both store it as si.
    for (int si = 1; si <= 12; ++si) {
        const Customer &customer = random.pick(customers);
        const Site &site = random.pick(customer.sites);
        // Up to 120 days back, so S_DATE, 30 days later, can lie after today.
        const QDate made = today.addDays(-random.between(0, 120));
        const bool isInclusive = random.chance(50);
        headers.push_back({{"P_DATE", made},
                           {"S_DATE", made.addDays(30)},
                           {"D11_code", customer.code},
                           {"D11_cname", customer.name},
                           {"D16_code", site.code},
                           {"D16_cname", site.name},
                           {"D5b_remk", "운반비 포함"},
                           {"D5b_gul", "현장 도착도"},
                           {"D5b_nap", site.name},
                           {"D5b_15name", customer.salesperson.second},
                           {"si", si},
                           {"gubun", isInclusive ? "부가세포함" : "부가세별도"}});
        int line = 0;
        for (int count = random.between(1, 6); count > 0; --count) {
            // Numbers rise but can skip, as in 1, 2, 4, and the first line can already be 2.
            line += random.chance(20) ? 2 : 1;
            const Product &product = random.pick(concrete);
            const Decimal quantity = random.between(10, 500);
            const Decimal price = random.between(550, 660) * 100;
            // A quotation that includes the tax uses class 2, as sales to public bodies do,
            // whoever the customer is.
            const LineFigures figures = lineFigures(quantity, price, isInclusive ? "2" : "1");
            rows.push_back({{"D11_code", customer.code},
                            {"D11_CNAME", customer.name},
                            {"D16_code", site.code},
                            {"D16_CNAME", site.name},
                            {"D14_code", product.code},
                            {"D14_NAME", product.name},
                            {"BAL_DATE", made},
                            {"d31_qty", quantity},
                            {"d31_pri", price},
                            {"d31_amt", figures.amount},
                            {"d31_vat", figures.vat},
                            {"si", si},
                            {"si1", line}});
        }
    }
    storeRows(sales, "pdrt5b0", headers);
    storeRows(sales, "pdrt5b1", rows);
}

// One of the items that every set of sample masters begins with.
QString serialOf(const SampleMasters &masters, const QString &name)
{
    // The name must be among the items, because the search result is used directly. Only the last
    // four characters of the code are returned.
    return std::ranges::find(masters.items, name, &SampleItem::name)->code.right(4);
}

} // namespace

// 15 June 2024 gives 1 January 2023, so at least twelve full months lie before the current one,
// even on 1 January.
QDate firstSampleSale(QDate today)
{
    return {today.year() - 1, 1, 1};
}

void storeSampleSales(Connection &sales, int slips, QDate today, SampleRandom &random)
{
    const std::vector<Customer> customers = makeCustomers(slips, random);
    storeCustomers(sales, customers, random);
    storeSpecifications(sales);
    const Table sold = salesFrom(firstSampleSale(today), today, customers, random);
    // The same table goes into pdrt310 and on to collections and statements, donation and blank
    // customers included, so that what is derived matches what is stored.
    sales.load({"pdrt310"}, sold);
    storeCollections(sales, sold, today, random);
    storeCarryOver(sales, customers, random);
    storeStatements(sales, sold, customers, today, random);
    storeQuotations(sales, customers, today, random);
}

// The firm's name stands both in COMPANY and inside bank, so a change of name has to reach both.
void storeSampleFirm(const QString &directory)
{
    fillSettings(directory, "firm",
                 {{"SAUPNO", "000-00-00000"},
                  {"COMPANY", "태송레미콘(주)"},
                  {"PRESIDENT", "홍길동"},
                  {"COMPADDR", "경상북도 경산시 진량읍 공단로 100"},
                  {"UPTAE", "제조"},
                  {"JONG", "레미콘"},
                  {"TELE", "053-000-0000"},
                  {"FAX", "053-000-0001"}});
    // The stand-in service's sample accounts are these; their passwords are whatever the installer keeps.
    fillSettings(directory, "etax",
                 {{"channel", "000"},
                  {"user", "taesong"},
                  {"bank", "농협 000-0000-0000-00 태송레미콘(주)"},
                  {"test_supplier", "1000000001"},
                  {"test_recipient", "2000000002"},
                  {"test_user", "testuser"}});
}
void storeSampleCellMap(const QString &directory, const SampleMasters &masters)
{
    // Code, label and the row number that ends the cell names.
    const std::vector<QStringList> rows{{serialOf(masters, "시멘트 1종"), "시멘트", "10"},
                                        {serialOf(masters, "모래"), "모래", "11"},
                                        {serialOf(masters, "자갈"), "골재", "12"}};
    DbaseFile(locate(directory, local::에셀)).change([&](DbaseTable &map) {
        for (const QStringList &row : rows) {
            Record cells{{"코드", row[0]}, {"품명", row[1]}};
            // Six neighbouring columns, c to h: with row 10, 위치0 is c10 and 위치5 is h10.
            for (int cell = 0; cell < 6; ++cell)
                cells.set("위치" + QString::number(cell), QChar(u'c' + cell) + row[2]);
            map.append(cells);
        }
        // A product has a single cell, set as 위치1; the other positions are not given.
        map.append({{"코드", "0101"}, {"품명", "25-21-150"}, {"위치1", "n10"}});
        map.append({{"코드", "0102"}, {"품명", "25-24-150"}, {"위치1", "o10"}});
    });
}

} // namespace jaje
