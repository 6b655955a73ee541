/*
 * Edits one statement's lines in a grid over m_lines and writes them back on closing. start()
 * reads the customers, the specifications and the lines, then gives the grid the buffer to edit.
 * Leaving a quantity cell refigures the row. Leaving a code cell looks the code up through soon(),
 * which puts the step off while the clerk works and runs it at once during closing. 종료() ends the
 * open cell, asks, refuses in view-only mode, and otherwise saves through cj_prt() before it
 * accepts.
 */
#include "sales/correction_screen.h"

#include "frame/pick_list.h"
#include "platform/ui/grid.h"
#include "platform/ui/theme.h"
#include "platform/values/text.h"
#include "sales/lines_grid_panel.h"
#include "sales/statement_lines.h"
#include "workstation/data_access.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTimer>

namespace jaje {

using namespace form;

namespace {

// Position of d31_pri in statementLineColumns(), counted from 0. The optional sum column goes in
// at 11, behind it, so the number holds with or without the sum. It has to change if a column is
// put before the price.
constexpr int priceColumn = 7;

const PickListDefinition customerList{
    "ger_dis", ">  거래처 자료  <", {{" 거래처코드 ", "d11_code", 20}, {" 거 래 처 명 ", "d11_cname", 30}}};
const PickListDefinition specificationList{
    "baehap", ">  배 합 명 자료  <", {{" 배합코드 ", "d14_code", 10}, {" 규  격 명 ", "d14_name", 15}}};

// The first row whose code, blanks taken out, begins with the text.
std::optional<int> firstBeginningWith(const Table &rows, const QString &column, const QString &text)
{
    // Typed "123" finds the code "12 345", because the blanks are taken out of the code before
    // comparing. Letter case counts. The first match goes by the table's own order, so the
    // caller's sorting decides which row wins.
    return rows.find(
        holds(column, [&](const Value &code) { return code.text().remove(u' ').startsWith(text); }));
}

} // namespace

// An opening record without date, serial or remark gives a null date, 0 and an empty remark. The
// statement key is const: one screen corrects the same statement for its whole life.
명세서수정::명세서수정(Workstation &workstation, QWidget *parent, const Record &opening)
    : Screen(workstation, "명세서수정", "명세서수정", TitleButtons::None, parent),
      m_statement{opening.valueOr(u"v_d31_date", QDate()).date(),
                  int(opening.valueOr(u"serial", 0).integer())},
      s_bigo(opening.valueOr(u"s_bigo", "").text()),
      m_grid(new Grid("Grid1", statementLineColumns(true, true)))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    m_grid->setMinimumSize(900, 300);
    // The quantity is refigured both after an edit and on leaving its cell, so passing through an
    // unchanged quantity also brings the row's figures up to date.
    m_grid->afterEdits([this](int row, const QString &column) {
        if (sameName(column, u"d31_qty"))
            refigure(row);
    });
    m_grid->onCellLeft("d31_qty", [this](int row) { refigure(row); });
    m_grid->onCellLeft("d11_code", [this](int row) { soon([this, row] { lookUpCustomer(row); }); });
    m_grid->onCellLeft("d14_code", [this](int row) { soon([this, row] { lookUpSpecification(row); }); });
    m_grid->addRowsPastTheEnd([this] { return newLine(); });

    QPushButton *closing = button("Command1", "", [this] { 종료(); });
    closing->setIcon(theme::icon("close"));
    closing->setToolTip("출하관리 프로그램을 끝냄니다.");
    auto *legend = new QLabel("명세서수정=2");
    setContent(Column{Row{heading("명세서 수정"), space, heading("계산서 수정")}, stretched(m_grid),
                      Row{legend, space, button("Command2", "복  사", [this] { 복사(); }), closing}});
    // A change to the books made elsewhere is read in only while nothing here is unsaved;
    // rereading a modified buffer would replace the clerk's corrections.
    onBooksChanged({headerTable, lineTable}, [this] {
        if (!m_lines.isModified())
            readLines();
    });
}

