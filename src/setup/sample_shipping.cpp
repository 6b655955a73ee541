/*
 * Copies the recent local shipment slips into a fresh SQLite file, registers that file as a data
 * source, and derives the mix design tables from the same slips. storeSampleShippingSource reads
 * and sorts the slips once and hands them to both steps. storeShippingSlips can also be called
 * alone, and then appends to the file it is given. A database step that fails ends in a Failure
 * thrown by require.
 */
#include "setup/sample_shipping.h"

#include "platform/files/files.h"
#include "platform/sql/data_source.h"
#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "workstation/local_tables.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace jaje {
namespace {

constexpr int daysKept = 60;
const QStringList slipColumns{"SCODE", "SAHO", "HCODE", "HYUN", "BCODE", "BHAP", "HONHWA",
                              "LUBE",  "CNO",  "NAME",  "CONO", "TIME",  "CHEK"};

void require(bool done, const QSqlQuery &query, const QString &file)
{
    if (!done)
        throw Failure(Fault::UnwritableFile, "출하 자료를 만들지 못했습니다: " + query.lastError().text(),
                      "songjang " + file);
}

// Nothing becomes a null QVariant and so an SQL NULL. A number goes over as its decimal text,
// which the NUMERIC and INTEGER columns turn back into a number.
QVariant bound(const Value &value)
{
    if (value.isNothing())
        return {};
    return value.kind() == Kind::Number ? QVariant(value.number().toString()) : QVariant(value.text());
}

// A design for each mix that the slips name, by the code under which the import looks it up: "25-24-150"
// is 25 mm, 240 kgf/cm² and a slump of 15 cm.
void storeDesigns(const QString &folder, const Table &slips)
{
    DbaseTable designs({{"CODE", Kind::Number, 4},
                        {"GMAX", Kind::Text, 4},
                        {"HCGD", Kind::Number, 4},
                        {"SLMP", Kind::Number, 4}});
    for (const TableRow mix : slips.groupBy({"BCODE"}, {"BCODE", "BHAP"})) {
        // A mix name that does not split into exactly three parts gets no design.
        const QStringList parts = mix["BHAP"].text().split('-');
        if (parts.size() != 3)
            continue;
        const QString code = mix["BCODE"].text();
        // The first character and the last three make the lookup number: a code 12345 becomes
        // 1345, which fits the four digits of CODE.
        designs.append({{"CODE", numericValue(code.left(1) + code.right(3))},
                        {"GMAX", parts[0]},
                        {"HCGD", numericValue(parts[1]) * 10},
                        {"SLMP", numericValue(parts[2]).dividedBy(10, 0)}});
    }
    const QByteArray content = designs.content();
    // The nine series get the same designs, but a file that already exists is kept.
    for (int series = 1; series <= 9; ++series) {
        const QString file = locate(folder, QString("MDBF/MDESIGN%1.dbf").arg(series));
        if (!QFile::exists(file))
            saveFile(file, content);
    }
}

} // namespace

void storeShippingSlips(const QString &file, const std::vector<Record> &slips)
{
    // The inner scope ends before removeDatabase because Qt wants no QSqlDatabase or QSqlQuery of
    // a connection alive when it is removed.
    const QString connection = "older shipping " + file;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(file);
        QSqlQuery query(database);
        require(database.open() && database.transaction(), query, file);
        require(
            query.exec("CREATE TABLE IF NOT EXISTS songjang (ydate TEXT, scode TEXT, saho TEXT, hcode TEXT, "
                       "hyun TEXT, bcode TEXT, bhap TEXT, honhwa TEXT, lube NUMERIC, cno TEXT, name TEXT, "
                       "cono TEXT, time TEXT, chek INTEGER)"),
            query, file);
        // One placeholder for ydate and thirteen for slipColumns, so the loop below must bind the
        // date first and then the columns in this same order.
        require(query.prepare("INSERT INTO songjang (ydate, " + slipColumns.join(", ") + ") VALUES (?" +
                              QString(", ?").repeated(slipColumns.size()) + ")"),
                query, file);
        for (const Record &slip : slips) {
            query.addBindValue(slip["DATE"].date().toString("yyyyMMdd"));
            for (const QString &column : slipColumns)
                query.addBindValue(bound(slip.valueOr(column, {})));
            require(query.exec(), query, file);
        }
        require(database.commit(), query, file);
    }
    QSqlDatabase::removeDatabase(connection);
}

void storeSampleShippingSource(const QString &directory, const QString &dataSource, QDate today)
{
    const Table slips = DbaseFile(locate(directory, local::송장))
                            .read()
                            .where(within("DATE", {today.addDays(-daysKept), today.addDays(-1)}))
                            .orderBy({"DATE", "TIME", DbaseTable::recordNumber});
    const QString file = QDir(directory).filePath("db/older_shipping.sqlite");
    QDir(directory).mkpath("db");
    // storeShippingSlips appends, so a file left by an earlier run would end up holding its slips
    // twice.
    QFile::remove(file);
    std::vector<Record> rows;
    for (const TableRow slip : slips)
        rows.push_back(slip.record());
    storeShippingSlips(file, rows);
    if (!isDataSourceRegistered(dataSource))
        registerFileDataSource(dataSource, "SQLite3", file);
    storeDesigns(directory, slips);
}

} // namespace jaje
