/*
 * Shows the receivables up to the day before opening in a grid by customer, one by month and a
 * summary, and prints or exports them. Opening the screen, the inquiry button and the first tab go
 * through 거래처미수(), which has reread() work the figures out once for the customer grid and the
 * summary. The second tab runs its own query. Two pieces of state steer the rest: ws.finame, the
 * report name that prints change, and m_showsMonths, which picks the table for the export.
 */
#include "analysis/receivables_screen.h"

#include "frame/approval_dialog.h"
#include "frame/excel_export.h"
#include "frame/reports.h"
#include "platform/ui/grid.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace jaje {

using namespace form;

namespace {

constexpr QColor chosenMonthRow{255, 192, 203};
const QString shownReport = "현장별미수분석"; // the name after every inquiry, which no print uses

std::vector<GridColumn> byCustomerColumns()
{
    const Mask amount("999,999,999,999");
    return {{"코드", "D11_CODE"},
            {"거래처명", "거래처명"},
            {"현장코드", "D16_CODE"},
            {"현장명", "현장명"},
            {"전월이월", "전월이월", amount},
            {"누계미수", "누계미수", amount},
            {"월판매총액", "월판매총액", amount},
            {"당월할인액", "당월할인액", amount},
            {"당월미수", "당월미수", amount},
            {"당월판매량", "당월판매량", "999,999.99"},
            {"당월부가세", "당월부가세", amount},
            {"할인액합계", "할인액합계", amount},
            {"당월판매액", "당월판매액", amount},
            {"판매일", "D31_DATE"},
            {"수금일", "D32_DATE"},
            {"담당자", "D15_NAME"},
            {"당월수금액", "당월수금액", amount},
            {"어음금액", "어음금액", amount},
            {"담당코드", "D15_CODE"},
            {"규격", "D14_NAME"}};
}

std::vector<GridColumn> byMonthColumns()
{
    // The field names 출하량1 to 출하량12 are those of 월별미수(). They hold amounts, not quantities, hence
    // a mask without decimals.
    std::vector<GridColumn> columns{{"코드", "D11_CODE"}, {"거래처현장명", "거래처명"}};
    for (int month = 1; month <= 12; ++month) {
        columns.push_back(
            {QString::number(month) + "월", "출하량" + QString::number(month), "99,999,999,999"});
        columns.back().typed = true; // changes the scratch rows alone
        columns.back().width = 75;
    }
    return columns;
}

std::vector<GridColumn> summaryColumns()
{
    // 당월미수 is worked out in the grid and leaves discounts out: sales of 100, collections of 60 and
    // a discount of 5 show 40. 누계미수 has the discounts already deducted.
    std::vector<GridColumn> columns{{" 구분 ", "구분"},
                                    {"이월금액", "이월금액", "999,999,999,999,999"},
                                    {"당월판매액", "판매합계", "999,999,999,999"},
                                    {"당월수금 ", "입금합계", "9,999,999,999"},
                                    {"당월미수", col("판매합계") - col("입금합계"), " 999,999,999,999"},
                                    {"누계미수", "누계미수액", "999,999,999,999"},
                                    {"당월판매량", "출하량", "999,999,999.99"},
                                    {"부가세", "세액", "999,999,999,999"},
                                    {"할인액", "차감액", "999,999,999,999"}};
    columns.front().width = 210;
    return columns;
}

} // namespace

미수조회::미수조회(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "미수조회", "미수금 조회", parent, TitleButtons::None),
      start_date(ws.today().addDays(-1)), m_pages(new QTabWidget),
      m_byCustomer(new Grid("Grid1", byCustomerColumns())), m_byMonth(new Grid("Grid2", byMonthColumns())),
      m_summary(new Grid("Grid3", summaryColumns()))
{
    ws.c_date = start_date;
    ws.finame = shownReport;
    m_byCustomer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_byMonth->setHighlight(chosenMonthRow);
    // The summary has nine rows, two classes and a total for each of three spans; eleven row
    // heights leave room for the header as well.
    m_summary->setMinimumHeight(m_summary->verticalHeader()->defaultSectionSize() * 11);

    m_pages->setObjectName("Pageframe1");
    m_pages->addTab(m_byCustomer, "거래처/현장별 미수현황");
    m_pages->addTab(m_byMonth, "월별 미수현황");
    // tabBarClicked also comes for the tab already in front, so clicking it again reads the books
    // anew, which currentChanged would not do. The handler goes by the index, so the order of the
    // addTab calls matters.
    connect(m_pages->tabBar(), &QTabBar::tabBarClicked, this,
            [this](int page) { perform([this, page] { page == 0 ? 거래처미수() : 월별미수보기(); }); });

    auto *title = heading("미수금 조회 및 인쇄");
    title->setAlignment(Qt::AlignCenter);
    setContent(Column{title, stretched(m_pages, 3), m_summary, buttonRow(), optionRow()});
    // A change of the books calls reread() and not 거래처미수(), which would make the customer rows the
    // current set while the clerk is looking at the months.
    onBooksChanged({"pdrt310", "pdrt320", "pdrt0000", "pdrt110", "pdrt165"}, [this] { reread(); });
}

