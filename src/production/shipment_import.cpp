/*
 * Takes a day's delivery slips from the older shipping database to finished documents in the
 * production log. The slips are first saved as a local dBASE copy. That copy is summed by mix
 * code, each sum is paired with a mix type from a design, and the pairs are appended to the log in
 * a single change. The stages share no variables: each works on the file, table or list that the
 * stage before produced, so they have to run in that order.
 */
#include "production/shipment_import.h"

#include "frame/document_table.h"
#include "platform/dbase/dbase_copy.h"
#include "platform/files/files.h"
#include "platform/values/text.h"
#include "production/materials.h"
#include "workstation/local_tables.h"

#include <QDir>
#include <QFileInfo>

namespace jaje {
namespace {

constexpr int usualUnitMass = 1500; // kg/m³, for a unit mass never typed
constexpr char S3[] = "S3";         // the one material whose stock the import does not roll

bool isRolled(const Material &material)
{
    return QString(material.code) != S3;
}

// A new document's line: the last row with its unit masses made good and nothing received, used or run.
Record newLine(const std::optional<Record> &last)
{
    // An empty log gives an empty record here, so every unit mass then falls to the usual one
    // below.
    Record line = copyOfRow(last.value_or(Record{}));
    for (const Material &material : productionMaterials) {
        // An empty column name marks a material without a unit mass, which must not become a
        // column of the line.
        if (*material.unitMass && line.valueOr(QString(material.unitMass), {}).number().isZero())
            line.set(material.unitMass, usualUnitMass);
        // The copied row may hold receipts and consumption of its own; left in, they would count
        // again in the day's totals of rollStock.
        line.set(material.receipt, 0).set(material.consumption, 0);
    }
    return line.set("H", 0).set("V", 0);
}

// The day's receipts less its consumption over every line of the day, on the closing stock before.
void rollStock(DbaseTable &log, int lastMade, QDate day, const Record &closingBefore)
{
    const Table ofDay = log.rows().where(col("tdate") == day);
    Record rolled;
    for (int index = 0; index < concreteMaterials; ++index) {
        const Material &material = productionMaterials[size_t(index)];
        if (!isRolled(material))
            continue;
        // With 100 before, 30 received and 12.344 used, closing is 117.656 and is stored as
        // 117.66. The previous stock is stored unrounded.
        const Decimal before = closingBefore[material.balance].number();
        const Decimal closing = ofDay.total(material.receipt) - ofDay.total(material.consumption) + before;
        rolled.set(material.previous, before).set(material.balance, closing.rounded(2));
    }
    // Only the last line made takes the rolled stock; earlier lines of the same import keep the
    // stock columns copied into them.
    log.update(lastMade, rolled);
}

} // namespace

QString shipmentCopyFile(const QString &workFolder)
{
    return locate(workFolder, "sodbf/yong_song.dbf");
}

int fetchShipments(const DataSource &source, QDate day, const QString &copyFile)
{
    const Table slips =
        readDataSource(source, "SELECT * FROM songjang WHERE ydate = ?", {day.toString("yyyyMMdd")});
    if (slips.isEmpty())
        return 0;
    QDir().mkpath(QFileInfo(copyFile).path());
    // The lock is held until the function returns, so it covers the whole save.
    const FileLock lock(copyFile);
    saveFile(copyFile, dbaseCopyOf(slips));
    return slips.rowCount();
}

Table mixSummary(const Table &copy, QDate day)
{
    // Read as a figure whatever type the older database gave the column.
    const Condition counted = holds("chek", [](const Value &state) {
        // A state that is neither 1 nor 5 counts as a delivery, whatever else it holds.
        const Decimal figure = state.number();
        return figure != Decimal(1) && figure != Decimal(5);
    });
    return copy.where(counted).groupBy(
        {"bcode"}, {sum("m3", "lube"), {"SNO", col("bcode")}, last("type", "bhap"), {"tdate", Expr(day)}});
}

int importedMixCode(const QString &slipCode)
{
    // "10025" gives "1" + "025", so 1025. Codes that differ only in between, such as "11025", give
    // the same number but stay separate mixes, because mixSummary groups by the whole code.
    return int(numericValue(slipCode.left(1) + slipCode.right(3)).toInteger());
}

QString importedMixType(const Record &design)
{
    return design["GMAX"].text() + "-" + numberText(design["HCGD"].number(), 3, 0) + "-" +
           numberText(design["SLMP"].number(), 2, 0);
}

std::vector<ImportedMix> mixesToImport(const Table &summary, const QString &designsFile,
                                       const DesignChoice &choose)
{
    // A series without a table of designs has none to find: the clerk chooses them all.
    const Table designs = QFile::exists(designsFile) ? DbaseFile(designsFile).read() : Table();
    std::vector<ImportedMix> mixes;
    for (const TableRow row : summary) {
        const int code = importedMixCode(row["SNO"].text());
        // The empty table that stands for an absent file has no CODE column, so the column is
        // tested before it is searched.
        const std::optional<int> found =
            designs.has(u"CODE") ? designs.find(col("CODE") == code) : std::nullopt;
        const std::optional<Record> design = found ? designs[*found].record() : choose(code);
        // One refused design drops the mixes already gathered too, so a day is imported whole or
        // not at all.
        if (!design)
            return {};
        mixes.push_back({row["m3"].number(), code, importedMixType(*design)});
    }
    return mixes;
}

QStringList importShipments(Books &books, QDate day, const QString &series,
                            const std::vector<ImportedMix> &mixes)
{
    // This also guarantees that at least one line is appended, so rollStock gets a real record
    // number and not the initial 0.
    if (mixes.empty())
        return {};
    QStringList numbers;
    localTable(books, local::sengsan).change([&](DbaseTable &log) {
        // Read before the first append, since afterwards the last row would be one of the new
        // lines.
        const Record closingBefore = documents::lastRow(log.rows()).value_or(Record{});
        int lastMade = 0;
        for (const ImportedMix &mix : mixes) {
            // Read again for each mix, so that the next number takes account of the document just
            // appended.
            const Table stored = log.rows();
            numbers << documents::nextNumber(stored, day);
            lastMade = log.append(newLine(documents::lastRow(stored))
                                      .set("docuno", numbers.last())
                                      .set("tdate", day)
                                      .set("m3", mix.m3)
                                      .set("type", mix.type)
                                      .set("msx", series)
                                      .set("sno", mix.code));
        }
        rollStock(log, lastMade, day, closingBefore);
    });
    return numbers;
}

} // namespace jaje
