/*
 * Runs the quotation form: a paper-like sheet on the left, the list of stored quotations and the
 * buttons on the right. Choosing a cell in the list goes through followList(), which loads the
 * quotation in correction mode and clears the form otherwise. m_followed remembers the cell last
 * acted on, so that refilling the list does not overwrite what is being typed. Registering and
 * changing take their data from the form, while deleting and printing go by the list's current
 * row. After each write grid1_disp() reads the list again.
 */
#include "sales/quotation_screen.h"

#include "frame/pick_list.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/theme.h"
#include "platform/values/text.h"
#include "sales/quotation_searches.h"
#include "workstation/today.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace jaje {

using namespace form;

namespace {

// clear() puts these into the text boxes, so a cleared box is not empty; a check for missing input
// has to trim first, as lookUpCustomer() does.
const QString blanks(4, u' ');
// The texts themselves are stored as gubun, and load() finds the entry by its text. After a change
// of wording here, quotations stored with the old wording would no longer match an entry.
const QStringList vatModes{"부가세포함", "부가세별도"};

const PickListDefinition customerList{"Ger_Search",
                                      " > 거래처 자료  < ",
                                      {{" 거래처코드 ", "d11_code", 10}, {" 거래처명 ", "d11_cname", 30}},
                                      true,
                                      true};
// The customer is shown beside each site, though lookUpSite() takes over just the site's name and
// code.
const PickListDefinition siteList{"Ger_Search",
                                  " > 거래처/현장 자료  < ",
                                  {{" 거래처코드 ", "d11_code", 10},
                                   {" 거래처명 ", "d11_cname", 30},
                                   {" 현장코드 ", "d16_code", 10},
                                   {" 현장명 ", "d16_cname", 30}},
                                  true,
                                  true};

std::vector<GridColumn> listColumns()
{
    // The order is relied on by number: the widths below and the sorting set up in the constructor
    // both count these columns from 0.
    std::vector<GridColumn> columns{{"No.", "si", "999999"},
                                    {"견적일자", "P_DATE"},
                                    {"납품예정일", "S_DATE"},
                                    {"거래처명", "D11_cname"},
                                    {"현 장 명", "D16_cname"}};
    columns[0].tooltip = "추가 =Inser Key, 삭제=Del Key";
    // Long names are cut rather than push the site out of view.
    columns[3].width = 130;
    columns[4].width = 130;
    return columns;
}

TextBox *headerBox(const QString &name, int columns, int maxLength)
{
    return new TextBox(name, {.columns = columns, .maxLength = maxLength, .script = Script::Korean});
}

// A cell of the paper's ruled block: a caption, or a value of the firm's registration.
QLabel *ruled(const QString &text, const QString &name = {})
{
    auto *cell = new QLabel(text);
    cell->setObjectName(name);
    // Firm data is shown as it is; a QLabel left to itself may take text with tags in it for rich
    // text.
    cell->setTextFormat(Qt::PlainText);
    cell->setStyleSheet(QString("QLabel { border: 1px solid %1; padding: 1px 4px; background: white; }")
                            .arg(theme::text.name()));
    // A cell without a name is a caption and is centred; a named one holds a value and keeps the
    // default alignment.
    if (name.isEmpty())
        cell->setAlignment(Qt::AlignCenter);
    return cell;
}

} // namespace

