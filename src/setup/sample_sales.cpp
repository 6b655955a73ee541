#include "setup/sample_sales.h"

#include "platform/files/files.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

struct Product {
    QString code;
    QString name;
    QString corporation; // where the plant's own code stands
};

const std::vector<Product> concrete{{"0101", "25-21-150", "105"},
                                    {"0102", "25-24-150", "105"},
                                    {"0103", "25-27-150", "105"},
                                    {"0104", "40-18-80", "105"}};
const std::vector<Product> waste{{"0024", "폐아스콘", "001"},
                                 {"0030", "폐콘", "001"},
                                 {"0032", "혼합폐기물", "002"},
                                 {"0037", "폐벽돌", "001"},
                                 {"0046", "건설폐재류", "002"}};

Record delivery(QDate day, const Product &product, SampleRandom &random)
{
    const bool isPublic = random.chance(30);
    return {{"d31_date", day},
            {"d31_mgcode", isPublic ? "2" : "1"},
            {"d11_code", (isPublic ? "2" : "1") + QString::number(random.between(100, 160))},
            {"d14_code", product.code},
            {"d14_name", product.name},
            {"d31_qty", random.figure(1, 8, 1)},
            {"hon", random.chance(10) ? 3 : random.between(0, 2)},
            {"법인코드", product.corporation},
            {"공장코드", "001"}};
}

// One of the items that every set of sample masters begins with.
QString serialOf(const SampleMasters &masters, const QString &name)
{
    return std::ranges::find(masters.items, name, &SampleItem::name)->code.right(4);
}

} // namespace

void storeSampleSales(Connection &sales, QDate today, SampleRandom &random)
{
    Table lines({{"d31_date", Kind::Date},
                 {"d31_mgcode"},
                 {"d11_code"},
                 {"d14_code"},
                 {"d14_name"},
                 {"d31_qty", Kind::Number},
                 {"hon", Kind::Number},
                 {"법인코드"},
                 {"공장코드"}});
    for (QDate day(today.year(), 1, 1); day <= today; day = day.addDays(1)) {
        if (day.dayOfWeek() == Qt::Sunday)
            continue;
        for (int count = random.between(3, 12); count > 0; --count)
            lines.append(delivery(day, random.pick(concrete), random));
        if (random.chance(40))
            lines.append(delivery(day, random.pick(waste), random));
    }
    sales.load({"pdrt310"}, lines);
}

void storeSampleCellMap(const QString &directory, const SampleMasters &masters)
{
    const std::vector<QStringList> rows{{serialOf(masters, "시멘트 1종"), "시멘트", "10"},
                                        {serialOf(masters, "모래"), "모래", "11"},
                                        {serialOf(masters, "자갈"), "골재", "12"}};
    DbaseFile(locate(directory, local::에셀)).change([&](DbaseTable &map) {
        for (const QStringList &row : rows) {
            Record cells{{"코드", row[0]}, {"품명", row[1]}};
            for (int cell = 0; cell < 6; ++cell)
                cells.set("위치" + QString::number(cell), QChar(u'c' + cell) + row[2]);
            map.append(cells);
        }
        map.append({{"코드", "0101"}, {"품명", "25-21-150"}, {"위치1", "n10"}});
        map.append({{"코드", "0102"}, {"품명", "25-24-150"}, {"위치1", "o10"}});
    });
}

} // namespace jaje
