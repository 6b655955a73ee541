#include "sales/transaction_screen.h"

#include "frame/excel_export.h"
#include "platform/print/printing.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "sales/customer_lookup_panel.h"
#include "sales/statements.h"
#include "sales/transaction_print.h"
#include "sales/year_snapshot.h"
#include "workstation/data_access.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace jaje {

using namespace form;

namespace {

constexpr char formObject[] = "거래원장";
constexpr QColor totalRows{255, 0, 0};

std::vector<GridColumn> ledgerColumns()
{
    std::vector<GridColumn> columns{{"일자", "일자"},
                                    {"코드", "d16_code"},
                                    {"현장명", "현장명"},
                                    {"전월이월", "전월이월", "99,999,999,999"},
                                    {"규 격", "D14_NAME"},
                                    {"단가", "단가", "999,999"},
                                    {"판매액", "판매액", "99,999,999,999"},
                                    {"부가세", "부가세", "999,999,999"},
                                    {"판매량", "판매량", "99,999.99"},
                                    {"수금액", "수금액", "9,999,999,999"},
                                    {"할인액", "할인액", "999,999,999"},
                                    {"미수금액", "미수금액", " 99,999,999,999"},
                                    {"입금구분", trimmed("입금구분")}};
    // Edits reach this statement's print and export, and nothing else.
    for (size_t column = 0; column + 1 < columns.size(); ++column)
        columns[column].typed = true;
    return columns;
}

bool isWithin(const QWidget *window, const QWidget *ancestor)
{
    for (const QWidget *at = window; at; at = at->parentWidget())
        if (at == ancestor)
            return true;
    return false;
}

} // namespace

거래원장::거래원장(Workstation &workstation, QWidget *parent, Scope scope)
    : WorkScreen(workstation, scope == Scope::Customer ? "거래명세" : "거래명세현",
                 scope == Scope::Customer ? "거래명세서(거래처)" : "거래명세서(현장)", parent,
                 TitleButtons::None),
      m_scope(scope), m_from(new DateBox("시작일자", ws.clock, {.allowsBlank = false})),
      m_to(new DateBox("끝일자", ws.clock, {.allowsBlank = false})),
      m_customerCode(new TextBox("거래처코드", {.columns = 6, .maxLength = 6, .grows = false})),
      m_customerName(new TextBox("거래처명", {.columns = 14, .maxLength = 30, .script = Script::Korean})),
      m_siteCode(new TextBox("현장코드", {.columns = 4, .maxLength = 4, .grows = false})),
      m_siteName(new TextBox("현장명", {.columns = 14, .maxLength = 40, .script = Script::Korean})),
      m_carriedIn(new NumberBox("Text1", "9,999,999,999", true)), m_grid(new Grid("Grid1", ledgerColumns())),
      m_grouping(new QComboBox), m_sites(new QComboBox),
      m_order(new OptionGroup("정렬", {"규격별", "날자별"}, 2))
{
    setModal(false);
    if (!ws.finame.trimmed().isEmpty())
        m_finameBefore = ws.finame;
    ws.finame = ownReportName();
    m_from->setValue(monthOf(ws.today()).first);
    m_to->setValue(ws.today());
    m_grid->setToolTip("거래처코드 난을 찍고  우측마우스를 누르면 거래처별 데이타가 계산 됩니다!!!");
    m_grid->letterRows(contains("현장명", "월 계") || contains("현장명", "누 계"), totalRows);
    m_grid->setMinimumHeight(200);

    auto *page = new QTabWidget;
    auto *sales = new QWidget;
    sales->setObjectName("Page1");
    Column{stretched(m_grid)}.attachTo(sales);
    page->setObjectName("Page");
    page->addTab(sales, "거래처별 판매원장");

    // Held without being shown; the key is named in the README.
    auto *note = new QLabel("전년도 판매 또는 수금 데이터를 수정 했을 때 아래 버튼을 한번 눌러 주세요");
    QPushButton *snapshot =
        button("전년이월", "전년 이월 데이터 생성",
               writing<"거래명세서", "전년 이월 데이터 생성">([this] { 전년이월데이터생성(); }),
               (Qt::CTRL | Qt::Key_F12).toCombined());
    note->hide();
    snapshot->hide();

    auto *hint = new QLabel("원하는 작업을 클  릭하세요");
    hint->hide();
    setContent(Column{Row{companySelector(OnLeaving::KeepsTheText), space,
                          field("판매일자", Row{m_from, "~", m_to}), field("전월이월", m_carriedIn)},
                      pickerRow(), commandRow(), viewRow(), stretched(page), Row{note, snapshot, hint}});

    // A blank code asks for every customer.
    // Another customer has other sites.
    const CustomerLookups lookUps(ws, {m_customerCode, m_customerName, m_siteCode, m_siteName},
                                  CustomerLookups::SitesOnCode::Emptied);
    for (const auto &[box, lookUp] :
         {std::pair<QWidget *, Action>{m_customerCode,
                                       [this, lookUps] {
                                           if (m_customerCode->trimmed().isEmpty())
                                               m_customerName->clear();
                                           else
                                               lookUps.byCode();
                                       }},
          {m_customerName, [lookUps] { lookUps.byName(); }},
          {m_siteName, [lookUps] { lookUps.site(); }}}) {
        onKey(box, Qt::Key_Return, lookUp);
        onKey(box, Qt::Key_F1, lookUp);
    }
    onRightClick(m_grid->viewport(), [this] { 거래처미수(); });
}

