/*
 * Lets the clerk look through the items, enter, change and delete them, and print the list. Each
 * reading keeps the full rows in m_items and shows a narrower list made from them; choosing a row
 * leads back through its three codes to the full record, which fills the boxes. Every change is
 * followed by a fresh reading that picks the row to stand on. The boxes are tied to columns
 * through m_item, so one record serves for both showing and storing.
 */
#include "masters/item_master_screen.h"

#include "frame/items.h"
#include "frame/reports.h"
#include "masters/code_list_dialogs.h"
#include "masters/item_master.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "workstation/today.h"

#include <QComboBox>
#include <QPushButton>

namespace jaje {
namespace {

std::vector<GridColumn> listColumns()
{
    return {{"코드1", "코드1"},
            {"코드2", "코드2"},
            {"코드3", "코드3"},
            {"품목이름", "품목이름"},
            {"규    격", "규격"},
            {"단  위", "단위"},
            {"단     가", "단가", "999,999.99"},
            {"비     고", "비고"},
            {"초 기 수 량", "초기수량", "9,999,999,999.99"},
            {"회사명", "회사구분"}};
}

// itemMonths names columns of the item table, not of the list shown, which is why figuresOf
// returns the full record.
MasterScreen::Figures stockFigures()
{
    return {.captions = {"전월이월수량", "전월누계입고", "전월누계출고", "당월누계입고", "당월누계출고",
                         "금월재고수량"},
            .receipts = "월별입고량",
            .issues = "월별출고량",
            .mask = "999,999,999.99",
            .monthMask = "999,999.99",
            .columns = itemMonths};
}

Condition hasCodes(const QString &code1, const QString &code2, const QString &code3)
{
    return col("코드1") == code1 && col("코드2") == code2 && col("코드3") == code3;
}

// Gives an empty name for a code that the list lacks, and likewise where the list has no such
// column at all.
QString nameOf(const Table &classes, const QString &codeColumn, const QString &nameColumn,
               const QString &code)
{
    const auto found = classes.has(codeColumn) ? classes.find(col(codeColumn) == code) : std::nullopt;
    return found ? classes[*found][nameColumn].text() : QString();
}

// The box shares a row with the code chooser and has no caption of its own, so its name is given
// for accessibility.
TextBox *classNameBox(const QString &name)
{
    auto *box = new TextBox(name, {.columns = 10, .maxLength = 30, .script = Script::Korean});
    box->setAccessibleName(name);
    return box;
}

} // namespace

품목코드입력::품목코드입력(Workstation &workstation, QWidget *parent)
    : MasterScreen(workstation, "품목코드입력", "품목코드 입력", parent, listColumns(),
                   {"대/중/코드순 정렬", "품목이름 순 정렬"}, stockFigures()),
      m_major(new CodeChoice("대분류코드")), m_majorName(classNameBox("대분류이름")),
      m_middle(new CodeChoice("중분류코드")), m_middleName(classNameBox("중분류이름")),
      m_serial(new TextBox("품목코드", {.columns = 5, .maxLength = 4, .digitsOnly = true, .grows = false})),
      m_name(new TextBox("품목이름", {.columns = 24, .maxLength = 40, .script = Script::Korean})),
      m_size(new TextBox("규격", {.columns = 16, .maxLength = 30, .script = Script::Korean})),
      m_unit(new TextBox("단위", {.columns = 6, .maxLength = 10, .script = Script::Korean})),
      m_price(new NumberBox("단가", "999,999,999.99")),
      m_quantity(new NumberBox("초기수량", "9,999,999,999.99")),
      m_remark(new TextBox("비고사항", {.columns = 24, .maxLength = 60, .script = Script::Korean})),
      m_item({{"k1_code1", m_major},
              {"k1_code2", m_middle},
              {"k1_code3", m_serial},
              {"k1_inven", m_name},
              {"k1_size", m_size},
              {"k1_unit", m_unit},
              {"k1_pri", m_price},
              {"k1_qty00", m_quantity},
              {"k1_remk", m_remark}},
             TypedTexts::Trimmed)
{
    using namespace form;
    m_major->offer(ws.kind1, "코드1", "대분류이름");
    m_middle->offer(ws.kind2, "코드2", "중분류이름");
    // Qt sends activated only when the user chooses, not when a program sets the value; fill
    // therefore sets the class names itself.
    on(m_major, &QComboBox::activated, [this] { m_majorName->setValue(m_major->name()); });
    on(m_middle, &QComboBox::activated, [this] { m_middleName->setValue(m_middle->name()); });
    // Another order puts other items at the top, so the list starts again from its first row.
    on(m_order, &OptionGroup::clicked, [this] { reread(firstRow); });
    const Item entry = Fields{{{"대분류코드", Row{m_major, m_majorName}},
                               {"중분류코드", Row{m_middle, m_middleName}},
                               {"품목코드", m_serial}},
                              {{"품목이름", m_name}, {"규   격", m_size}, {"단  위", m_unit}},
                              {{"단 가", m_price}, {"초기수량", m_quantity}, {"비고사항", m_remark}}};
    arrange(entry, m_major,
            {.add = writing<"품목코드입력", "등록">([this] { register_(); }),
             .change = writing<"품목코드입력", "수정">([this] { change(); }),
             .remove = writing<"품목코드입력", "삭제">([this] { remove(); }),
             .codeLists = {button(
                               "대분류", "대분류", [this] { openCodeList<nkind1>(); }, Qt::Key_F7),
                           button(
                               "중분류", "중분류", [this] { openCodeList<nkind2>(); }, Qt::Key_F8)},
             .print = [this] { print(); }},
            companySelector());
    followChangesOf(itemTable, {"코드1", "코드2", "코드3"});
}

void 품목코드입력::start()
{
    ws.finame = reportName();
    ws.nowdate = dateBanner(ws.today());
    const QString sought = ws.f_code;
    reread([sought](const Table &rows) {
        // The code sought is cut into two, two and up to four characters: "01020003" looks for 01,
        // 02 and 0003. Of a longer rest the last four count.
        return rows.find(beginsWith("코드1", sought.left(2)) && beginsWith("코드2", sought.mid(2, 2)) &&
                         beginsWith("코드3", sought.mid(4).right(4)));
    });
}

// m_items is replaced along with the list, so that each row shown can be found in it. It also
// serves as the source for registering and printing.
Table 품목코드입력::readList()
{
    m_items = readItems(ws);
    return itemList(ws, m_items, order() == 1 ? ItemOrder::Codes : ItemOrder::Names);
}

void 품목코드입력::fill(const TableRow &row)
{
    // Must come first, since the names are looked up by the codes that this puts into the two
    // choosers.
    m_item.show(figuresOf(row));
    m_majorName->setValue(nameOf(ws.kind1, "코드1", "대분류이름", m_major->code()));
    m_middleName->setValue(nameOf(ws.kind2, "코드2", "중분류이름", m_middle->code()));
}

// An item not found among the rows read gives an empty record.
Record 품목코드입력::figuresOf(const TableRow &row) const
{
    const auto found =
        m_items.find(col("k1_code1") == row["코드1"].text() && col("k1_code2") == row["코드2"].text() &&
                     col("k1_code3") == row["코드3"].text());
    return found ? m_items[*found].record() : Record();
}

void 품목코드입력::register_()
{
    // The class names must be filled in as well as the codes. The serial is not asked for, because
    // registerItem assigns it.
    if (m_major->code().isEmpty() || m_middle->code().isEmpty() || m_majorName->trimmed().isEmpty() ||
        m_middleName->trimmed().isEmpty())
        throw Refusal("대분류 혹은 중분류 코드  입력 하세요!!!");
    // Taken before the list is read again, since that may fill the boxes from another row. The
    // same holds in change.
    const Record row = m_item.record();
    const QString serial = registerItem(ws, m_items, row);
    reread([&](const Table &rows) {
        // Uses the serial that was assigned, not the one in the box, so the list stands on the new
        // item.
        return rows.find(hasCodes(row["k1_code1"].text(), row["k1_code2"].text(), serial));
    });
}

void 품목코드입력::change()
{
    const Record row = m_item.record();
    changeItem(ws, row);
    reread([&](const Table &rows) {
        // The codes are not changed by an update, so those entered still find the item.
        return rows.find(hasCodes(row["k1_code1"].text(), row["k1_code2"].text(), row["k1_code3"].text()));
    });
}

void 품목코드입력::remove()
{
    const auto row = m_list->current();
    // The codes come from the chosen row of the list, not from the boxes, which may have been
    // typed over since.
    const auto code = [&](const char *column) { return row ? (*row)[column].text().trimmed() : QString(); };
    const QString code1 = code("코드1");
    const QString code2 = code("코드2");
    const QString code3 = code("코드3");
    if (!confirm("현재 선택된 코드:" + code1 + "/" + code2 + "/" + code3 + "\n데이타를 삭제 합니까?",
                 "삭제모드"))
        return;
    deleteItem(ws, code1, code2, code3);
    // The deleted item can no longer be looked for, so the list goes to its first row.
    reread(firstRow, Fill::Nothing);
}

void 품목코드입력::print()
{
    ws.finame = reportName();
    // Prints the items as last read, in code order whatever order the screen shows; those whose
    // classes are not in the two class lists are left out.
    printReport(ws, printOf(reportName(), printedItems(m_items, ws.kind1, ws.kind2)), this);
}

} // namespace jaje
