/*
 * Works out a field mix from what is typed and shows the steps beside the result. A box left, a
 * choice in a list or a change of the books leads to recompute(): line() gathers the boxes into a
 * record shaped like a production line, hsujung() corrects it, and show() spreads the result over
 * the type box, the quantity grid and the worked text. The number boxes are kept in m_boxes under
 * the names of the line's fields, so the code that lays them out also settles what line() hands
 * over. That is why shares() and waters() have to run before the first recompute(), as they do in
 * the constructor.
 */
#include "quality/field_mix_screen.h"

#include "frame/grading.h"
#include "platform/ui/boxes.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/grid.h"
#include "platform/values/text.h"
#include "quality/mix_designs.h"
#include "workstation/local_tables.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace jaje {
namespace {

constexpr char shareMask[] = "99.9";
constexpr char quantityMask[] = "9,999.9";

// Array indexes start at 0 while field and text names count from 1, so index 0 gives "1".
QString digit(int index)
{
    return QString::number(index + 1);
}

// The materials as the texts name them, in the order of the column map.
const std::array<const char *, mixSlots> symbols{"G1", "G2", "G3", "G4", "S1",  "S2",  "S3",  "C1",
                                                 "C2", "C3", "W1", "W2", "AD1", "AD2", "AD3", "AD4"};

// The worked texts of the correction, in the order in which an engineer reads them, each step of a material
// that the mix holds.
QString workedText(const FieldMix &mix)
{
    const auto text = [&](const QString &name) { return mix.texts[name].text(); };
    const auto figure = [](Decimal value) { return numberText(value, 6, 1); };
    QStringList lines{"[입도 보정]"};
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        for (int sand = 0; sand < fieldSands; ++sand) {
            // A pair is passed over only if its sand and its gravel both stand exactly as
            // designed; a change in either one prints both formulas.
            if (mix.sandOfPair[gravel][sand] == mix.specified[fieldGravels + sand] &&
                mix.gravelOfPair[gravel][sand] == mix.specified[gravel])
                continue; // a pair without shares moves nothing
            // The gravel's number comes first: gravel 0 with sand 1 gives "12", so the texts read
            // are S12_FOM_BJ, S12_FOM_BM, G12_FOM_BJ and G12_FOM_BM.
            const QString pair = digit(gravel) + digit(sand);
            // The strings go into one arg() call, which fills all markers in a single pass, so
            // that a percent sign inside a formula text cannot be taken for a marker.
            lines << QString("G%1-S%2  S%3 = (%4) / (%5) =%6")
                         .arg(digit(gravel), digit(sand), pair, text("S" + pair + "_FOM_BJ"),
                              text("S" + pair + "_FOM_BM"), figure(mix.sandOfPair[gravel][sand]))
                  << QString("        G%1 = (%2) / (%3) =%4")
                         .arg(pair, text("G" + pair + "_FOM_BJ"), text("G" + pair + "_FOM_BM"),
                              figure(mix.gravelOfPair[gravel][sand]));
        }
    }
    lines << text("GOL31_IP_DISP") << text("GOL32_IP_DISP") << ""
          << "[검산]";
    // Sands follow the gravels in the column map, hence the offset: sand 1 of this loop is slot 5,
    // the material S2. A material that the design does not hold gets no check lines.
    for (int sand = 0; sand < fieldSands; ++sand) {
        if (!mix.specified[fieldGravels + sand].isZero())
            lines << text("S" + digit(sand) + "_CHK_DISP1") << text("S" + digit(sand) + "_CHK_DISP2");
    }
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        if (!mix.specified[gravel].isZero())
            lines << text("G" + digit(gravel) + "_CHK_DISP");
    }
    lines << ""
          << "[표면수 보정]";
    // The first seven slots are the aggregates, the only materials with surface water. Slot 5
    // reads the text S2_FOM_PY and the figure wetSands[1].
    for (int slot = 0; slot < fieldGravels + fieldSands; ++slot) {
        if (mix.specified[slot].isZero())
            continue;
        const bool isGravel = slot < fieldGravels;
        lines << text(QString(symbols[slot]) + "_FOM_PY") + " =" +
                     figure(isGravel ? mix.wetGravels[slot] : mix.wetSands[slot - fieldGravels]);
    }
    lines << ""
          << "[물량 보정]";
    // The list sets the order of the lines. A text that is empty for this mix is left out, so that
    // it leaves no blank line.
    for (const char *name : {"W1_FOM1", "W1_FOM2", "W2_FOM1", "물_특기사항2", "물_특기사항1"}) {
        if (!text(name).isEmpty())
            lines << text(name);
    }
    return lines.join(u'\n');
}