Item 거래원장::pickerRow()
{
    auto *siteLabel = new QLabel("현  장");
    auto *siteNameLabel = new QLabel("현장명");
    const bool showsSite = m_scope == Scope::Site;
    for (QWidget *site : std::initializer_list<QWidget *>{siteLabel, siteNameLabel, m_siteCode, m_siteName})
        site->setVisible(showsSite);
    siteLabel->setBuddy(m_siteCode);
    siteNameLabel->setBuddy(m_siteName);
    return Row{field("거래처", Row{m_customerCode, m_customerName}),
               siteLabel,
               m_siteCode,
               siteNameLabel,
               m_siteName,
               space};
}

Item 거래원장::viewRow()
{
    m_grouping->setObjectName("combo1");
    m_grouping->addItems({"", "거래처별", "거래처및현장별"});
    m_sites->setObjectName("combo2");
    m_sites->addItems({"", "현장별", "현장명별"});
    if (m_scope == Scope::Site) {
        m_grouping->setCurrentText("거래처및현장별");
        m_sites->setCurrentText("현장별");
    }
    auto *표시방법1 = new QWidget;
    표시방법1->setObjectName("표시방법1");
    Row{m_grouping, m_sites}.attachTo(표시방법1);
    const auto rearrange = [this] { showLedger(ledgerRows()); };
    on(m_grouping, &QComboBox::activated, rearrange);
    on(m_sites, &QComboBox::activated, rearrange);
    on(m_order, &OptionGroup::clicked, rearrange);
    return Row{field("표시방법", 표시방법1), field("정렬", m_order), space};
}

Item 거래원장::commandRow()
{
    QPushButton *print = button(
        "인쇄", "인쇄", [this] { 인쇄(); }, Qt::Key_F4);
    print->setToolTip("인쇄작업을 합니다 (F4)");
    QPushButton *exporting =
        button("Command10", "엑셀", markedWriting<"거래명세서", "엑셀">([this] { 엑셀(); }), Qt::Key_F7);
    exporting->setToolTip("우측 클릭하면 엑셀파일이 열립니다 (F7)");
    onRightClick(exporting, [this] { 엑셀파일열기(ws, ExcelFileName); });
    QPushButton *approval = approvalButton("결재난", Qt::Key_F6, "결재난");
    approval->setToolTip("결재난을 수정 합니다 (F6)");
    onRightClick(approval, [approval] { approval->click(); });

    std::vector<Item> printing{space, print};
    if (m_scope == Scope::Customer) {
        onRightClick(print, [this] { 엑셀파일열기(ws, ExcelFileName); });
        QPushButton *setUp = button(
            "인쇄설정", "인쇄설정", [this] { ws.printing.pageSetup(this); }, Qt::Key_F5);
        setUp->setToolTip("인쇄작업을 합니다 (F5)");
        printing.emplace_back(setUp);
    }
    printing.insert(printing.end(), {approval, exporting, closeButton("Command5", "닫기")});
    return Column{Row{button(
                          "Label3", "조   회", [this] { 거래처미수(); }, Qt::Key_F2),
                      button(
                          "전이월금조회", "전이월금조회", [this] { 거래처미수(); }, Qt::Key_F3),
                      space, previewBox("Check3", "미 리  보 기"), layoutBox("Check4")},
                  Row(printing)};
}

