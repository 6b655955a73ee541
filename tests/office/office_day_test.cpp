#include "../sales/statement_books.h"
#include "etax/standin/service.h"
#include "frame/catalogue.h"
#include "platform/files/files.h"
#include "platform/sql/data_source.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/statements.h"
#include "startup/screens.h"
#include "support/clerk.h"
#include "support/office.h"
#include "support/outside.h"
#include "workstation/data_access.h"
#include "workstation/local_tables.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <set>

namespace jaje {
namespace {

using namespace clerk;
using testing::ElementsAre;

const QDate today(2026, 3, 16);
const QDate yesterday = today.addDays(-1);
const Period march{QDate(2026, 3, 1), today};

QString day(QDate date)
{
    return date.toString("yyyy-MM-dd");
}

// The sum of a column over the rows that the condition picks, added here from the stored figures.
Decimal sumOf(Books &books, const QString &table, const QString &column, const Sql &condition)
{
    Decimal sum;
    for (const TableRow row : readRows(books, table, condition))
        sum += row[column].number();
    return sum;
}

// The text of the first element of this name.
QString elementOf(const QString &xml, const QString &name)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            return reader.readElementText();
    }
    return {};
}

struct Customer {
    QString code;
    QString name;
};

// A private customer of many sales this month, whose name no other customer bears.
Customer busiestCustomer(Books &books, const Sql &firms)
{
    const Table customers = readRows(books, "pdrt110");
    QHash<QString, int> named;
    for (const TableRow row : customers)
        ++named[row["d11_cname"].text()];
    QHash<QString, int> sales;
    for (const TableRow sale :
         readRows(books, "pdrt310", Sql("d31_date >= ? AND d11_code LIKE '1%'", {march.first}) && firms))
        ++sales[sale["d11_code"].text()];
    Customer busiest;
    int most = 0;
    for (const TableRow row : customers) {
        const QString code = row["d11_code"].text();
        if (sales.value(code) > most && named[row["d11_cname"].text()] == 1) {
            most = sales.value(code);
            busiest = {code, row["d11_cname"].text()};
        }
    }
    return busiest;
}

// A customer's sales with their VAT from the first day to the last, 임가공 and 자가소비 (kinds 3 and 4) left
// out, as the receivables count them.
Decimal salesBetween(Books &books, const QString &customer, QDate first, QDate last, const Sql &firms)
{
    Decimal sold;
    for (const TableRow sale : readRows(
             books, "pdrt310",
             Sql("d11_code = ? AND d31_date >= ? AND d31_date <= ?", {customer, first, last}) && firms)) {
        const QString kind = sale["d31_chgb"].text();
        if (kind != "3" && kind != "4")
            sold += sale["d31_amt"].number() + sale["d31_vat"].number();
    }
    return sold;
}

// A customer's collections with their VAT and discounts, a 반제 (kind 3) counting the other way.
Decimal collectionsBetween(Books &books, const QString &customer, QDate first, QDate last, const Sql &firms)
{
    Decimal collected;
    for (const TableRow collection : readRows(
             books, "pdrt320",
             Sql("d11_code = ? AND d32_date >= ? AND d32_date <= ?", {customer, first, last}) && firms)) {
        const Decimal paid =
            collection["d32_amt"].number() + collection["d32_vat"].number() + collection["d31_dc"].number();
        collected += collection["d32_cgubun"].text() == "3" ? -paid : paid;
    }
    return collected;
}

// What a customer owed before the day: its carry at first use, and its sales less its collections since.
Decimal owedBefore(Books &books, const QString &customer, QDate day, const Sql &firms)
{
    const QDate firstUse = readRows(books, "fday")[0]["sday"].date();
    return sumOf(books, "pdrt0000", "D_AMT000", Sql("d11_code = ?", {customer})) +
           salesBetween(books, customer, firstUse, day.addDays(-1), firms) -
           collectionsBetween(books, customer, firstUse, day.addDays(-1), firms);
}

// The loads of a day in the older shipping database, added up by a query of our own: those delivered, and
// all of them, the deleted (CHEK 1) and returned (CHEK 5) ones too.
struct Loads {
    Decimal delivered;
    Decimal all;
};

template <typename Reading>
void readSource(const QString &file, const QString &statement, const std::vector<QVariant> &values,
                Reading reading)
{
    const QString connection = "loads " + file;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(file);
        ASSERT_TRUE(database.open());
        QSqlQuery query(database);
        query.prepare(statement);
        for (const QVariant &value : values)
            query.addBindValue(value);
        ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
        while (query.next())
            reading(query);
    }
    QSqlDatabase::removeDatabase(connection);
}

