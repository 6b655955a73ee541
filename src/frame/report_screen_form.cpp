/*
 * Builds the controls of a ReportScreen from m_definition and the Extras handed to arrange. From
 * top to bottom these are a card of selection controls, the result, an optional panel and the
 * button row. The row builders keep the controls they make in members such as m_kindChoice,
 * m_views and m_order, and m_views and m_order are assigned only when the definition asks for
 * them. User actions lead from here to 매입소모일보 for the query and to 인쇄 for the print.
 */
#include "frame/report_screen.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace jaje {

using namespace form;

namespace {

// More views than this get a line of their own.
constexpr size_t viewsBesideTheOrder = 4;

void append(std::vector<Item> &items, const std::vector<Item> &more)
{
    items.insert(items.end(), more.begin(), more.end());
}

} // namespace

void ReportScreen::arrange(const Extras &extras)
{
    std::vector<Item> bounds{rangeRow(m_definition.range, m_codes)};
    append(bounds, extras.selection);
    bounds.push_back(field("시작일자", Row{m_firstDay, "부 터", m_lastDay, "까 지  "}));
    append(bounds, extras.options);
    bounds.push_back(space);
    const Item selectionCard = Group("", Column{Row(bounds), optionRows()});

    std::vector<Item> lines{selectionCard, stretched(extras.result.value_or(m_grid))};
    if (extras.panel)
        lines.push_back(*extras.panel);
    lines.push_back(buttonRow(extras));
    setContent(Column(lines));
}

Item ReportScreen::rangeRow(const RangeDefinition &definition, const RangeBoxes &boxes)
{
    for (TextBox *box : {boxes.first, boxes.last}) {
        // Holds its own copy of the list function, as the handler runs long after this call has
        // returned. Enter is bound to the look-up just like F1, and the box's present text decides
        // what is listed.
        const Action lookUp = [this, box, list = definition.lookUp] {
            box->setValue(list(ws, this, box->text()));
        };
        onKey(box, Qt::Key_Return, lookUp);
        onKey(box, Qt::Key_F1, lookUp);
    }
    return field(definition.caption, Row{boxes.first, "부 터", boxes.last, "까 지  "});
}

Item ReportScreen::kindRow()
{
    m_kindChoice = new CodeChoice("Combo1");
    m_kindCode = new TextBox("TXT구분코드", {.columns = 3, .grows = false});
    m_kindName = new TextBox("TXT거래구분", {.columns = 8, .readOnly = true, .grows = false});
    m_kindChoice->offer(ws.kind4, "코드4", "거래처구분");
    m_kindChoice->setCode(ws.chosenKind);
    // A remembered kind that is not among the offered ones leaves no entry selected, so the first
    // one is taken.
    if (m_kindChoice->currentIndex() < 0)
        m_kindChoice->setCurrentIndex(0);
    // With LastChosen the two boxes repeat the selected entry. Otherwise they start as "01" and
    // blank, whichever entry the choice itself shows.
    const bool followsList = m_definition.kindBoxes == KindBoxes::LastChosen;
    m_kindCode->setValue(followsList ? m_kindChoice->code() : "01");
    m_kindName->setValue(followsList ? m_kindChoice->name() : "");
    // The activated signal comes only from the user, so the presetting above does not run
    // chooseKind.
    on(m_kindChoice, &QComboBox::activated, [this] { chooseKind(); });
    return Fields{{{"구분코드", m_kindCode}, {"거래구분", Row{m_kindName, m_kindChoice}}}};
}

Item ReportScreen::optionRows()
{
    std::vector<Item> lines;
    std::vector<Item> line;
    if (m_definition.kindBoxes != KindBoxes::None)
        append(line, {kindRow(), "  "});
    if (m_definition.views.size() > 1) {
        QStringList captions;
        for (const ReportView &view : m_definition.views)
            captions << view.caption;
        m_views = new OptionGroup("SORTOPT", captions, m_definition.presetView);
        on(m_views, &OptionGroup::clicked, [this] { 매입소모일보(); });
        const Item views = field(m_definition.viewsCaption, m_views);
        // Four views still share the line with the kind and the order, while five get a row of
        // their own.
        if (m_definition.views.size() > viewsBesideTheOrder)
            lines.push_back(Row{views, space});
        else
            append(line, {views, "  "});
    }
    if (m_definition.order != OrderOption::None) {
        m_order = new OptionGroup("SORTOPT2", {"코드순", "이름순"});
        if (m_definition.order == OrderOption::RunsQuery)
            on(m_order, &OptionGroup::clicked, [this] { 매입소모일보(); });
        append(line, {field("정렬구분", m_order), "  "});
    }
    line.push_back(space);
    // The shared line is complete only now, yet belongs on top, so it goes in before a row of
    // views that was added earlier.
    lines.insert(lines.begin(), Row(line));
    return Column(lines);
}

Item ReportScreen::buttonRow(const Extras &extras)
{
    std::vector<Item> row{companySelector()};
    if (m_definition.hasOperatorStrip)
        row.emplace_back(operatorStrip());
    append(row, {m_message, space});
    append(row, extras.buttons);
    append(row, {previewBox(m_definition.previewBox, "미리보기"), layoutBox(m_definition.layoutBox)});

    // Keys are handed out in the order of the row. With the export button they are F2 search, F3
    // export, F4 print, F5 approval and F6 close. Two actions in place of the export take F3 and
    // F4 and move the last three to F5, F6 and F7.
    int key = Qt::Key_F2;
    row.emplace_back(button(
        "검색", "검색", [this] { 매입소모일보(); }, key++));
    if (extras.insteadOfExport.empty())
        row.emplace_back(exportButton("엑셀", key++));
    for (const Action &action : extras.insteadOfExport) {
        // These actions get a key but no button here. A key press leaves the focus in the box
        // being typed in, so finishInput has to accept that input before the action runs.
        new QShortcut(QKeySequence(key++), this, [this, action] {
            if (finishInput(focusWidget()))
                perform(action);
        });
    }
    append(row, {button(
                     "인쇄1", "인쇄", [this] { 인쇄(); }, key),
                 approvalButton("결제", key + 1), closeButton("종료", "종료", key + 2)});
    return Row(row);
}

} // namespace jaje
