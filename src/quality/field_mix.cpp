/*
 * Turns the quantities of a mix design into the quantities to weigh in the field. Sand found among
 * the gravel and gravel found among the sand are corrected pair by pair, surface water is added to
 * the aggregates, and that water, together with the water that dilutes the admixtures, is taken
 * off the mixing water. hsujung looks up the design and its columns, and correctedMix does the
 * arithmetic; the stages fill one FieldMix in turn, each reading what the earlier ones left there.
 * Formula texts are built beside the figures, so a change to one usually needs the same change to
 * the other.
 */
#include "quality/field_mix.h"

#include "frame/grading.h"
#include "platform/values/text.h"
#include "quality/mix_designs.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

// Slots run gravels 0 to 3, sands 4 to 6, cements 7 to 9, waters 10 and 11, admixtures 12 to 15.
// These starts and the order of mapFields have to change together.
constexpr int firstSand = fieldGravels;
constexpr int firstWater = 10;
constexpr int firstAdmixture = 12;
const Decimal hundred = 100;

// The column map's fields, slot by slot.
constexpr std::array<const char *, mixSlots> mapFields{
    "g1",      "g2",      "g3",    "g4",     "sand", "sand2", "sand3", "cement",
    "cement2", "cement3", "water", "water2", "adm",  "adm1",  "adm2",  "adm3"};

QString n(Decimal figure, int width, int places = 0)
{
    return numberText(figure, width, places);
}

QString digit(int index)
{
    return QString::number(index + 1);
}

// Counts from 1 with the gravel first: gravel 0 with sand 2 is "13".
QString pairName(int gravel, int sand)
{
    return digit(gravel) + digit(sand);
}

// What the correction reads of a line, with the shares and surface water of absent materials cleared.
struct Grading {
    bool isDry = false;                                                   // basis 1, 표건
    std::array<std::array<Decimal, fieldSands>, fieldGravels> retained{}; // J_jk
    std::array<std::array<Decimal, fieldSands>, fieldGravels> passing{};  // T_jk
    std::array<Decimal, fieldGravels> gravelWater{};                      // PG_j
    std::array<Decimal, fieldSands> sandWater{};                          // PS_k

    // Reads and checks everything up front, so that a refusal comes before any quantity has been
    // corrected.
    Grading(const Record &line, const MixQuantities &specified)
    {
        const auto number = [&](const QString &name) { return line.valueOr(name, 0).number(); };
        // A line without HON reads as 0 and is therefore worked out on the wet basis.
        isDry = number("HON") == 1;
        for (int gravel = 0; gravel < fieldGravels; ++gravel) {
            for (int sand = 0; sand < fieldSands; ++sand) {
                // If either material is absent, both shares stay zero, which correctPairs takes as
                // a pair that moves nothing.
                if (specified[gravel].isZero() || specified[firstSand + sand].isZero())
                    continue;
                retained[gravel][sand] = number("G" + digit(gravel) + "S" + digit(sand));
                passing[gravel][sand] = number("S" + digit(sand) + "G" + digit(gravel));
                // Checked here because correctPairs divides by 100 less the sum of these two
                // shares.
                requireSoundPair(gravel + 1, sand + 1, retained[gravel][sand], passing[gravel][sand]);
            }
        }
        const auto water = [&](const QString &aggregate, int slot) {
            const Decimal percent = specified[slot].isZero() ? Decimal() : number("P" + aggregate);
            // On the wet basis the divisor is 100 less this percentage, so 100 or more would make
            // it zero or negative. The dry basis divides by a fixed 100 and needs no such limit.
            if (!isDry && percent >= hundred)
                throw Refusal(aggregate + "의 표면수가 100 이상입니다. 확인 바랍니다.", "확인");
            return percent;
        };
        for (int gravel = 0; gravel < fieldGravels; ++gravel)
            gravelWater[gravel] = water("G" + digit(gravel), gravel);
        for (int sand = 0; sand < fieldSands; ++sand)
            sandWater[sand] = water("S" + digit(sand), firstSand + sand);
    }