// The bindings take the box pointers, so m_header has to stay declared after the boxes in the
// class: members are initialised in the order of declaration. The number is bound for showing
// only, and the VAT mode is not bound at all; load() and header() handle it themselves.
청구서::청구서(Workstation &workstation, QWidget *parent)
    : WorkScreen(workstation, "청구서등록", "견적서등록", parent),
      m_workDate(new DateBox("text8", ws.clock, {.allowsBlank = false})),
      m_quoted(new DateBox("견적일", ws.clock, {.allowsBlank = false})),
      m_delivery(new DateBox("납품일", ws.clock)),
      m_number(new TextBox("순번", {.columns = 6, .grows = false})),
      m_customerCode(new TextBox("거래처코드", {.maxLength = 6})),
      m_customerName(headerBox("거래처명", 20, 30)), m_siteCode(new TextBox("현장코드", {.maxLength = 6})),
      m_siteName(headerBox("현장명", 20, 40)), m_remarks(headerBox("참고", 24, 60)),
      m_terms(headerBox("결재", 16, 30)), m_deliveryPlace(headerBox("납품", 24, 40)),
      m_person(headerBox("담당", 10, 20)), m_vatMode(new QComboBox), m_list(new Grid("Grid1", listColumns())),
      m_correcting(checkBox("Check2", "견적서수정", false)), m_header({{"P_DATE", m_quoted},
                                                                       {"S_DATE", m_delivery},
                                                                       {"D11_code", m_customerCode},
                                                                       {"D11_cname", m_customerName},
                                                                       {"D16_code", m_siteCode},
                                                                       {"D16_cname", m_siteName},
                                                                       {"D5b_remk", m_remarks},
                                                                       {"D5b_gul", m_terms},
                                                                       {"D5b_nap", m_deliveryPlace},
                                                                       {"D5b_15name", m_person},
                                                                       Binding("si", m_number).shownOnly()})
{
    // The rows are made before the content is laid out and before any handler can run, since
    // clear() walks all of m_rows.
    for (int row = 0; row < quotationRows; ++row)
        makeLineRow(row);
    // The codes stay out of sight but in use: the lookups fill them, and the site search reads the
    // customer's code from its box. Hidden explicitly, they stay so when the form is shown.
    m_customerCode->hide();
    m_siteCode->hide();
    m_vatMode->setObjectName("구분");
    m_vatMode->addItems(vatModes);
    m_vatMode->setCurrentText("부가세별도");
    for (DateBox *date : {m_workDate, m_quoted, m_delivery})
        date->setValue(ws.today());
    // 0 stands for no stored quotation, as it does after clear().
    m_number->setText("0");
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Each number is a position in listColumns(), so the two have to be changed together.
    m_list->orderOnClicks({{0, col("si")},
                           {1, col("P_DATE")},
                           {2, col("S_DATE")},
                           {3, col("D11_cname")},
                           {4, col("D16_cname")}},
                          {"si"});
    // Equal stretch gives both halves the same share of spare width.
    setContent(Row{stretched(paperForm(), 1), stretched(sideOfTheForm(), 1)});
    // The form closes by its own button, or by Esc.
    if (auto *closeBox = findChild<QToolButton *>("window-close"))
        closeBox->setEnabled(false);

    on(m_list, &Grid::chosen, [this] { followList(); });
    // clicked comes from the user, not from setChecked(). Leaving correction mode clears the form,
    // so a loaded quotation does not remain in it as if it were new.
    on(m_correcting, &QCheckBox::clicked, [this] {
        if (!m_correcting->isChecked())
            clear();
    });
    onLeave(m_workDate, [this] { followWorkDate(); });
    onKey(m_customerName, Qt::Key_Return, [this] { lookUpCustomer(); });
    onKey(m_siteName, Qt::Key_Return, [this] { lookUpSite(); });
    // A change to the quotations refreshes the list, while the form keeps its contents.
    onBooksChanged({quotationTable, quotationLineTable}, [this] { grid1_disp(); });
}

QWidget *청구서::paperForm()
{
    auto *title = new QLabel("견 적 서");
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("QLabel { font-size: 20pt; font-weight: bold; text-decoration: underline; }");
    // The two code boxes are laid out here although they are hidden, which gives them a parent on
    // the paper.
    const Item addressee = Column{Row{m_customerName, "귀하", m_customerCode, m_siteCode},
                                  Fields{{{"견  적 일  자  :", m_quoted}},
                                         {{"납품 예정일  :", m_delivery}},
                                         {{"공사 현장명  :", m_siteName}}},
                                  space, "아래와 같이 견적합니다.", "합  계  금  액  :"};
    const Item footer = Fields{{{"", m_vatMode}, {"참고사항", m_remarks}, {"결재조건", m_terms}},
                               {{"", space}, {"납  품  처", m_deliveryPlace}, {"담  당  자", m_person}}};
    auto *paper = new QFrame;
    paper->setObjectName("paper");
    paper->setProperty("role", "group");
    // On a tall desktop the paper keeps its rows together, with the room left below them.
    Column{title, Row{stretched(addressee), firmBlock()}, lineRows(), footer, space}.attachTo(paper);
    return paper;
}

