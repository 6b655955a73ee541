/*
 * Builds the parts of a form that hold the grading shares, surface water and admixture multipliers
 * of the current document line. Most boxes are bound to their fields through DocumentBoxes, which
 * carries values between box and table. The basis list and the loading button write through a
 * store function given by the screen and then call its recompute, in that order, so that the
 * results rest on the stored values. The button fills the water and share fields from a daily
 * report, found by document number or picked in a browse window.
 */
#include "frame/grading_boxes.h"

#include "frame/browse_window.h"
#include "frame/grading.h"
#include "platform/ui/boxes.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/form.h"
#include "platform/values/text.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace jaje {
namespace {

constexpr char shareMask[] = "99.9";

NumberBox *shareBox(DocumentBoxes &boxes, const QString &name, const QString &field,
                    const Mask &mask = shareMask)
{
    auto *box = new NumberBox(name, mask);
    boxes.bind(box, field);
    return box;
}

QWidget *grouped(const QString &name, const form::Item &content)
{
    auto *group = new QWidget;
    group->setObjectName(name);
    content.attachTo(group);
    return group;
}

} // namespace

QWidget *입도율(DocumentBoxes &boxes)
{
    using namespace form;
    // Boxes by their fields; each is bound once its pair's check stands before its store.
    std::map<QString, NumberBox *> shares;
    // Makes the box without binding it and files it under its field name, by which the loops below
    // find it again. A field name that does not match makes shares.at throw.
    const auto share = [&](const QString &name, const QString &field) {
        auto *box = new NumberBox(name, shareMask);
        shares[field] = box;
        return box;
    };
    const auto retained = [&](const QString &sand) {
        std::vector<QWidget *> line;
        for (const QString gravel : {"1", "2", "3", "4"}) {
            // Box names and field names run crosswise: box s1g2 holds field G2S1, while the box
            // named G2S1, among the passing shares, holds field S1G2. Go by the field when looking
            // for a value.
            const QString name = gravel == "4" ? "S" + sand + "G4" : "s" + sand + "g" + gravel;
            line.push_back(share(name, "G" + gravel + "S" + sand));
        }
        return std::pair{"S" + sand + "속", line};
    };
    const std::vector<CaptionedLine> retainedLines{retained("1"), retained("2")};
    // Passing shares, a line for each gravel: box G1S1 holds field S1G1, and the first of sand 2 is g1s2.
    std::vector<CaptionedLine> passing;
    for (const QString gravel : {"1", "2", "3", "4"}) {
        const QString second = gravel == "1" ? "g1s2" : "G" + gravel + "S2";
        passing.push_back({"G" + gravel + "속",
                           {share("G" + gravel + "S1", "S1G" + gravel), share(second, "S2G" + gravel)}});
    }
    // A value that brings its pair to 100 is refused on leaving, and stays for the clerk to mend.
    for (int gravel = 1; gravel <= 4; ++gravel) {
        for (int sand = 1; sand <= 2; ++sand) {
            // The two shares of one pair: for gravel 2 and sand 1 these are the fields G2S1 and
            // S1G2.
            NumberBox *kept = shares.at(QString("G%1S%2").arg(gravel).arg(sand));
            NumberBox *passed = shares.at(QString("S%2G%1").arg(gravel).arg(sand));
            // Either box can bring the sum to 100, so both run the same check over both values.
            // The loop's numbers and pointers are captured by value, as the check runs long after
            // the loop has ended; boxes is captured by reference and must outlive them.
            for (NumberBox *box : {kept, passed})
                whenLeft(box, [&boxes, gravel, sand, kept, passed] {
                    return boxes.attempt(
                        [&] { requireSoundPair(gravel, sand, kept->value(), passed->value()); });
                });
        }
    }
    // The map holds sixteen boxes, two for each of the eight pairs, and each is bound here once.
    for (const auto &[field, box] : shares)
        boxes.bind(box, field);
    const std::vector<QWidget *> sands{shareBox(boxes, "S1표면수", "PS1"), shareBox(boxes, "S2표면수", "PS2"),
                                       shareBox(boxes, "S3표면수", "PS3")};
    const std::vector<QWidget *> gravels{
        shareBox(boxes, "G1표면수", "PG1"), shareBox(boxes, "G2표면수", "PG2"),
        shareBox(boxes, "G3표면수", "PG3"), shareBox(boxes, "g4표면수", "PG4")};
    return grouped("입도율",
                   Row{Group("잔류율", captionedTable({"G1", "G2", "G3", "G4"}, retainedLines)),
                       Group("통과율", captionedTable({"S1", "S2"}, passing)),
                       Group("표면수", Column{captionedTable({"S1", "S2", "S3"}, {{"", sands}}),
                                              captionedTable({"G1", "G2", "G3", "G4"}, {{"", gravels}})})});
}

