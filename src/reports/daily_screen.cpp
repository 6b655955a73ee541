#include "reports/column_widths.h"
#include "reports/daily_purchases.h"
#include "reports/report_screens.h"
#include "reports/totals_panel.h"

namespace jaje {
namespace {

constexpr int bySupplier = 5;
constexpr char amount[] = "999,999,999,999";

ReportDefinition definition()
{
    return {.name = "매입소모일보",
            .title = "매입소모일보",
            .range = RangeDefinition::suppliers(4),
            .kindBoxes = KindBoxes::LastChosen,
            .viewsCaption = "데이타보기 구분",
            .views = {{"전체보기", "매입소모일보_거", "(전체)"},
                      {"일 자 별", "매입소모일보_거", "(일자별)"},
                      {"일자별/거래처별", "매입소모일보_거", "(일자별/거래처별)"},
                      {"일자별/품목별", "매입소모일보", "(일자별/품목별)"},
                      {"거래처별", "매입소모일보_거1", "(거래처별)"},
                      {"거래처별/품목별", "매입소모일보_거6", "(거래처/품목별)"},
                      {"거래처/품목별/일자별", "매입소모일보_거7", "(거래처/품목별/일자별)"},
                      {"품목별", "매입소모일보", "(품목별)"},
                      {"품목별/일자별", "매입소모일보", "(품목별/일자별)"}},
            .namesReport = NamesReport::OnEveryUse,
            .hasOperatorStrip = true,
            .refreshesToday = false,
            .focusesGrid = false,
            .layoutBox = "Check2",
            .rule = dailyPurchases};
}

} // namespace

매입소모일보::매입소모일보(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent),
      m_panel(new TotalsPanel({"기간중매입총액", "기간중소모총액", "기간중기타총액"}))
{
    grid()->setToolTip("거래처명을 클릭하면 품목별 합계를 표시 합니다!!!");
    on(grid(), &Grid::chosen, [this] { showPanel(); });
    onRightClick(grid(), [this] { ws.messages.show({columnWidths(*grid())}); });
    arrange({.panel = m_panel});
}

std::vector<GridColumn> 매입소모일보::columns(const Selection &selection) const
{
    if (selection.view != bySupplier) {
        std::vector<GridColumn> columns = dailyColumns().columns(selection.view);
        columns.push_back({.caption = "비 고", .source = "회사구분", .typed = true});
        return columns;
    }
    return {{"구분", "거래구분"},
            {.caption = "코드", .source = "거래처코드", .typed = true},
            {.caption = "거래처명", .source = "거래처명", .typed = true},
            {.caption = "단위", .source = "단위", .typed = true},
            {.caption = "수량", .source = "수량", .mask = amount, .typed = true},
            {.caption = "전월이월", .source = "전월이월", .mask = amount, .typed = true},
            {.caption = "금액", .source = "금액", .mask = amount, .typed = true},
            {.caption = "부가세", .source = "부가세", .mask = amount, .typed = true},
            {"합계", col("합계") + col("전월이월"), amount}};
}

Record 매입소모일보::reportVariables() const
{
    return ReportScreen::reportVariables().with({{"이월합계", carriedOver(currentRows())}});
}

void 매입소모일보::showPanel()
{
    const std::optional<TableRow> row = grid()->current();
    if (keepsOneMonth(shownSelection().view) || !row || (*row)["거래처명"].text().isEmpty())
        return;
    m_panel->show(dailyPanel(grid()->rows(), (*row)["거래처명"].text()));
}

} // namespace jaje
