/*
 * Fills the workstation's older dBASE tables and a SQLite file of truck weighings with random
 * figures built on the sample masters. storeSampleOlderTables runs the item, partner and drive
 * steps in turn, each appending its rows within a single change of its table; storeSampleWeighings
 * stands apart and writes through a named SQL connection of its own. The figures come from the
 * caller's SampleRandom, so the order of the draws is part of the result: moving, adding or
 * dropping one shifts what is drawn after it.
 */
#include "setup/sample_older.h"

#include "platform/files/files.h"
#include "platform/secrets/secret_box.h"
#include "platform/sql/data_source.h"
#include "workstation/local_tables.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace jaje {
namespace {

constexpr int mostItems = 200; // the older tables held the firm's everyday materials, not every item

// Two digits, so that March under K1_I_QTY is K1_I_QTY03 and December K1_I_QTY12.
QString month(const char *field, int number)
{
    return field + QString::number(number).rightJustified(2, u'0');
}

void storeItems(const QString &directory, const SampleMasters &masters, QDate today, SampleRandom &random)
{
    DbaseFile(locate(directory, "DAT/JEGO110.dbf")).change([&](DbaseTable &items) {
        for (size_t place = 0; place < masters.items.size() && place < size_t(mostItems); ++place) {
            const SampleItem &item = masters.items[place];
            const Decimal opening = random.figure(0, 500, 2);
            Record row{{"K1_CODE", item.code},
                       {"K1_INVEN", item.name},
                       {"K1_QTY00", opening},
                       {"k1_i_qty00", opening},
                       {"k1_o_qty00", Decimal()}};
            for (int number = 1; number <= today.month(); ++number) {
                const Decimal in = random.figure(0, 900, 2);
                row.set(month("K1_I_QTY", number), in);
                // The draw taken off is capped at the receipt, so an issue lies between zero and
                // what came in: with 40 received and 65 drawn, 40 is taken off and 0 issued. Each
                // month thus leaves the stock level or higher.
                row.set(month("K1_O_QTY", number), in - std::min(random.figure(0, 100, 2), in));
            }
            items.append(row);
        }
        if (items.recordCount() > 2) // a record the tables still carry, which a closing leaves alone
            items.markDeleted(2);
    });
}

void storePartners(const QString &directory, const SampleMasters &masters, QDate today, SampleRandom &random)
{
    DbaseFile(locate(directory, "DAT/JEGO120.dbf")).change([&](DbaseTable &partners) {
        for (const SamplePartner &supplier : masters.suppliers) {
            Record row{{"K2_CODE", supplier.code},
                       {"K2_COMPANY", supplier.name},
                       {"K2_MISU00", random.between(0, 300) * 10000}};
            for (int number = 1; number <= today.month(); ++number) {
                const int bought = random.chance(70) ? random.between(10, 900) * 10000 : 0;
                row.set(month("K2_O_QTY", number), bought == 0 ? Decimal() : random.figure(1, 400, 2));
                row.set(month("K2_O_AMT", number), bought);
                // Amounts are multiples of 10,000, so dividing by 100 first loses nothing: 500,000
                // with 85 drawn gives 425,000.
                row.set(month("K2_I_AMT", number), bought / 100 * random.between(80, 100));
            }
            partners.append(row);
        }
    });
}

void storeDrives(const QString &directory, const std::optional<QByteArray> &key, SampleRandom &random)
{
    DbaseFile(locate(directory, local::drive)).change([&](DbaseTable &drives) {
        drives.append(
            {{"종류", "사무실"}, {"이름", "OFFICE1"}, {"drive", "H"}, {"drive1", "TJAJE"}, {"조회", "N"}});
        drives.append(
            {{"종류", "사무실"}, {"이름", "OFFICE2"}, {"drive", "I"}, {"drive1", "TJAJE"}, {"조회", "N"}});
        // Without a key both id and password stay empty and the eight digits are not drawn, so
        // later draws from the same SampleRandom differ between the two cases.
        drives.append({{"종류", "시험실"},
                       {"이름", "LAB1"},
                       {"drive", "J"},
                       {"drive1", "DATA"},
                       {"조회", "N"},
                       {"id", key ? "lab" : ""},
                       {"pw", key ? protect(digits(random, 8), *key) : QString()}});
    });
}

// The values are bound by position and must come in the order of the nine columns. A row that
// fails ends the run with a Failure naming the file.
void weigh(QSqlQuery &query, const QString &file, const QVariantList &values)
{
    query.prepare(
        "INSERT INTO tb_계량 (계량일자, 계량시각, 차량번호, 거래처, 품목, 총중량, 공차중량, 실중량, flag) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw Failure(Fault::UnwritableFile, "계량 자료를 만들지 못했습니다: " + query.lastError().text(),
                      "INSERT " + file);
}

} // namespace

void storeSampleWeighings(const QString &directory, const QString &dataSource, const SampleMasters &masters,
                          QDate today, SampleRandom &random)
{
    const QString file = QDir(directory).filePath("db/weighings.sqlite");
    QDir(directory).mkpath("db");
    {
        // The inner block ends the life of the connection object and its query before
        // removeDatabase, since Qt wants no user of a connection left when it is removed.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "sample weighings");
        database.setDatabaseName(file);
        QSqlQuery query(database);
        // All rows go into one transaction, which spares SQLite a commit for each insert. The
        // table is created plainly, so a file that already holds it ends in the Failure.
        if (!database.open() || !database.transaction() ||
            !query.exec("CREATE TABLE tb_계량 (계량일자 DATE, 계량시각 TEXT, 차량번호 TEXT, 거래처 TEXT, "
                        "품목 TEXT, 총중량 NUMERIC, 공차중량 NUMERIC, 실중량 NUMERIC, flag TEXT)"))
            throw Failure(Fault::UnwritableFile,
                          "계량 자료를 만들지 못했습니다: " + database.lastError().text(), "CREATE " + file);
        for (QDate day = today.addMonths(-1); day < today; day = day.addDays(1)) {
            if (day.dayOfWeek() == Qt::Sunday)
                continue;
            // Times start from 07:00 and gain 5 to 25 minutes a weighing. At the most, 40
            // weighings of 25 minutes reach 23:40, short of midnight, where QTime would wrap;
            // raising either bound means doing this sum again.
            for (int weighing = random.between(20, 40), minutes = 7 * 60; weighing > 0; --weighing) {
                minutes += random.between(5, 25);
                const int empty = random.between(110, 140) * 100;
                const int load = random.between(150, 260) * 100;
                const SamplePartner &supplier =
                    masters.suppliers[size_t(random.below(int(masters.suppliers.size())))];
                weigh(query, file,
                      {day.toString("yyyy-MM-dd"), QTime(0, 0).addSecs(minutes * 60).toString("HH:mm"),
                       QString("%1가%2").arg(random.between(10, 99)).arg(random.between(1000, 9999)),
                       supplier.name, random.chance(60) ? "자갈" : "모래", empty + load, empty, load,
                       random.chance(95) ? "1" : "0"});
            }
        }
        database.commit();
    }
    QSqlDatabase::removeDatabase("sample weighings");
    if (!isDataSourceRegistered(dataSource))
        registerFileDataSource(dataSource, "SQLite3", file);
}

void storeSampleOlderTables(const QString &directory, const SampleMasters &masters, QDate today,
                            const std::optional<QByteArray> &driveKey, SampleRandom &random)
{
    storeItems(directory, masters, today, random);
    storePartners(directory, masters, today, random);
    storeDrives(directory, driveKey, random);
}

} // namespace jaje