void 명세서수정::setVisible(bool visible)
{
    // Placed only when going from hidden to shown, so a repeated setVisible(true) does not move a
    // window the clerk has dragged.
    if (visible && !isVisible()) {
        // Centred in the room of the work screens, right of the side panel, so that the calendar stays seen.
        const QRect room(QPoint(ws.vleft, ws.vtop), screen()->availableGeometry().bottomRight());
        // With a room from (200, 100) to (1919, 1039) the centre is (1059, 569); a size hint of
        // 1000 by 500 then gives the corner (559, 319).
        placeAt(room.center() - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
    }
    Screen::setVisible(visible);
}

void 명세서수정::start()
{
    // Sorted by code, so that a typed beginning shared by several codes finds the first of them in
    // code order.
    m_customers = readRows(ws, customerTable, {}, "d11_code, d11_cname").orderBy({"d11_code"});
    m_specifications = readRows(ws, specificationTable, {}, "d14_code, d14_name").orderBy({"d14_code"});
    // A remark set by the opening screen goes into the lines of the day; none is set, so no remark is lost.
    if (!isBlank(s_bigo))
        remarkLines(ws, m_statement, m_statement.month, s_bigo);
    // Read after the remark is written, so that the grid shows the lines with it.
    m_lines.reread(linesOf(ws, m_statement));
    m_grid->editRows(m_lines);
}

void 명세서수정::readLines()
{
    m_lines.reread(linesOf(ws, m_statement));
    m_grid->showEditedAgain();
}

void 명세서수정::refigure(int row)
{
    // The row may lie past the last line, and a lookup put off by soon() may run after the rows
    // have changed, so each of these handlers checks it first.
    if (row >= m_lines.rowCount())
        return;
    // The figures go straight into the buffer behind the grid, which is why the grid is told to
    // repaint afterwards.
    for (const auto &[column, figure] : refigured(m_lines.rows()[row]))
        m_lines.set(row, column, figure);
    m_grid->update();
}

void 명세서수정::lookUpCustomer(int row)
{
    if (row >= m_lines.rowCount() || m_customers.isEmpty())
        return;
    const QString text = m_lines.rows()[row]["d11_code"].text().trimmed();
    std::optional<Record> customer;
    if (const std::optional<int> found = firstBeginningWith(m_customers, "d11_code", text))
        customer = m_customers[*found].record();
    else
        customer = pickRow(ws, this, customerList, Found::onFirst(m_customers));
    // When nothing is picked, the cell keeps what was typed and the name beside it stays.
    if (!customer)
        return;
    // Code and name are set together: a typed beginning is replaced by the full code, and the name
    // cannot stay behind from another customer.
    m_lines.set(row, "d11_code", (*customer)["d11_code"]);
    m_lines.set(row, "d11_cname", (*customer)["d11_cname"]);
    m_grid->update();
}

void 명세서수정::lookUpSpecification(int row)
{
    if (row >= m_lines.rowCount())
        return;
    const QString text = m_lines.rows()[row]["d14_code"].text().trimmed();
    std::optional<Record> specification;
    // A blank code goes to the list. Searched for, it would match the first specification, since
    // every text begins with the empty one.
    const std::optional<int> found =
        text.isEmpty() ? std::nullopt : firstBeginningWith(m_specifications, "d14_code", text);
    if (found)
        specification = m_specifications[*found].record();
    else
        specification = pickRow(ws, this, specificationList, Found::onFirst(m_specifications));
    if (!specification)
        return;
    m_lines.set(row, "d14_code", (*specification)["d14_code"]);
    m_lines.set(row, "d14_name", (*specification)["d14_name"]);
    m_grid->update();
    // The clerk goes on with the price once the specification is settled.
    m_grid->setCurrentIndex(m_grid->model()->index(row, priceColumn));
}

Record 명세서수정::newLine() const
{
    // A new line starts as a copy of the last kept one. With none kept, it has just the
    // statement's serial and its date, in both date columns.
    const Table kept = m_lines.kept();
    if (!kept.isEmpty())
        return kept[kept.rowCount() - 1].record();
    return {{"d52_si", m_statement.serial}, {"baldate", m_statement.month}, {"d31_date", m_statement.month}};
}

void 명세서수정::복사()
{
    const Table kept = m_lines.kept();
    if (kept.isEmpty())
        return;
    // The last line need not have the highest number: lines numbered 1, 5 and 2 give the copy of
    // the last one number 6.
    Decimal highest;
    for (const TableRow line : kept)
        highest = std::max(highest, line["seri"].number());
    const int added = m_lines.append(kept[kept.rowCount() - 1].record().set("seri", highest + 1));
    m_grid->showEditedAgain();
    m_grid->setCurrentRow(added);
}

// The timer belongs to this screen, so a step still waiting when the screen is destroyed is
// dropped by Qt.
void 명세서수정::soon(const Action &step)
{
    // A pick list may open: not while the grid is still moving its cursor, but before the closing question.
    if (m_isClosing)
        step();
    else
        QTimer::singleShot(0, this, [this, step] { perform(step); });
}

void 명세서수정::종료()
{
    {
        // The flag is up only while the open cell is finished, and goes down even if that throws.
        // If the clerk then answers no, later lookups are put off again as usual.
        const QScopedValueRollback closing(m_isClosing, true);
        m_grid->finishCell();
    }
    if (!confirm(" 종료하시겠습니까?", "종료 확인"))
        return;
    // In view-only mode nothing is written and the screen stays open.
    if (ws.조회용 == "Y") {
        ws.messages.show({"여기서는 조회만 됩니다!"});
        return;
    }
    // writing() returns an action, which the last parentheses run at once. accept() comes after
    // it, so an exception leaving the write keeps the screen open.
    writing<"명세서수정", "종료">([this] { cj_prt(); })();
    accept();
}

void 명세서수정::cj_prt()
{
    // The customer is copied from the current line before saving starts. Without a current line,
    // or with a deleted one, correctStatement() gets no customer.
    const std::optional<TableRow> current = m_grid->current();
    std::optional<Record> customer;
    if (current && !m_lines.isDeleted(current->index()))
        customer = Record{{"d11_code", (*current)["d11_code"]}, {"d11_cname", (*current)["d11_cname"]}};
    m_lines.save([&](const EditBuffer &lines) { correctStatement(ws, m_statement, lines, customer); });
}

} // namespace jaje
