#include "setup/sample_asphalt.h"

#include "platform/files/files.h"
#include "platform/values/text.h"
#include "setup/sample_random.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

constexpr std::uint64_t seed = 30; // of its own, so that the other samples stay as they were
constexpr int days = 3;
constexpr int linesADay = 2;

// Of the fifteen materials, those that the sample plant buys and uses: opening, receipt, issue and closing
// columns, the note, the stock on the first day, and how much a ton of asphalt takes of it.
struct Stocked {
    const char *previous, *receipt, *issue, *closing, *note;
    int opening;
    int perTon; // in hundredths
};
const std::vector<Stocked> stocked{
    {"J5", "I5", "OJ", "B51", "BI1", 420, 30},       // 25 mm
    {"J19", "I19", "M19", "B19", "BI3", 380, 28},    // 13 mm
    {"JS1", "IS1", "MS", "BM2", "BI6", 510, 35},     // 부순모래
    {"JC1", "IC1", "CS", "BC2", "BI9", 60, 5},       // 휠러(kg)
    {"JA1", "IA1", "BJ", "BA2", "BI12", 90, 6},      // AP(kg)
    {"JA4", "IA4", "CA5", "BA5", "BI15", 4000, 700}, // 등유( L)
};

} // namespace

void storeSampleAsphalt(const QString &directory, QDate today)
{
    SampleRandom random(seed);
    std::vector<QDate> workingDays;
    for (QDate day = today.addDays(-1); int(workingDays.size()) < days; day = day.addDays(-1)) {
        if (day.dayOfWeek() != Qt::Sunday)
            workingDays.insert(workingDays.begin(), day);
    }
    std::vector<Decimal> stock;
    for (const Stocked &material : stocked)
        stock.emplace_back(material.opening);
    Decimal bank = Decimal(random.between(3000, 9000)) * 10000;

    // Numbered after the concrete plant's documents of the day, which share the log.
    const Table log = DbaseFile(locate(directory, local::sengsan)).read();
    const auto numberOn = [&log](QDate day) {
        int highest = 0;
        for (const TableRow line : log.where(col("tdate") == day))
            highest = std::max(highest, line["DOCUNO"].text().right(2).toInt());
        return day.toString("yyyyMMdd") + zeroPadded(highest + 1, 2);
    };
    std::vector<Record> rows;
    for (const QDate day : workingDays) {
        const QString docuno = numberOn(day);
        const Decimal bankBefore = bank;
        bank += Decimal(random.between(-150, 150)) * 10000;
        for (int line = 1; line <= linesADay; ++line) {
            const int code = random.between(1, 4);
            const Decimal tons = random.figure(80, 240, 1);
            Record row{
                {"DOCUNO", docuno},  {"tdate", day},
                {"no", line},        {"msx", "005"},
                {"sno", code},       {"type", QString("WC-%1").arg(code)},
                {"m3", tons},        {"TONGJANG", bankBefore},
                {"TONGJANG1", bank}, {"TUKGI1", line == 1 ? "오전 우천으로 출하 지연" : "살포기 점검 완료"}};
            for (size_t n = 0; n < stocked.size(); ++n) {
                const Stocked &material = stocked[n];
                const Decimal receipt = random.chance(40) ? Decimal(random.between(1, 4) * 50) : Decimal();
                const Decimal issue = (tons * Decimal::scaled(material.perTon, 2)).rounded(2);
                row.set(material.previous, stock[n]);
                row.set(material.receipt, receipt);
                row.set(material.issue, issue);
                stock[n] = (stock[n] + receipt - issue).rounded(2);
                row.set(material.closing, stock[n]);
                if (receipt > 0)
                    row.set(material.note, "입고 확인");
            }
            rows.push_back(row);
        }
    }
    DbaseFile(locate(directory, local::sengsan)).change([&](DbaseTable &log) {
        for (const Record &row : rows)
            log.append(row);
    });
}

} // namespace jaje