Loads loadsOf(const QString &file, QDate day)
{
    Loads loads;
    readSource(file, "SELECT CAST(lube AS TEXT), chek FROM songjang WHERE ydate = ?",
               {day.toString("yyyyMMdd")}, [&](const QSqlQuery &load) {
                   const Decimal volume = *Decimal::parse(load.value(0).toString());
                   loads.all += volume;
                   if (load.value(1).toInt() == 0)
                       loads.delivered += volume;
               });
    return loads;
}

// The latest day of deliveries in the older shipping database that the production log has no line of.
QDate dayToImport(Books &books, const QString &file)
{
    std::set<QDate> logged;
    for (const TableRow line : localTable(books, local::sengsan).read())
        logged.insert(line["tdate"].date());
    QDate latest;
    readSource(file, "SELECT DISTINCT ydate FROM songjang WHERE chek = 0", {}, [&](const QSqlQuery &row) {
        const QDate day = QDate::fromString(row.value(0).toString(), "yyyyMMdd");
        if (!logged.contains(day) && day > latest)
            latest = day;
    });
    return latest;
}

// The highest number of the slips.
int highestSlip(const Table &slips)
{
    int highest = 0;
    for (const TableRow slip : slips)
        highest = std::max(highest, slip["K21_SLIPNO"].integer());
    return highest;
}

// What came in of the item today, slip by slip.
Decimal receiptsOf(Books &books, const QString &item)
{
    return sumOf(books, "JEGO210", "K21_QTY",
                 Sql("K21_DATE = ? AND K21_IO_TAG = '01' AND K21_11CODE = ?", {today, item}));
}

// The sample's shipping database behind a data source of this office's own: the sample names the machine's,
// which other books on the machine may hold already. The data sources are kept apart from the system's.
bool routeShippingSource(Office &office)
{
    if (qEnvironmentVariableIsEmpty("ODBCSYSINI"))
        return false;
    const QString name = "day" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    registerFileDataSource(name, "SQLite3", QDir(office.directory()).filePath("db/older_shipping.sqlite"));
    QSettings(office.ws.path(Settings::fileName), QSettings::IniFormat)
        .setValue("shipping_source/data_source", name);
    return true;
}

// The password of the firm's e-tax account, which the set-up gives the stand-in service and a workstation
// reads, as an installer without a key store passes it.
struct EtaxPassword {
    EtaxPassword() { qputenv(EtaxSettings::passwordVariable, "sample-secret"); }
    ~EtaxPassword() { qunsetenv(EtaxSettings::passwordVariable); }
};

// The program runs in its start directory, where the stand-in agent finds its service.
class InStartDirectory
{
public:
    explicit InStartDirectory(const QString &directory) : m_before(QDir::currentPath())
    {
        QDir::setCurrent(directory);
    }
    ~InStartDirectory() { QDir::setCurrent(m_before); }
    InStartDirectory(const InStartDirectory &) = delete;
    InStartDirectory &operator=(const InStartDirectory &) = delete;

private:
    QString m_before;
};

// A clerk's workstation on sample books made by the set-up, opening screens by name as the program does.
class OfficeDay : public testing::TestWithParam<Engine>
{
protected:
    OfficeDay()
    {
        ws.openByName = [this](const QString &name, QWidget *parent, const Record &arguments) {
            return screens.open(name, parent, arguments);
        };
    }
    ~OfficeDay() override
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
        QApplication::processEvents();
        ws.openByName = {};
    }

    // The screen as the catalogue makes it, shown.
    std::unique_ptr<Screen> opened(const QString &name, const Record &arguments = {})
    {
        std::unique_ptr<Screen> screen = screens.make(name, nullptr, arguments);
        open(*screen);
        office.messages.take();
        return screen;
    }
    // The window that a screen opened beside it.
    static QWidget &beside(const QString &name)
    {
        settle();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == name)
                return *window;
        }
        throw std::runtime_error("no window " + name.toStdString());
    }

    EtaxPassword password;
    Office office{GetParam(), 1500};
    const bool isRouted = routeShippingSource(office);
    InStartDirectory inStartDirectory{office.directory()};
    std::unique_ptr<Workstation> clerkStation = office.startWorkstation();
    Workstation &ws = *clerkStation;
    Catalogue screens = allScreens(ws);
};
ON_BOTH_ENGINES(OfficeDay);

