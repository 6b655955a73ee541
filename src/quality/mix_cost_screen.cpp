/*
 * Keeps the material cost of a mix as lines of a document. Prices and unit masses are typed into
 * boxes bound to the current line, while quantities and costs come from mixCost(). 화면계산표시() joins
 * the two: it reads the line, finds the design by series and code, stores the texts that differ
 * and fills the boxes. The mix panel calls it after storing a new code, and so does each price
 * box. derivedFrom() gives the same texts for a line handed to it, without storing or showing
 * them.
 */
#include "quality/mix_cost_screen.h"

#include "frame/approval.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "quality/mix_code_panel.h"
#include "quality/mix_designs.h"

#include <QLabel>
#include <QPushButton>

namespace jaje {
namespace {

constexpr char reportName[] = "MWONGA";

} // namespace

MWONGA::MWONGA(Workstation &workstation, QWidget *parent)
    : DocumentScreen(workstation, reportName, local::mwonga_RV, parent),
      m_total(new NumberBox("원가", "999,999", true))
{
    using namespace form;
    gul(ws, reportName);
    auto *author = new TextBox("작성자", {.columns = 10, .maxLength = 10, .grows = false});
    boxes().bind(author, "JMAN");
    auto *kind = new TextBox("골재종류", {.columns = 6, .maxLength = 5, .grows = false});
    boxes().bind(kind, "kindg");
    QPushButton *continued =
        button("연속입력", "연속입력", writing<"MWONGA", "연속입력">([this] { 연속입력(); }));
    continued->setToolTip("여기를 누르면 계속 입력 됩니다.!!");

    // The mix panel gets two callbacks: the first stores the code and type it settles on, the
    // second works the costs out afresh, since another design has other quantities.
    setContent(Column{서류상단제목(), heading("배 합 원 가 계 산"),
                      Row{서류번호(),
                          new 배합명(
                              ws, document(), boxes(), [this](const Record &values) { storeLine(values); },
                              [this] { 화면계산표시(); }),
                          fieldBox("작성일자"), field("작성자", author), space},
                      Row{field("시멘트강도(K=㎏/㎠)", boundNumber("kkgd", "9,999")),
                          field("골재종류(쇄석/자연석)", kind), space},
                      stretched(Row{Column{unitMasses(), space}, prices(), materialTable(),
                                    stretched(documentList(listColumns()))}),
                      Row{continued, 작업버튼(), space}});
}

std::vector<GridColumn> MWONGA::listColumns() const
{
    return {{.caption = "서류번호", .source = "docuno", .width = columnWidth(fontMetrics(), 10)},
            {.caption = "작성일자", .source = "JDATE", .width = columnWidth(fontMetrics(), 10)},
            {.caption = "규 격", .source = "type", .width = columnWidth(fontMetrics(), 11)}};
}

// One name serves as the name of the box and as the line's column to which it is bound.
NumberBox *MWONGA::boundNumber(const QString &column, const Mask &mask)
{
    auto *box = new NumberBox(column, mask);
    boxes().bind(box, column);
    return box;
}

QWidget *MWONGA::unitMasses()
{
    using namespace form;
    // These are the columns that `materials` names as unitMass. mixCost() reads the masses through
    // that table, so the two lists have to agree.
    const std::vector<std::pair<const char *, const char *>> masses{{"골재 1", "ug1"},  {"골재 2", "ug2"},
                                                                    {"골재 3", "ug3"},  {"골재 4", "ug4"},
                                                                    {"모 래 1", "us1"}, {"모 래 2", "us2"}};
    std::vector<std::vector<Labelled>> lines;
    for (const auto &[caption, column] : masses)
        lines.push_back({{caption, boundNumber(column, "9,999.9")}});
    auto *group = new QWidget;
    Group("", Column{heading("골       재"), heading("단 위 중 량"), Fields(lines)}).attachTo(group);
    return group;
}

QWidget *MWONGA::prices()
{
    using namespace form;
    std::vector<std::vector<Labelled>> lines;
    for (const MixMaterial &material : materials) {
        // A material with a unit mass is an aggregate, priced per m³ in whole won; the others are
        // priced per kg, with one decimal.
        NumberBox *price = boundNumber(material.price, material.unitMass ? "9,999,999" : "99,999.9");
        whenEntered(price, [this] { perform([this] { 화면계산표시(); }); });
        lines.push_back({{material.caption, price}});
    }
    std::vector<Item> caption{space};
    for (const char *letter : {"원", "재", "료", "단", "가"})
        caption.emplace_back(heading(letter));
    caption.emplace_back(space);
    auto *group = new QWidget;
    Group("", Row{Column(caption), Fields(lines)}).attachTo(group);
    return group;
}

QWidget *MWONGA::materialTable()
{
    using namespace form;
    std::vector<std::vector<Labelled>> lines{{{"", heading("재료량<Kg/㎥>")}, {"", heading("단가<원/㎥>")}}};
    // The box names s1 and san1 onwards double as column names and have to match the keys of
    // MixCost::texts(). The boxes are read-only, and 화면계산표시() does their storing.
    for (int n = 0; n < materialCount; ++n) {
        m_quantities[n] =
            new TextBox("s" + QString::number(n + 1), {.columns = 6, .readOnly = true, .grows = false});
        m_costs[n] =
            new TextBox("san" + QString::number(n + 1), {.columns = 9, .readOnly = true, .grows = false});
        for (TextBox *box : {m_quantities[n], m_costs[n]})
            box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        boxes().bind(m_quantities[n], m_quantities[n]->objectName(), DocumentBoxes::Storing::ByScreen);
        boxes().bind(m_costs[n], m_costs[n]->objectName(), DocumentBoxes::Storing::ByScreen);
        lines.push_back({{materials[n].row, m_quantities[n]}, {"", m_costs[n]}});
    }
    lines.push_back({{"", space}, {"원가/m3", m_total}});
    auto *group = new QWidget;
    Group("", Fields(lines)).attachTo(group);
    return group;
}

Record MWONGA::derivedFrom(const Record &line)
{
    return mixCost(findDesign(ws, line["msx"].text(), line["sno"].number()), line).texts();
}

void MWONGA::화면계산표시()
{
    const std::optional<TableRow> line = document().currentRow();
    // The total is bound to no column, so it has to be emptied here when no line is current.
    if (!line) {
        m_total->clear();
        return;
    }
    // A copy, so that the design, the costs and the comparison below rest on one state of the
    // line.
    const Record stored = line->record();
    const MixCost cost = mixCost(findDesign(ws, stored["msx"].text(), stored["sno"].number()), stored);
    // A line stored before its design changed takes its costs anew, unless its viewer may only look.
    const Record texts = cost.texts();
    // Stores only if at least one text differs, so that merely stepping through documents whose
    // costs still hold writes nothing.
    if (!ws.writeRefusal() && std::ranges::any_of(texts, [&](const auto &text) {
            return stored[text.first].compare(text.second) != 0;
        }))
        document().store(texts);
    // Filled from the fresh result and not from the line, so that a viewer who may not write sees
    // the present costs as well.
    for (int n = 0; n < materialCount; ++n) {
        m_quantities[n]->setValue(cost.quantities[n]);
        m_costs[n]->setValue(cost.costs[n]);
    }
    m_total->setValue(cost.total);
}

void MWONGA::연속입력()
{
    // Stands first, so that a refusal leaves the document without a new line.
    ws.requireFullWorkstation();
    yun_input(document());
    // The date box is found by its object name; under another name findChild() would give null.
    findChild<DateBox *>("작성일자")->setFocus();
}

} // namespace jaje