QWidget *희석율(DocumentBoxes &boxes)
{
    using namespace form;
    // The names are the firm's, misspellings and all.
    return grouped("희석율", Row{field("혼화제1", shareBox(boxes, "표준제", "Hmult", "9")),
                                 field("혼화제2", shareBox(boxes, "혼화제1", "Hmult1", "9")),
                                 field("혼화제3", shareBox(boxes, "환화제2", "Hmult2", "9")),
                                 field("혼화제4", shareBox(boxes, "환화제3", "Hmult3", "9"))});
}

표면수::표면수(DocumentTable &document, QStringList 보정방법, std::function<void(const Record &)> store,
               std::function<void()> recompute)
    : m_document(document), m_word(new TextBox("표면수", {.columns = 4, .readOnly = true, .grows = false})),
      m_list(new QComboBox)
{
    setObjectName("표면수");
    m_list->setObjectName("표면수보정");
    m_list->addItems(보정방법);
    // The activated signal comes only from a choice by the user, so the resetting of the list in
    // showBasis does not store anything.
    connect(m_list, &QComboBox::activated, this, [this, store, recompute] {
        const QString entry = m_list->currentText();
        // Set here because currentChanged tells of a move to another position, not of a new value
        // in the same row. An entry whose number is 1 gives 표건, any other 습윤.
        m_word->setValue(numericValue(entry) == 1 ? "표건" : "습윤");
        store({{"HON", numericValue(entry)}, {"bp", entry}});
        recompute();
    });
    connect(&m_document, &DocumentTable::currentChanged, this, [this] { showBasis(); });
    // The signal tells only of later changes, so the row that is current already is shown by this
    // call.
    showBasis();
    form::Row{form::field("표면수보정방법", m_word), m_list}.attachTo(this);
}

void 표면수::showBasis()
{
    const std::optional<TableRow> line = m_document.currentRow();
    // Until a choice, the list names the basis in words.
    const QString word = line && (*line)["HON"].number() == 1 ? "표건" : "습윤";
    // With no entry selected the combo box shows its placeholder, which carries the word for the
    // stored HON. Without a line both texts are empty and the whole part is disabled, so no choice
    // can be made for a missing row.
    m_list->setCurrentIndex(-1);
    m_list->setPlaceholderText(line ? word : QString());
    m_word->setValue(line ? word : QString());
    setEnabled(line.has_value());
}

Record surfaceWaterOf(const Record &report)
{
    // The report's columns have their own numbering, so each is matched to its field by hand: HY3
    // goes to PS2 and GHY5 to PG3. PS3 is not among the fields set.
    Record line{{"PS1", report["HY1"]},  {"PS2", report["HY3"]},  {"PG1", report["GHY1"]},
                {"PG2", report["GHY3"]}, {"PG3", report["GHY5"]}, {"PG4", report["GHY7"]},
                {"G1S1", report["JP1"]}, {"G2S2", report["JP3"]}, {"S1G1", report["JP5"]},
                {"S2G2", report["JP7"]}, {"S1G3", report["JP9"]}, {"S1G4", report["JP11"]},
                {"S2G4", report["JP11"]}};
    // Seven of the sixteen shares come from the report. The other nine are given as 0 rather than
    // left out, so that the record speaks for every pair and no earlier share is left beside the
    // loaded ones.
    for (const char *field : {"G2S1", "G3S1", "G4S1", "G1S2", "G3S2", "G4S2", "S2G1", "S1G2", "S2G3"})
        line.set(field, 0);
    return line;
}

QWidget *표면수불러오기(Workstation &ws, DocumentTable &document, std::function<void(const Record &)> store,
                        std::function<void()> recompute)
{
    auto *button = new QPushButton("표면수불러오기");
    button->setObjectName("표면수불러오기");
    // The button is the context of the connection, which ends with it; ws and document are held by
    // reference and must live as long.
    QObject::connect(button, &QPushButton::clicked, button, [&ws, &document, button, store, recompute] {
        ws.attempt([&] {
            if (!document.currentRow())
                return;
            const QString number = document.currentNumber().trimmed();
            std::optional<Record> report;
            for (const TableRow row : localTable(ws, local::PYO1).read()) {
                // Both numbers are trimmed, so padding blanks do not hide a match. The first
                // matching row is taken.
                if (row["DOCUNO"].text().trimmed() == number) {
                    // Copied out as a record, because the table read for this loop is gone once
                    // the loop ends.
                    report = row.record();
                    break;
                }
            }
            // Without a report of the same number the user picks one from the whole list. If that
            // window closes with no current row, the line stays as it is.
            if (!report) {
                BrowseWindow reports(ws, "PYO1", " >  표면수 및 입도 관리 일보  < ", local::PYO1,
                                     {{"DOCUNO", " 서류번호 ", 15},
                                      {"NDATE", " 일    자 ", 15},
                                      {"GHY1", " G1표면수 ", 10},
                                      {"GHY3", " G2표면수 ", 10},
                                      {"GHY5", " G3표면수 ", 10},
                                      {"HY1", " S1표면수 ", 10},
                                      {"HY3", " S2표면수 ", 10}},
                                     button->window());
                reports.exec();
                report = reports.currentRow();
            }
            if (!report)
                return;
            store(surfaceWaterOf(*report));
            recompute();
        });
    });
    return button;
}

} // namespace jaje
