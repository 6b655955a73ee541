/*
 * Builds the form that both plants' daily production screens share and routes its events to the
 * hooks each plant overrides. The constructor opens the log and takes the working day from the
 * current row; the plant's constructor then calls placeForm(), which creates the bound boxes,
 * commands and grid. From then on, boxes work on the current log line, while m_ssdate separately
 * holds the day of the pages. Keys in the date box pass through eventFilter() to dateKey() before
 * the box sees them.
 */
#include "production/plant_screen.h"

#include "frame/approval.h"
#include "frame/catalogue.h"
#include "frame/grading_boxes.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "production/daily_print.h"
#include "production/log_rows.h"
#include "quality/mix_designs.h"
#include "workstation/local_tables.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace jaje {
namespace {

constexpr char reportName[] = "SENGSAN";
constexpr char continuedTip[] = "여기를 누르면 계속 입력 됩니다.!!";

// Pressing a modifier sends a key press of its own, ahead of the key it is held for.
bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
           key == Qt::Key_AltGr;
}

// Keys that only take the clerk out of the box; the rest would change its date.
bool leavesTheBox(int key)
{
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return || key == Qt::Key_Enter ||
           key == Qt::Key_Escape;
}

} // namespace

PlantScreen::PlantScreen(Workstation &workstation, QWidget *parent)
    : DocumentScreen(workstation, reportName, local::sengsan, parent, "생산일보/월보")
{
    gul(ws, reportName);
    // When the log has no current row, m_ssdate stays a null date until a plant sets it.
    if (const std::optional<TableRow> last = document().currentRow())
        m_ssdate = (*last)["tdate"].date();
}

QString PlantScreen::browsedSeries()
{
    const std::optional<TableRow> line = document().currentRow();
    return line ? (*line)["msx"].text() : QString();
}

// A Refusal from yun_input1 leaves before the focus moves. Without a current line nothing is
// added, yet the grid still takes the focus.
void PlantScreen::duplicateLine()
{
    yun_input1(document());
    m_grid->setFocus();
}

Record PlantScreen::newDocumentValues() const
{
    return {{"tdate", ws.today()}};
}

std::vector<GridColumn> PlantScreen::logColumns() const
{
    return {{.caption = "서류번호", .source = "docuno", .width = columnWidth(fontMetrics(), 10)},
            {.caption = "작성일자", .source = "tdate", .width = columnWidth(fontMetrics(), 10)},
            {.caption = "코 드", .source = "sno", .mask = "9999", .width = columnWidth(fontMetrics(), 4)},
            {.caption = "규격", .source = "type", .width = columnWidth(fontMetrics(), 12)},
            {.caption = quantityCaption(),
             .source = "m3",
             .mask = "9,999.99",
             .width = columnWidth(fontMetrics(), 8)}};
}

NumberBox *PlantScreen::bound(const QString &name, const QString &column, const Mask &mask)
{
    auto *box = new NumberBox(name, mask);
    boxes().bind(box, column);
    return box;
}

QWidget *PlantScreen::일자()
{
    m_date = new DateBox("TDATE", [this] { return ws.clock(); });
    boxes().bind(m_date, "tdate");
    // The filter lets eventFilter() see a key before the date box does, so a key can be withheld
    // from it.
    m_date->installEventFilter(this);
    auto *container = new QWidget;
    form::Row{form::field("일 자", m_date)}.attachTo(container);
    return container;
}

QWidget *PlantScreen::lineFigures()
{
    using namespace form;
    auto *figures = new QWidget;
    Row{field("생 산 량", bound("Embossedfield61", "m3", "9,999.99")),
        field("운전시간", bound("Embossedfield1", "H", "9,999.99")),
        field("소비전력", bound("Embossedfield2", "V", "99,999.99"))}
        .attachTo(figures);
    return figures;
}

// Control names continue from the two boxes in lineFigures(): U2 gets Embossedfield3 and US2 gets
// Embossedfield9. Reordering the list would therefore rename the boxes as well as move them.
QWidget *PlantScreen::단위질량()
{
    using namespace form;
    const std::array<std::pair<const char *, const char *>, 7> masses{{{"G1", "U2"},
                                                                       {"G2", "U4"},
                                                                       {"G3", "U19"},
                                                                       {"G4", "U13"},
                                                                       {"S1", "US"},
                                                                       {"S2", "US1"},
                                                                       {"S3", "US2"}}};
    std::vector<QWidget *> line;
    QStringList captions;
    int control = 3;
    for (const auto &[caption, column] : masses) {
        line.push_back(bound(QString("Embossedfield%1").arg(control++), column, "9,999"));
        captions << caption;
    }
    auto *group = new QWidget;
    group->setObjectName("단위질량");
    captionedTable(captions, {{"단위질량", line}}).attachTo(group);
    return group;
}

