/*
 * Lets the user browse and maintain partners on top of MasterScreen. m_partner ties table columns
 * to entry boxes in both directions: fill() shows a row through it, and registering or changing
 * collects the entered record from it. Each write goes to the partner functions and is followed by
 * a reread() that picks the row to stand on: the new code, the changed code, or the highest code
 * after a deletion. readList() also keeps the rows in m_partners, which registration and printing
 * use, so the list must have been read before either runs.
 */
#include "masters/partner_master_screen.h"

#include "frame/reports.h"
#include "masters/code_list_dialogs.h"
#include "masters/partner_master.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "workstation/today.h"

#include <QPushButton>

namespace jaje {
namespace {

std::vector<GridColumn> listColumns()
{
    return {{"코드", "k2_code"},
            {"거래처명", "k2_company"},
            {.caption = "구분", .source = "k2_gubun", .typed = true},
            {"대표자", "k2_name"},
            {"사업자번호", "k2_cno"},
            {"주  소", "k2_caddr"},
            {"업 태", "k2_uptae"},
            {"종 목", "k2_jong"},
            {"전화번호", "k2_ctel"},
            {.caption = "팩시번호", .source = "k2_cfax", .typed = true},
            {.caption = "핸드폰", .source = "k2_hp", .typed = true},
            {.caption = "이메일", .source = "k2_bb", .typed = true}};
}

MasterScreen::Figures amountFigures()
{
    // The captions must stay in the order in which calculate() lists its totals: brought forward,
    // previous receipts and issues, this month's receipts and issues, closing.
    return {.captions = {"전월이월금액", "전월누계입고", "전월누계출고", "당월누계입고", "당월누계출고",
                         "금월재고금액"},
            .receipts = "입",
            .issues = "출",
            .mask = "999,999,999",
            .monthMask = "999,999,999",
            .columns = partnerMonths};
}

TextBox *textBox(const QString &name, int columns, int width, Script script = Script::Any)
{
    // `columns` sets how wide the box is, `width` how much text it accepts.
    return new TextBox(name, {.columns = columns, .maxLength = width, .script = script});
}

// The row with the highest code, wherever the order has put it.
std::optional<int> lastByCode(const Table &rows)
{
    // Stays empty for an empty table, and reread() then falls back to index 0. Sorted by name,
    // codes may stand as 0002, 0003, 0001; the result is then index 1, not the last row.
    std::optional<int> last;
    for (const TableRow row : rows) {
        if (!last || row["k2_code"].compare(rows[*last]["k2_code"]) > 0)
            last = row.index();
    }
    return last;
}

} // namespace

// The bindings take the box pointers, so m_partner must stay declared after the boxes in the
// class: members are initialised in declaration order, whatever order is written here.
거래처코드입력::거래처코드입력(Workstation &workstation, QWidget *parent)
    : MasterScreen(workstation, "거래처코드입력", "거래처코드입력", parent, listColumns(),
                   {"거래처코드순 정렬", "거래처명순 정렬"}, amountFigures()),
      m_code(new TextBox("거래처코드", {.columns = 5, .readOnly = true, .grows = false})),
      m_kinds(new CodeChoice("거래종류")), m_kind(textBox("거래처구분", 10, 20, Script::Korean)),
      m_company(textBox("거래처명", 24, 40, Script::Korean)),
      m_address(textBox("주소", 40, 80, Script::Korean)), m_uptae(textBox("업태", 14, 20, Script::Korean)),
      m_jong(textBox("종목", 14, 20, Script::Korean)),
      m_telephone(textBox("전화번호", 14, 20, Script::Latin)), m_fax(textBox("FAX번호", 14, 20)),
      m_mobile(textBox("핸드폰", 14, 20)), m_email(textBox("E_MAIL", 20, 50)),
      m_remark(textBox("비고사항", 24, 60, Script::Korean)),
      m_representative(textBox("대표자명", 14, 20, Script::Korean)),
      m_businessNumber(textBox("사업자번호", 14, 20, Script::Korean)),
      m_opening(new NumberBox("초기금액", "999,999,999,999")),
      m_partner({Binding("k2_code", m_code).shownOnly(),
                 {"k2_gubun", m_kind},
                 {"k2_company", m_company},
                 {"k2_caddr", m_address},
                 {"k2_uptae", m_uptae},
                 {"k2_jong", m_jong},
                 {"k2_ctel", m_telephone},
                 {"k2_cfax", m_fax},
                 {"k2_hp", m_mobile},
                 {"k2_bb", m_email},
                 {"k2_remk", m_remark},
                 {"k2_name", m_representative},
                 {"k2_cno", m_businessNumber},
                 {"K2_MISU00", m_opening}},
                TypedTexts::Trimmed)
{
    using namespace form;
    m_kind->setAccessibleName("거래처구분");
    m_kinds->offer(ws.kind4, "코드4", "거래처구분");
    // Qt sends activated only for a choice made by the user, so offering the list anew does not
    // overwrite the text. Only m_kind is bound to a column; the choice merely helps to fill it.
    on(m_kinds, &QComboBox::activated, [this] { m_kind->setValue(m_kinds->name()); });
    // A new order reads the books again and goes to the first row, not to the partner that was
    // current.
    on(m_order, &OptionGroup::clicked, [this] { reread(firstRow); });

    const Item entry =
        Fields{{{"거래처코드", m_code}, {"거래처명", m_company}, {"거래종류", Row{m_kinds, m_kind}}},
               {{"대표자명", m_representative}, {"사업자번호", m_businessNumber}, {"주   소", m_address}},
               {{"업   태", m_uptae}, {"종  목", m_jong}, {"전화번호", m_telephone}},
               {{"FAX번호", m_fax}, {"핸 드 폰", m_mobile}, {"E_MAIL", m_email}},
               {{"비고사항", m_remark}, {"초기금액", m_opening}, {"", space}}};
    // Adding, changing and deleting are wrapped in writing<>, while printing, which stores
    // nothing, is passed as it is.
    arrange(entry, m_company,
            {.add = writing<"거래처코드입력", "등록">([this] { register_(); }),
             .change = writing<"거래처코드입력", "수정">([this] { change(); }),
             .remove = writing<"거래처코드입력", "삭제">([this] { remove(); }),
             .codeLists = {button(
                 "대분류", "대분류", [this] { chooseKinds(); }, Qt::Key_F7)},
             .print = [this] { print(); }});
    followChangesOf(partnerTable, {"k2_code"});
}

void 거래처코드입력::start()
{
    ws.f_code.clear();
    ws.finame = reportName();
    ws.nowdate = dateBanner(ws.today());
    // Comes last, after the shared workstation fields are set, and fills both the list and the
    // boxes from the first row.
    reread(firstRow);
}

Table 거래처코드입력::readList()
{
    // The member is renewed on each read, also when another window's write triggers it, so
    // printing uses the rows of the latest read. Order 1 is by code; any other value sorts by
    // company name.
    m_partners = readPartners(ws);
    return order() == 1 ? m_partners : m_partners.orderBy({"k2_company"});
}

void 거래처코드입력::fill(const TableRow &row)
{
    m_partner.show(row.record());
}

void 거래처코드입력::register_()
{
    // The insert is an argument of rowWith(), so it is finished before reread() reads the list,
    // and the new row can be found by the code it returned.
    reread(rowWith("k2_code", registerPartner(ws, m_partners, m_partner.record())));
}

void 거래처코드입력::change()
{
    const auto row = m_list->current();
    // The code comes from the list row, not from the box, and is copied as text before reread()
    // replaces the rows it came from.
    const QString code = row ? (*row)["k2_code"].text() : QString();
    changePartner(ws, code, m_partner.record());
    reread(rowWith("k2_code", code));
}

void 거래처코드입력::remove()
{
    const auto row = m_list->current();
    const QString code = row ? (*row)["k2_code"].text() : QString();
    // Declining ends here with neither the table nor the list touched.
    if (!confirm("현재 선택된 코드:" + code + "\n데이타를 삭제 합니까?", "삭제모드"))
        return;
    deletePartner(ws, code);
    // The deleted code can no longer be found, so the screen moves to the highest remaining one:
    // after deleting 0005 from 0001 to 0007 it stands on 0007, in either order.
    reread(lastByCode);
}

void 거래처코드입력::chooseKinds()
{
    openCodeList<nkind4>();
    // The choices are offered again once the code list has closed, because those loaded in the
    // constructor do not follow later changes to kind4.
    m_kinds->offer(ws.kind4, "코드4", "거래처구분");
}

void 거래처코드입력::print()
{
    // The layout has a name of its own, and no approval boxes: finame, and with it the export's name, stay.
    PrintRequest partners = printOf("거래코드", m_partners);
    partners.approval = Approval::None;
    printReport(ws, partners, this);
}

} // namespace jaje
