/*
 * Writes a small SQLite file of weighings through a connection of its own and then registers the
 * file as a data source. The connection is gone before the registration, so the caller starts with
 * a file that this code no longer holds open. An SQL step that fails throws. The file name is
 * fixed, so a second call on the same directory fails at CREATE TABLE.
 */
#include "support/weighings.h"

#include "platform/sql/data_source.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <stdexcept>

namespace jaje {

QString storeWeighings(const QString &directory)
{
    const QString file = QDir(directory).filePath("weighings.sqlite");
    // Qt keeps connections by name, and a repeated name would replace the earlier connection; the
    // UUID keeps calls apart.
    const QString connection = "weighings " + QUuid::createUuid().toString();
    {
        // This block ends the lives of the query and the database handle, which must be gone
        // before removeDatabase below.
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", connection);
        database.setDatabaseName(file);
        QSqlQuery query(database);
        const auto require = [&query](bool done) {
            if (!done)
                throw std::runtime_error(query.lastError().text().toStdString());
        };
        require(database.open());
        require(
            query.exec("CREATE TABLE tb_계량 (계량일자 DATE, 계량시각 TEXT, 차량번호 TEXT, 실중량 NUMERIC, "
                       "flag TEXT)"));
        const auto weigh = [&](const char *day, int number, const char *flag) {
            query.prepare("INSERT INTO tb_계량 VALUES (?, '08:30', ?, ?, ?)");
            query.addBindValue(day);
            // Padded to four digits, so number 3 gives 12가0003; its weight below is 23.5.
            query.addBindValue(QString("12가%1").arg(number, 4, 10, QChar('0')));
            query.addBindValue(QString("%1.5").arg(20 + number));
            query.addBindValue(flag);
            require(query.exec());
        };
        for (int number = 1; number <= 12; ++number)
            weigh("2015-03-04", number, "1");
        for (int number = 1; number <= 3; ++number)
            weigh("2015-03-05", number, "1");
        weigh("2015-03-05", 9, "0");
        weigh("2015-03-06", 1, "0");
    }
    QSqlDatabase::removeDatabase(connection);
    // Id128 writes the UUID as bare hex digits, without braces or hyphens, and the first 12 of
    // them are kept.
    const QString name = "scale" + QUuid::createUuid().toString(QUuid::Id128).left(12);
    registerFileDataSource(name, "SQLite3", file);
    return name;
}

} // namespace jaje