    // With its surface water: on basis 1 a share of the dry weight, on basis 2 of the wet one.
    Decimal wet(Decimal quantity, Decimal percent, int places) const
    {
        // For 800 kg at 5 %, the dry basis gives 800 x 105 / 100 = 840, and the wet basis 800 x
        // 100 / 95 = 842.1 to one place.
        return isDry ? (quantity * (percent + hundred)).dividedBy(hundred, places)
                     : (quantity * hundred).dividedBy(hundred - percent, places);
    }

    // Shows the same sum as wet; the wet-basis text merely writes its divisor as 1 - p/100.
    QString formula(const QString &symbol, Decimal quantity, Decimal percent) const
    {
        return isDry ? symbol + "=" + n(quantity, 6, 1) + " x ( " + n(percent, 4, 1) + "% + 100 ) / 100 "
                     : symbol + "=" + n(quantity, 6, 1) + " / ( 1 - " + n(percent, 4, 1) + "%/100 )";
    }
};

// GOL3_SAND2: each pair of a gravel and a sand moves mass between the two, then each aggregate takes its
// surface water.
void correctPairs(FieldMix &mix, const Grading &grading)
{
    const MixQuantities &q = mix.specified;
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        for (int sand = 0; sand < fieldSands; ++sand) {
            const Decimal g = q[gravel];
            const Decimal s = q[firstSand + sand];
            const Decimal j = grading.retained[gravel][sand];
            const Decimal t = grading.passing[gravel][sand];
            const Decimal below = hundred - (j + t);
            // A pair without shares leaves its materials as they are, unrounded, so that it moves nothing.
            const bool moves = !j.isZero() || !t.isZero();
            // Solves for the masses that, once their shares are exchanged, give back the design's
            // sand and gravel while their sum stays the same. With s 800, g 1000, j 5 and t 3, the
            // sand is (80000 - 3 x 1800) / 92 = 810.9 and the gravel (100000 - 5 x 1800) / 92 =
            // 989.1, together still 1800.
            mix.sandOfPair[gravel][sand] =
                moves ? (hundred * s - t * (s + g)).dividedBy(below, 2).rounded(1) : s;
            mix.gravelOfPair[gravel][sand] =
                moves ? (hundred * g - j * (s + g)).dividedBy(below, 2).rounded(1) : g;
            const QString pair = pairName(gravel, sand);
            const QString sum = " x (" + n(s, 4) + " + " + n(g, 4) + ")";
            const QString denominator = "100 - (" + n(j, 4, 1) + " + " + n(t, 4, 1) + ")";
            mix.texts.set("S" + pair + "_FOM_BJ", "100 x " + n(s, 4) + " - " + n(t, 4, 1) + sum);
            mix.texts.set("G" + pair + "_FOM_BJ", "100 x " + n(g, 4) + " - " + n(j, 4, 1) + sum);
            mix.texts.set("S" + pair + "_FOM_BM", denominator);
            mix.texts.set("G" + pair + "_FOM_BM", denominator);
        }
    }
    for (int sand = 0; sand < fieldSands; ++sand) {
        Decimal corrected = q[firstSand + sand];
        // Adds up the shift of each pair on top of the design's quantity. If 800 kg of sand
        // becomes 810.9 with one gravel and 804.0 with another, the result is 800 + 10.9 + 4.0 =
        // 814.9. Each pair starts from the design and not from the previous result, so the order
        // of the pairs does not matter.
        for (int gravel = 0; gravel < fieldGravels; ++gravel)
            corrected -= q[firstSand + sand] - mix.sandOfPair[gravel][sand];
        mix.sands[sand] = corrected.rounded(1);
        // Surface water goes onto the corrected quantity, already rounded to one place, so that
        // the figure agrees with the formula text beside it.
        mix.wetSands[sand] = grading.wet(mix.sands[sand], grading.sandWater[sand], 1);
        mix.texts.set("S" + digit(sand) + "_FOM_PY",
                      grading.formula("S" + digit(sand), mix.sands[sand], grading.sandWater[sand]));
    }
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        Decimal corrected = q[gravel];
        // The same sum as for the sands, taken over the sands that each gravel was paired with.
        for (int sand = 0; sand < fieldSands; ++sand)
            corrected -= q[gravel] - mix.gravelOfPair[gravel][sand];
        mix.gravels[gravel] = corrected.rounded(1);
        mix.wetGravels[gravel] = grading.wet(mix.gravels[gravel], grading.gravelWater[gravel], 1);
        mix.texts.set("G" + digit(gravel) + "_FOM_PY",
                      grading.formula("G" + digit(gravel), mix.gravels[gravel], grading.gravelWater[gravel]));
    }
}