// Draws the supplier's registration as a ruled table with a caption running down its left side.
Item 청구서::firmBlock()
{
    const Firm &firm = ws.settings.firm;
    struct Entry {
        const char *caption;
        QString value;
        const char *name;
    };
    // A line of one entry takes the whole width.
    const std::vector<std::vector<Entry>> lines{
        {{"등록번호", firm.SAUPNO, "SAUPNO"}},
        {{"상        호", firm.COMPANY, "COMPANY"}, {"성  명", firm.PRESIDENT, "PRESIDENT"}},
        {{"사    업    장\n소    재    지", firm.COMPADDR, "COMPADDR"}},
        {{"업        태", firm.UPTAE, "UPTAE"}, {"종        목", firm.JONG, "JONG"}},
        {{"전화", firm.TELE, "TELE"}, {"FAX", firm.FAX, "FAX"}}};
    auto *block = new QWidget;
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins({});
    // Without margins and spacing the bordered cells touch and look like one ruled table.
    grid->setSpacing(0);
    // The caption spans as many rows as there are lines, so adding a line above needs no change
    // here.
    grid->addWidget(ruled("공\n\n급\n\n자"), 0, 0, int(lines.size()), 1);
    for (int line = 0; line < int(lines.size()); ++line) {
        // Column 0 is the side caption. Entry 0 has its caption in 1 and its value in 2, entry 1
        // has them in 3 and 4. A value alone on its line spans 3 columns, 2 to 4, and so ends
        // level with the others.
        const int span = lines[line].size() == 1 ? 3 : 1;
        for (int entry = 0; entry < int(lines[line].size()); ++entry) {
            const Entry &shown = lines[line][entry];
            grid->addWidget(ruled(shown.caption), line, 1 + 2 * entry);
            grid->addWidget(ruled(shown.value, shown.name), line, 2 + 2 * entry, 1, span);
        }
    }
    // Columns 2 and 4 hold the values, so they take the spare width and the captions stay narrow.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(4, 1);
    return block;
}

QWidget *청구서::sideOfTheForm()
{
    auto *note = new QLabel("* 발행일 기준으로 검색");
    auto *quit = button("Command1", "", [this] {
        if (confirm(" 종료하시겠습니까?", "종료 확인"))
            accept();
    });
    quit->setIcon(theme::icon("close"));
    quit->setToolTip("출하관리 프로그램을 끝냄니다.");
    quit->setAccessibleName("종료");
    // The buttons that change quotations run their action through writing(); printing does not.
    auto *tidy = button("정리", "삭제", writing<"청구서", "삭제">([this] { 삭제(); }));
    tidy->setToolTip("이곳을 클릭 하면 불필요한 데이타를 한꺼번에 여러개를 삭제 할수 있습니다");
    auto *print = button("Command7", "인쇄", [this] { 인쇄(); });
    // The right button on the print button opens the report's layout instead of printing.
    onRightClick(print, [this] { editLayout(); });
    auto *side = new QWidget;
    Column{Row{field("작업일자", m_workDate), note, space},
           Row{field("No.", m_number), space, previewBox("Check1", "미리보기"), m_correcting},
           stretched(m_list),
           Row{button("Command20", "등록", writing<"청구서", "등록">([this] { key560rtn(); })),
               button("Command6", "수 정", writing<"청구서", "수 정">([this] { 수정(); })), tidy, print,
               space, quit}}
        .attachTo(side);
    side->layout()->setContentsMargins({});
    return side;
}

void 청구서::start()
{
    setWorkDate(ws, m_workDate->value());
    grid1_disp();
}

