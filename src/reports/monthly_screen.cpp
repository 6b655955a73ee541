/*
 * Runs the monthly report and fills its two side tables. A query keeps the slip lines it read, and
 * choosing a grid row works out the supplier panel and the month totals from those lines without
 * reading the books again. The choice between amounts and quantities decides which figures are
 * shown, not which lines are read.
 */
#include "platform/ui/choices.h"
#include "platform/ui/form.h"
#include "reports/monthly_purchases.h"
#include "reports/report_screens.h"
#include "reports/totals_panel.h"

#include <QHeaderView>

namespace jaje {

using namespace form;

namespace {

ReportDefinition definition()
{
    // No rule or columns are given here, because the class supplies both through query and
    // columns.
    return {.name = "매입소모월보",
            .title = "매입소모월보",
            .range = RangeDefinition::suppliers(),
            .namesKind = true,
            .viewsCaption = "데이타보기 구분",
            .views = {{"거래처별", "매입소모월보"},
                      {"거래처/품목별", "매입소모월보1"},
                      {"품목별", "매입소모월보"},
                      {"품목별/거래처별", "매입소모월보2"}},
            .order = OrderOption::WaitsForQuery,
            .namesReport = NamesReport::OnOpening,
            .hasOperatorStrip = true,
            .focusesGrid = false,
            .layoutBox = "Check2"};
}

std::vector<GridColumn> monthColumns()
{
    std::vector<GridColumn> columns{{"구분", "구분"}};
    // The sources "1" to "12" must match the field names that showPanels gives its table.
    for (int m = 1; m <= 12; ++m)
        columns.push_back({QString("%1월").arg(m), QString::number(m), "999,999,999,999"});
    return columns;
}

Shown shownBy(const OptionGroup *option)
{
    // Only the second choice means quantities; any other value falls back to amounts.
    return option->value() == 2 ? Shown::Quantities : Shown::Amounts;
}

} // namespace

매입소모월보::매입소모월보(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent), m_shown(new OptionGroup("SORTOPT3", {"금액", "수량"})),
      m_panel(new TotalsPanel({"매입총계", "소모총계", "기타총계"})),
      m_months(new Grid("월별합계", monthColumns()))
{
    on(m_shown, &OptionGroup::clicked, [this] { ReportScreen::매입소모일보(); });
    on(grid(), &Grid::chosen, [this] { showPanels(); });

    m_months->setFocusPolicy(Qt::NoFocus);
    // Four row heights leave room for the header and the three rows of kinds, with 6 pixels to
    // spare.
    m_months->setFixedHeight(4 * m_months->verticalHeader()->defaultSectionSize() + 6);
    arrange({.options = {field("표시구분", m_shown)},
             .panel = Column{m_panel, Group("기간중 월별매입/소모 일보", m_months)}});
}

Table 매입소모월보::query(const Selection &selection)
{
    // The lines are kept so that the panels are made from the same selection as the grid. They
    // have to be replaced with each query, or the panels would show the figures of the previous
    // one.
    m_lines = monthlyLines(ws, selection);
    return monthlyPurchases(m_lines, selection);
}

std::vector<GridColumn> 매입소모월보::columns(const Selection &selection) const
{
    const GridColumn supplier{"거래처명", "거래처명"};
    const GridColumn item{"품목명", "품목명"};
    std::vector<GridColumn> columns{supplier, item};
    // Views 3 and 4 group by item first, so the item column leads there.
    if (selection.view >= 3)
        columns = {item, supplier};
    // The result holds both sets of months, so only the source changes: May reads 금액5 or 수량5.
    const QString figure = shownBy(m_shown) == Shown::Amounts ? "금액" : "수량";
    for (int m = 1; m <= 12; ++m)
        columns.push_back({QString("%1월").arg(m), figure + QString::number(m), "999,999,999"});
    columns.push_back({"비 고", "회사구분"});
    return columns;
}

Record 매입소모월보::reportVariables() const
{
    return ReportScreen::reportVariables().with({{"표시구분", int(shownBy(m_shown))}});
}

void 매입소모월보::showPanels()
{
    const std::optional<TableRow> row = grid()->current();
    // Without a current row or a supplier code, both side tables keep what they showed.
    if (!row || (*row)["거래처코드"].text().trimmed().isEmpty())
        return;
    const Shown shown = shownBy(m_shown);
    m_panel->show(monthlyPanel(m_lines, (*row)["거래처코드"].text(), (*row)["거래처명"].text(), shown));
    // The order of the fields has to match the values appended below: the kind first, then twelve
    // months.
    std::vector<Field> fields{{"구분"}};
    for (int m = 1; m <= 12; ++m)
        fields.push_back({QString::number(m), Kind::Number});
    Table months(fields);
    const auto totals = monthTotals(m_lines, shown);
    for (int kind = 0; kind < 3; ++kind) {
        // The three names stand in the order of the rows of monthTotals: purchases, consumptions,
        // others.
        std::vector<Value> line{std::array{"매입", "소모", "기타"}.at(kind)};
        line.insert(line.end(), totals.at(kind).begin(), totals.at(kind).end());
        months.appendValues(line);
    }
    m_months->setRows(months);
    m_months->setCurrentRow(std::nullopt);
}

} // namespace jaje
