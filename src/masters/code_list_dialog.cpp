/*
 * Shows a list of codes and names and lets the clerk add and delete entries, in one of two ways
 * that the definition picks. A server list is shown in a grid with two boxes below it, and is read
 * again after each attempt to change it. A local list is edited in the cells of a LocalGrid, with
 * entry checking what is typed. m_inPlace tells the two apart; the boxes exist only for a server
 * list and must not be touched otherwise.
 */
#include "masters/code_list_dialog.h"

#include <QPushButton>
#include <QRegularExpression>

namespace jaje {

// The base class is initialised first, so name and title are read before the definition is moved
// into the member.
CodeListDialog::CodeListDialog(Workstation &workstation, CodeListDefinition definition, QWidget *parent)
    : Screen(workstation, definition.name, definition.title, TitleButtons::Close, parent),
      m_definition(std::move(definition))
{
    using namespace form;
    // Asked before any widget is built or any code read.
    ws.requireFullWorkstation();
    const CodeList &list = m_definition.list;
    const bool inPlace = m_definition.kept == Kept::Locally;
    std::vector<GridColumn> columns{
        {.caption = m_definition.codeHeading, .source = list.code, .typed = inPlace},
        {.caption = m_definition.nameHeading, .source = list.name, .typed = inPlace}};
    std::vector<Item> content;
    if (inPlace) {
        // Both pointers name the same grid, so that remove and entry can use m_list without asking
        // which kind it is.
        m_list = m_inPlace = new LocalGrid(
            ws, list.table, std::move(columns),
            [](Action typed) { return markedWriting<"분류코드(자체)", "칸 입력">(std::move(typed)); },
            [this](const QString &column, const QString &typed) { return entry(column, typed); });
        content.push_back(stretched(m_list));
    } else {
        m_list = new Grid("grid1", std::move(columns));
        m_list->setMinimumSize(380, 260);
        m_code = new TextBox(list.code, {.columns = m_definition.digits + 1,
                                         .maxLength = m_definition.digits,
                                         .script = Script::Latin,
                                         .digitsOnly = true,
                                         .grows = false});
        m_name = new TextBox(list.name, {.columns = 20, .script = Script::Korean});
        content.push_back(stretched(m_list));
        content.push_back(Fields{{{m_definition.codeHeading, m_code}, {m_definition.nameHeading, m_name}}});
    }
    // The server refuses a user who may only look, whereas a local list is the workstation's own.
    const Action add = [this] { this->add(); };
    const Action remove = [this] { this->remove(); };
    content.push_back(
        Row{space,
            button("추가", "추가",
                   inPlace ? markedWriting<"분류코드(자체)", "추가">(add) : writing<"분류코드", "추가">(add)),
            button("삭제", "삭제",
                   inPlace ? markedWriting<"분류코드(자체)", "삭제">(remove)
                           : writing<"분류코드", "삭제">(remove)),
            closeButton("종료", "종료")});
    setContent(Column(content));
}

void CodeListDialog::start()
{
    if (isInPlace()) {
        m_inPlace->load();
        return;
    }
    // The proposal is worked out from the rows in the grid, so these must be read first.
    reread();
    m_code->setValue(nextCode(m_list->rows(), m_definition.list.code));
    m_name->setFocus(); // the code is proposed; the name is what the clerk has come to type
}

void CodeListDialog::reread()
{
    const Table codes = readCodes(ws, m_definition.list);
    // The pointer to member names the table in the workstation to overwrite; null means that there
    // is none to keep in step.
    if (m_definition.shared)
        ws.*m_definition.shared = codes;
    m_list->setRows(codes);
}

void CodeListDialog::add()
{
    if (isInPlace()) {
        m_inPlace->addRow();
        return;
    }
    const QString code = m_code->trimmed();
    if (code.isEmpty())
        throw Refusal("코드번호를 입력 하세요!");
    // A proposal left as it stands is taken afresh, in case another workstation has taken it meanwhile.
    const std::optional<QString> chosen = m_code->isModified() ? std::optional(code) : std::nullopt;
    // The list is read again even after a failure, as another workstation may have changed it.
    // What was typed then stays in the boxes for another try, and only a success proposes the next
    // code.
    const bool added = ws.attempt([&] { addCode(ws, m_definition.list, chosen, m_name->trimmed()); });
    reread();
    if (added) {
        m_code->setValue(nextCode(m_list->rows(), m_definition.list.code));
        m_name->setFocus();
    }
}

void CodeListDialog::remove()
{
    const std::optional<TableRow> chosen = m_list->current();
    // The question comes before the two ways part, so a local row is not deleted unasked either.
    if (!chosen || !confirm("선택한 코드를 삭제합니까?", "삭제", Answer::No))
        return;
    if (isInPlace()) {
        m_inPlace->deleteRow();
        return;
    }
    ws.attempt([&] { deleteCode(ws, m_definition.list, (*chosen)[m_definition.list.code].text()); });
    reread();
    m_list->choose();
}

// Returns the text to store, or throws to refuse it. Names pass as typed; only codes are checked.
QString CodeListDialog::entry(const QString &column, const QString &typed) const
{
    if (column != m_definition.list.code)
        return typed;
    // With four digits, "12" passes, while "12345" and "1a" are refused. An empty cell passes too.
    if (!typed.contains(QRegularExpression(QString("^[0-9]{0,%1}$").arg(m_definition.digits))))
        throw Refusal(QString("코드는 숫자 %1자리입니다.").arg(m_definition.digits), "확인");
    const Table &rows = m_list->rows();
    // The row being edited must not count as its own duplicate. With no current row, -1 matches no
    // index and all rows are compared.
    const int editing = m_list->current() ? m_list->current()->index() : -1;
    for (const TableRow row : rows) {
        // Empty codes are not compared, so several rows may wait for their code at once.
        if (!typed.isEmpty() && row.index() != editing && row[column].text() == typed)
            throw Refusal("이미 있는 코드번호입니다! (" + typed + ")", "확인");
    }
    return typed;
}

} // namespace jaje