// Refills the list and, given a number, moves to that quotation. The order mark is taken off
// first, as the rows come back in the order of quotations() and not in the one last clicked.
void 청구서::grid1_disp(std::optional<int> number)
{
    m_list->unmarkOrder();
    m_list->setRowsKeeping(quotations(ws), {"si"});
    if (number)
        m_list->setCurrentRow(m_list->rows().find(col("si") == *number));
    const std::optional<TableRow> row = m_list->current();
    // The place reached counts as already followed, so a later choice of the same cell neither
    // loads nor clears. Without a row the number is -1.
    m_followed = {row ? (*row)["si"].integer() : -1, m_list->currentIndex().column()};
}

void 청구서::followList()
{
    const std::optional<TableRow> row = m_list->current();
    // The column is part of the place: going to another cell of the same row counts as a move and
    // loads the quotation afresh, which discards unsaved typing in correction mode.
    const std::pair<qint64, int> at{row ? (*row)["si"].integer() : -1, m_list->currentIndex().column()};
    if (at == m_followed)
        return;
    m_followed = at;
    // Outside correction mode a move clears the form even when no row is current; in correction
    // mode a missing row leaves the form as it is.
    if (!m_correcting->isChecked())
        clear();
    else if (row)
        load(*row);
}

void 청구서::followWorkDate()
{
    const QDate day = m_workDate->value();
    setWorkDate(ws, day);
    grid1_disp();
    const Table &rows = m_list->rows();
    // The first quotation of the day becomes current, or the last row when the day has none: with
    // 40 rows that is 39, and with an empty list -1, which is no row.
    m_list->setCurrentRow(rows.find(col("P_DATE") == day).value_or(rows.rowCount() - 1));
    // grid1_disp() has just recorded a place as followed. Resetting it makes the row found here
    // count as a move, even if it is the same cell.
    m_followed = {-1, -1};
    m_list->choose();
}

// Fills the form from a list row. The header, with the number that 수정() later reads, comes from
// the row itself; the lines are read by quotation date and number.
void 청구서::load(const TableRow &quotation)
{
    m_header.show(quotation.record());
    // A stored text that matches no entry gives -1, which leaves the box without a selection.
    m_vatMode->setCurrentIndex(m_vatMode->findText(quotation["gubun"].text()));
    loadRows(quotationLines(ws, quotation["P_DATE"].date(), int(quotation["si"].integer())));
}

// Makes the form ready for a new quotation. The VAT mode and the work date are left as they were.
void 청구서::clear()
{
    m_number->setText("0");
    for (TextBox *box : {m_customerCode, m_siteCode, m_customerName, m_siteName, m_remarks, m_terms,
                         m_deliveryPlace, m_person})
        box->setText(blanks);
    m_quoted->setValue(ws.today());
    m_delivery->setValue(ws.today());
    for (const LineRow &row : m_rows)
        clearRow(row);
}

Record 청구서::header() const
{
    // gubun is added by hand because the VAT mode is not among the bindings.
    return m_header.record().with({{"gubun", m_vatMode->currentText()}});
}

void 청구서::lookUpCustomer()
{
    // Trimmed, because a cleared box holds blanks; those would otherwise be searched for.
    if (m_customerName->trimmed().isEmpty())
        return;
    const std::optional<Record> row = pickRow(
        ws, m_customerName, customerList, Found::onFirst(customersForQuotation(ws, m_customerName->text())));
    // Without a pick both boxes are emptied, so that no code stays behind for a name that was not
    // confirmed. The site boxes are not touched.
    m_customerName->setValue(row ? (*row)["d11_cname"].text() : QString());
    m_customerCode->setValue(row ? (*row)["d11_code"].text() : QString());
}

void 청구서::lookUpSite()
{
    // The search takes the customer's code from the hidden box. Unlike the customer lookup it also
    // runs with an empty name.
    const Table found = sitesForQuotation(ws, m_customerCode->text(), m_siteName->text());
    const std::optional<Record> row = pickRow(ws, m_siteName, siteList, Found::onFirst(found));
    m_siteName->setValue(row ? (*row)["d16_cname"].text() : QString());
    m_siteCode->setValue(row ? (*row)["d16_code"].text() : QString());
}

