/*
 * Builds sample rows in memory and appends them to the dBASE tables of one directory. The helpers
 * return records and touch no file; storeSampleQuality calls them and hands the results to
 * appendTo, which does the writing. The varying figures come from one SampleRandom passed by
 * reference, so its state runs on from helper to helper. Adding, dropping or moving a draw
 * therefore changes the figures drawn after it, even for the same seed.
 */
#include "setup/sample_quality.h"

#include "platform/files/files.h"
#include "platform/values/text.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

// Nothing here empties the table first, so the rows join whatever is already stored. They all go
// in within one change of the file, not one change per row.
void appendTo(const QString &directory, const char *table, const std::vector<Record> &rows)
{
    DbaseFile(locate(directory, table)).change([&](DbaseTable &stored) {
        for (const Record &row : rows)
            stored.append(row);
    });
}

// Concrete of series 1 and 2; series 2 lacks the codes between its first and its last.
std::vector<Record> concreteDesigns(SampleRandom &random)
{
    std::vector<Record> designs;
    // In series 001 the tens digit of a code sets the strength and the units digit the slump and
    // the aggregate size, so a code added here must suit the formulas below.
    const std::vector<std::pair<QString, std::vector<int>>> series{
        {"001", {11, 12, 13, 21, 22, 23, 31, 32, 33, 41, 42, 43}}, {"002", {51, 52, 58}}};
    for (const auto &[msx, codes] : series) {
        for (const int code : codes) {
            // Whole-number arithmetic: code 23 gives 18 + 3 * (2 - 1) = 21. In series 002 the
            // product is formed before the division by 3, so 51, 52 and 58 give 35, 36 and 46;
            // dividing first would give 35, 35 and 45.
            const int strength = msx == "001" ? 18 + 3 * (code / 10 - 1) : 35 + 5 * (code - 51) / 3;
            // Units digits 1, 2 and 3 give 8, 12 and 15, other digits 18, as for code 58. The name
            // carries ten times this value, so code 23 becomes 19-21-150.
            const int slump = code % 10 == 1 ? 8 : code % 10 == 2 ? 12 : code % 10 == 3 ? 15 : 18;
            // Also selects the quantities below: with 19, g25 is 0 and g19 takes the range 850 to
            // 1000; with 25, g25 takes that range and g19 only 0 to 300.
            const QString gmax = code % 10 == 3 ? "19" : "25";
            designs.push_back({{"msx", msx},
                               {"code", code},
                               {"gugyk", QString("%1-%2-%3").arg(gmax).arg(strength).arg(slump * 10)},
                               {"type", "보통"},
                               {"gmax", gmax},
                               {"hcgd", strength},
                               {"slmp", slump},
                               {"wc", random.figure(45, 60, 1)},
                               {"sa", random.figure(44, 50, 1)},
                               {"utw", random.between(160, 185)},
                               {"g25", gmax == "25" ? random.between(850, 1000) : 0},
                               {"g19", gmax == "19" ? random.between(850, 1000) : random.between(0, 300)},
                               {"sand", random.between(650, 850)},
                               {"sand2", random.between(0, 200)},
                               {"cement", random.between(280, 420)},
                               {"cement2", random.chance(50) ? random.between(20, 60) : 0},
                               {"water", random.between(150, 175)},
                               {"water2", random.between(0, 25)},
                               {"adm", random.figure(2, 4, 2)},
                               {"adm1", random.figure(0, 3, 2)}});
        }
    }
    return designs;
}

// Asphalt of series 5, in the columns that the browse shows.
std::vector<Record> asphaltDesigns(SampleRandom &random)
{
    std::vector<Record> designs;
    // m40 is filled for code 4 alone and rc for code 2 alone. The other codes take 0 without a
    // draw, so moving either condition shifts the figures that follow.
    for (int code = 1; code <= 4; ++code)
        designs.push_back({{"msx", "005"},
                           {"code", code},
                           {"gugyk", QString("WC-%1").arg(code)},
                           {"m40", code == 4 ? random.between(150, 250) : 0},
                           {"m25", random.between(150, 300)},
                           {"m19", random.between(200, 350)},
                           {"m13", random.between(200, 350)},
                           {"sand", random.between(250, 400)},
                           {"ap3", random.figure(5, 6, 1)},
                           {"filler", random.between(30, 60)},
                           {"dust", random.between(0, 30)},
                           {"rc", code == 2 ? random.between(100, 300) : 0},
                           {"ad", random.figure(0, 1, 2)}});
    return designs;
}

// Where each material of the correction stands among the design's columns, counted from 1.
Record columnMap()
{
    Record map;
    int position = 11; // g25, the first quantity
    // The position rises by one per name, so the order of this list is what counts: g1 gets 11,
    // sand 15, cement 18, water 21, adm 23 and adm3 26. A name inserted in the middle moves those
    // behind it.
    for (const char *field : {"g1", "g2", "g3", "g4", "sand", "sand2", "sand3", "cement", "cement2",
                              "cement3", "water", "water2", "adm", "adm1", "adm2", "adm3"})
        map.set(field, position++);
    // These three get 0, which no column can have in a count from 1.
    return map.set("w1w2", 0).set("wchk", 0).set("wqc", 0);
}

