/*
 * Builds the window that lists a month's statements and fills the invoice preview beside them from
 * the chosen row. start reads the customers first; grid1_ini then reads the list, looks for the
 * row of m_serial and calls chooseStatement when the panel shows no statement or one of another
 * date. chooseStatement sets m_current and m_serial together and fills the boxes, and the agent's
 * commands for a single statement work from m_current. Kind, remark and mail address go to the
 * invoice as they stand in the panel, so refilling it discards what the clerk typed there.
 */
#include "etax/inquiry_screen.h"

#include "frame/catalogue.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/theme.h"
#include "platform/values/failure.h"
#include "sales/statement_list_panel.h"
#include "workstation/data_access.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace jaje {

using namespace form;

namespace {

// Serves both the grid's own highlight and the mark set through markRows, so the current statement
// has one colour on either path.
constexpr QColor chosenRow{153, 255, 255};
constexpr QSize comfortableSize(1260, 720);

std::vector<GridColumn> listColumns()
{
    // The columns fit their texts in the house font, which the older pixel widths would cut.
    return statementListColumns(
        {.quantityMask = "9,999.99", .lastCaption = "처리구분", .hidden = {5, 14, 15}, .typed = {}});
}

// In the item table the captions are plain labels above a column, so the accessible name is what
// tells a screen reader which box it is on.
TextBox *box(const QString &name, const QString &label, int columns)
{
    auto *made = new TextBox(name, {.columns = columns, .grows = false});
    made->setAccessibleName(label);
    return made;
}

NumberBox *figureBox(const QString &name, const QString &label, const Mask &mask)
{
    auto *made = new NumberBox(name, mask);
    made->setAccessibleName(label);
    return made;
}

InvoicedStatement statementOf(const TableRow &row)
{
    return {.issued = row["d31_wdate"].date(),
            .serial = int(row["d52_si"].integer()),
            .quantity = row["qty1"].number(),
            .amount = row["amt1"].number(),
            .vat = row["vat1"].number()};
}

} // namespace

명세서조회::명세서조회(Workstation &workstation, QWidget *parent, const Record &opening)
    : Screen(workstation, "명세서조회", "계산서 조회", TitleButtons::None, parent),
      m_serial(int(opening.valueOr(u"serial", 0).integer())),
      m_workDate(new DateBox("text8", ws.clock, {.allowsBlank = false})),
      m_list(new Grid("Grid1", listColumns())), m_result(new QPlainTextEdit),
      m_customerName(box("거래처명", "거  래  처", 24)), m_siteName(box("현장명", "현      장", 24)),
      m_number(box("등록번호", "등록번호", 13)), m_ceo(box("대표자", "대 표 자", 10)),
      m_address(box("주소", "주        소", 40)), m_type(box("업태", "업        태", 13)),
      m_item(box("종목", "종      목", 10)), m_totalAmount(figureBox("합계금액", "합계금액", "999,999,999")),
      m_totalVat(figureBox("합계세액", "합계세액", "99,999,999")),
      m_total(figureBox("합계", "합                계", "9,999,999,999")), m_kind(new QComboBox),
      m_state(new QComboBox), m_remark(box("비고", "비                고", 40)),
      m_email(box("이메일", "이메일(e-mail)", 24)), m_contact(box("담당자", "담당자", 10))
{
    // Beside the side panel, as the statement screen's other windows open.
    centreFrom(QPoint(ws.vleft, ws.vtop));
    // The agent's functions are declared while the screen is open; without them it does not open.
    m_agent = std::make_unique<EtaxAgent>(ws.etaxAgent, ws.settings.etax.agent);

    // The date that the opener passes wins, then the workstation's c_date if it is valid, and
    // today comes last.
    m_workDate->setValue(opening.valueOr(u"c_date", ws.c_date.isValid() ? ws.c_date : ws.today()).date());
    m_list->setHighlight(chosenRow);
    // The list is for choosing only; a statement is changed in the screen that 수정 opens.
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_list->setFont(theme::font(ws.v_font, ws.v_fontsize, ws.v_fontbold));
    m_list->verticalHeader()->setDefaultSectionSize(ws.v_rowheight);
    m_list->setMinimumSize(280, 200); // beside the panel on a 1366 × 768 desktop; it scrolls the rest
    m_list->orderOnClicks({{3, col("d11_code")}, {4, trimmed("d11_cname")}, {7, col("d52_si")}}, {"d52_si"});
    m_result->setObjectName("richTextBox1");
    m_result->setReadOnly(true);
    m_result->setMinimumHeight(56);
    m_result->setMaximumHeight(150);
    m_kind->setObjectName("Combo1");
    m_kind->addItems({"청구", "영수"});
    m_state->setObjectName("Combo2");
    m_state->addItem("정상");
    // These two are made here and not in the initialiser list, so they have to exist before
    // setContent places them. Both start ticked: an invoice takes its attachment and is grouped by
    // specification unless the clerk says otherwise.
    m_attaches = checkBox("거래명세서발행", "거래명세서 첨부", true);
    m_groupsBySpec = checkBox("계산서규격별집계", "계산서 규격별집계", true);

    setContent(Column{Row{field("작업일자", m_workDate), space, m_attaches, m_groupsBySpec},
                      stretched(Row{stretched(m_list, 3), previewPanel()}), buttonRow(), m_result});

    // The constructor only connects; the first reading waits for start, which has to load the
    // customers before a statement can be chosen.
    on(m_list, &Grid::chosen, [this] { chooseStatement(); });
    onLeave(m_workDate, [this] { grid1_ini(); });
    // A correction beside it writes the statement back: its figures are read again.
    onBooksChanged({headerTable}, [this] {
        // Keeping by d52_si and not by row number holds the list on the same statement when rows
        // are added or dropped above it.
        m_list->setRowsKeeping(
            statementsOfMonth(ws, m_workDate->value()).orderByValue(Expr(0) - col("d52_si")), {"d52_si"});
    });
    resize(comfortableSize);
}

