/*
 * Derives the local dBASE files of the sample from rows that are already in the two databases. A
 * year of concrete sales becomes delivery slips in memory, and that one list feeds the slip file,
 * the file of the last summarised day and the plant's books, so the three agree. The materials
 * slips are copied separately into one table a month. The sales and materials slips must therefore
 * be stored before storeSampleAnalysis is called.
 */
#include "setup/sample_analysis.h"

#include "platform/files/files.h"
#include "setup/sample_plant.h"
#include "setup/sample_random.h"
#include "setup/sample_sales.h"
#include "workstation/local_tables.h"

#include <QDir>

#include <map>

namespace jaje {
namespace {

// A generator of its own: the draws here do not shift when another sample takes more or fewer
// numbers.
constexpr std::uint64_t seed = 20;
const Decimal fullLoad = 6;

// Paired by position with drivers, both fifteen long. One random index picks from both, so a truck
// keeps its driver, and a list lengthened alone would break the pairing.
const QStringList vehicles{"12가3401", "12가3402", "12가3403", "12가3404", "12가3405",
                           "34나1106", "34나1107", "34나1108", "34나1109", "56다2210",
                           "56다2211", "56다2212", "56다2213", "78라5514", "78라5515"};
const QStringList drivers{"김철수", "이영호", "박민수", "최동욱", "정상훈", "강대식", "조현우", "윤성진",
                          "장기철", "임재현", "한승우", "오병철", "서정민", "신동수", "권혁진"};

void appendRows(const QString &path, const std::vector<Record> &rows)
{
    DbaseFile(path).change([&](DbaseTable &table) {
        for (const Record &row : rows)
            table.append(row);
    });
}

// The order by date matters: deliverySlips restarts its numbering whenever the date changes, so
// mixed dates would give the same number twice. Both end dates are included.
Table concreteSales(Connection &sales, QDate first, QDate today)
{
    return sales
        .read(
            Select("pdrt310")
                .columns(
                    "d31_date, d11_code, d11_cname, d16_code, d16_cname, d14_code, d14_name, d31_chgb, d31_qty")
                .where(Sql("d31_date >= ? AND d31_date <= ? AND d14_code LIKE '01%'", {first, today})))
        .orderBy({"d31_date"});
}

// Each sale is as many loads as its volume takes, dispatched through the working day; a load that went back
// is the return of a sale of kind 2, and now and then a slip was typed and deleted.
std::vector<Record> deliverySlips(const Table &sold, SampleRandom &random)
{
    std::vector<Record> slips;
    QDate day;
    int number = 0;
    for (const TableRow &sale : sold) {
        if (sale["d11_code"].isBlank())
            continue;
        // day starts out null, so the first sale also begins a new day with the count at 0.
        if (sale["d31_date"].date() != day) {
            day = sale["d31_date"].date();
            number = 0;
        }
        // Loads of even size, the last taking what the rounding leaves.
        const Decimal volume = sale["d31_qty"].number();
        // The fewest loads that keep the even share within 6: a volume of 6 is one load, 6.01 is
        // two, and 16 is three, of 5.33, 5.33 and 5.34. A volume of zero or less still makes one
        // slip.
        int loads = 1;
        while (volume > fullLoad * Decimal(loads))
            ++loads;
        Decimal left = volume;
        for (int count = loads; count > 0; --count) {
            const Decimal load = count == 1 ? left : volume.dividedBy(Decimal(loads), 2);
            left -= load;
            const int truck = random.below(int(vehicles.size()));
            // A sale of kind 2 gives 5 to each of its loads and makes no draw; the other sales
            // draw for the rare 1.
            const int state = sale["d31_chgb"].text() == "2" ? 5 : random.chance(1) ? 1 : 0;
            const QTime time(random.between(7, 17), random.below(60));
            // CONO joins month, day and the count within the day: the twelfth slip of 5 March gets
            // 03050012. The times are drawn load by load, so they do not rise with the numbers.
            slips.push_back(
                {{"DATE", day},
                 {"SCODE", sale["d11_code"]},
                 {"SAHO", sale["d11_cname"]},
                 {"HCODE", sale["d16_code"]},
                 {"HYUN", sale["d16_cname"]},
                 {"BCODE", sale["d14_code"]},
                 {"BHAP", sale["d14_name"]},
                 {"HONHWA", random.chance(70) ? "AE" : "고성능"},
                 {"LUBE", load},
                 {"CNO", vehicles[truck]},
                 {"NAME", drivers[truck]},
                 {"CONO", day.toString("MMdd") + QString::number(++number).rightJustified(4, '0')},
                 {"TIME", time.toString("hh:mm")},
                 {"CHEK", state}});
        }
    }
    return slips;
}

// The older system kept its slips a month a table, with the direction in one digit; the sample keeps the
// months since the first sale, as ten years of tables would take the set-up most of its time.
void storeMonthlySlipTables(const QString &directory, Connection &materials, QDate today)
{
    const Table slips = materials.read(
        Select("JEGO210")
            .columns("K21_DATE, K21_IO_TAG, K21_SLIPNO, K21_SERIAL, K21_12CODE, K21_12COMP, K21_11CODE, "
                     "K21_11INVE, K21_11SIZE, K21_UNIT, K21_QTY, K21_PRI, K21_AMT, K21_VAT, K21_J_DATE, "
                     "K21_J_AMT, 법인코드, 공장코드")
            .where(Sql("K21_DATE >= ?", {firstSampleSale(today)})));
    if (slips.isEmpty())
        return;
    // This existing file lends its field list to the monthly tables, so they all share its layout.
    // It is read only when there are slips to store.
    const QString nuge = locate(directory, local::JEGO21_NUGE);
    const std::vector<DbaseField> fields = DbaseTable(readFile(nuge), nuge).fields();
    std::map<QDate, std::vector<Record>> months;
    for (const TableRow &slip : slips.orderBy({"K21_DATE", "K21_SLIPNO", "K21_SERIAL"})) {
        const QDate day = slip["K21_DATE"].date();
        Record row = slip.record();
        row.set("K21_IO_TAG", slip["K21_IO_TAG"].text().right(1));
        // Keeps the last five digits, so 2403050012 becomes 50012; the serial below keeps its last
        // two.
        row.set("K21_SLIPNO", Decimal(slip["K21_SLIPNO"].number().toInteger() % 100000));
        row.set("K21_SERIAL", Decimal(slip["K21_SERIAL"].number().toInteger() % 100));
        row.set("K21_QTY", slip["K21_QTY"].number().rounded(2));
        // The first of the month is the key, so the map collects a month's rows together and walks
        // the months in order of time.
        months[{day.year(), day.month(), 1}].push_back(row);
    }
    // The month before today's gets no file. Counting from the first of the month also carries
    // January back to December of the year before.
    const QDate missing = QDate(today.year(), today.month(), 1).addMonths(-1);
    for (const auto &[month, rows] : months) {
        if (month == missing)
            continue;
        // Rows keep the order of date, slip number and serial. The deleted ones are records 7,
        // 104, 201 and so on, so a table of seven rows or fewer has none.
        DbaseTable table(fields);
        for (const Record &row : rows)
            table.append(row);
        // A few lines deleted in the older program, which no gathering takes.
        for (int record = 7; record < table.recordCount(); record += 97)
            table.markDeleted(record);
        // March 2024 gives DAT/T21_2403.dbf.
        const QString name = QString("DAT/T21_%1.dbf").arg(month.toString("yyMM"));
        saveFile(QDir(directory).filePath(name), table.content());
    }
}

} // namespace

void storeSampleAnalysis(const QString &directory, Connection &materials, Connection &sales, QDate today)
{
    SampleRandom random(seed);
    const Table sold = concreteSales(sales, today.addYears(-1), today);
    const std::vector<Record> slips = deliverySlips(sold, random);
    appendRows(locate(directory, local::송장), slips);
    // The period last summarised: the last day before today that has slips.
    QDate summarised;
    // A null date sorts before any real one, so the first earlier slip replaces it. If all slips
    // are of today, it stays null and no row is copied for the last day.
    for (const Record &slip : slips) {
        if (slip["DATE"].date() < today)
            summarised = std::max(summarised, slip["DATE"].date());
    }
    std::vector<Record> lastDay;
    std::ranges::copy_if(slips, std::back_inserter(lastDay),
                         [&](const Record &slip) { return slip["DATE"].date() == summarised; });
    appendRows(locate(directory, local::song), lastDay);
    storeSamplePlant(directory, slips, today);
    appendRows(locate(directory, local::원가), {{{"c1g", 92},
                                                 {"c2g", 68},
                                                 {"s1g", 21000},
                                                 {"s2g", 18500},
                                                 {"g1g", 19000},
                                                 {"g2g", 17500},
                                                 {"ag", 1350},
                                                 {"ag1", 2100}}});
    storeMonthlySlipTables(directory, materials, today);
}

} // namespace jaje
