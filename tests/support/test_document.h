/*
 * Provides a document screen that holds the boxes of the document frame, and the dBASE table that
 * it works on. The two meet only in the path testDocuments: storeTestDocuments writes the file
 * below the workstation's directory, and the screen hands the same path to its base class. The
 * boxes report back through two callbacks, one storing a line of values and one asking for a
 * recalculation, which the screen merely counts.
 */
#pragma once

// Header only: the programs of the rooms that lack the document frame never see it.

#include "frame/document_fields.h"
#include "frame/document_lookups.h"
#include "frame/document_screen.h"
#include "frame/grading_boxes.h"
#include "platform/files/files.h"

namespace jaje {

// A test document of the laboratory, which none of the firm's screens shows: every field box, every lookup
// box and the search buttons over one table.
constexpr char testDocuments[] = "DAT/TESTDOC.dbf";

// Makes document() public, so that a test can reach the document behind the boxes.
class TestDocumentScreen : public DocumentScreen
{
public:
    using DocumentScreen::document;

    explicit TestDocumentScreen(Workstation &ws, QWidget *parent = nullptr)
        : DocumentScreen(ws, "TESTDOC", testDocuments, parent)
    {
        using namespace form;
        // Both callbacks capture the screen by its pointer, so the boxes that keep them must not
        // outlive it.
        const auto store = [this](const Record &values) { storeLine(values); };
        const auto recompute = [this] { 화면계산표시(); };
        std::vector<Item> fields;
        for (const QString &member : documentFieldNames())
            fields.emplace_back(fieldBox(member));
        std::vector<Item> lookups;
        for (const QString &member : DocumentLookup::names())
            lookups.emplace_back(lookupBox(member));
        // The first ten field boxes fill one row and the others the next. documentFieldNames()
        // must therefore give at least ten names, or the iterators run past the end.
        setContent(Column{
            서류번호(), Row(std::vector<Item>(fields.begin(), fields.begin() + 10)),
            Row(std::vector<Item>(fields.begin() + 10, fields.end())), Column(lookups), 찾기(),
            Row{입도율(boxes()), Column{희석율(boxes()), new 표면수(document(), {"1", "2"}, store, recompute),
                                        표면수불러오기(ws, document(), store, recompute)}},
            data_show(), 분석단추()});
    }

    // Grows by one with each recalculation asked for, so a test can compare it before and after an
    // action.
    int recomputed = 0;

protected:
    // Takes the place of a real calculation, so no figures are worked out here; the recompute
    // callback ends here too.
    void 화면계산표시() override { ++recomputed; }
};

// Five documents of the 12th to the 16th of March 2026, each with a destination.
inline void storeTestDocuments(Workstation &ws)
{
    // Each entry gives the name, kind and width, then the decimal places where there are some:
    // ondo has width 4 with 1 place, yum width 6 with 4.
    DbaseTable table({{"docuno", Kind::Text, 10},  {"no", Kind::Number, 4},      {"NAP", Kind::Text, 40},
                      {"NAP_CODE", Kind::Text, 6}, {"SA_CODE", Kind::Text, 4},   {"SANJI", Kind::Text, 30},
                      {"H_CODE", Kind::Text, 4},   {"HMAN", Kind::Text, 20},     {"C_CODE", Kind::Text, 4},
                      {"cman", Kind::Text, 20},    {"M_CODE", Kind::Text, 4},    {"MAN", Kind::Text, 20},
                      {"type", Kind::Text, 20},    {"ondo", Kind::Number, 4, 1}, {"m3", Kind::Number, 4, 2},
                      {"cno", Kind::Text, 10},     {"tDATE", Kind::Date, 8},     {"HON", Kind::Number, 1},
                      {"bp", Kind::Text, 1},       {"yum", Kind::Number, 6, 4},  {"kdate", Kind::Date, 8},
                      {"goman", Kind::Text, 10},   {"BINDO", Kind::Text, 8},     {"NDATE", Kind::Date, 8},
                      {"NDATE1", Kind::Date, 8},   {"jong", Kind::Text, 10},     {"CDATE", Kind::Date, 8},
                      {"sl", Kind::Number, 4, 1},  {"h", Kind::Text, 10},        {"hu", Kind::Number, 3},
                      {"jDATE", Kind::Date, 8}});
    // Two sands by four gravels, with a pair of fields for each combination, makes 16 fields: G1S1
    // and S1G1, G2S1 and S1G2, and so on to G4S2 and S2G4.
    for (const QString sand : {"1", "2"}) {
        for (const QString gravel : {"1", "2", "3", "4"}) {
            table.addField({"G" + gravel + "S" + sand, Kind::Number, 4, 1});
            table.addField({"S" + sand + "G" + gravel, Kind::Number, 4, 1});
        }
    }
    for (const QString water : {"PS1", "PS2", "PS3", "PG1", "PG2", "PG3", "PG4"})
        table.addField({water, Kind::Number, 4, 1});
    for (const QString multiple : {"Hmult", "Hmult1", "Hmult2", "Hmult3"})
        table.addField({multiple, Kind::Number, 1});
    // A document number is the date in eight digits and a serial in two: 2026031202 is the second
    // of 12 March 2026. Only the number and the destination are given; the other fields get no
    // value here.
    for (const auto &[number, destination] :
         std::vector<std::pair<QString, QString>>{{"2026031201", "타워건설"},
                                                  {"2026031202", "고려토건"},
                                                  {"2026031301", "파주레미콘"},
                                                  {"2026031601", "나라종합건설"},
                                                  {"2026031602", "가람건설"}})
        table.append({{"docuno", number}, {"NAP", destination}});
    saveFile(ws.path(testDocuments), table.content());
}

} // namespace jaje
