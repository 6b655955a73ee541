/*
 * Runs the screen that copies a period's delivery slips into the song table, shows them through a
 * choice of summaries and prints the result. The date boxes feed start_date and last_date, 일집계
 * refills song from them, and showView reads song again at each press of a view button. The view
 * table ties a view to its button, report name, title and grid columns. showView leaves its code
 * in prt_chk and its rows in m_summary, and printing works from these two, so a view has to be
 * shown before its report can be printed.
 */
#include "analysis/shipment_summary_screen.h"

#include "analysis/shipment_chart_panel.h"
#include "frame/pick_list.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/theme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace jaje {
namespace {

// Serves as the report name as long as prt_chk holds no view's code.
constexpr char beforeAnyView[] = "일출하집계";
const Mask volume = "999,999.99";

struct ViewDefinition {
    ShipmentView view;
    const char *name;
    const char *caption;
    const char *reportName;
    const char *title;
    std::vector<GridColumn> columns;
};

// The order of the entries is the order of the buttons on the screen. The list is built once and
// lives as long as the program, so pointers and references to its entries stay valid. The second
// text of a column names a field of the view's summary and has to match what shipmentSummary puts
// out.
const std::vector<ViewDefinition> &views()
{
    static const std::vector<ViewDefinition> all{
        {ShipmentView::Vehicle,
         "Command2",
         "차 량 별",
         "CAR_SONG",
         "차 량 별 출하일보",
         {{"차번호", "CNO"},
          {"기사명", "NAME"},
          {"출하량", "출하량", volume},
          {"회차량", "회차량", volume},
          {"삭제량", "삭제량", volume},
          {"총출하량", "총출하량", volume},
          {"회전수", "회전수", "9,999"}}},
        {ShipmentView::Hour,
         "Command3",
         "시간별출하",
         "TIME_SONG",
         "시간대 별 출하일보",
         {{"시간", "TIME1"}, {"출하량", "출하량", volume}}},
        {ShipmentView::Receipt,
         "Command4",
         "인수증별",
         "INSU_SONG",
         "인수증 매수별 출하일보",
         {{"코드", "SCODE"},
          {"거 래 처 명", "SAHO"},
          {"코드", "HCODE"},
          {"현 장 명", "HYUN"},
          {"코드", "BCODE"},
          {"배합명", "BHAP"},
          {"출하량", "출하량", volume},
          {"매수", "CNT1", "9,999"}}},
        {ShipmentView::Customer,
         "Command5",
         "거래처별",
         "HYUN_SONG",
         "거래처별 출하일보",
         {{"코드", "SCODE"},
          {"거 래 처 명", "SAHO"},
          {"코드", "HCODE"},
          {"현 장 명", "HYUN"},
          {"코드", "BCODE"},
          {"배합명", "BHAP"},
          {"출하량", "출하량", volume}}},
        {ShipmentView::Mix,
         "Command6",
         "규 격 별",
         "TYPE_SONG",
         "규 격 별 출하일보",
         {{"코드", "BCODE"}, {"배합명", "BHAP"}, {"출하량", "출하량", volume}}},
        {ShipmentView::Detail,
         "Command7",
         "거래처상세",
         "SANG_SONG",
         "거래처 상세별 출하일보",
         {{"코드", "SCODE"},
          {"거 래 처 명", "SAHO"},
          {"코드", "HCODE"},
          {"현 장 명", "HYUN"},
          {"코드", "BCODE"},
          {"배합명", "BHAP"},
          {"송장번호", "CONO"},
          {"차번호", "CNO"},
          {"기사명", "NAME"},
          {"시 간", "TIME"},
          {"출하량", "출하량", volume}}},
        {ShipmentView::Month,
         "Command8",
         "월 별 출하",
         "MON_SONG",
         "월 별 출하현황",
         {{"월별", "월별"},
          {"민수출하량", "민수출하량", volume},
          {"관수출하량", "관수출하량", volume},
          {"총출하량", "총출하량", volume}}},
    };
    return all;
}

// Finds a view by the number kept in prt_chk. The result is null for a number without an entry,
// such as the 0 that prt_chk starts with.
const ViewDefinition *definitionOf(int code)
{
    for (const ViewDefinition &definition : views()) {
        if (int(definition.view) == code)
            return &definition;
    }
    return nullptr;
}

// Plain text keeps Qt from guessing at rich text, so the wording appears character for character.
QLabel *note(const QString &text)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

Form1::Form1(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "Form1", "일출하집계및 판매등록", parent),
      m_from(new DateBox("Text1", [&workstation] { return workstation.clock(); })),
      m_to(new DateBox("Text2", [&workstation] { return workstation.clock(); })), m_message(new QLabel),
      m_title(new QLabel), m_grid(new Grid("Grid1", {})), m_total(new NumberBox("Text3", volume, true)),
      m_chart(new ShipmentChartPanel)
{
    using namespace form;
    ws.finame = beforeAnyView;
    m_message->setObjectName("Label5");
    m_title->setObjectName("Label3");
    m_title->setFont(theme::font(ws.v_font, ws.v_fontsize + 2, true));

    // The button of the view shown stays pressed.
    auto *shownView = new QButtonGroup(this);
    std::vector<Item> viewButtons;
    for (const ViewDefinition &definition : views()) {
        // Copied out of the entry so that the button's handler holds the view by value.
        const ShipmentView view = definition.view;
        QPushButton *choice = button(definition.name, definition.caption, [this, view] { showView(view); });
        choice->setCheckable(true);
        shownView->addButton(choice);
        viewButtons.emplace_back(choice);
    }
    QPushButton *run =
        button("Command1", "일 집계시작", writing<"일출하집계", "일 집계시작">([this] { 일집계(); }));
    QPushButton *print = printButton("Command9", "인쇄", [this] { 인쇄(); });
    QPushButton *quit = button("Command10", "", [this] {
        if (confirm(" 종료하시겠습니까?", "종료 확인"))
            accept();
    });
    quit->setIcon(theme::icon("close"));
    quit->setToolTip("출하관리 프로그램을 끝냄니다.");
    // The two buttons beside the dates only name them.
    auto *fromCaption = new QPushButton("집계일자");
    auto *toCaption = new QPushButton("집계일자");
    for (QPushButton *caption : {fromCaption, toCaption})
        caption->setFocusPolicy(Qt::NoFocus);

    // Leaving the start box and pressing Return in it do the same thing, so the end date follows
    // the start either way. The end box changes last_date alone.
    onLeave(m_from, [this] { takeStartDate(); });
    onKey(m_from, Qt::Key_Return, [this] { takeStartDate(); });
    onLeave(m_to, [this] { last_date = m_to->value(); });
    onKey(m_from, Qt::Key_F1, [this] { pickDate(m_from); });
    onKey(m_to, Qt::Key_F1, [this] { pickDate(m_to); });

    QPushButton *approval = approvalButton("Command11");
    approval->setText("결재난 수정");
    // The view buttons are created in a loop, so the row is put together as a list: the run
    // button, the views in table order, then print and approval.
    std::vector<Item> commands{run};
    commands.insert(commands.end(), viewButtons.begin(), viewButtons.end());
    commands.insert(commands.end(), {print, approval, space});
    setContent(Column{
        Row{Column{note("☞ 본 항목은 출하내역 등록에서 등록한 내역을 日一 집계한다. "),
                   note("집계 범위는 1개월에 한해 일일 또는 수일간의 작업이 가능.")},
            space, field("부 터", m_from), fromCaption, field("까 지", m_to), toCaption},
        Group("작업진행상황 표시판", Row{m_message, space}),
        stretched(Group("일 출하 집계", Column{Row(commands),
                                               Row{m_title, space, previewBox("Check1", "미리보기"),
                                                   layoutBox("Check2"), quit},
                                               stretched(Row{stretched(m_grid, 3), stretched(m_chart, 2)}),
                                               Row{space, field("총합계:", m_total), "m3"}}))});

    // Setting the boxes is not relied on to fill the two date fields; they are set here as well,
    // so that the report variables hold a period from the start.
    const QDate yesterday = ws.today().addDays(-1);
    m_from->setValue(yesterday);
    m_to->setValue(yesterday);
    start_date = last_date = yesterday;
}

void Form1::start()
{
    m_from->setFocus();
}

// Follows prt_chk, so the name changes as soon as a view button is pressed, even when song turns
// out to be empty.
QString Form1::reportName() const
{
    const ViewDefinition *definition = definitionOf(prt_chk);
    return definition ? definition->reportName : beforeAnyView;
}

// Hands the screen's state to a report by name. The start and the end each go out under two names
// with one value, so a change to either date has to reach both.
Record Form1::reportVariables() const
{
    return {{"S_DATE", start_date},   {"L_DATE", last_date}, {"start_date", start_date},
            {"last_date", last_date}, {"lcyy", lcyy},        {"tmg1", tmg1},
            {"tmg2", tmg2},           {"prt_chk", prt_chk},  {"lube_total", lube_total},
            {"ga_total", ga_total}};
}

// Makes the period a single day. For a longer one the end has to be entered after the start: with
// the 1st entered here, the end box shows the 1st until it is changed.
void Form1::takeStartDate()
{
    start_date = m_from->value();
    m_to->setValue(start_date);
}

// Offers the days that have slips and puts the chosen one into the box. A day picked for the start
// also becomes the end, as when it is typed, and the focus moves on to the end box.
void Form1::pickDate(DateBox *box)
{
    const Table dates = shipmentDates(ws);
    // The index of the latest row goes along with the list; with no rows there is no such index,
    // and 0 - 1 must not be passed.
    const std::optional<int> last = dates.isEmpty() ? std::nullopt : std::optional(dates.rowCount() - 1);
    const std::optional<Record> row =
        pickRow(ws, box, {"출하일자", ">  출하 일자 현황 <", {{" 일자 ", "FNAME", 15}}}, {dates, last});
    if (!row)
        return;
    // FNAME holds the day as text made by dateText, so it is turned back into a date before it
    // goes into the box.
    const QDate picked = dateFromText((*row)["FNAME"].text());
    box->setValue(picked);
    if (box == m_from) {
        start_date = picked;
        m_to->setValue(picked);
        m_to->setFocus();
    } else {
        last_date = picked;
    }
}

// Refills song for the period in the boxes. The grid and the chart are emptied first, since what
// they show was computed from the old contents; a view button has to be pressed again to see the
// new ones.
void Form1::일집계()
{
    const bool isWanted = confirm("작업 하시겠읍니까?", "종료 확인");
    // Read before the answer is looked at, so the two fields match the boxes even after a no.
    start_date = m_from->value();
    last_date = m_to->value();
    if (!isWanted)
        return;
    // Stands ahead of every step that clears the display or writes to song.
    ws.requireFullWorkstation();
    // Here lcyy takes the end of the period; the customer view later replaces it with the start.
    lcyy = dateText(last_date);
    m_grid->setRows({}, {});
    m_chart->clear();
    refillSong(ws, start_date, last_date);
    m_message->setText(" 출하 집계 완료...");
}

// Summarises song as it stands now, and not the dates in the boxes: a changed period shows up only
// after 일집계 has run again.
void Form1::showView(ShipmentView view)
{
    // The pointer is not checked, because each value of ShipmentView has an entry in views(). A
    // new value needs an entry there before it gets here.
    const ViewDefinition &definition = *definitionOf(int(view));
    prt_chk = int(view);
    ws.finame = definition.reportName;
    m_chart->clear();
    const Table song = readSong(ws);
    // The month view goes on with an empty song and gets a summary without rows; the other views
    // stop at the message.
    if (song.isEmpty() && view != ShipmentView::Month) {
        if (view == ShipmentView::Mix)
            m_grid->setRows({}, definition.columns);
        m_message->setText("DATA가 없읍니다!. 일 집계를 하셨나요?");
        return;
    }
    // Both totals are taken from the slips in song, not from the summary rows, and are kept as
    // fields because the report variables carry them too.
    lube_total = lubeTotal(song, view);
    ga_total = gaTotal(song);
    // This view alone takes the period from the boxes again, and its lcyy is the start of it.
    if (view == ShipmentView::Customer) {
        start_date = m_from->value();
        last_date = m_to->value();
        tmg1 = tmg2 = 0;
        lcyy = dateText(start_date);
    }
    // Kept beyond this call: printing and currentRows use the same rows that the grid shows.
    m_summary = shipmentSummary(song, view);
    m_grid->setRows(m_summary, definition.columns);
    m_title->setText(definition.title);
    m_total->setValue(lube_total);
    // Views without a chart leave the panel hidden, as clear() left it above.
    if (const std::optional<ShipmentChart> chart = chartOf(view))
        m_chart->show(*chart, chartData(*chart, m_summary));
}

// Prints the view last chosen, from the rows kept in m_summary. Before any view is chosen prt_chk
// is 0, and the slips in song are printed themselves.
void Form1::인쇄()
{
    const QString name = reportName();
    ws.finame = name;
    PrintRequest print = printOf(name, prt_chk == 0 ? readSong(ws) : m_summary, reportVariables());
    // A prt_chk of 0 matches no case in chartOf and so adds no picture. The picture holds its own
    // copies of the definition and the data, so it does not depend on these locals.
    if (const std::optional<ShipmentChart> chart = chartOf(ShipmentView(prt_chk)))
        print.pictures.insert("chart", printedChart(*chart, chartData(*chart, m_summary)));
    printReport(ws, print, this);
}

} // namespace jaje