// Each handler that writes asks this first; in view-only mode it tells the clerk and the handler
// returns without a change.
bool 청구서::mayChange()
{
    if (ws.조회용 != "Y")
        return true;
    ws.messages.show({"여기서는 조회만 할 수 있습니다!!", "확인"});
    return false;
}

void 청구서::key560rtn()
{
    if (!mayChange())
        return;
    // The number comes from registerQuotation(), not from the number box, and is used to make the
    // new quotation current in the list.
    const int number = registerQuotation(ws, header(), typedRows());
    grid1_disp(number);
}

void 청구서::수정()
{
    if (!mayChange())
        return;
    // Goes by the number box, which load() fills, and not by the list's current row; the two can
    // differ once the list has moved without loading.
    changeQuotation(ws, int(typedFigure(m_number->text()).toInteger()), header(), typedRows());
    grid1_disp();
}

void 청구서::삭제()
{
    if (!mayChange())
        return;
    // The quotation deleted is the list's current one, whatever the form shows. Its presence is
    // checked before the question is asked.
    const std::optional<TableRow> row = m_list->current();
    if (!row) {
        ws.messages.show({"삭제할 견적서가 없습니다."});
        return;
    }
    if (!confirm("현재 자료를 삭제 합니다. 진행할까요 ?", "레코드삭제"))
        return;
    deleteQuotation(ws, int((*row)["si"].integer()));
    grid1_disp();
}

PrintRequest 청구서::printOfCurrent(const Table &lines) const
{
    const std::optional<TableRow> row = m_list->current();
    // Without a current row a blank record with the list's columns takes its place, so the
    // variables below can be built either way.
    const Record quotation = row ? row->record() : m_list->rows().blankRecord();
    // The keys are the names the report uses, so they have to agree with its layout. The totals
    // are summed from the lines passed in: amounts of 10,000 and 5,000 give a t1_amt of 15,000.
    const Record variables{{"PRTDATE", quotation["P_DATE"]},    {"PRTDATE1", quotation["S_DATE"]},
                           {"s_11code", quotation["D11_code"]}, {"s_11name", quotation["D11_cname"]},
                           {"s_16code", quotation["D16_code"]}, {"s_16name", quotation["D16_cname"]},
                           {"s_remk", quotation["D5b_remk"]},   {"s_gul", quotation["D5b_gul"]},
                           {"s_nap", quotation["D5b_nap"]},     {"s_15name", quotation["D5b_15name"]},
                           {"s_gubun", quotation["gubun"]},     {"v_no", quotation["si"]},
                           {"t1_amt", lines.total("d31_amt")},  {"t1_vat", lines.total("d31_vat")}};
    PrintRequest print = printOf("청구서", printedLines(lines), variables.with(ws.settings.firm.variables()));
    print.approval = Approval::None;
    return print;
}

void 청구서::인쇄()
{
    // The row is checked before the question, and the same row supplies the date and number for
    // reading the lines.
    const std::optional<TableRow> row = m_list->current();
    if (!row) {
        ws.messages.show({"인쇄할 견적서가 없습니다."});
        return;
    }
    if (!confirm("인쇄하시겠습니까?", "인쇄"))
        return;
    // The stored quotation, whatever the form holds now.
    printReport(ws, printOfCurrent(quotationLines(ws, (*row)["P_DATE"].date(), int((*row)["si"].integer()))),
                this);
}

void 청구서::editLayout()
{
    const std::optional<TableRow> row = m_list->current();
    // No quotation is numbered 0: without one, the layout is edited over blank rows.
    const Table lines = row ? quotationLines(ws, (*row)["P_DATE"].date(), int((*row)["si"].integer()))
                            : quotationLines(ws, ws.today(), 0);
    // The layout is edited with the same request that printing uses, so both work with the same
    // variables.
    editReportLayout(ws, printOfCurrent(lines), this);
}

} // namespace jaje
