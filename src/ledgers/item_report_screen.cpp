/*
 * Defines the item report screen and adds to it three monthly printouts and the daily workbook.
 * The definition ties grid columns to the output of itemReport(), and the base class shows them.
 * Each monthly button goes through printMonthly(), which calls one of the three build methods and
 * prints what it returns. The workbook is filled from the rows in the grid, so it repeats what the
 * screen shows.
 */
#include "ledgers/item_report_screen.h"

#include "frame/excel_export.h"
#include "frame/reports.h"
#include "ledgers/daily_workbook.h"
#include "ledgers/item_report.h"
#include "ledgers/rebar.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace jaje {
namespace {

// Long specifications are cut short, so that all sixteen columns fit the screen.
constexpr int specificationWidth = 110;

// The order of the views matters: itemReport() tests for 2 as by item and 3 as by day and item.
// Column sources are the names that itemReport() gives its results, so renaming an output there
// means changing it here as well.
ReportDefinition definition()
{
    return {
        .name = "품목별수불",
        .title = "품목별수불일보",
        .range = RangeDefinition::items(),
        .kindBoxes = KindBoxes::None,
        .views = {{"품목별/일자별", "품목수불일보"},
                  {"품목별", "품목수불일보1"},
                  {"일자별/품목별", "품목수불일보2"}},
        .presetView = 2,
        .columns = {{"일자", "일자1"},
                    {.caption = "코드", .source = "코드1", .typed = true},
                    {" 자재명", "자재명1"},
                    {.caption = "규 격", .source = "규격", .typed = true, .width = specificationWidth},
                    {"단위", "단위1"},
                    {"누계입고량", "누계입고량", "99,999,999.999"},
                    {"누계출고량", "누계출고량", "99,999,999.99"},
                    {"전월이월량", carriedQuantity(), "99,999,999,999"},
                    {"당일입고량", "당일입고량", "99,999,999.99"},
                    {"입고단가", "입고단가", "99,999,999.99"},
                    {.caption = "입 고 액", .source = "당일입고액", .mask = "9,999,999,999", .typed = true},
                    {.caption = "출 고 량", .source = "당일출고량", .mask = "99,999,999.999", .typed = true},
                    {.caption = "출 고 액", .source = "당일출고액", .mask = "9,999,999,999", .typed = true},
                    {"재 고 량", stockQuantity(), "999,999,999"},
                    {"재 고 액", stockValue(), "999,999,999,999"},
                    {.caption = "구분", .source = "회사구분", .typed = true}},
        .rule = [](Workstation &ws, const Selection &selection) {
            // The workstation's ssday is the first-use date, from which the opening sums start.
            return itemReport(ws, selection, ws.ssday);
        }};
}

} // namespace

품목별수불::품목별수불(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent)
{
    auto *pages = new QTabWidget;
    pages->setObjectName("pf1");
    pages->setFocusPolicy(Qt::NoFocus);
    pages->addTab(grid(), "원재료 수불");
    // The workbook's two keys have no button.
    grid()->setToolTip("F3: 자재일보 열기    F4: 자재일보 입력");
    // The inner lambda copies the report name and the method pointer, since it runs on a click,
    // long after the constructor has returned.
    const auto monthly = [this](const QString &object, const QString &reportName, Build build) {
        return button(object, reportName + "인쇄",
                      [this, reportName, build] { printMonthly(reportName, build); });
    };
    const std::vector<form::Item> monthlyReports{
        form::Item("※시작일자기준↓"), monthly("Command2", "양생유류", &품목별수불::curingOilReport),
        monthly("Command3", "철근입고", &품목별수불::rebarReceiptReport),
        monthly("Command4", "철근출고", &품목별수불::rebarIssueReport)};
    arrange(
        {.result = pages,
         .buttons = monthlyReports,
         .insteadOfExport = {[this] { 엑셀파일열기(ws, dailyWorkbook); },
                             // the daily workbook is what the books are read into
                             markedWriting<"품목별수불", "F4: 자재일보 입력">([this] { fillWorkbook(); })}});
}

Record 품목별수불::reportVariables() const
{
    // The span before the period, which the cumulative columns sum, and the first day of the start year.
    const QDate first = shownSelection().period.first;
    // For a period starting on 10 March, L_DATE1 is 9 March and S_DATE2 is 1 January of that year.
    return ReportScreen::reportVariables().with(
        {{"S_DATE1", ws.ssday}, {"L_DATE1", first.addDays(-1)}, {"S_DATE2", QDate(first.year(), 1, 1)}});
}

void 품목별수불::printMonthly(const QString &reportName, Build build)
{
    if (ws.isTestInstallation())
        ws.messages.show({"테스트용 데이터 시작일자 2018.10 월"});
    // The report name is swapped for the time of the printing. The guard puts the old one back on
    // every way out, including a Refusal thrown by the build method.
    const auto restore = qScopeGuard([this, kept = ws.finame] { ws.finame = kept; });
    ws.finame = reportName;
    // The start date alone picks the month: 15 March to 2 April prints the whole of March. An
    // empty result means that a query failed, and nothing is printed.
    if (const std::optional<MonthlyReport> report = (this->*build)(monthOf(selection().period.first)))
        printReport(ws, printOf(reportName, report->rows, report->variables), this);
}

std::optional<MonthlyReport> 품목별수불::curingOilReport(Period month)
{
    Table before;
    Table days;
    // If the first query fails, the second is not sent.
    if (!ws.attempt("유류기존입고조회실패", [&] { before = ws.nhnd().read(oilBefore(month.first)); }) ||
        !ws.attempt("유류입고량조회실패", [&] { days = ws.nhnd().read(oilDays(month)); }))
        return std::nullopt;
    // Must test the rows as read, because curingOil() adds a row for each day without lines and
    // its result would not be empty. An opening stock alone does not make a report.
    if (days.isEmpty())
        throw Refusal(noLinesMessage(month.first, "유류 입고"));
    return curingOil(before, days, month);
}

std::optional<MonthlyReport> 품목별수불::rebarReceiptReport(Period month)
{
    Table days;
    Table before;
    if (!ws.attempt("철근매입량조회실패", [&] { days = ws.nhnd().read(rebarReceiptDays(month)); }))
        return std::nullopt;
    // Checked before the opening is read, so a month without lines costs one query. A test
    // installation goes on and prints the empty month.
    if (days.isEmpty() && !ws.isTestInstallation())
        throw Refusal(noLinesMessage(month.first, "철근 입고"));
    if (!ws.attempt("철근기존매입조회실패", [&] { before = ws.nhnd().read(rebarBefore(month.first)); }))
        return std::nullopt;
    return rebarReceipts(days, before, month);
}

std::optional<MonthlyReport> 품목별수불::rebarIssueReport(Period month)
{
    // This report has no opening row, so one query is enough.
    Table days;
    if (!ws.attempt("철근출고량조회실패", [&] { days = ws.nhnd().read(rebarIssueDays(month)); }))
        return std::nullopt;
    if (days.isEmpty())
        throw Refusal(noLinesMessage(month.first, "철근 출고"));
    return rebarIssues(days, month);
}

void 품목별수불::fillWorkbook()
{
    // The rows and the period both come from what is shown, so dates changed since the last
    // display do not mix with older figures. A Refusal during the filling skips the message of
    // completion.
    fillDailyWorkbook(ws, ws.spreadsheet, ws.ssday, grid()->rows(), shownSelection().period);
    ws.messages.show({"엑셀 데이타 입력 완료!!!"});
}

} // namespace jaje
