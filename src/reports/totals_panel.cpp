/*
 * Builds a read-only grid of six lines by three number boxes, three lines for one supplier and
 * three for the whole result, and fills it from PanelFigures. The constructor and show() share one
 * numbering of lines and parts, which is also the index into m_boxes.
 */
#include "reports/totals_panel.h"

#include "platform/ui/boxes.h"
#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QLabel>

namespace jaje {

using namespace form;

namespace {

const std::array<QString, 6> lineNames{"매입", "소모", "기타", "매입총계", "소모총계", "기타총계"};
const std::array<QString, 3> partNames{"금액", "부가세", "합계"};

} // namespace

TotalsPanel::TotalsPanel(const std::array<QString, 3> &wholeCaptions)
    : m_name(new TextBox("TXT거래처명", {.columns = 14, .readOnly = true}))
{
    const std::array<QString, 6> captions{"매   입",           "소    모",          "기   타",
                                          wholeCaptions.at(0), wholeCaptions.at(1), wholeCaptions.at(2)};
    const auto headings = [] {
        std::vector<Labelled> line;
        for (const char *caption : {"금  액", "부가세", "합  계"})
            line.push_back({QString(), heading(caption)});
        return line;
    };
    std::vector<std::vector<Labelled>> own{{{"거래처명", m_name, 3}}, headings()};
    std::vector<std::vector<Labelled>> whole{headings()};
    for (int line = 0; line < 6; ++line) {
        std::vector<Labelled> boxes;
        for (int part = 0; part < 3; ++part) {
            auto *box =
                new NumberBox("TXT" + lineNames.at(line) + partNames.at(part), "999,999,999,999", true);
            // The captions are padded with spaces for their looks; simplified() reduces each run
            // to one, so the first box is called "매 입 금액".
            box->setAccessibleName(captions.at(line).simplified() + " " + partNames.at(part));
            box->clear();
            m_boxes.at(line).at(part) = box;
            // Only the first box of a line carries the caption, as the three share one row.
            boxes.push_back({part == 0 ? captions.at(line) : QString(), box});
        }
        (line < 3 ? own : whole).push_back(boxes);
    }
    Row{Column{Fields(own), space}, "    ", Column{space, Fields(whole)}, space}.attachTo(this);
    layout()->setContentsMargins(0, 0, 0, 0);
}

// Every box is either set or cleared, so no figure of the supplier shown before remains.
void TotalsPanel::show(const PanelFigures &figures)
{
    m_name->setValue(figures.name);
    for (int line = 0; line < 6; ++line) {
        const PanelLine &values = figures.lines.at(line);
        int part = 0;
        for (const std::optional<Decimal> &value : {values.amount, values.vat, values.total}) {
            // The part number counts along with the loop, so amount, VAT and total must stay in
            // the order of the box columns.
            NumberBox *box = m_boxes.at(line).at(part++);
            if (value)
                box->setValue(*value);
            else
                box->clear();
        }
    }
}

} // namespace jaje