명세서조회::~명세서조회() = default;

Item 명세서조회::buttonRow()
{
    return Row{
        button("Command3", "전자계산서 발행", writing<"명세서조회", "전자계산서 발행">([this] { 발행(); })),
        // It writes nothing of the books, but sends for the firm all the same.
        button("Command5", "이메일재발송",
               [this] {
                   ws.requireMayWrite();
                   이메일재발송();
               }),
        button("Command6", "발행취소", writing<"명세서조회", "발행취소">([this] { 발행취소(); })),
        button("Command4", "상태조회", markedWriting<"명세서조회", "상태조회">([this] { 상태조회(); })),
        button("Command9", "전송내역조회", [this] { 전송내역조회(); }),
        button("Command7", "자동Update", [this] { 자동Update(); }),
        button("Command8", "인증서관리", [this] { 인증서관리(); }), space,
        button("Command2", "수  정", [this] { 수정(); }), closeButton("Command1", "종  료")};
}

QWidget *명세서조회::previewPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName("세금계산서");
    Column{Fields{{{"거  래  처", m_customerName}},
                  {{"현      장", m_siteName}},
                  {{"등록번호", m_number}, {"대 표 자", m_ceo}},
                  {{"주        소", m_address, 2}},
                  {{"업        태", m_type}, {"종      목", m_item}}},
           itemTable(),
           Fields{{{"합                계", Row{m_totalAmount, m_totalVat, m_total, space}}},
                  {{"", Row{m_kind, m_state, space}}},
                  {{"비                고", m_remark, 2}},
                  {{"이메일(e-mail)", m_email}, {"담당자", m_contact}}},
           space}
        .attachTo(panel);
    auto *card = new QWidget;
    Column{Group("세   금   계   산   서", panel)}.attachTo(card);
    return card;
}

// Makes the item boxes and records them in m_items in row order, so the boxes of table row 1 are
// m_items[0]. showItems indexes m_items by the position in ItemRows, so the table needs at least
// as many rows as ItemRows has.
QWidget *명세서조회::itemTable()
{
    auto *table = new QWidget;
    auto *layout = new QGridLayout(table);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(2);
    const QStringList captions{"발행일",  "제 품 명",   "규    격", "수    량",
                               "단   가", "금      액", "세    액"};
    for (int column = 0; column < int(captions.size()); ++column)
        layout->addWidget(new QLabel(captions[column]), 0, column, Qt::AlignCenter);
    for (int row = 1; row <= 4; ++row) {
        const QString n = QString::number(row);
        // The row number is part of each box's name, which keeps names apart: 금액1 to 금액4 share one
        // caption.
        const ItemBoxes boxes{box("발행일" + n, "발행일", 10),
                              box("제품명" + n, "제 품 명", 6),
                              box("규격" + n, "규    격", 16),
                              figureBox("수량" + n, "수    량", "9,999.99"),
                              figureBox("단가" + n, "단   가", "999,999"),
                              figureBox("금액" + n, "금      액", "999,999,999"),
                              figureBox("세액" + n, "세    액", "99,999,999")};
        // The order here has to follow the captions above, since column n of both lands in the
        // same grid column.
        const QWidget *const inRow[] = {boxes.date,  boxes.name,   boxes.spec, boxes.quantity,
                                        boxes.price, boxes.amount, boxes.vat};
        for (int column = 0; column < int(std::size(inRow)); ++column)
            layout->addWidget(const_cast<QWidget *>(inRow[column]), row, column);
        m_items.push_back(boxes);
    }
    return table;
}

void 명세서조회::setVisible(bool visible)
{
    // Has to run before the base call, after which isVisible would already give the new state. A
    // repeated show or hide leaves the workstation's flag alone.
    if (visible != isVisible())
        ws.명세조회 = visible ? 1 : 0;
    Screen::setVisible(visible);
}

void 명세서조회::start()
{
    // Loaded before the list, because grid1_ini can lead through chooseStatement to recipientNow,
    // which looks the customer up in this table.
    m_customers = readRows(ws, customerTable).orderBy({"d11_code"});
    grid1_ini();
}