// Their costs are left to the screen, which works them out when a line is shown.
std::vector<Record> mixCostLines(QDate today, SampleRandom &random)
{
    std::vector<Record> lines;
    // Runs on over documents and days without a reset, so no two lines share a number.
    int no = 0;
    // Four days: six, four and two days ago, and today. With one or two documents of one to four
    // lines, that makes 4 to 32 lines.
    for (int daysAgo = 6; daysAgo >= 0; daysAgo -= 2) {
        const QDate day = today.addDays(-daysAgo);
        const int documents = random.between(1, 2);
        for (int document = 1; document <= documents; ++document) {
            const int count = random.between(1, 4);
            // The document number is the day and a two-digit count within it: the second document
            // of 5 March 2024 is 2024030502.
            for (int line = 0; line < count; ++line)
                lines.push_back({{"docuno", day.toString("yyyyMMdd") + zeroPadded(document, 2)},
                                 {"no", ++no},
                                 {"JDATE", day},
                                 {"type", "25-24-150"},
                                 {"msx", "1"},
                                 {"sno", random.pick({"21", "22", "31", "32"}).toInt()},
                                 {"kkgd", random.chance(50) ? 210 : 240},
                                 {"kindg", random.chance(70) ? "쇄석" : "자연석"},
                                 {"ug1", random.between(1450, 1650)},
                                 {"ug2", random.between(1450, 1650)},
                                 {"ug3", random.between(1450, 1650)},
                                 {"ug4", random.between(1450, 1650)},
                                 {"us1", random.between(1450, 1650)},
                                 {"us2", random.between(1450, 1650)},
                                 {"g1g", random.between(14, 18) * 1000},
                                 {"g3g", random.between(14, 18) * 1000},
                                 {"s1g", random.between(15, 20) * 1000},
                                 {"s2g", random.between(15, 20) * 1000},
                                 {"c1g", random.between(90, 110)},
                                 {"c2g", random.between(40, 60)},
                                 {"ag", random.between(9, 25) * 100},
                                 {"ag1", random.between(9, 25) * 100},
                                 {"JMAN", random.pick({"김시험", "이품질"})}});
        }
    }
    return lines;
}

} // namespace

void storeSampleQuality(const QString &directory, QDate today, SampleRandom &random)
{
    // Separate statements make concrete draw before asphalt. Both then go into one table, told
    // apart by msx.
    std::vector<Record> designs = concreteDesigns(random);
    const std::vector<Record> asphalt = asphaltDesigns(random);
    designs.insert(designs.end(), asphalt.begin(), asphalt.end());
    appendTo(directory, local::mdesign, designs);
    appendTo(directory, local::pp, {columnMap()});
    appendTo(directory, local::mwonga_RV, mixCostLines(today, random));
    // Both printer types with the usual top margin, so that switching keeps the footer where it is.
    appendTo(directory, local::SEO,
             {{{"seo", "MWONGA"},
               {"no1", 3},
               {"man1", "담  당"},
               {"man2", "품질관리"},
               {"man3", "공장장"},
               {"seono", "QC-401"},
               {"prt_type", 0},
               {"t1_margin", 8000},
               {"t2_margin", 8000},
               {"prtmodel", "    0"},
               {"prtname", " 1600"}}});
    // The first two names are those that mixCostLines puts into JMAN, so a change here belongs
    // there too.
    appendTo(directory, local::MAN,
             {{{"CODE", "0001"}, {"NAME", "김시험"}},
              {{"CODE", "0002"}, {"NAME", "이품질"}},
              {{"CODE", "0003"}, {"NAME", "박채취"}}});
    // 가 and 고 differ, so that a search by first syllable can be seen to take only the first.
    appendTo(directory, local::GORAE,
             {{{"CODE", "0001"}, {"GONAME", "대한건설(주)"}},
              {{"CODE", "0002"}, {"GONAME", "고려토건"}},
              {{"CODE", "0003"}, {"GONAME", "나라종합건설"}},
              {{"CODE", "0004"}, {"GONAME", "가람건설"}},
              {{"CODE", "0005"}, {"GONAME", "다온건설"}}});
    appendTo(directory, local::SANJI,
             {{{"CODE", "0001"}, {"NAME", "현장"}}, {{"CODE", "0002"}, {"NAME", "공장 출하구"}}});
    std::vector<Record> reports;
    // Seven reports, oldest first, one a day, which is why the number can end in a fixed 01. A
    // draw such as figure(0, 1, 1) gives one of eleven values, 0.0 to 1.0 in tenths.
    for (int daysAgo = 6; daysAgo >= 0; --daysAgo) {
        const QDate day = today.addDays(-daysAgo);
        reports.push_back({{"DOCUNO", day.toString("yyyyMMdd") + "01"},
                           {"NDATE", day},
                           {"HY1", random.figure(3, 6, 1)},
                           {"HY3", random.figure(2, 5, 1)},
                           {"GHY1", random.figure(0, 1, 1)},
                           {"GHY3", random.figure(0, 1, 1)},
                           {"GHY5", random.figure(0, 1, 1)},
                           {"GHY7", random.figure(0, 1, 1)},
                           {"JP1", random.figure(1, 4, 1)},
                           {"JP3", random.figure(1, 4, 1)},
                           {"JP5", random.figure(2, 6, 1)},
                           {"JP7", random.figure(2, 6, 1)},
                           {"JP9", random.figure(1, 3, 1)},
                           {"JP11", random.figure(1, 3, 1)}});
    }
    appendTo(directory, local::PYO1, reports);
}

} // namespace jaje