// The check texts: each corrected quantity taken back through its shares to the quantity of the design.
void checkTexts(FieldMix &mix, const Grading &grading, const QStringList &d)
{
    // The list d holds the three corrected sands first and then the four gravels, the reverse of
    // the slot order, so a gravel is found at fieldSands + gravel.
    const QString unit = " Kg/㎥";
    mix.texts.set("GOL31_IP_DISP",
                  " S1 =" + d[0] + " Kg/㎥ ,   S2 =" + d[1] + " Kg/㎥ ,   S3 =" + d[2] + " Kg/㎥ ");
    mix.texts.set("GOL32_IP_DISP", " G1 =" + d[3] + " Kg/㎥ ,   G2 =" + d[4] + " Kg/㎥ ,   G3 =" + d[5] +
                                       " Kg/㎥ ,  G4 =" + d[6] + " Kg/㎥ ");
    for (int sand = 0; sand < fieldSands; ++sand) {
        QStringList retained;
        for (int gravel = 0; gravel < fieldGravels; ++gravel)
            retained << d[sand] + "x" + n(grading.retained[gravel][sand], 4, 1);
        mix.texts.set("S" + digit(sand) + "_CHK_DISP1",
                      " S" + digit(sand) + "검산: " + d[sand] + "-(" + retained.join("% +") + "%  )/100]");
        const auto passing = [&](int gravel) { return n(grading.passing[gravel][sand], 4, 1); };
        // The figure after the equals sign is the design's own quantity and not a result worked
        // out here; the reader compares the two sides.
        mix.texts.set("S" + digit(sand) + "_CHK_DISP2",
                      "+ (" + d[3] + "x" + passing(0) + "% + " + d[4] + "x" + passing(1) + "% + " + d[5] +
                          "x" + passing(2) + "%+ " + d[6] + "x" + passing(3) +
                          "%  )/100   =  " + n(mix.specified[firstSand + sand], 6, 1) + unit);
    }
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        const QString &own = d[fieldSands + gravel];
        QString text = " G" + digit(gravel) + " 검산:" + own;
        // A gravel that the design lacks gets just its heading and quantity, without a formula.
        if (!mix.specified[gravel].isZero()) {
            const auto passing = [&](int sand) { return n(grading.passing[gravel][sand], 4, 1); };
            const auto retained = [&](int sand) { return n(grading.retained[gravel][sand], 4, 1); };
            text += "-(" + own + "x" + passing(0) + "% +" + own + "x" + passing(1) + "%+" + own + "x" +
                    passing(2) + "% )/100)+(" + d[0] + "x" + retained(0) + "% +" + d[1] + "x" + retained(1) +
                    "% +" + d[2] + "x" + retained(2) + "%)/100=" + n(mix.specified[gravel], 6, 1) + unit;
        }
        mix.texts.set("G" + digit(gravel) + "_CHK_DISP", text);
    }
}

