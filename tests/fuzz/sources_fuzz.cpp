#include "maintenance/truck_scale.h"
#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "production/shipment_import.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace jaje;

const QDate day(2026, 3, 16);
constexpr char sourceName[] = "fuzzsource";

QTemporaryDir &folder()
{
    static QTemporaryDir kept;
    return kept;
}

QString sourceFile()
{
    return folder().filePath("source.sqlite");
}

QString quoted(QString name)
{
    return u'"' + name.replace(u'"', "\"\"") + u'"';
}

// The input as a table of another program's database: its name on the first line, its columns on the second
// as name:type apart by tabs, then its rows, each value apart by a tab, \N for NULL. Each value is bound as a
// text, which the column's type turns into a number where it takes one.
void storeSource(const QString &input)
{
    QFile::remove(sourceFile());
    QStringList lines = input.split(u'\n');
    while (lines.size() < 2)
        lines << QString();
    QStringList columns;
    for (const QString &column : lines[1].split(u'\t')) {
        const QString type = column.section(u':', 1).remove(QRegularExpression("[^A-Za-z0-9(), ]"));
        columns << quoted(column.section(u':', 0, 0)) + u' ' + type;
    }
    {
        QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fuzz");
        database.setDatabaseName(sourceFile());
        database.open();
        QSqlQuery query(database);
        query.exec("CREATE TABLE " + quoted(lines[0]) + " (" + columns.join(", ") + ")");
        database.transaction();
        for (const QString &line : lines.mid(2)) {
            const QStringList values = line.split(u'\t');
            query.prepare("INSERT INTO " + quoted(lines[0]) + " VALUES (" +
                          QStringList(columns.size(), "?").join(", ") + ")");
            for (qsizetype column = 0; column < columns.size(); ++column) {
                const QString value = values.value(column);
                query.addBindValue(value == u"\\N" ? QVariant() : QVariant(value));
            }
            query.exec();
        }
        database.commit();
    }
    QSqlDatabase::removeDatabase("fuzz");
}

// The copy holds every value of the source's rows, none cut.
void requireWholeCopy(const DataSource &source, const QString &statement, const Value &bound,
                      const QString &copyFile)
{
    const Table rows = readDataSource(source, statement, {bound});
    const Table copy = DbaseFile(copyFile).read();
    if (copy.rowCount() != rows.rowCount() || copy.fields().size() < rows.fields().size())
        std::abort();
    for (int row = 0; row < rows.rowCount(); ++row) {
        for (size_t column = 0; column < rows.fields().size(); ++column) {
            const Value given = rows[row][rows.fields()[column].name];
            const Value copied = copy[row][copy.fields()[column].name];
            if (given.kind() == Kind::Number ? given.number() != copied.number()
                                             : given.text().trimmed() != copied.text().trimmed())
                std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static const QCoreApplication application(*argc, *argv); // for the database drivers
    // The data source is the fuzz's own, registered before anything connects.
    qputenv("ODBCSYSINI", folder().path().toLocal8Bit());
    QFile::copy("/etc/odbcinst.ini", folder().filePath("odbcinst.ini"));
    QFile(folder().filePath("odbc.ini")).open(QIODevice::WriteOnly);
    registerFileDataSource(sourceName, "SQLite3", sourceFile());
    return 0;
}

// The older shipping database's slips of a day, copied and summed by mix, and the truck scale's weighings,
// copied: a table of any columns, types and values, through the data source itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    storeSource(QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)));
    const DataSource source{sourceName, {}, {}};
    const QString work = folder().filePath("work");
    QDir(work).removeRecursively();
    try {
        const QString copy = shipmentCopyFile(work);
        if (fetchShipments(source, day, copy) > 0) {
            requireWholeCopy(source, "SELECT * FROM songjang WHERE ydate = ?", day.toString("yyyyMMdd"),
                             copy);
            const Table summary = mixSummary(DbaseFile(copy).read(), day);
            // The copy stands in for the series' designs too, so that a slip's mix may be found there.
            mixesToImport(summary, copy, [](int) {
                return std::optional(Record{{"GMAX", "25"}, {"HCGD", 210}, {"SLMP", 15}});
            });
        }
    } catch (const Failure &) {
    } catch (const Refusal &) {
    }
    try {
        if (con_car(source, work, day) > 0)
            requireWholeCopy(source, "SELECT * FROM tb_계량 WHERE 계량일자 = ? AND flag = '1'", day,
                             carinfomFile(work));
    } catch (const Failure &) {
    } catch (const Refusal &) {
    }
    return 0;
}
