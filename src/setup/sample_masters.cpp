/*
 * Makes the master data of the sample books in two stages. makeSampleMasters builds items,
 * workshops, suppliers and haulers in memory, the items first because suppliers refer to them by
 * index; storeSampleMasters then turns them into rows, adds the class tables and loads each table
 * through storeRows. Both stages draw from the generator that the caller passes in, so a draw
 * added, dropped or moved changes what is made after it.
 */
#include "setup/sample_masters.h"

#include "platform/values/text.h"

#include <algorithm>

namespace jaje {
namespace {

// The position is the code, counted from 1: the first class is 01. Goods, Trade and makeItems
// refer to classes by these numbers, so a new class belongs at the end.
const QStringList majorClasses{"철근", "유류",   "시멘트", "골재", "혼화제",
                               "강재", "소모품", "부자재", "기타"};
// makeItems draws a middle class from 1 to 5, which fits these five entries and has to change with
// them.
const QStringList middleClasses{"일반", "국산", "수입", "규격품", "비규격품"};
const QStringList smallClasses{"원자재", "부자재", "저장품", "소모품"};

// Forty names, combined with the fifteen trades for suppliers and used again for makers and
// haulers. They must stay distinct, or two suppliers could get the same name.
const QStringList places{"대한", "동양", "한일", "삼표", "세진", "우성", "태영", "금강", "한라", "성원",
                         "대림", "동국", "고려", "영남", "중앙", "신라", "한성", "경북", "대구", "포항",
                         "구미", "경산", "청도", "영천", "안동", "삼일", "신일", "대성", "동아", "제일",
                         "우진", "서한", "화성", "태창", "일신", "동신", "극동", "새한", "유성", "진영"};
const QStringList surnames{"김", "이", "박", "최", "정", "강", "조",
                           "윤", "장", "임", "한", "오", "서", "권"};
const QStringList givenNames{"민수", "영호", "성진", "재훈", "동현", "상철", "종민", "태식", "현우", "광수",
                             "정희", "미경", "순자", "경태", "병철", "승호", "기영", "대근", "창수", "용석"};
// Addresses with their telephone area.
const std::vector<std::pair<QString, QString>> towns{
    {"경북 경산시 진량읍 공단로", "053"}, {"대구 달서구 성서로", "053"},
    {"경북 포항시 남구 철강로", "054"},   {"경북 구미시 산동면 첨단로", "054"},
    {"경북 영천시 금호읍 산업로", "054"}, {"경북 경주시 외동읍 산업로", "054"},
    {"대구 북구 유통단지로", "053"},      {"경북 청도군 청도읍 원정로", "054"},
    {"경북 칠곡군 왜관읍 공단로", "054"}};
const QStringList plateRegions{"경북", "대구", "경남", "부산"};
const QStringList plateLetters{"바", "사", "아", "자"};

// The name is put behind a place to form a supplier's name; classes holds the major classes whose
// items such a supplier may carry.
struct Trade {
    QString name;
    QString business; // 종목
    std::vector<int> classes;
};

// No trade lists class 9, so no supplier carries the VAT item that makeItems puts there.
const std::vector<Trade> trades{
    {"철강", "철강재", {1, 6}}, {"스틸", "철강재", {1, 6}},   {"유화", "유류", {2}},
    {"석유", "유류", {2}},      {"에너지", "유류", {2}},      {"시멘트", "시멘트", {3}},
    {"골재", "골재", {4}},      {"개발", "골재", {4}},        {"산업", "건설자재", {4, 8}},
    {"화학", "혼화제", {5}},    {"케미칼", "혼화제", {5}},    {"상사", "공구,잡화", {7, 8}},
    {"공구", "공구", {7}},      {"기업", "건설자재", {7, 8}}, {"물산", "잡화", {7}},
};

// Goods of a class: a name, its sizes, unit and price range in won.
struct Goods {
    // Counted from 1, as in majorClasses.
    int major;
    QString name;
    QStringList sizes;
    QString unit;
    int lowest;
    int highest;
};

// The sizes add up to 84. With ten finishes and three makers that gives 2520 different items, more
// than the 1986 that the largest sample needs beside its 14 fixed ones; shortening the lists could
// leave it short.
const std::vector<Goods> goods{
    {1, "와이어메쉬", {"D4 100×100", "D5 150×150", "D6 200×200", "D8 200×200"}, "장", 9000, 30000},
    {1, "결속선", {"#8", "#10", "#12"}, "kg", 1500, 2500},
    {1, "스페이서", {"30mm", "40mm", "50mm", "75mm"}, "EA", 80, 300},
    {2, "유압유", {"VG32", "VG46", "VG68"}, "L", 2800, 4200},
    {2, "엔진오일", {"10W30", "15W40"}, "L", 3500, 6000},
    {2, "그리스", {"#0", "#1", "#2"}, "kg", 4000, 7000},
    {2, "박리제", {"수성", "유성"}, "L", 1800, 3200},
    {3, "시멘트", {"1종", "3종", "슬래그"}, "톤", 95000, 125000},
    {3, "고로슬래그미분말", {"3종", "4종"}, "톤", 60000, 80000},
    {4, "모래", {"세척사", "강사", "부순모래"}, "㎥", 18000, 28000},
    {4, "자갈", {"13mm", "19mm", "25mm"}, "㎥", 17000, 25000},
    {5, "감수제", {"표준형", "지연형", "촉진형"}, "kg", 900, 1600},
    {5, "AE제", {"액상", "분말"}, "kg", 2000, 3500},
    {6, "철판", {"3T", "4.5T", "6T", "9T", "12T"}, "장", 60000, 250000},
    {6, "앵글", {"50×50×6", "65×65×6", "75×75×9"}, "본", 25000, 70000},
    {6, "H빔", {"150×150", "200×200", "250×250", "300×300"}, "본", 150000, 600000},
    {6, "파이프", {"25A", "32A", "40A", "50A"}, "본", 12000, 40000},
    {7, "장갑", {"면", "코팅", "가죽"}, "켤레", 500, 4000},
    {7, "용접봉", {"2.6mm", "3.2mm", "4.0mm"}, "kg", 4000, 9000},
    {7, "그라인더날", {"4인치", "5인치", "7인치"}, "EA", 1000, 4000},
    {7, "볼트", {"M10×30", "M12×40", "M16×50", "M20×60", "M24×80"}, "EA", 100, 1500},
    {7, "너트", {"M10", "M12", "M16", "M20", "M24"}, "EA", 50, 600},
    {7, "마대", {"중", "대"}, "매", 300, 900},
    {8, "고무링", {"D300", "D450", "D600", "D900", "D1200"}, "EA", 3000, 25000},
    {8, "거푸집", {"600×1200", "900×1800"}, "EA", 40000, 120000},
    {8, "앙카볼트", {"M12", "M16", "M20"}, "EA", 800, 3000},
};
const QStringList finishes{"KS",   "SS400", "SUS304", "아연도금", "L=6m",
                           "L=8m", "L=12m", "국산",   "수입",     "특"};

// Eight digits in fixed places: class 1, middle class 1 and serial 3 give 01010003. Other code
// cuts it by position, so a part must not outgrow its width; the serial has room up to 9999.
QString itemCode(int major, int middle, int serial)
{
    return zeroPadded(major, 2) + zeroPadded(middle, 2) + zeroPadded(serial, 4);
}

} // namespace

QString personName(SampleRandom &random)
{
    return random.pick(surnames) + random.pick(givenNames);
}

// Text rather than a number, so leading zeros stay. A count of 0 gives an empty text.
QString digits(SampleRandom &random, int count)
{
    QString text;
    for (int digit = 0; digit < count; ++digit)
        text += QChar(u'0' + random.below(10));
    return text;
}

namespace {

// The fixed items that the reports and the rebar slips look for, then made-up ones to the count.
std::vector<SampleItem> makeItems(int count, SampleRandom &random, SampleMasters &masters)
{
    std::vector<SampleItem> items;
    // Gives the item the next serial, which runs on through all classes, and returns its index.
    // The masters keep that index, not the code, so items must not be reordered afterwards.
    const auto add = [&](int major, const QString &name, const QString &size, const QString &unit,
                         Decimal price) {
        items.push_back({itemCode(major, 1, int(items.size()) + 1), name, size, unit, price});
        return int(items.size()) - 1;
    };
    // Parallel to sizes: the 10 mm bar costs 905000 and the 29 mm one 875000. The loop below
    // counts to seven, the length of both.
    const int rebarPrices[] = {905000, 880000, 870000, 865000, 865000, 870000, 875000};
    const int sizes[] = {10, 13, 16, 19, 22, 25, 29};
    for (int size = 0; size < 7; ++size)
        masters.rebar.push_back(add(1, QString("%1mm").arg(sizes[size]),
                                    QString("SD400 D%1").arg(sizes[size]), "톤", rebarPrices[size]));
    // 135000 with two decimal places is 1350.00.
    add(2, "양생유류", "200L 드럼", "L", Decimal::scaled(135000, 2));
    add(2, "경유", "", "L", 1550);
    add(3, "시멘트 1종", "벌크", "톤", 108000);
    add(4, "모래", "세척사", "㎥", 24000);
    add(4, "자갈", "25mm", "㎥", 22000);
    add(5, "감수제", "표준형", "kg", 1200);
    // Its index is kept so that the item can be found again without a search by name.
    masters.vat = add(9, "부 가 세", "", "", 0);

    constexpr int makers = 3;
    std::vector<std::tuple<int, int, int, int>> kinds; // goods, size, finish and maker
    for (int kind = 0; kind < int(goods.size()); ++kind) {
        for (int size = 0; size < int(goods[size_t(kind)].sizes.size()); ++size) {
            for (int finish = 0; finish < int(finishes.size()); ++finish) {
                for (int maker = 0; maker < makers; ++maker)
                    kinds.emplace_back(kind, size, finish, maker);
            }
        }
    }
    // Each place, from the last down to the second, is swapped with a random one at or before it.
    // The whole list is shuffled even when few items are wanted.
    for (int place = int(kinds.size()) - 1; place > 0; --place) // the same shuffle everywhere
        std::swap(kinds[size_t(place)], kinds[size_t(random.below(place + 1))]);
    // The fixed items count towards the total: of 40 items, 26 are made up here. The difference is
    // held at 0 before the cast, as a negative number would become a huge size.
    const size_t made = std::clamp(size_t(std::max(count - int(items.size()), 0)), size_t(0), kinds.size());
    kinds.resize(made);
    // Chance decides which kinds are taken, not their order: sorting puts the same goods, then the
    // same sizes, next to each other, and the serials follow that order.
    std::ranges::sort(kinds);
    for (const auto &[kind, size, finish, maker] : kinds) {
        const Goods &what = goods[size_t(kind)];
        // Here made is the maker's name and hides the count above. Goods 2, size 1, finish 4 and
        // maker 2 give 14 + 3 + 4 + 26 = 47, which is place 7 of forty. The three makers of one
        // kind lie 13 places apart, so their names differ.
        const QString &made = places[(kind * 7 + size * 3 + finish + maker * 13) % places.size()];
        // The division and multiplication by ten cut the price to whole tens: 1237 becomes 1230.
        // The lowest prices are themselves multiples of ten, so none falls below its range.
        items.push_back({itemCode(what.major, random.between(1, 5), int(items.size()) + 1), what.name,
                         what.sizes[size] + u' ' + finishes[finish] + " (" + made + u')', what.unit,
                         random.between(what.lowest, what.highest) / 10 * 10});
    }
    return items;
}

// Returns indexes into items, in rising order, by the first two digits of the code. The result is
// empty when no item of these classes was made.
std::vector<int> itemsOfClasses(const std::vector<SampleItem> &items, const std::vector<int> &classes)
{
    std::vector<int> found;
    for (int item = 0; item < int(items.size()); ++item) {
        if (std::ranges::find(classes, items[size_t(item)].code.left(2).toInt()) != classes.end())
            found.push_back(item);
    }
    return found;
}

// firstCode is the first number free after the workshops, since both kinds of partner go into one
// table.
std::vector<SamplePartner> makeSuppliers(int count, const std::vector<SampleItem> &items,
                                         SampleRandom &random, int firstCode)
{
    // All 600 pairs are listed, shuffled and cut to the count, so no name comes twice. Drawing
    // place and trade one supplier at a time could repeat a pair.
    std::vector<std::pair<int, int>> names; // place and trade
    for (int place = 0; place < int(places.size()); ++place) {
        for (int trade = 0; trade < int(trades.size()); ++trade)
            names.emplace_back(place, trade);
    }
    for (int place = int(names.size()) - 1; place > 0; --place)
        std::swap(names[size_t(place)], names[size_t(random.below(place + 1))]);
    names.resize(std::min(size_t(count), names.size()));

    std::vector<SamplePartner> suppliers;
    for (const auto &[place, trade] : names) {
        const Trade &kind = trades[size_t(trade)];
        const QString plain = places[place] + kind.name;
        // Decides whether the company mark stands before the name, behind it or not at all.
        const int form = random.below(3);
        SamplePartner supplier{zeroPadded(firstCode + int(suppliers.size()), 4),
                               form == 0   ? "(주)" + plain
                               : form == 1 ? plain + "(주)"
                                           : plain,
                               kind.business,
                               {}};
        const std::vector<int> offered = itemsOfClasses(items, kind.classes);
        // With nothing on offer this is 0, so pick is never called on an empty list. The picks are
        // independent, so a supplier may hold the same item more than once.
        const int carried = std::min(int(offered.size()), random.between(2, 8));
        for (int item = 0; item < carried; ++item)
            supplier.items.push_back(random.pick(offered));
        suppliers.push_back(supplier);
    }
    return suppliers;
}

std::vector<SampleHauler> makeHaulers(int count, SampleRandom &random)
{
    constexpr int firstHauler = 800001;
    const QStringList kinds{"운수", "물류", "통운", "화물", "운송"};
    std::vector<SampleHauler> haulers;
    for (int hauler = 0; hauler < count; ++hauler) {
        // Steps of 11 through forty places meet each place once before repeating, so up to forty
        // haulers have different places. Hauler 0 takes place 5, hauler 1 place 16.
        SampleHauler made{QString::number(firstHauler + hauler),
                          places[(hauler * 11 + 5) % places.size()] + kinds[hauler % kinds.size()] + "(주)",
                          {}};
        // The number of vehicles is drawn once, as the loop starts, and counted down. As a
        // condition it would be drawn again on every turn.
        for (int vehicle = random.between(3, 8); vehicle > 0; --vehicle)
            made.vehicles.emplace_back(random.pick(plateRegions) + QString::number(random.between(80, 98)) +
                                           random.pick(plateLetters) + digits(random, 4),
                                       personName(random));
        haulers.push_back(made);
    }
    return haulers;
}

// Takes nothing from the generator. The kinds 소모 here and 매입 for suppliers are the two that
// provideFirstRows puts into kind4.
Record workshopRow(const SamplePartner &workshop)
{
    return {{"k2_code", workshop.code},
            {"k2_company", workshop.name},
            {"k2_gubun", "소모"},
            {"k2_caddr", "경북 경산시 진량읍 공단로 101"},
            {"k2_ctel", "053-856-" + workshop.code}};
}

Record supplierRow(const SamplePartner &supplier, SampleRandom &random)
{
    // Town and area code are taken together, so telephone and fax match the address.
    const auto &[town, area] = random.pick(towns);
    return {{"k2_code", supplier.code},
            {"k2_company", supplier.name},
            {"k2_gubun", "매입"},
            {"k2_name", personName(random)},
            {"k2_cno", digits(random, 3) + u'-' + digits(random, 2) + u'-' + digits(random, 5)},
            {"k2_caddr", town + u' ' + QString::number(random.between(1, 480))},
            {"k2_uptae", random.chance(50) ? "도소매" : "제조"},
            {"k2_jong", supplier.business},
            {"k2_ctel", area + u'-' + digits(random, 3) + u'-' + digits(random, 4)},
            {"k2_cfax", area + u'-' + digits(random, 3) + u'-' + digits(random, 4)},
            {"k2_hp", "010-" + digits(random, 4) + u'-' + digits(random, 4)},
            {"K2_MISU00", random.chance(30) ? random.between(1, 500) * 10000 : 0},
            {"k2_i_amt00", random.chance(30) ? random.between(1, 500) * 10000 : 0}};
}

} // namespace

// Rows need not have the same fields: the columns are the union over all rows, in the order in
// which they first appear. The whole table is then loaded in one call.
void storeRows(Connection &server, const QString &table, const std::vector<Record> &rows)
{
    std::vector<Field> fields;
    for (const Record &row : rows) {
        for (const Record::Entry &entry : row) {
            // The first row that has a field settles the kind of its column; later rows are not
            // consulted.
            if (std::ranges::none_of(fields, [&](const Field &field) { return field.name == entry.first; }))
                fields.push_back({entry.first, entry.second.kind()});
        }
    }
    Table loaded(fields);
    for (const Record &row : rows)
        loaded.append(row);
    server.load({table}, loaded);
}

// Sizes grow with the slips between fixed limits. 100000 slips give 200 items, 50 suppliers and,
// as 2 is under the minimum, 4 haulers; no slips at all still give 40, 12 and 4.
SampleMasters makeSampleMasters(int slips, SampleRandom &random)
{
    SampleMasters masters;
    masters.items = makeItems(std::clamp(slips / 500, 40, 2000), random, masters);
    for (const char *name : {"2차제품 생산부", "정비부", "공무부", "배치플랜트"})
        masters.workshops.push_back({zeroPadded(int(masters.workshops.size()) + 1, 4), name, "", {}});
    // The four workshops hold 0001 to 0004, so the suppliers begin at 0005. The workshops must
    // therefore be complete before this call.
    masters.suppliers = makeSuppliers(std::clamp(slips / 2000, 12, 500), masters.items, random,
                                      int(masters.workshops.size()) + 1);
    masters.haulers = makeHaulers(std::clamp(slips / 50000, 4, 30), random);
    return masters;
}

void storeSampleMasters(Connection &materials, Connection &sales, const SampleMasters &masters,
                        SampleRandom &random)
{
    // One list serves all the tables. std::exchange hands over the filled rows and leaves an empty
    // list behind; without it each table would also get the rows of those before it.
    std::vector<Record> rows;
    for (int code = 1; code <= int(majorClasses.size()); ++code)
        rows.push_back({{"코드1", zeroPadded(code, 2)}, {"대분류이름", majorClasses[code - 1]}});
    storeRows(materials, "kind1", std::exchange(rows, {}));
    for (int code = 1; code <= int(middleClasses.size()); ++code)
        rows.push_back({{"코드2", zeroPadded(code, 2)}, {"중분류이름", middleClasses[code - 1]}});
    storeRows(materials, "kind2", std::exchange(rows, {}));
    for (int code = 1; code <= int(smallClasses.size()); ++code)
        rows.push_back({{"코드3", zeroPadded(code, 4)}, {"소분류이름", smallClasses[code - 1]}});
    storeRows(materials, "kind3", std::exchange(rows, {}));

    // The code is cut back into the three parts that itemCode joined. Items counted in tons open
    // with a quantity to three decimals, the others with a whole number from 0 to 50.
    for (const SampleItem &item : masters.items)
        rows.push_back(
            {{"k1_code1", item.code.left(2)},
             {"k1_code2", item.code.mid(2, 2)},
             {"k1_code3", item.code.right(4)},
             {"k1_inven", item.name},
             {"k1_size", item.size},
             {"k1_unit", item.unit},
             {"k1_pri", item.price},
             {"k1_qty00", item.unit == "톤" ? random.figure(0, 40, 3) : Decimal(random.between(0, 50))},
             {"법인코드", "105"},
             {"공장코드", "001"}});
    storeRows(materials, "jego110", std::exchange(rows, {}));

    // Workshops and suppliers share this table. Only the suppliers' rows draw random numbers.
    for (const SamplePartner &workshop : masters.workshops)
        rows.push_back(workshopRow(workshop));
    for (const SamplePartner &supplier : masters.suppliers)
        rows.push_back(supplierRow(supplier, random));
    storeRows(materials, "jego120", std::exchange(rows, {}));

    // Haulers go into the sales database, unlike the other masters. Their vehicles are not written
    // here; they stay in masters.haulers.
    for (const SampleHauler &hauler : masters.haulers)
        rows.push_back({{"d11_code", hauler.code},
                        {"d11_cname", hauler.name},
                        {"d11_name", personName(random)},
                        {"d11_tel", "053-" + digits(random, 3) + u'-' + digits(random, 4)},
                        {"d11_cno", digits(random, 3) + u'-' + digits(random, 2) + u'-' + digits(random, 5)},
                        {"d11_uptae", "운수"},
                        {"d11_jong", "화물운송"},
                        {"d11_거래구분", "운반"}});
    storeRows(sales, "pdrt110", std::exchange(rows, {}));
}

} // namespace jaje