// WAT_BOJUNG's water: the surface water and the dilution water come off the mixing water, split over the
// two water lines by the first line's share of the design's water.
void correctWater(FieldMix &mix, const Grading &grading, const Record &line)
{
    const MixQuantities &q = mix.specified;
    Decimal dilution;
    QStringList admixtures;
    for (int admixture = 0; admixture < 4; ++admixture) {
        const QString name = "hmult" + (admixture == 0 ? QString() : QString::number(admixture));
        const Decimal multiple = line.valueOr(name, 0).number();
        // A multiple of zero, or none entered, counts as undiluted; taken as 0 it would make the
        // dilution negative.
        mix.multiples[admixture] = multiple.isZero() ? Decimal(1) : multiple;
        const Decimal amount = q[firstAdmixture + admixture];
        // An admixture of 4 kg diluted to 3 times its mass brings 4 x (3 - 1) = 8 kg of water with
        // it.
        dilution += amount * (mix.multiples[admixture] - 1);
        admixtures << "(" + n(amount, 5, 2) + "x(" + n(mix.multiples[admixture], 3, 1) + "-1))";
    }
    mix.boad = dilution.rounded(1);

    QStringList gravelWater;
    QStringList sandWater;
    // On the dry basis the water is the percentage of each corrected quantity, summed first and
    // rounded once. On the wet basis it is the difference between wet and corrected masses, which
    // are already rounded to one place. So 800 kg at 5 % holds 40.0 kg on the first and 842.1 -
    // 800 = 42.1 kg on the second.
    if (grading.isDry) {
        Decimal sum;
        for (int gravel = 0; gravel < fieldGravels; ++gravel)
            sum += mix.gravels[gravel] * grading.gravelWater[gravel];
        for (int sand = 0; sand < fieldSands; ++sand)
            sum += mix.sands[sand] * grading.sandWater[sand];
        mix.surfaceWater = sum.dividedBy(hundred, 1);
    }
    // These loops run on both bases, because the formula texts list the water of each aggregate
    // either way; only the wet basis uses the sum.
    Decimal wetMinusDry;
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        const Decimal water = mix.wetGravels[gravel] - mix.gravels[gravel];
        wetMinusDry += water;
        gravelWater << n(water, 4, 1);
    }
    for (int sand = 0; sand < fieldSands; ++sand) {
        const Decimal water = mix.wetSands[sand] - mix.sands[sand];
        wetMinusDry += water;
        sandWater << n(water, 4, 1);
    }
    if (!grading.isDry)
        mix.surfaceWater = wetMinusDry.rounded(1);

    const Decimal w1 = q[firstWater];
    const Decimal w2 = q[firstWater + 1];
    const Decimal both = w1 + w2;
    const Decimal left = both - mix.surfaceWater - mix.boad;
    const QString deductions = (gravelWater + sandWater + QStringList{n(mix.boad, 4, 1)}).join("+");
    QString w1Formula;
    QString w1SecondFormula;
    QString w2Formula;
    // There are three cases: only the first water line in use, both, or only the second. With
    // neither, no branch runs and the formulas stay empty.
    if (!w1.isZero() && w2.isZero()) {
        mix.water1 = left.rounded(1);
        w1Formula = "W1=" + n(w1, 5, 1) + " -(" + deductions + ")";
        w2Formula = "W2=" + n(mix.water2, 6, 1);
    } else if (!w1.isZero()) {
        mix.water1 = (left * w1).dividedBy(both, 1);
        // The second line takes the remainder and not a share of its own, so that rounding cannot
        // lose water between the two. With 130 left and a design of 120 and 60, the first gets
        // 86.7 and the second 43.3.
        mix.water2 = (left - mix.water1).rounded(1);
        w1Formula = "W1=(" + n(both, 5, 1) + "-(" + (sandWater + gravelWater).join("+") + ")" + "-" +
                    n(mix.boad, 5, 2) + ")x" + n(w1, 5, 1) + "/ " + n(both, 5, 1);
        w2Formula = "W2=" + n(left, 6, 1) + "-" + n(mix.water1, 5, 1);
    } else if (!w2.isZero()) {
        mix.water2 = left.rounded(1);
        w1Formula = "W1=" + n(mix.water1, 6, 1);
        // When only the second line is used, its formula goes out under W1_FOM2, and W2_FOM1 stays
        // empty.
        w1SecondFormula = "W2=" + n(w2, 5, 1) + " -(" + deductions + ")";
    }
    // Set in every case, with an empty text where there is no formula, so that these names are
    // present in each result.
    mix.texts.set("W1_FOM1", w1Formula);
    mix.texts.set("W1_FOM2", w1SecondFormula);
    mix.texts.set("W2_FOM1", w2Formula);
    mix.texts.set("물_특기사항2", w1.isZero() ? QString()
                                              : "1.W1,W2값은" + n(w1, 5, 1) + "/" + n(both, 5, 1) +
                                                    "x100% 비율로 각각 계산 함");
    mix.texts.set("물_특기사항1", both.isZero() ? QString()
                                                : "2.물량에서 혼화제 희석물량 뺌: 희석물량=" +
                                                      n(both - mix.surfaceWater, 5, 1) + "-[" +
                                                      admixtures.join("+") + "]");
}

} // namespace