// A line for each material: as designed, after the grading, with its surface water, and as weighed.
Table quantitiesOf(const FieldMix &mix)
{
    Table rows({{"재료"},
                {"시방", Kind::Number},
                {"입도", Kind::Number},
                {"표면수", Kind::Number},
                {"현장", Kind::Number}});
    for (int slot = 0; slot < mixSlots; ++slot) {
        // A water is listed even if the design has none of it, because its field quantity comes
        // from water1 or water2 and not from the design.
        const bool isWater = symbols[slot][0] == 'W';
        if (mix.specified[slot].isZero() && !isWater)
            continue;
        Record row{{"재료", symbols[slot]}, {"시방", mix.specified[slot]}};
        // Only aggregates pass through all the steps. Slots 10 and 11 are the waters, with their
        // final figure alone; cements and admixtures show the designed quantity as the field
        // quantity.
        if (slot < fieldGravels)
            row.set("입도", mix.gravels[slot])
                .set("표면수", mix.wetGravels[slot])
                .set("현장", mix.weighed[slot]);
        else if (slot < fieldGravels + fieldSands)
            row.set("입도", mix.sands[slot - fieldGravels])
                .set("표면수", mix.wetSands[slot - fieldGravels])
                .set("현장", mix.weighed[slot]);
        else if (isWater)
            row.set("현장", slot == 10 ? mix.water1 : mix.water2);
        else
            row.set("현장", mix.specified[slot]);
        // Each row thus carries every column of the table, with an unset value, not a figure of 0,
        // where a step does not apply.
        for (const char *step : {"입도", "표면수"}) {
            if (!row.find(QString(step)))
                row.set(step, Value()); // not a step of cements, waters and admixtures
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

// The sources are the column names that quantitiesOf() fills, so a column renamed there has to be
// renamed here too.
std::vector<GridColumn> quantityColumns(const QFontMetrics &metrics)
{
    return {
        {.caption = "재료", .source = "재료", .width = columnWidth(metrics, 4)},
        {.caption = "시방배합", .source = "시방", .mask = quantityMask, .width = columnWidth(metrics, 8)},
        {.caption = "입도보정", .source = "입도", .mask = quantityMask, .width = columnWidth(metrics, 8)},
        {.caption = "표면수보정", .source = "표면수", .mask = quantityMask, .width = columnWidth(metrics, 9)},
        {.caption = "현장배합", .source = "현장", .mask = quantityMask, .width = columnWidth(metrics, 8)}};
}

conmix::conmix(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "conmix", "개별배합계산근거", TitleButtons::Close, parent), m_series(new QComboBox),
      m_code(new NumberBox("sno", "9999")), m_type(new TextBox("type", {.columns = 14, .readOnly = true})),
      m_basis(new QComboBox), m_quantities(new Grid("현장배합", quantityColumns(fontMetrics()))),
      m_worked(new QPlainTextEdit)
{
    using namespace form;
    // Other windows stay usable while this one is open.
    setModal(false);
    centreFrom({ws.vleft, ws.vtop}); // beside the side panel, below the ribbon
    m_series->setObjectName("msx");
    m_series->addItems(ws.amsx);
    m_basis->setObjectName("표면수보정");
    // The order counts: line() turns the position in this list into HON.
    m_basis->addItems({"표건", "습윤"});
    keepColumnsWhole(*m_quantities, quantityColumns(fontMetrics()));
    m_worked->setObjectName("계산근거");
    m_worked->setReadOnly(true);
    m_worked->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The worked texts line their figures up by character.
    m_worked->setFont(QFont("NanumGothicCoding", font().pointSize()));
    // Room for 92 digits, measured in the font just set, so setFont() has to come first.
    m_worked->setMinimumWidth(m_worked->fontMetrics().horizontalAdvance(QString(92, u'0')));
    // The code left from the former series would be looked up in the new one, so a code of the new
    // series is put in before the mix is computed. The signal comes from the clerk's choice, not
    // from setting the box in code.
    on(m_series, &QComboBox::activated, [this] {
        proposeFirstCode();
        recompute();
    });
    on(m_basis, &QComboBox::activated, [this] { recompute(); });
    whenLeft(m_code, [this] { return ws.attempt([this] { recompute(); }); });
    setContent(Column{
        Row{field("배합", m_series), field("코드", m_code), m_type, field("표면수보정방법", m_basis), space},
        Row{shares(), waters(), space}, stretched(Row{m_quantities, stretched(m_worked)}),
        Row{space, closeButton("종료", "종  료")}});
    // The screen can stay open while others change the tables; the figures then follow, and what
    // is typed stays.
    onBooksChanged({local::mdesign, local::pp}, [this] { recompute(); });
}

// Takes the first design of the series in the order in which the table is read. A series without
// designs leaves the code box as it was.
void conmix::proposeFirstCode()
{
    const QString series = m_series->currentText();
    for (const TableRow design : localTable(ws, local::mdesign).read()) {
        if (sameSeries(design["msx"].text(), series)) {
            m_code->setValue(design["code"].number());
            return;
        }
    }
}

// Makes a number box and registers it under its field. line() reads the registered boxes, so one
// made in any other way would not reach the calculation, and a second box for the same field would
// take the first one's place.
NumberBox *conmix::box(const QString &field, const Mask &mask)
{
    auto *box = new NumberBox(field, mask);
    m_boxes[field] = box;
    return box;
}

form::Item conmix::shares()
{
    using namespace form;
    std::vector<CaptionedLine> retained;
    for (int sand = 0; sand < fieldSands; ++sand) {
        std::vector<QWidget *> line;
        for (int gravel = 0; gravel < fieldGravels; ++gravel)
            line.push_back(box("G" + digit(gravel) + "S" + digit(sand), shareMask));
        retained.emplace_back("S" + digit(sand) + "속", line);
    }
    std::vector<CaptionedLine> passing;
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        std::vector<QWidget *> line;
        for (int sand = 0; sand < fieldSands; ++sand)
            line.push_back(box("S" + digit(sand) + "G" + digit(gravel), shareMask));
        passing.emplace_back("G" + digit(gravel) + "속", line);
    }
    // A share that brings its pair to 100 is refused as it is left, and stays for the clerk to mend.
    for (int gravel = 0; gravel < fieldGravels; ++gravel) {
        for (int sand = 0; sand < fieldSands; ++sand) {
            // The two shares of one pair are judged together: gravel 0 and sand 1 give G1S2 and
            // S2G1. at() relies on the loops above having made both boxes.
            NumberBox *kept = m_boxes.at("G" + digit(gravel) + "S" + digit(sand));
            NumberBox *passed = m_boxes.at("S" + digit(sand) + "G" + digit(gravel));
            for (NumberBox *share : {kept, passed})
                whenLeft(share, [this, gravel, sand, kept, passed] {
                    return ws.attempt([&] {
                        // The check takes numbers counted from 1. It stands before recompute(), so
                        // that a refused pair does not go on to the calculation from here.
                        requireSoundPair(gravel + 1, sand + 1, kept->value(), passed->value());
                        recompute();
                    });
                });
        }
    }
    return Row{Column{Group("잔류율(%)", captionedTable({"G1", "G2", "G3", "G4"}, retained)), space},
               Column{Group("통과율(%)", captionedTable({"S1", "S2", "S3"}, passing)), space}};
}

form::Item conmix::waters()
{
    using namespace form;
    std::vector<QWidget *> sands;
    for (int sand = 0; sand < fieldSands; ++sand)
        sands.push_back(box("PS" + digit(sand), shareMask));
    std::vector<QWidget *> gravels;
    for (int gravel = 0; gravel < fieldGravels; ++gravel)
        gravels.push_back(box("PG" + digit(gravel), shareMask));
    std::vector<QWidget *> multiples;
    for (const char *field : {"hmult", "hmult1", "hmult2", "hmult3"})
        multiples.push_back(box(field, "9"));
    // These boxes have no partner to be checked against, so leaving one goes straight to
    // recompute(). Surface water of 100 or more on the wet basis is refused by the correction
    // itself.
    for (const std::vector<QWidget *> *boxes : {&sands, &gravels, &multiples}) {
        for (QWidget *one : *boxes)
            whenLeft(one, [this] { return ws.attempt([this] { recompute(); }); });
    }
    return Column{
        Group("표면수(%)", Column{captionedTable({"S1", "S2", "S3"}, {{"", sands}}),
                                  captionedTable({"G1", "G2", "G3", "G4"}, {{"", gravels}})}),
        Group("희석배수", captionedTable({"혼화제1", "혼화제2", "혼화제3", "혼화제4"}, {{"", multiples}})),
        space};
}

void conmix::start()
{
    // The code is proposed first, since recompute() finds the design by it.
    perform([this] {
        proposeFirstCode();
        recompute();
    });
    m_code->setFocus();
}

Record conmix::line() const
{
    // HON is the list position plus 1: 표건 gives 1 and 습윤 gives 2, and the correction takes
    // anything but 1 as wet.
    Record line{
        {"msx", m_series->currentText()}, {"sno", m_code->value()}, {"HON", m_basis->currentIndex() + 1}};
    for (const auto &[field, box] : m_boxes)
        line.set(field, box->value());
    return line;
}

void conmix::recompute()
{
    const Record typed = line();
    const FieldMix mix = hsujung(ws, typed);
    show(mix);
    // The same missing code would otherwise be told again with every box that is left. Once a code
    // is found the memory is cleared, so that a later miss is told anew.
    if (mix.missingCode.isEmpty())
        m_told.clear();
    else if (mix.missingCode != m_told) {
        // Noted before the message is shown, so that a recompute() while it stands open would not
        // tell it twice.
        m_told = mix.missingCode;
        ws.messages.show({mix.missingCode});
    }
}

void conmix::show(const FieldMix &mix)
{
    // Looked up by the code of the mix and not by the one typed: for a code that the series lacks,
    // hsujung() falls back on the first design, and the type has to match the figures shown.
    // Without any design the type is emptied.
    const std::optional<Record> design = findDesign(ws, m_series->currentText(), mix.code);
    m_type->setValue(design ? con_type(*design) : QString());
    m_quantities->setRows(quantitiesOf(mix));
    m_worked->setPlainText(workedText(mix));
}

} // namespace jaje
