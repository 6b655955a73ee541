/*
 * Builds the concrete plant's books from the delivery slips as a chain in which each step feeds
 * the next. Slips become volumes by day and mix type, those become typed log lines, a first pass
 * works out their consumption, deliveries are sized from it, and a second pass rolls the balances
 * from line to line. The finished log is stored before the staffing and diesel rows, whose steps
 * are given the books rather than the log. One seeded SampleRandom runs through it all, so the
 * same slips, designs and day draw the same figures, and a draw added anywhere shifts what
 * follows.
 */
#include "setup/sample_plant.h"

#include "platform/values/text.h"
#include "production/consumption.h"
#include "production/diesel.h"
#include "production/materials.h"
#include "production/staffing.h"
#include "quality/mix_designs.h"
#include "setup/sample_random.h"
#include "workstation/local_tables.h"

#include <map>
#include <set>

namespace jaje {
namespace {

constexpr std::uint64_t seed = 23;
constexpr int workingDays = 40;
constexpr int linesADocument = 4;
const QStringList absences{"chuljang", "byongga", "hyuga", "gita"};

struct Mix {
    QString type;
    Decimal volume;
};

// What left the plant on each of the last working days, by mix type; slips deleted or returned were not made.
std::map<QDate, std::vector<Mix>> producedDays(const std::vector<Record> &slips, QDate today)
{
    // The ordered map yields the days oldest first, as the steps over the log need them, and
    // several slips of one type add up to one volume.
    std::map<QDate, std::map<QString, Decimal>> days;
    for (const Record &slip : slips) {
        if (slip["DATE"].date() < today && slip["CHEK"].number().isZero())
            days[slip["DATE"].date()][slip["BHAP"].text()] += slip["LUBE"].number();
    }
    // Only days with a counted slip are in the map, so the limit is on working days and not
    // calendar days; with 43 of them the three oldest go.
    while (days.size() > size_t(workingDays))
        days.erase(days.begin());
    std::map<QDate, std::vector<Mix>> produced;
    for (const auto &[day, types] : days) {
        for (const auto &[type, volume] : types)
            produced[day].push_back({type, volume});
    }
    return produced;
}

// The design of series 1 of the type's size and strength ("25-24-150"), or else the series' first.
int designOf(const Table &designs, const QString &type)
{
    // 25-24-150 asks for gmax 25 and hcgd 24; the third part is not compared, so 25-24-120 finds
    // the same design. A type not in three parts falls to the first design of the series, and 0
    // stands for a series with none.
    const QStringList parts = type.split(u'-');
    std::optional<int> first;
    for (const TableRow design : designs) {
        if (!sameSeries(design["msx"].text(), "1"))
            continue;
        const int code = design["code"].integer();
        first = first.value_or(code);
        if (parts.size() == 3 && design["gmax"].text().trimmed() == parts[0] &&
            design["hcgd"].number() == Decimal(parts[1].toInt()))
            return code;
    }
    return first.value_or(0);
}

// A line as the clerk types it: the mix and volume, the plant's hours, the aggregates' unit masses, grading
// and surface water.
Record typedLine(const QString &docuno, QDate day, int no, const Mix &mix, int code, SampleRandom &random)
{
    const int basis = random.between(1, 2);
    // V follows from the hours at 80 to 120 for each, so 5 hours at 100 give 500; it is not tied
    // to m3.
    const int hours = random.between(2, 9);
    Record line{{"DOCUNO", docuno},
                {"tdate", day},
                {"no", no},
                {"msx", "1"},
                {"sno", code},
                {"type", mix.type},
                {"m3", mix.volume},
                {"H", hours},
                {"V", hours * random.between(80, 120)},
                {"HON", basis},
                {"BP", QString::number(basis)}};
    for (const char *unitMass : {"U2", "U4", "U19", "U13", "US", "US1", "US2"})
        line.set(unitMass, random.between(1480, 1620));
    for (const char *factor : {"HMULT", "HMULT1", "HMULT2", "HMULT3"})
        line.set(factor, 1);
    for (const char *share : {"G1S1", "S1G1", "G1S2", "S2G1", "G3S1", "S1G3", "G3S2", "S2G3"})
        line.set(share, random.figure(0, 5, 1));
    for (const char *water : {"PS1", "PS2", "PG1", "PG3"})
        line.set(water, random.figure(0, 6, 1));
    return line;
}

// The day's mix types over its documents, in order, at most four lines to a document.
std::vector<Record> typedLog(const std::map<QDate, std::vector<Mix>> &days, const Table &designs,
                             SampleRandom &random)
{
    std::vector<Record> log;
    for (const auto &[day, mixes] : days) {
        const int count = int(mixes.size());
        // No more documents than mixes, so none is left empty, then raised until four lines each
        // suffice: 14 mixes with 2 drawn end at 4 documents.
        int documents = std::min(count, random.between(1, 3));
        while (documents * linesADocument < count)
            ++documents;
        int no = 0;
        for (int index = 0; index < count; ++index) {
            // Integer division spreads the lines evenly and in order: 5 mixes over 2 documents
            // give 1, 1, 1, 2, 2. No document takes more than four lines, because four times
            // documents is at least count.
            const int document = index * documents / count + 1;
            const QString docuno = day.toString("yyyyMMdd") + zeroPadded(document, 2);
            no = !log.empty() && log.back()["DOCUNO"].text() == docuno ? no + 1 : 1;
            const Mix &mix = mixes[size_t(index)];
            log.push_back(typedLine(docuno, day, no, mix, designOf(designs, mix.type), random));
        }
    }
    return log;
}

// Every few working days each material comes in for what the days until the next delivery take, and a
// little more; the first line holds the stock counted when the books began.
void receive(std::vector<Record> &log, const std::vector<Record> &consumed, SampleRandom &random)
{
    // Takes a log in date order with at least one line, and consumed line for line beside it.
    // deliveries holds the place of the first line of each delivery day, and the log's size closes
    // the last stretch.
    std::vector<size_t> deliveries;
    QDate day;
    int untilNext = 0;
    for (size_t line = 0; line < log.size(); ++line) {
        if (log[line]["tdate"].date() == day)
            continue;
        day = log[line]["tdate"].date();
        // untilNext starts at 0, so the first day always gets a delivery; with 3 drawn, the next
        // comes on the third day of the log after it.
        if (--untilNext <= 0) {
            deliveries.push_back(line);
            untilNext = random.between(3, 5);
        }
    }
    deliveries.push_back(log.size());
    for (size_t delivery = 0; delivery + 1 < deliveries.size(); ++delivery) {
        for (int index = 0; index < concreteMaterials; ++index) {
            const Material &material = productionMaterials[index];
            Decimal needed;
            for (size_t line = deliveries[delivery]; line < deliveries[delivery + 1]; ++line)
                needed += consumed[line][material.consumption].number();
            // Between 1.00 and 1.30 of the need: 200 needed with 115 drawn gives 230, all booked
            // on the stretch's first line. A material that the stretch does not use gets no
            // receipt.
            const Decimal extra = Decimal(random.between(100, 130)).dividedBy(100, 2);
            const Decimal received = (needed * extra).rounded(material.isAggregate ? 0 : 1);
            if (!received.isZero())
                log[deliveries[delivery]].set(material.receipt, received);
        }
    }
    // The opening stock depends on the first line alone: a material it does not consume starts at
    // zero, even if later lines use it.
    for (int index = 0; index < concreteMaterials; ++index) {
        const Material &material = productionMaterials[index];
        log.front().set(material.previous, consumed.front()[material.consumption].number().isZero()
                                               ? Decimal()
                                               : Decimal(material.isAggregate ? 40 : 8));
    }
}

// The consumption step over every line in the log's order, each from the balance of the one before.
void roll(Books &books, std::vector<Record> &log)
{
    std::optional<Record> before;
    for (Record &line : log) {
        // The computed values are merged in before the line becomes the predecessor, which is how
        // the balance carries on; the first line has none.
        line = line.with(소모량계산(books, line, before).values);
        before = line;
    }
}

QString plateOf(const QString &vehicle)
{
    // The last four characters are set apart: 12가3456 becomes 경북 12가 3456.
    return "경북 " + vehicle.left(vehicle.size() - 4) + " " + vehicle.right(4);
}

// The trucks that delivered on the day are fuelled, with others of the fleet up to the day's count; a few
// twice.
std::vector<Record> dispensings(const std::vector<Record> &slips, QDate day, SampleRandom &random)
{
    std::map<QString, QString> fleet;
    std::vector<QString> delivered;
    for (const Record &slip : slips) {
        fleet[slip["CNO"].text()] = slip["NAME"].text();
        if (slip["DATE"].date() == day && !std::ranges::count(delivered, slip["CNO"].text()))
            delivered.push_back(slip["CNO"].text());
    }
    // Capped at the fleet, so that the filling loop below finds enough trucks before the map ends.
    // If more trucks delivered than count, only the first of them are fuelled: 15 delivered with 8
    // drawn gives 8.
    const int count = std::min(int(fleet.size()), random.between(6, 12));
    for (auto vehicle = fleet.begin(); int(delivered.size()) < count; ++vehicle) {
        if (!std::ranges::count(delivered, vehicle->first))
            delivered.push_back(vehicle->first);
    }
    std::vector<Record> given;
    for (int index = 0; index < count; ++index) {
        const QString &vehicle = delivered[size_t(index)];
        const Record dispensing{{"carno", plateOf(vehicle)},
                                {"drivername", fleet[vehicle]},
                                {"liter", random.figure(30, 150, 1)},
                                {"oildate", day.toString("yyyy.MM.dd")}};
        given.push_back(dispensing);
        if (random.chance(15))
            given.push_back(dispensing.with({{"liter", random.figure(20, 80, 1)}}));
    }
    return given;
}

void append(Books &books, const char *table, const std::vector<Record> &rows)
{
    localTable(books, table).change([&](DbaseTable &stored) {
        for (const Record &row : rows)
            stored.append(row);
    });
}

// A diesel row a document, rolled as the diesel step rolls it; the tank is filled when it runs low.
void storeDiesel(Books &books, const std::vector<Record> &log, const std::vector<Record> &slips,
                 SampleRandom &random)
{
    std::vector<Record> given;
    std::map<QDate, Decimal> issued;
    for (const Record &line : log) {
        const QDate day = line["tdate"].date();
        // A day's fuelling is drawn once, at its first line, whatever the number of its documents.
        if (issued.contains(day))
            continue;
        for (const Record &dispensing : dispensings(slips, day, random)) {
            given.push_back(dispensing);
            issued[day] += dispensing["liter"].number();
        }
    }
    append(books, local::주유량, given);
    Decimal stock;
    std::set<QString> documents;
    for (const Record &line : log) {
        const QString docuno = line["DOCUNO"].text();
        if (!documents.insert(docuno).second)
            continue;
        const QDate day = line["tdate"].date();
        // Stock starts at zero, so the first document always brings fuel in. Later ones do when
        // the day's fuelling would leave less than 1,500: 1,900 with 600 issued leaves 1,300, and
        // 1,000 to 3,000 comes in.
        const Decimal received =
            stock - issued[day] < 1500 ? Decimal(random.between(10, 30) * 100) : Decimal();
        Record row{{"tdate", day}, {"docuno", docuno}, {"ipgo", received}};
        for (const char *count : {"mulcha", "debul", "abhedo", "gibon", "hoijun", "ilde"})
            row.set(count, random.between(0, 8));
        // Each row is stored and stepped before the next is made, because the stock that comes
        // back decides the next receipt.
        append(books, local::oil_inout, {row});
        stock = 경유사용량(books, day, docuno).oil["dangiljego"].number();
    }
}

// A staffing row a day with its shipped volume, and the difference that production made.
void storeStaffing(Books &books, const std::vector<Record> &log, const std::vector<Record> &slips,
                   SampleRandom &random)
{
    Table delivered({{"date", Kind::Date}, {"lube", Kind::Number}});
    for (const Record &slip : slips)
        delivered.append({{"date", slip["DATE"]}, {"lube", slip["LUBE"]}});
    std::map<QDate, Decimal> produced;
    for (const Record &line : log)
        produced[line["tdate"].date()] += line["m3"].number();
    Decimal month;
    Decimal year;
    QDate previous;
    for (const auto &[day, volume] : produced) {
        const Shipped shipped = shippedVolume(delivered, day);
        const Decimal difference = volume - shipped.day;
        // A default QDate has month and year 0, so the first day starts both sums. Differences of
        // 2 and -1 at a month's end and 3 on the next month's first day give month 2, 1, 3 and,
        // within one year, year 2, 1, 4.
        month = previous.month() == day.month() && previous.year() == day.year() ? month + difference
                                                                                 : difference;
        year = previous.year() == day.year() ? year + difference : difference;
        previous = day;
        Record row{{"tdate", day},
                   {"chongwon", random.between(25, 30)},
                   {"ilge2", difference},
                   {"wolge2", month},
                   {"nuge2", year}};
        for (int absent = random.between(0, 3); absent > 0; --absent) {
            const QString &kind = random.pick(absences);
            row.set(kind, row.valueOr(kind, 0).number() + 1);
        }
        append(books, local::생산_인원, {row});
        인원_생산량(books, day, shipped);
    }
}

const std::vector<Record> unitPrices{{{"구분", "시멘트1"}, {"단가", 95000}},
                                     {{"구분", "시멘트2"}, {"단가", 90000}},
                                     {{"구분", "톤백사이로"}, {"단가", 88000}},
                                     {{"구분", "표준제"}, {"단가", 1500000}},
                                     {{"구분", "혼화제(고성능)"}, {"단가", 2500000}},
                                     {{"구분", "혼화제(유동화제)"}, {"단가", 2200000}},
                                     {{"구분", "플라이애쉬"}, {"단가", 45000}},
                                     {{"구분", "모래1"}, {"단가", 21000}},
                                     {{"구분", "모래2"}, {"단가", 18500}},
                                     {{"구분", "자갈1종(25)"}, {"단가", 19000}},
                                     {{"구분", "석분"}, {"단가", 12000}},
                                     {{"구분", "암버럭"}, {"단가", 9000}},
                                     {{"구분", "경유"}, {"단가", 1450}},
                                     {{"구분", "물차"}, {"단가", 80000}},
                                     {{"구분", "대불"}, {"단가", 50000}},
                                     {{"구분", "기본회전"}, {"단가", 25000}},
                                     {{"구분", "압해도"}, {"단가", 30000}},
                                     {{"구분", "일대대수"}, {"단가", 60000}},
                                     {{"구분", "회전수"}, {"단가", 8000}}};

} // namespace

// The mix designs must be in the books beforehand, since without one of series 1 every line gets
// code 0.
void storeSamplePlant(const QString &directory, const std::vector<Record> &slips, QDate today)
{
    SampleRandom random(seed);
    Books books(directory);
    std::vector<Record> log =
        typedLog(producedDays(slips, today), localTable(books, local::mdesign).read(), random);
    std::vector<Record> consumed;
    // Each line is computed without a predecessor: only the consumption is wanted here, to size
    // the deliveries, and no balance exists yet.
    for (const Record &line : log)
        consumed.push_back(소모량계산(books, line, std::nullopt).values);
    receive(log, consumed, random);
    roll(books, log);
    append(books, local::sengsan, log);
    storeStaffing(books, log, slips, random);
    storeDiesel(books, log, slips, random);
    append(books, local::wonga, unitPrices);
}

} // namespace jaje
