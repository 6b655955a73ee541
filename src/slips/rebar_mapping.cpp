/*
 * Reads and writes the single row that assigns an item to each rebar size, and supplies the
 * partner and item lists to choose from. The column names are built from a slot's prefix and a
 * suffix, as g1 and _code make g1_code, so the prefixes in rebarSizes() must match the table's
 * columns.
 */
#include "slips/rebar_mapping.h"

#include "platform/values/text.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

constexpr char mappingTable[] = "g1_data";

// The slots that no screen shows, and for which no slip is made.
const QStringList hiddenSlots{"c1", "c2", "c3", "a1", "a2", "a3", "a4"};

} // namespace

const std::vector<RebarSize> &rebarSizes()
{
    static const std::vector<RebarSize> sizes{{"g1", "10㎜", "철근량10"}, {"g2", "13㎜", "철근량13"},
                                              {"g3", "16㎜", "철근량16"}, {"g4", "19㎜", "철근량19"},
                                              {"s1", "22㎜", "철근량22"}, {"s2", "25㎜", "철근량25"},
                                              {"s3", "29㎜", "철근량29"}};
    return sizes;
}

Record readRebarMapping(Books &books)
{
    const Table stored = readRows(books, mappingTable);
    return stored.isEmpty() ? stored.blankRecord() : stored[0].record();
}

void 일괄등록(Books &books, const Record &mapping)
{
    // Only the columns kept here reach the table, so whatever else the screen holds in the same
    // record, such as bp1_code, is left out.
    Record saved;
    const auto keep = [&](const QString &column) { saved.set(column, mapping[column]); };
    for (const RebarSize &size : rebarSizes()) {
        for (const char *part : {"_code", "_name", "_unit", "_gunit"})
            keep(size.slot + part);
    }
    for (const QString &slot : hiddenSlots) {
        for (const char *part : {"_code", "_name", "_unit"})
            keep(slot + part);
    }
    // The table has one row and no key to name it by, hence a condition that is true throughout.
    updateRows(books, mappingTable, saved, "1 = 1");
}

Table rebarPartners(Books &books)
{
    return readRows(books, "jego120").orderBy({"k2_company"});
}

Table rebarItems(Books &books)
{
    const Table items = readRows(books, "jego110").orderBy({"k1_code1", "k1_code2", "k1_code3"});
    // Compared by value and not as text, so that "1" and "01" both count as the major class 1.
    const Table rebar = 법인_filter(books, items).where(holds("k1_code1", [](const Value &major) {
        return numericValue(major.text()) == 1;
    }));
    return rebar.select({{"p_code", col("k1_code1") + col("k1_code2") + col("k1_code3")},
                         {"p_name", col("k1_inven")},
                         {"p_unit", col("k1_unit")}});
}

} // namespace jaje