Item 미수조회::buttonRow()
{
    // Makes the click handler for a report name. The name is captured by value because the handler
    // outlives this function.
    const auto printing = [this](const QString &reportName) {
        return [this, reportName] {
            if (confirm(" 인쇄하시겠습니까?", "인쇄 확인"))
                인쇄(reportName);
        };
    };
    return Row{button(
                   "조회", "조회", [this] { 거래처미수(); }, Qt::Key_F2),
               printButton("총거래처원장", "총거래처원장", printing("총미수분석"), Qt::Key_F3),
               printButton("월보인쇄", "월보인쇄", printing("거래처별미수분석1"), Qt::Key_F4),
               printButton(
                   "영업보고서", "영업보고서",
                   [this] {
                       if (confirm(" 인쇄하시겠습니까?", "인쇄 확인"))
                           영업보고서();
                   },
                   Qt::Key_F5),
               button(
                   "결재난수정", "결재난 수정",
                   [this] {
                       // ws.finame is read at the click, so the dialog gets the name that the last
                       // inquiry or print left there.
                       결재난대화상자(ws, this, {{"finame", ws.finame}}).exec();
                   },
                   Qt::Key_F6),
               button("판매일자", "판매일자", [] {}),
               space,
               quitPicture("끝냄", "지난 일자 출하 확인을 1.0\n 종료하시겠습니까?")};
}

Item 미수조회::optionRow()
{
    QCheckBox *exporting =
        checkBox("Excel", "Excel파일로 내보내기", false,
                 markedWriting<"미수조회", "Excel파일로 내보내기">([this] { exportCurrent(); }));
    // The file name is read at the right click through this, so it is that of the latest export,
    // and empty before the first one.
    onRightClick(exporting, [this] { 엑셀파일열기(ws, ExcelFileName); });
    return Row{previewBox("미리보기", "미리보기"), layoutBox("인쇄위치조정"), exporting, space};
}

void 미수조회::start()
{
    거래처미수();
}

Table 미수조회::currentRows() const
{
    // The layout editor shows the rows of the report that is current.
    if (ws.finame == "거래처별미수분석")
        return salesReportRows(m_MY_PDBF);
    return m_showsMonths ? m_YEAR_MY_DBF4 : m_MY_DBF3;
}

void 미수조회::거래처미수()
{
    ws.finame = shownReport;
    reread();
    // Cleared after the read, so reread() still sees the old value and refreshes the month grid
    // once more when the months were current.
    m_showsMonths = false;
}

void 미수조회::reread()
{
    const ReceivablesPeriod period = this->period();
    const Receivables receivables = 레미콘미수(ws, period, ws.ssday);
    m_MY_DBF3 = 미수분석(receivables.work, period.customers, ws.today()).MY_DBF3;
    // Needs the m_MY_DBF3 of this same read, since the print table begins with those rows.
    const ReceivablesSummary summary = 미수집계표시1(receivables, period.customers, m_MY_DBF3);
    m_MY_PDBF = summary.MY_PDBF;
    m_byCustomer->setRowsKeeping(m_MY_DBF3);
    m_summary->setRowsKeeping(summary.MISU_DISP, {"구분"});
    if (m_showsMonths)
        m_byMonth->setRowsKeeping(월별미수(ws, period), {"D11_CODE"});
}

void 미수조회::월별미수보기()
{
    m_YEAR_MY_DBF4 = 월별미수(ws, period());
    m_byMonth->setRows(m_YEAR_MY_DBF4);
    // Set last, so that a query that throws leaves the customer rows as the current set.
    m_showsMonths = true;
}

void 미수조회::인쇄(const QString &reportName)
{
    // Prints work their rows out anew from the books, not from the grid, and leave the screen's
    // tables alone. The two reports printed this way take the same rows and differ in name alone.
    const ReceivablesPeriod period = this->period();
    const Table rows = 미수분석(레미콘미수(ws, period, ws.ssday).work, period.customers, ws.today()).MY_DBF3;
    ws.finame = reportName;
    printReport(ws, printOf(reportName, rows, {{"L_DATE", period.last_date}}), this);
}

void 미수조회::영업보고서()
{
    // 거래처미수() clears the flag and sets the report name, so the flag is saved and put back around
    // it and the name is set afterwards. That name stays until the next customer inquiry or other
    // print, and until then currentRows() gives the sales report's rows.
    const bool showedMonths = m_showsMonths;
    거래처미수();
    m_showsMonths = showedMonths;
    ws.finame = "거래처별미수분석";
    printReport(ws, printOf(ws.finame, salesReportRows(m_MY_PDBF), {{"L_DATE", period().last_date}}), this);
}

void 미수조회::exportCurrent()
{
    ExcelFileName = make_excel(ws, objectName(), ws.finame, m_showsMonths ? m_YEAR_MY_DBF4 : m_MY_DBF3);
}

} // namespace jaje
