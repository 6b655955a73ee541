/*
 * Holds what the document screens share: the document table, the boxes bound to its current line,
 * the list, the button bars and the dialogs they open. The table's current row is the single state
 * that the rest follows. List, move buttons and search only set it, and its currentChanged signal
 * brings showCurrent, which refreshes the boxes, the list and the computed figures. Input from the
 * boxes runs the other way, through storeLine into the table.
 */
#include "frame/document_screen.h"

#include "frame/approval.h"
#include "frame/catalogue.h"
#include "frame/delete_range_dialog.h"
#include "frame/document_fields.h"
#include "frame/document_list.h"
#include "frame/document_lookups.h"
#include "frame/document_print_dialog.h"
#include "platform/ui/boxes.h"
#include "platform/values/dates.h"

#include <QLabel>
#include <QPushButton>

namespace jaje {

DocumentScreen::DocumentScreen(Workstation &workstation, const QString &reportName, const char *table,
                               QWidget *parent, const QString &caption)
    : Screen(workstation, reportName, caption, TitleButtons::All, parent),
      m_document(std::make_shared<DocumentTable>(workstation, table, reportName)),
      m_boxes(
          *m_document, [this](const Record &values) { storeLine(values); },
          [this](const std::function<void()> &store) { return ws.attempt(store); },
          [this] { perform([this] { 화면계산표시(); }); })
{
    setModal(false);
    centreFrom({ws.vleft, ws.vtop}); // in the room beside the side panel and below the ribbon
    ws.finame = reportName;
    onBooksChanged({table}, [this] { m_document->read(); }); // what other windows write
    // The list follows the table, whichever window moved it or wrote to it.
    connect(m_document.get(), &DocumentTable::rowsRead, this, [this] {
        // The list is made only by documentList, after this constructor, so every use of it has to
        // allow for a screen without one.
        if (m_list) {
            m_list->setRows(m_document->rows());
            m_list->setCurrentRow(m_document->current());
        }
    });
    connect(m_document.get(), &DocumentTable::currentChanged, this, [this] { showCurrent(); });
    // Starts on the last row. For an empty table the index passed is -1.
    m_document->setCurrent(m_document->rows().rowCount() - 1);
}

QWidget *DocumentScreen::서류상단제목()
{
    auto *strip = new QFrame;
    strip->setObjectName("서류상단제목");
    strip->setProperty("role", "strip");
    strip->setFrameShape(QFrame::StyledPanel);
    form::Row{new QLabel("새봄정보기술"), form::space, new QLabel("DATE"), new QLabel(dateText(ws.today()))}
        .attachTo(strip);
    return strip;
}

QWidget *DocumentScreen::서류번호()
{
    m_number =
        new TextBox("서류번호", {.columns = 11, .maxLength = 10, .script = Script::Latin, .grows = false});
    m_number->setToolTip("신규 입력은 입력단추를 눌려야만 가능 합니다!!.");
    m_boxes.bind(m_number, "docuno");
    m_number->setValue(m_document->currentNumber());
    auto *container = new QWidget;
    form::Row{form::field("서류번호", m_number)}.attachTo(container);
    return container;
}

Grid *DocumentScreen::documentList(std::vector<GridColumn> columns)
{
    // The list gets its rows and its current row here because the signals that keep it up to date
    // later may already have passed.
    m_list = new Grid(m_document->reportName(), columns);
    keepColumnsWhole(*m_list, columns);
    m_list->setRows(m_document->rows());
    m_list->setCurrentRow(m_document->current());
    // A choice goes to the table and not straight to the boxes; they change when the table reports
    // its new current row.
    on(m_list, &Grid::chosen, [this] {
        if (const std::optional<TableRow> row = m_list->current())
            m_document->setCurrent(row->index());
    });
    return m_list;
}

namespace {

constexpr char closeTip[] = "이곳을 클릭 하면 작업을 종료 합니다";
constexpr char deleteTip[] = "이곳을 클릭 하면 불필요한 데이타를 한꺼번에 여러개를 삭제 할수 있습니다";
constexpr char newTip[] = "이곳을 클릭 하면 신규 데이타가 입력 됩니다.!!!";

QPushButton *withTip(QPushButton *button, const QString &tip)
{
    button->setToolTip(tip);
    return button;
}

} // namespace

QPushButton *DocumentScreen::moveButton(const QString &name, Move to)
{
    struct Shape {
        const char *caption;
        const char *tip;
    };
    static const std::map<Move, Shape> shapes{{Move::First, {"|<-", "맨 처음 데이타로 갑니다"}},
                                              {Move::Previous, {"<-", "지금 바로 전 데이타로 갑니다"}},
                                              {Move::Next, {"->", "지금 데이타의 다음 으로  갑니다"}},
                                              {Move::Last, {"->|", "맨 마지막 데이타로 갑니다"}}};
    // A new value of Move needs an entry in the map above, since at throws for a missing one.
    const Shape &shape = shapes.at(to);
    return withTip(button(name, shape.caption, [this, to] { move(to); }), shape.tip);
}

Grid *DocumentScreen::data_show()
{
    constexpr int characters = 12;
    // The qualified name calls the free function; the member of the same name would hide it. Each
    // column's width is based on twelve digits in the screen's font.
    return documentList(jaje::data_show(m_document->reportName(), m_document->rows().fields(),
                                        fontMetrics().horizontalAdvance(u'0') * characters));
}

QWidget *DocumentScreen::작업버튼()
{
    auto *bar = new QWidget;
    bar->setObjectName("작업버튼");
    form::Row{
        withTip(button("작업", "입력", writing<"서류", "입력">([this] { 데이타입력(); })), newTip),
        withTip(button("결제", "결제",
                       [this] {
                           openScreen(ws, "결재난대화상자", this, {{"finame", m_document->reportName()}});
                       }),
                "이곳을 클릭 하면 결제란및 양식번호을 변경 할 수 있습니다"),
        moveButton("Command1", Move::First),
        moveButton("Command2", Move::Previous),
        moveButton("Command3", Move::Next),
        moveButton("Command4", Move::Last),
        withTip(button("인쇄", "인쇄", [this] { 인쇄(); }), "이곳을 클릭 하면 인쇄를 시작 합니다"),
        withTip(deleteButton(), deleteTip),
        withTip(closeButton("종료", "종료"), closeTip)}
        .attachTo(bar);
    return bar;
}

QWidget *DocumentScreen::분석단추()
{
    auto *bar = new QWidget;
    bar->setObjectName("분석단추");
    form::Row{moveButton("Command1", Move::First),
              moveButton("Command2", Move::Previous),
              moveButton("Command3", Move::Next),
              moveButton("Command5", Move::Last),
              withTip(closeButton("종료", "종료"), closeTip),
              withTip(button("정리", "삭제", [this] { openDeleteDialog(); }), deleteTip),
              withTip(button("작업", "입력", writing<"분석서류", "입력">([this] { copyCurrentDocument(); })),
                      newTip)}
        .attachTo(bar);
    return bar;
}

QWidget *DocumentScreen::찾기()
{
    auto *bar = new QWidget;
    bar->setObjectName("찾기");
    std::vector<form::Item> buttons;
    const QString consonants = "ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ";
    const QString syllables = "가나다라마바사아자차카타파하";
    // The two texts run in step and must stay equally long: the button at position 2 shows "ㄷ" and
    // searches for "다". The syllable is captured by value because each button outlives its turn of
    // the loop.
    for (qsizetype at = 0; at < consonants.size(); ++at) {
        QPushButton *one = button(QString("찾기") + consonants[at], consonants[at],
                                  [this, syllable = syllables[at]] { find(syllable); });
        one->setMaximumWidth(one->fontMetrics().horizontalAdvance(u'가') * 2 + 12);
        buttons.emplace_back(one);
    }
    form::Row(buttons).attachTo(bar);
    return bar;
}

QWidget *DocumentScreen::fieldBox(const QString &member)
{
    // The clock is passed as a function, so the time is read when the box asks for it and not when
    // the screen is built.
    return documentField(member, m_boxes, [this] { return ws.clock(); });
}

QWidget *DocumentScreen::lookupBox(const QString &member)
{
    return new DocumentLookup(
        member, LookupHost{ws, *m_document, m_boxes, [this](const Record &values) { storeLine(values); },
                           [this] { perform([this] { 화면계산표시(); }); },
                           [this](int key, const QString &box) { 자료편집(key, box); }});
}

QPushButton *DocumentScreen::deleteButton()
{
    // The button is made once and kept, so a later call gives the same one instead of a second.
    if (!m_delete)
        m_delete = button("정리", "삭제", [this] { 삭제(); });
    return m_delete;
}

void DocumentScreen::move(Move to)
{
    const int count = m_document->rows().rowCount();
    const std::optional<int> at = m_document->current();
    switch (to) {
    case Move::First:
        m_document->setCurrent(0);
        break;
    case Move::Last:
        m_document->setCurrent(count - 1);
        break;
    case Move::Previous:
        if (count == 0)
            return;
        // A missing current row counts as the first one here and as the last one under Next. The
        // row is set before the refusal is thrown, so that a screen without a current document
        // still lands on one.
        if (at.value_or(0) == 0) {
            m_document->setCurrent(0);
            throw Refusal("보고 계신것이 이미 첫번째 입니다!");
        }
        m_document->setCurrent(*at - 1);
        break;
    case Move::Next:
        if (count == 0)
            return;
        // With 5 rows the last index is 4: from 3 the move goes to 4, and from 4 it is refused.
        if (at.value_or(count - 1) >= count - 1) {
            m_document->setCurrent(count - 1);
            throw Refusal("보고 계신것이 이미 마지막번째 입니다!");
        }
        m_document->setCurrent(*at + 1);
        break;
    }
    const QString name = m_document->reportName();
    // These reports also draw a graph, which is renewed after a move. A refused move or an empty
    // table leaves the function before this point.
    if (name.startsWith("GRADE") || name.startsWith("NEWGR")) {
        골재그래프표시();
        화면계산표시();
    }
    if (m_list)
        m_list->setFocus();
}

void DocumentScreen::데이타입력()
{
    // Calls the free function that the member of the same name hides, with the values that the
    // particular screen gives a new document.
    jaje::데이타입력(*m_document, ws.today(), newDocumentValues());
    if (m_list)
        m_list->setFocus();
}

void DocumentScreen::삭제()
{
    // Comes before the dialog is made, so that a workstation that fails the check does not get to
    // see it.
    ws.requireFullWorkstation();
    openDeleteDialog();
}

void DocumentScreen::openDeleteDialog()
{
    auto *dialog = new 삭제대화상자(ws, m_document, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void DocumentScreen::인쇄()
{
    auto *dialog = new 인쇄대화상자(ws, m_document, printKind(), this);
    // Passed as a function because the dialog is not modal: the user may move to another document
    // before printing, and the figures have to be those of the document current then. The dialog
    // is a child of this screen, so the captured pointer lasts as long as the dialog does.
    dialog->setPrintVariables([this] { return printVariables(); });
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

void DocumentScreen::copyCurrentDocument()
{
    copyToNextDocument(*m_document, ws.today());
    if (m_list)
        m_list->setFocus();
}

void DocumentScreen::find(QChar syllable)
{
    // The table is sorted before the search because sorting moves the rows and the index found has
    // to fit the new order, which stays in force afterwards.
    m_document->orderBy("NAP");
    const Table &rows = m_document->rows();
    std::optional<int> found;
    for (const TableRow row : rows) {
        // Compares the whole first syllable: "가" finds a name such as "가나" but not one that begins
        // with "강". If none fits, the current row is set to none.
        if (row["NAP"].text().startsWith(syllable)) {
            found = row.index();
            break;
        }
    }
    m_document->setCurrent(found);
    if (m_list)
        m_list->setFocus();
}

void DocumentScreen::storeLine(const Record &values)
{
    // writing gives back a wrapped function, which is called at once by the last pair of brackets.
    writing<"서류", "칸 입력">([&] {
        // The derived values are worked out from the line with the new values already in it, so
        // they do not lag one entry behind. Only the changed and derived fields are stored, and a
        // derived value wins over a typed one of the same name. Without a current line nothing is
        // stored.
        if (const std::optional<TableRow> line = m_document->currentRow())
            m_document->store(values.with(derivedFrom(line->record().with(values))));
    })();
}

void DocumentScreen::start()
{
    // Shows the current document once at the start, since no change of row may come to trigger it.
    showCurrent();
    if (m_list)
        m_list->setFocus(); // the clerk moves through the documents first
}

void DocumentScreen::showCurrent()
{
    m_boxes.show();
    if (m_list)
        m_list->setCurrentRow(m_document->current());
    // Comes after the boxes are filled, so that the computed figures appear beside the values of
    // the same document.
    perform([this] { 화면계산표시(); });
}

} // namespace jaje