void 명세서조회::grid1_ini()
{
    // Sorting by the negated serial puts the highest first: 15 and 12 sort as -15 and -12.
    m_list->setRows(statementsOfMonth(ws, m_workDate->value()).orderByValue(Expr(0) - col("d52_si")));
    const std::optional<int> row = m_list->rows().find(col("d52_si") == m_serial);
    m_list->setCurrentRow(row);
    if (!row) {
        // Without a current statement the commands that need one refuse, although the boxes still
        // show the last texts. m_serial is kept, so going back to a month that has that serial
        // finds it again.
        m_current.reset();
        m_list->markRows({{"d52_si", -1}}, chosenRow);
        return;
    }
    // Read again on the same statement, the panel keeps what the clerk typed into it.
    const QDate issued = m_list->rows()[*row]["d31_wdate"].date();
    // The row was found by serial, so only the date can still differ. Serial 12 of another month
    // is a different statement and refills the panel, while a reading after a command finds the
    // same date and leaves the typed remark and mail address alone.
    if (!m_current || m_current->statement.issued != issued)
        chooseStatement();
}

void 명세서조회::chooseStatement()
{
    const std::optional<TableRow> row = m_list->current();
    // The grid may stand on no row; the panel and m_current then stay as they are.
    if (!row)
        return;
    const InvoicedStatement statement = statementOf(*row);
    m_current = Current{.key = {statement.issued, statement.serial},
                        .statement = statement,
                        .customerCode = (*row)["d11_code"].text()};
    // The next grid1_ini looks for this serial, so it comes back to the clerk's choice and not to
    // the statement the screen was opened with.
    m_serial = statement.serial;
    m_list->markRows({{"d52_si", statement.serial}}, chosenRow);
    m_customerName->setValue((*row)["d11_cname"].text());
    m_siteName->setValue((*row)["d16_cname"].text());
    m_totalAmount->setValue(statement.amount);
    m_totalVat->setValue(statement.vat);
    m_total->setValue(statement.amount + statement.vat);
    m_kind->setCurrentText((*row)["d52_yo"].text().trimmed());
    // The remark belongs to one invoice; left standing, it would go out with the next statement
    // chosen.
    m_remark->clear();
    const bool bySpec = m_groupsBySpec->isChecked();
    // The lines are read only for grouping by specification. Without it itemRows uses the
    // statement's totals alone, so an empty vector is enough.
    showItems(itemRows(statement, bySpec ? invoiceLinesOf(ws, m_current->key) : std::vector<InvoiceLine>(),
                       bySpec));
    showRecipient(recipientNow(isTestMode(ws.p_dir)));
}

void 명세서조회::showItems(const ItemRows &rows)
{
    for (size_t n = 0; n < rows.size(); ++n) {
        const ItemRow &row = rows[n];
        const ItemBoxes &boxes = m_items[n];
        // itemRows dates its first row even when it finds no lines to group, so a date is shown
        // only beside a product name.
        boxes.date->setValue(row.date.isValid() && !row.name.isEmpty() ? dateText(row.date) : QString());
        boxes.name->setValue(row.name);
        boxes.spec->setValue(row.spec);
        // A missing quantity or price shows as 0 here, whereas the invoice's XML leaves its
        // element empty.
        boxes.quantity->setValue(row.quantity.value_or(0));
        boxes.price->setValue(row.price.value_or(0));
        boxes.amount->setValue(row.amount);
        boxes.vat->setValue(row.vat);
    }
}

void 명세서조회::showRecipient(const Recipient &recipient)
{
    // These boxes only display the party. The commands look it up again through recipientNow, so
    // of the values set here only the mail address is read back from its box.
    m_number->setValue(recipient.party.number);
    m_ceo->setValue(recipient.party.ceo);
    m_address->setValue(recipient.party.address);
    m_type->setValue(recipient.party.type);
    m_item->setValue(recipient.party.item);
    m_email->setValue(recipient.email);
}

Recipient 명세서조회::recipientNow(bool testMode) const
{
    if (!m_current)
        return {};
    // In test mode the recipient from the settings is handed along, and the preview and the
    // commands both pass through here, so the panel shows the party that the agent would be given.
    return recipientOf(m_customers, m_current->customerCode,
                       testMode ? std::optional(ws.settings.etax.testRecipient) : std::nullopt);
}

void 명세서조회::수정()
{
    // The read-only case is answered with a message before the check for a statement, so it gets
    // the same answer with or without a choice.
    if (ws.조회용 == "Y") {
        show("여기서는 조회만 됩니다!");
        return;
    }
    if (!m_current)
        throw Refusal("선택된 명세서가 없습니다.");
    openScreen(ws, "명세서수정", this,
               {{"serial", m_current->key.serial}, {"v_d31_date", m_current->statement.issued}});
}

void 명세서조회::show(const QString &message)
{
    ws.messages.show({message});
}

} // namespace jaje