QWidget *PlantScreen::commands()
{
    using namespace form;
    // The handler reads the box's state when it is clicked, so m_check1 is already set by then.
    m_check1 = checkBox("Check1", "소모량계산", false, [this] { consumptionToggled(m_check1->isChecked()); });
    QPushButton *browse = button("조회", "시방배합조회", [this] {
        // The screen is recomputed before the mix browser opens. The series is asked for at the
        // click, so it follows the current line or the plant's own choice.
        화면계산표시();
        openScreen(ws, "mixbrow", this, {{"msx", seriesKey(browsedSeries())}});
    });
    QPushButton *continued =
        button("Command1", "연속입력", writing<"생산일보", "연속입력">([this] { duplicateLine(); }));
    continued->setToolTip(continuedTip);
    QPushButton *quantities =
        button("Command3", "출하량입력", writing<"생산일보", "출하량입력">([this] { shipmentQuantities(); }));
    quantities->setToolTip(continuedTip);
    auto *bar = new QWidget;
    Row{m_check1, browse, continued, quantities, space}.attachTo(bar);
    return bar;
}

bool PlantScreen::consumptionTicked() const
{
    // m_check1 is null until commands() has built it; before that the answer is unticked.
    return m_check1 && m_check1->isChecked();
}

QTabWidget *PlantScreen::pageFrame(const std::vector<std::pair<QString, QWidget *>> &pages)
{
    auto *frame = new QTabWidget;
    frame->setObjectName("PF");
    for (const auto &[caption, page] : pages)
        frame->addTab(page, caption);
    // Connected after the pages are added, because adding the first tab to an empty QTabWidget
    // already emits currentChanged. pageShown() is thus not called while the frame is being
    // filled.
    connect(frame, &QTabWidget::currentChanged, this,
            [this](int page) { perform([this, page] { pageShown(page); }); });
    return frame;
}

// Calls mixBox() and, through logColumns(), quantityCaption(), which are pure virtual here. It
// must therefore run from the plant's constructor and cannot move into this class's own.
void PlantScreen::placeForm(QTabWidget *pages)
{
    using namespace form;
    QWidget *strip = 서류상단제목();
    strip->setObjectName("서류상단제목1");
    QWidget *number = 서류번호();
    number->setObjectName("서류번호1");
    QWidget *grading = 입도율(boxes());
    grading->setObjectName("입도율1");
    auto *basis = new 표면수(
        document(), {"1", "2"}, [this](const Record &values) { storeLine(values); },
        [this] { perform([this] { 화면계산표시(); }); });
    basis->setObjectName("표면수1");
    // The grid must exist before setContent() places it, and m_grid stays null until this line.
    m_grid = documentList(logColumns());
    m_grid->setObjectName("Sengsan");
    QWidget *buttons = 작업버튼();
    buttons->setObjectName("작업버튼1");
    // The line above, with the log beside it; the day's pages below.
    setContent(Column{strip, heading("생산일보 / 생산월보"),
                      Row{Column{Row{number, 일자(), mixBox(), space}, Row{lineFigures(), space},
                                 Row{단위질량(), space}, Row{grading, space}, Row{basis, commands()}},
                          stretched(m_grid)},
                      stretched(pages), Row{buttons, space}});
}

bool PlantScreen::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true from dateKey() ends the event here; other events and other watched objects go
    // to the base screen.
    if (watched == m_date && event->type() == QEvent::KeyPress)
        return dateKey(static_cast<QKeyEvent *>(event)->key());
    return DocumentScreen::eventFilter(watched, event);
}

// The order of the tests matters. On a view-only workstation a typed 5 is swallowed after the
// notice, and so is F1, while Tab or Escape still leaves the box. On a full workstation 5 goes on
// to the box and F1 opens the import.
bool PlantScreen::dateKey(int key)
{
    // Let through before the workstation is checked, so that holding Shift for Shift+Tab does not
    // bring up the notice by itself.
    if (isModifier(key))
        return false;
    if (!ws.attempt([this] { ws.requireFullWorkstation(); }))
        return !leavesTheBox(key);
    if (key != Qt::Key_F1)
        return false;
    perform([this] {
        // Passes the working day of the pages, which can differ from the date shown in the box.
        // This screen goes along as parent, and setWorkingDay() takes the imported day back.
        openScreen(ws, "출하", this, {{"ddocuno", document().currentNumber()}, {"ssdate", m_ssdate}});
    });
    return true;
}

Record PlantScreen::printVariables()
{
    const std::optional<TableRow> line = document().currentRow();
    // The line's own date comes first, so moving to a line of another day prints that day's
    // figures although ssdate() has not moved. ssdate() serves when there is no line.
    const QDate day = line ? (*line)["tdate"].date() : ssdate();
    return dailyPrintVariables(dailyPrintOf(ws, day, document().currentNumber()));
}

} // namespace jaje