void 거래원장::setVisible(bool visible)
{
    const bool opens = visible && !isVisible();
    if (!visible && isVisible() && !m_finameBefore.isEmpty())
        ws.finame = m_finameBefore;
    WorkScreen::setVisible(visible);
    if (!opens)
        return;
    // The screen per customer takes the left half of the room, the one per site the right, so that both
    // stand side by side.
    const QRect room = geometry();
    const int half = std::max(room.width() / 2, minimumSizeHint().width());
    setGeometry(m_scope == Scope::Customer ? room.x() : room.right() + 1 - half, room.y(), half,
                room.height());
}

void 거래원장::changeEvent(QEvent *event)
{
    WorkScreen::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow())
        m_leftForOwnWindow = isWithin(QApplication::activeWindow(), this);
    else if (!std::exchange(m_leftForOwnWindow, false))
        ws.finame = ownReportName();
}

void 거래원장::start()
{
    거래처미수();
    ws.finame = ownReportName();
}

Table 거래원장::currentRows() const
{
    return ledgerRows();
}

LedgerRange 거래원장::검색범위확인() const
{
    return {m_customerCode->trimmed(), m_scope == Scope::Site ? m_siteCode->trimmed() : QString(),
            m_from->value(), m_to->value()};
}

void 거래원장::거래처미수()
{
    // A period that ends before it starts would show the year's earlier sales alone, as if they were its own.
    requireSoundPeriod({m_from->value(), m_to->value()});
    // A failed read keeps the statement shown before.
    m_ledger = jaje::거래처미수(ws, 검색범위확인(), ws.ssday);
    m_carriedIn->setValue(m_ledger.G_전월이월);
    ws.finame = "거래원장1";
    showLedger(m_ledger.MY_DBF31);
}

LedgerView 거래원장::표시방법() const
{
    return {m_grouping->currentText(), m_sites->currentText(), m_order->value() == 1 ? "규격별" : "날자별"};
}

void 거래원장::showLedger(const Table &ledger)
{
    m_shown = shownOrder(ledger, 표시방법());
    m_grid->setRows(ledger.picked(m_shown));
}

Table 거래원장::ledgerRows() const
{
    std::vector<int> rows(m_shown.size());
    for (size_t shown = 0; shown < m_shown.size(); ++shown)
        rows[size_t(m_shown[shown])] = int(shown);
    return m_grid->rows().picked(rows);
}

void 거래원장::인쇄()
{
    ws.finame = "거래명세서";
    const LedgerRange range = 검색범위확인();
    const Table ger = readRows(ws, customerTable, Sql("d11_code = ?", {range.s_11code}));
    const Table ledger = ledgerRows();
    if (!confirm(" 인쇄하시겠습니까?", "인쇄 확인"))
        return;
    const TransactionPrint print =
        transactionPrint(ledger, ger.isEmpty() ? Record() : ger[0].record(),
                         {range.s_11code, range.s_16code, m_customerName->trimmed(), m_siteName->trimmed(),
                          m_to->value(), m_ledger.담당자, m_ledger.청구처명});
    PrintRequest request =
        printOf("거래명세서", print.list_mydbf, ws.settings.firm.variables().with(print.variables));
    request.approval = Approval::None;
    printReport(ws, request, this);
}

void 거래원장::엑셀()
{
    ExcelFileName = make_excel2(ws, formObject, ws.finame, ledgerRows());
}

void 거래원장::전년이월데이터생성()
{
    전년이월데이타생성1(ws, m_from->value(), ws.ssday);
}

} // namespace jaje