// The order matters: Grading checks the shares, correctPairs supplies the corrected and wet
// quantities, and the weighed figures, the texts and the water are all derived from those.
FieldMix correctedMix(const Record &line, const MixQuantities &specified)
{
    FieldMix mix;
    mix.code = line.valueOr(u"sno", 0).number();
    mix.specified = specified;
    const Grading grading(line, specified);
    correctPairs(mix, grading);
    // Weighed figures are whole kilograms, worked out again from the corrected quantity. Rounding
    // the one-place wet figure a second time could go wrong: 842.46 would pass through 842.5 to
    // 843 instead of 842. Only the aggregate slots are filled here.
    for (int gravel = 0; gravel < fieldGravels; ++gravel)
        mix.weighed[gravel] = grading.wet(mix.gravels[gravel], grading.gravelWater[gravel], 0);
    for (int sand = 0; sand < fieldSands; ++sand)
        mix.weighed[firstSand + sand] = grading.wet(mix.sands[sand], grading.sandWater[sand], 0);
    QStringList d;
    for (int sand = 0; sand < fieldSands; ++sand)
        d << n(mix.sands[sand], 6, 1);
    for (int gravel = 0; gravel < fieldGravels; ++gravel)
        d << n(mix.gravels[gravel], 6, 1);
    // D1 to D3 are the sands and D4 to D7 the gravels, in the order that checkTexts expects of the
    // list.
    for (int text = 0; text < int(d.size()); ++text)
        mix.texts.set("D" + QString::number(text + 1), d[text]);
    checkTexts(mix, grading, d);
    correctWater(mix, grading, line);
    return mix;
}

FieldMix hsujung(Books &books, const Record &line)
{
    const Table map = localTable(books, local::pp).read();
    // The map's first row is read by index further down, so an empty table has to stop here.
    if (map.isEmpty())
        throw Refusal("배합 재료의 위치표(SDBF/PP)가 비어 있습니다. 확인 바랍니다.", "확인");
    const Table designs = localTable(books, local::mdesign).read();
    const QString series = line.valueOr(u"msx", "").text();
    const Decimal code = line.valueOr(u"sno", 0).number();
    std::optional<Record> design;
    std::optional<Record> first;
    for (const TableRow row : designs) {
        if (!sameSeries(row["msx"].text(), series))
            continue;
        if (!first)
            first = row.record();
        if (row["code"].number() == code) {
            design = row.record();
            break;
        }
    }
    QString missing;
    if (!design) {
        missing = series + "번 배합" + n(code, 10) + " 코드가 없읍니다 확인 바랍니다!!";
        // A missing code does not stop the correction. The series' first design is used, or an
        // empty one whose quantities all read as 0, and the message travels to the caller in
        // missingCode.
        design = first.value_or(Record{});
    }
    MixQuantities specified{};
    const std::vector<Field> &columns = designs.fields();
    for (int slot = 0; slot < mixSlots; ++slot) {
        // The map stores column positions counted from 1, so 5 reads columns[4]. Moving a column
        // in the table of designs therefore calls for a new map. The range is tested before the
        // name is looked at, and the record number is refused because it is no quantity.
        const qint64 position = map[0][mapFields[slot]].number().toInteger();
        if (position < 1 || position > qint64(columns.size()) ||
            columns[position - 1].name == DbaseTable::recordNumber)
            throw Refusal(
                QString("배합 재료의 위치표(SDBF/PP)의 %1이(가) 배합표에 없는 열 %2을(를) 가리킵니다.")
                    .arg(mapFields[slot])
                    .arg(position),
                "확인");
        // A value that the design does not have becomes 0, which the correction treats as an
        // absent material.
        specified[slot] = design->valueOr(columns[position - 1].name, 0).number();
    }
    FieldMix mix = correctedMix(line, specified);
    // Replaces the code that correctedMix took from the line, so that the result names the design
    // actually used.
    mix.code = design->valueOr(u"code", 0).number();
    mix.missingCode = missing;
    return mix;
}

} // namespace jaje