TEST_P(OfficeDay, EachScreenAgreesWithTheOthersAndWithTheStoredRows)
{
    if (!isRouted)
        GTEST_SKIP() << "the data sources of a test are kept out of the system's";
    const Sql firms("법인코드 = ?", {ws.V_법인코드});
    const Customer customer = busiestCustomer(ws, firms);
    const Sql issuedInMarch("d31_wdate >= ? AND d31_wdate <= ?", {march.first, QDate(2026, 3, 31)});
    SCOPED_TRACE(customer.code.toStdString());

    // Slips of the morning: two receipts from a supplier who delivered this morning already, of the item that
    // the screen proposes for it.
    const Sql ofToday("K21_DATE = ?", {today});
    const Table before = readRows(ws, "JEGO210", ofToday);
    const std::optional<int> delivered = before.find(col("K21_IO_TAG") == "01");
    ASSERT_TRUE(delivered);
    const QString partner = before[*delivered]["K21_12COMP"].text();
    QString item;
    Decimal receivedBefore;
    {
        const auto slips = opened("전표입력1");
        fill(*slips, "Text3", partner);
        press(Qt::Key_Return);
        item = textOf(*slips, "TXT품목코드");
        receivedBefore = receiptsOf(ws, item);
        for (const char *quantity : {"12.5", "7.25"}) {
            fill(*slips, "txt수량", quantity);
            press(Qt::Key_Tab);
            press(Qt::Key_F2);
        }
        EXPECT_EQ(shownRows(find<QTableView>(*slips, "Grid3")).size(), before.rowCount() + 2);
    }
    const Table after = readRows(ws, "JEGO210", ofToday);
    ASSERT_EQ(after.rowCount(), before.rowCount() + 2);
    EXPECT_EQ(highestSlip(after), highestSlip(before) + 2) << "numbered on from the day's";
    EXPECT_EQ(receiptsOf(ws, item), receivedBefore + Decimal::scaled(1975, 2));

    // The item's ledger of the day shows them among its receipts.
    {
        const auto ledger = opened("품목수불원장");
        find<DateBox>(*ledger, "시작일자").setValue(today);
        find<DateBox>(*ledger, "끝일자").setValue(today);
        fill(*ledger, "시작코드", item);
        fill(*ledger, "끝코드", item);
        click(*ledger, "검색");
        EXPECT_EQ(find<Grid>(*ledger, "Grid1").rows().total("당일입고량"), receiptsOf(ws, item));
    }

    // The month's sales statements, registered in bulk: their totals are the month's sales to customers.
    auto statements = opened("명세서");
    find<DateBox>(*statements, "시작일자").setValue(march.first);
    find<DateBox>(*statements, "끝일자").setValue(march.last);
    click(*statements, "전 체 등 록");
    EXPECT_THAT(office.messages.take(), ElementsAre("등록완료"));
    const Sql ofMarch("d31_date >= ? AND d31_date <= ? AND d11_code <> ''", {march.first, march.last});
    const Decimal sold = sumOf(ws, "pdrt310", "d31_amt", ofMarch && firms);
    const Decimal soldVat = sumOf(ws, "pdrt310", "d31_vat", ofMarch && firms);
    EXPECT_EQ(sumOf(ws, "pdrt560", "amt1", issuedInMarch), sold);
    EXPECT_EQ(sumOf(ws, "pdrt560", "vat1", issuedInMarch), soldVat);
    Grid &list = find<Grid>(*statements, "Grid1");
    EXPECT_EQ(list.rows().total("amt1"), sold) << "the list shows what is stored";

    // One of them corrected: a line's quantity, and the header totals its lines again.
    const std::optional<int> row = list.rows().find(col("d11_code") == customer.code);
    ASSERT_TRUE(row);
    const int serial = int(list.rows()[*row]["d52_si"].integer());
    list.setCurrentRow(*row);
    list.choose();
    click(*statements, "명세서 수정");
    Decimal price;
    int seri = 0;
    {
        QPointer<QWidget> correction = &beside("명세서수정");
        open(*correction);
        Grid &lines = find<Grid>(*correction, "Grid1");
        seri = int(lines.rows()[0]["seri"].integer());
        price = lines.rows()[0]["d31_pri"].number();
        typeIn(lines, 0, 8, "9.5");
        find<QPushButton>(*correction, "Command1").click();
        settle();
        EXPECT_TRUE(correction.isNull() || !correction->isVisible());
    }
    const Sql ofStatement("baldate = ? AND d52_si = ?", {today, serial});
    const Sql statementHeader("d31_wdate = ? AND d52_si = ?", {today, serial});
    const Decimal amount = sumOf(ws, "pdrt561", "d31_amt", ofStatement);
    const Decimal vat = sumOf(ws, "pdrt561", "d31_vat", ofStatement);
    EXPECT_EQ(sumOf(ws, "pdrt560", "amt1", statementHeader), amount);
    EXPECT_EQ(sumOf(ws, "pdrt560", "vat1", statementHeader), vat);
    // A private customer's price is without its VAT, a tenth on top.
    const Table corrected = readRows(ws, "pdrt561", ofStatement && Sql("seri = ?", {seri}));
    ASSERT_EQ(corrected.rowCount(), 1);
    EXPECT_EQ(corrected[0]["d31_qty"].number(), Decimal::scaled(95, 1));
    EXPECT_EQ(corrected[0]["d31_amt"].number(), (price * Decimal::scaled(95, 1)).rounded());
    EXPECT_EQ(corrected[0]["d31_vat"].number(), (price * Decimal::scaled(95, 1)).dividedBy(10, 0));
    office.messages.take();

    // Its tax invoice, issued and queried against the agent: the amount and VAT of the corrected statement.
    click(*statements, "명세서조회");
    {
        QWidget &inquiry = beside("명세서조회");
        click(inquiry, "전자계산서 발행");
        EXPECT_THAT(office.messages.take(), ElementsAre("발행완료:1건 전송되었습니다."));
        const QString number = QString("2026-03-%1").arg(serial, 3, 10, QChar(u'0'));
        const std::optional<standin::Invoice> sent =
            standin::Service(standin::serviceFile(office.directory())).latest(number, "0000000000");
        ASSERT_TRUE(sent);
        EXPECT_EQ(elementOf(sent->xml, "TaxInvoice.Price"), amount.toString(0));
        EXPECT_EQ(elementOf(sent->xml, "TaxInvoice.Tax"), vat.toString(0));
        click(inquiry, "상태조회");
        EXPECT_THAT(office.messages.take(), testing::IsEmpty());
        EXPECT_THAT(find<QPlainTextEdit>(inquiry, "richTextBox1").toPlainText().toStdString(),
                    testing::HasSubstr("상태코드:G"));
        EXPECT_EQ(readRows(ws, "pdrt560", statementHeader)[0]["d14_name"].text(), "발행");
    }

    // The clerk closes the statements, and the windows beside them close with them.
    statements->close();
    statements.reset();
    settle();

    // A quotation for the same customer: one row, its amount the quantity times the price.
    {
        const auto quotation = opened("청구서");
        fill(*quotation, "거래처명", customer.name);
        press(Qt::Key_Return);
        EXPECT_EQ(textOf(*quotation, "거래처코드"), customer.code);
        fill(*quotation, "규격1", "25-24-150");
        press(Qt::Key_Return);
        for (const char *text : {"6", "61,500", "", "36,900", ""}) {
            type(text);
            press(Qt::Key_Return);
        }
        click(*quotation, "등록");
        const Table quoted = readRows(ws, "pdrt5b1", Sql("BAL_DATE = ?", {today}));
        ASSERT_EQ(quoted.rowCount(), 1);
        EXPECT_EQ(quoted[0]["d31_amt"].number(), Decimal(369000));
        EXPECT_EQ(quoted[0]["d31_vat"].number(), Decimal(36900));
        click(*quotation, "인쇄");
        ASSERT_FALSE(office.printing.previewed.empty());
        EXPECT_EQ(office.printing.previewed.back().variables["t1_amt"].number(), Decimal(369000));
        office.messages.take();
    }

    // The customer's transaction statement of the month up to yesterday, and the receivables inquiry of
    // yesterday: what it owed on the first, its sales since, and what it owes now.
    const Decimal owedOnTheFirst = owedBefore(ws, customer.code, march.first, firms);
    const Decimal owedNow = owedBefore(ws, customer.code, today, firms);
    const Decimal soldSinceTheFirst = salesBetween(ws, customer.code, march.first, yesterday, firms);
    {
        const auto statement = opened("거래명세");
        fill(*statement, "거래처코드", customer.code);
        find<DateBox>(*statement, "시작일자").setValue(march.first);
        find<DateBox>(*statement, "끝일자").setValue(yesterday);
        find<QPushButton>(*statement, "Label3").click();
        settle();
        EXPECT_EQ(find<NumberBox>(*statement, "Text1").value(), owedOnTheFirst);
        const Table rows = find<Grid>(*statement, "Grid1").rows();
        const Table ofTheMonth = rows.where(notBlank("일자"));
        EXPECT_EQ(ofTheMonth.total("판매액") + ofTheMonth.total("부가세"), soldSinceTheFirst);
        const Decimal soldThisYear = salesBetween(ws, customer.code, QDate(2026, 1, 1), yesterday, firms);
        EXPECT_EQ(rows.total("판매액") + rows.total("부가세"), soldThisYear);
        click(*statement, "인쇄");
        ASSERT_FALSE(office.printing.previewed.empty());
        const PrintJob &printed = office.printing.previewed.back();
        EXPECT_EQ(printed.variables["TOTAMT"].number() + printed.variables["TOTVAT"].number(), soldThisYear);
        office.messages.take();
    }
    {
        const auto inquiry = opened("미수조회");
        const Table rows = find<Grid>(*inquiry, "Grid1").rows().where(col("D11_CODE") == customer.code);
        EXPECT_EQ(rows.total("누계미수"), owedNow);
        EXPECT_EQ(rows.total("누계미수") - owedOnTheFirst - soldSinceTheFirst,
                  -collectionsBetween(ws, customer.code, march.first, yesterday, firms));
    }

    // The production report, with the shipments of a day that it lacks imported through it; then the day's
    // shipment summary. The loads delivered are the day's production, and all loads its shipped volume.
    const QString source = QDir(office.directory()).filePath("db/older_shipping.sqlite");
    const QDate shipped = dayToImport(ws, source);
    ASSERT_TRUE(shipped.isValid());
    const Loads loads = loadsOf(source, shipped);
    SCOPED_TRACE(day(shipped).toStdString());
    const auto plant = opened("sengsan");
    {
        find<DateBox>(*plant, "TDATE").setFocus();
        press(Qt::Key_F1);
        QWidget &import = beside("출하");
        fill(import, "작업일자", shipped.toString("yyyyMMdd"));
        press(Qt::Key_Tab);
        EXPECT_THAT(office.messages.take(), ElementsAre("출하데이타집계완료. 데이타입력하세요!!!"));
        click(import, "데이타 입력");
        EXPECT_EQ(find<QLabel>(import, "Label3").text(), "출하데이타 자동 입력 완료!!!");
        import.close();
    }
    const Table made = localTable(ws, local::sengsan).read().where(col("tdate") == shipped);
    EXPECT_EQ(made.total("m3"), loads.delivered);
    EXPECT_EQ(find<Grid>(*plant, "Sengsan").rows().where(col("tdate") == shipped).total("m3"),
              loads.delivered)
        << "the report's list shows the documents made";
    {
        const auto summary = opened("일출하집계");
        fill(*summary, "Text1", shipped.toString("yyyyMMdd"));
        press(Qt::Key_Tab);
        click(*summary, "일 집계시작");
        click(*summary, "차 량 별");
        const Table vehicles = find<Grid>(*summary, "Grid1").rows();
        EXPECT_EQ(vehicles.total("출하량"), loads.delivered);
        EXPECT_EQ(vehicles.total("총출하량"), loads.all);
        EXPECT_EQ(find<NumberBox>(*summary, "Text3").value(), loads.all);
    }
    // Back in the report, which works on the day imported whatever line it shows: on the next move its
    // shipped volume is the day's as summarised, every load counting.
    click(*plant, "->|");
    EXPECT_EQ(textOf(*plant, "ilge1").trimmed(), loads.all.toString(2));

    // A backup: the day's archive of the local books holds the log as it stands now, and reads back.
    {
        const auto backup = opened("backup");
        click(*backup, "백업 시작");
        EXPECT_THAT(office.messages.take(),
                    ElementsAre("데이타 백업을 합니까?", "모든 압축작업이 성공적으로 마쳤습니다."));
    }
    const QString archive = ws.path("BACKUP") + "/DAT260316.ARJ";
    outputOf("arj", {"t", "-y", "--", archive});
    QTemporaryDir unpacked;
    outputOf("arj", {"e", "-y", "--", archive, unpacked.path() + "/"});
    EXPECT_EQ(readFile(unpacked.filePath("SENGSAN.dbf")), readFile(ws.path(local::sengsan)));
}

} // namespace
} // namespace jaje
