#include "production/shipment_quantities.h"

#include "frame/document_table.h"
#include "platform/values/text.h"
#include "production/materials.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

// A unit mass that was never typed counts as this many kg/m³.
constexpr int usualUnitMass = 1500;

// What a mix needs of the row before it for the field-mix correction: unit masses aside.
QStringList correctionColumns()
{
    QStringList columns{"HMULT", "HMULT1", "HMULT2", "HMULT3"};
    for (const QString gravel : {"1", "2", "3", "4"}) {
        for (const QString sand : {"1", "2", "3"})
            columns << "G" + gravel + "S" + sand << "S" + sand + "G" + gravel;
    }
    columns << "PS1"
            << "PS2"
            << "PS3"
            << "PG1"
            << "PG2"
            << "PG3"
            << "PG4"
            << "HON"
            << "BP";
    return columns;
}

// The mix figures of the log's last row, as every rebuilt row takes them.
Record mixFiguresOf(const std::optional<Record> &last)
{
    Record figures;
    for (const Material &material : productionMaterials) {
        if (!*material.unitMass)
            continue;
        const Decimal mass = last ? (*last)[material.unitMass].number() : Decimal();
        figures.set(material.unitMass, mass.isZero() ? Decimal(usualUnitMass) : mass);
    }
    if (last) {
        for (const QString &column : correctionColumns())
            figures.set(column, (*last)[column]);
    }
    return figures;
}

// A mix code's series is its first character, where that names one of the nine.
QString seriesOf(const QString &code)
{
    const QString first = code.trimmed().left(1);
    return first.size() == 1 && first[0] >= u'1' && first[0] <= u'9' ? first : QString("1");
}

// seng_chul1: the day's slips by mix code, in code order, numbered from 1.
std::vector<Record> shippedMixes(const Table &slips, const QString &docuno, QDate day)
{
    const Table mixes = slips.where(col("DATE") == day)
                            .groupBy({"BCODE"}, {"BCODE", sum("m3", "LUBE"), last("type", "BHAP")});
    std::vector<Record> rows;
    for (const TableRow mix : mixes) {
        const QString code = mix["BCODE"].text();
        rows.push_back({{"docuno", docuno},
                        {"no", int(rows.size()) + 1},
                        {"tdate", day},
                        {"m3", mix["m3"]},
                        {"sno", numericValue(code).toInteger()},
                        {"msx", seriesOf(code)},
                        {"type", mix["type"]}});
    }
    return rows;
}

} // namespace

QStringList openingStockColumns(int materials)
{
    QStringList columns;
    for (int material = 0; material < materials; ++material)
        columns << productionMaterials[material].previous;
    return columns;
}

QStringList concreteOpeningStock()
{
    return openingStockColumns(concreteMaterials);
}

void 출하량입력(Books &books, const QString &docuno, QDate day, const QStringList &carried)
{
    if (docuno.trimmed().isEmpty())
        throw Refusal("출하량을 넣을 서류가 없습니다. 서류를 먼저 입력하세요.", "확인");
    const std::vector<Record> mixes = shippedMixes(localTable(books, local::송장).read(), docuno, day);
    if (mixes.empty())
        throw Refusal("해당일자 출하량이 없습니다!!!");

    // The old rows go and the new ones come in one save, so that the day never stands without its document.
    localTable(books, local::sengsan).change([&](DbaseTable &log) {
        const Table held = documents::inHeldOrder(log.rows());
        const Table document = held.where(col("docuno") == docuno);
        Record kept = mixFiguresOf(documents::lastRow(held));
        if (!document.isEmpty()) {
            for (const QString &column : carried)
                kept.set(column, document[0][column]);
        }
        for (const TableRow row : document)
            log.markDeleted(row[DbaseTable::recordNumber].integer());
        for (const Record &mix : mixes)
            log.append(mix.with(kept));
    });
}

} // namespace jaje
