/*
 * Builds the two-page form of the asphalt plant's daily report and keeps its figures current.
 * Leaving a receipt or issue box rolls the current row, stores what changed and shows the row
 * again. 화면계산표시 refreshes everything: output, stock if ticked, then receivables, payables and
 * funds. The results gather in m_reportValues and m_funds, from which printVariables later makes
 * the print, so a print shows the money figures of the last refresh.
 */
#include "production/asphalt_report_screen.h"

#include "analysis/shipments.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "production/daily_print.h"
#include "production/shipment_quantities.h"
#include "workstation/today.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace jaje {
namespace {

// Amounts of money show no decimals; stock shows two, the precision to which the roll rounds a
// balance.
const char *const money = "99,999,999,999";
const char *const stock = "9,999,999.99";
// The same count serves the columns TUKGI1 to TUKGI4, the boxes text51 to text54 and the print
// names T_GI1 to T_GI4, and blankDailyValues lists those four names as well.
constexpr int remarkLines = 4;
constexpr int outputSpecs = 10;

} // namespace

sengsan1::sengsan1(Workstation &workstation, QWidget *parent) : PlantScreen(workstation, parent)
{
    using namespace form;
    setObjectName("sengsan1");
    setWorkDateTexts(ws, ws.today());
    auto *materials = new QWidget;
    // These builders also create the boxes that the handlers use through member pointers, so both
    // pages must be built before any calculation runs.
    Column{materialPanel(), moneyBoxes(), space}.attachTo(materials);
    placeForm(pageFrame({{"원자재현황", materials}, {"생산량/생산내역", outputPage()}}));
}

void sengsan1::consumptionToggled(bool ticked)
{
    // Ticking only announces the calculation; 화면계산표시 asks for the tick when it runs. Leaving a
    // receipt or issue box rolls the row whether or not it is ticked.
    if (ticked)
        ws.messages.show({" 해당일자 소모량 계산을 합니다!!"});
}

Record sengsan1::printVariables()
{
    const QString number = document().currentNumber();
    // The form names the concrete plant's figures too: they are there, blank, and left out of the print. The
    // stock is that of the document's own line as page 1 shows it, not of the line that was rolled last.
    Record values = dailyPrintVariables({})
                        .with(m_reportValues)
                        .with(asphalt::printListsOf(document().rows(), document().current()))
                        .with({{"pyy", number.left(4)},
                               {"pmm", number.mid(4, 2)},
                               {"pdd", number.mid(6, 2)},
                               {"아스콘", 1}});
    // m_funds has no row until 화면계산표시 has run once, so its first row may be read only after this
    // check.
    return m_funds.isEmpty() ? values : values.with(m_funds[0].record());
}

void sengsan1::pageShown(int page)
{
    // The shipments are read again each time this page comes up, so the output follows the working
    // date of that moment.
    if (page == 1)
        아스콘생산량();
}

QWidget *sengsan1::mixBox()
{
    m_series = new QComboBox;
    m_series->setObjectName("mde_Cbo");
    m_series->setEditable(true);
    m_series->addItems(ws.amsx);
    m_series->lineEdit()->setMaxLength(3);
    // The first series of the list applies until another is chosen. A roll later replaces m_mmsx
    // with the series of its row and leaves the text in this box alone.
    m_mmsx = m_series->currentText();
    whenLeft(m_series, [this] {
        m_mmsx = m_series->currentText().trimmed();
        return true;
    });
    auto *container = new QWidget;
    container->setObjectName("Container1");
    form::Row{m_series}.attachTo(container);
    return container;
}

NumberBox *sengsan1::boundNumber(const QString &column, const char *mask, DocumentBoxes::Storing storing)
{
    // The column also becomes the box's object name. The leave handlers in materialPanel use that
    // name as the column to store into, so a receipt or issue box must not be renamed. The bank
    // boxes can be, because their binding is given the column separately.
    auto *box = new NumberBox(column, mask);
    boxes().bind(box, column, storing);
    return box;
}

QWidget *sengsan1::materialPanel()
{
    using Storing = DocumentBoxes::Storing;
    std::vector<form::CaptionedLine> lines;
    for (int n = 0; n < asphaltMaterials; ++n) {
        const Material &material = productionMaterials[n];
        const QString at = QString::number(n + 1);
        // A receipt or issue is stored with the roll that it changes, in one write.
        NumberBox *receipt = boundNumber(material.receipt, stock, Storing::ByScreen);
        NumberBox *issue = boundNumber(material.consumption, stock, Storing::ByScreen);
        // The pointer is captured by value because the handler outlives this loop. It passes the
        // typed figure on directly, since the row does not hold it yet when the roll starts.
        for (NumberBox *typed : {receipt, issue})
            whenLeft(typed, [this, typed] {
                return ws.attempt([this, typed] { 소모량계산({{typed->objectName(), typed->value()}}); });
            });
        // The month's totals are bound to no column; they are filled only when a roll finds the
        // mix code.
        m_monthReceipts[n] = new NumberBox("입고월누계" + at, stock);
        m_monthIssues[n] = new NumberBox("출고월누계" + at, stock);
        auto *note = new TextBox("BI" + at, {.columns = 8, .maxLength = 20});
        boxes().bind(note, "BI" + at, Storing::Quietly);
        // The boxes must stand in the order of the seven captions below.
        lines.push_back(
            {material.asphaltName,
             {boundNumber(material.previous, stock, Storing::Quietly), receipt, m_monthReceipts[n], issue,
              m_monthIssues[n], boundNumber(material.balance, stock, Storing::Quietly), note}});
    }
    auto *panel = new QWidget;
    form::Group("", form::captionedTable({"전일재고", "금일입고", "입고월누계", "금일출고", "출고 월누계",
                                          "금일재고", "비 고"},
                                         lines))
        .attachTo(panel);
    return panel;
}

QWidget *sengsan1::moneyBoxes()
{
    using namespace form;
    // These four are worked out by 화면계산표시 and not bound to the row, unlike the bank balances,
    // which are typed in and stored.
    m_receivablesBefore = new NumberBox("text16", money);
    m_receivables = new NumberBox("text17", money);
    m_payablesBefore = new NumberBox("text18", money);
    m_payables = new NumberBox("text19", money);
    m_bankBefore = boundNumber("TONGJANG", money, DocumentBoxes::Storing::OnLeave);
    m_bankBefore->setObjectName("text20");
    m_bank = boundNumber("TONGJANG1", money, DocumentBoxes::Storing::OnLeave);
    m_bank->setObjectName("text50");
    std::vector<Item> remarks{heading("특기사항")};
    for (int line = 0; line < remarkLines; ++line) {
        m_remarks[line] = new TextBox("text" + QString::number(51 + line), {.columns = 30, .maxLength = 60});
        boxes().bind(m_remarks[line], "TUKGI" + QString::number(line + 1), DocumentBoxes::Storing::Quietly);
        remarks.emplace_back(m_remarks[line]);
    }
    remarks.emplace_back(space);
    auto *panel = new QWidget;
    Row{Group("", Fields{{{"전일외상매출금", m_receivablesBefore}, {"금일외상매출금", m_receivables}},
                         {{"전일외상매입금", m_payablesBefore}, {"금일외상매입금", m_payables}},
                         {{"전일통장잔액", m_bankBefore}, {"금일통장잔액", m_bank}}}),
        Group("", Column(remarks))}
        .attachTo(panel);
    return panel;
}

QWidget *sengsan1::outputPage()
{
    using namespace form;
    std::vector<GridColumn> specs{{.caption = "구  분", .source = "구분"}};
    // The quantities in these columns arrive as finished texts from numberText, so they take an
    // alignment but no mask. LUBE in the second grid is a figure and needs one.
    for (int n = 1; n <= outputSpecs; ++n)
        specs.push_back({.caption = "구분" + QString::number(n),
                         .source = "구분" + QString::number(n),
                         .alignment = Qt::AlignRight | Qt::AlignVCenter});
    m_output = new Grid("grid1", specs);
    m_customers = new Grid("grid2", {{.caption = "거래처명", .source = "SAHO"},
                                     {.caption = "현 장 명", .source = "HYUN"},
                                     {.caption = "규 격 명", .source = "BHAP"},
                                     {.caption = "생산량", .source = "LUBE", .mask = "9,999,999.99"}});
    m_private = new NumberBox("text16", money, true);
    m_public = new NumberBox("text1", money, true);
    auto *page = new QWidget;
    Column{heading("아 스 콘 생 산 량"), stretched(m_output), heading("생 산 내 역"),
           stretched(m_customers, 2), Row{field("사급누계", m_private), field("관급누계", m_public), space}}
        .attachTo(page);
    return page;
}

void sengsan1::아스콘생산량()
{
    const asphalt::AsphaltOutput output = asphalt::아스콘생산량(readSong(ws), ssdate());
    m_output->setRows(output.seng_jego1);
    m_customers->setRows(output.CH_SAHO);
    m_private->setValue(output.TO_MIN1);
    m_public->setValue(output.TO_GAN1);
    m_reportValues = m_reportValues.with(output.reportValues());
}

void sengsan1::소모량계산(const Record &typed)
{
    const std::optional<int> row = document().current();
    if (!row)
        return;
    // The typed figures go into a copy of the log, so the roll works with them before anything is
    // stored.
    Table log = document().rows();
    for (const auto &[column, value] : typed)
        log.set(*row, column, value);
    const asphalt::RolledStock rolled = asphalt::소모량계산(log, *row, localTable(ws, local::mdesign).read());
    // This moves the working date to the day of the row's document, and everything calculated
    // afterwards uses that day.
    setSsdate(rolled.ssdate);
    m_mmsx = rolled.mmsx;
    // Only what was typed or rolled differently is written, so that a viewer who only looks can move
    // through the panel.
    const TableRow stored = document().rows()[*row];
    Record changed;
    // compare reads an unset column as 0, so leaving an untouched box with 0 in it writes nothing.
    // The rolled opening and balance are checked along with the typed figure and go into the same
    // write.
    for (const auto &[column, value] : typed.with(rolled.values))
        if (stored[column].compare(value) != 0)
            changed.set(column, value);
    if (!changed.isEmpty())
        storeLine(changed);
    boxes().show();
    // By now the typed figure and the carried opening stock are stored, even if the mix code is
    // missing. The return leaves the month boxes and m_reportValues as they were.
    if (!rolled.missingCode.isEmpty()) {
        ws.messages.show({rolled.missingCode});
        return;
    }
    for (int n = 0; n < asphaltMaterials; ++n) {
        m_monthReceipts[n]->setValue(rolled.materials[n].IN);
        m_monthIssues[n]->setValue(rolled.materials[n].CN);
    }
    m_reportValues = m_reportValues.with(rolled.printValues());
}

void sengsan1::화면계산표시()
{
    using asphalt::Flag;
    아스콘생산량(); // for the working date as it stood before the material step
    if (consumptionTicked())
        소모량계산();
    // These come after the roll because it can change ssdate(). ssday is something else: the
    // first-use date, where the payables window begins.
    m_receivablesBefore->setValue(asphalt::외상매출금(ws, ssdate(), Flag::DayBefore, ws.ssday, ws.today()));
    m_receivables->setValue(asphalt::외상매출금(ws, ssdate(), Flag::Day, ws.ssday, ws.today()));
    m_payablesBefore->setValue(asphalt::외상매입금(ws, ssdate(), Flag::DayBefore, ws.ssday).total);
    m_payables->setValue(asphalt::외상매입금(ws, ssdate(), Flag::Day, ws.ssday).total);

    // The bank balances and remarks are read from their boxes after the roll, which shows the row
    // again.
    Record report{{"to_jang", m_bankBefore->value()}, {"to_jang1", m_bank->value()}};
    for (int line = 0; line < remarkLines; ++line)
        report.set("T_GI" + QString::number(line + 1), m_remarks[line]->text());
    m_reportValues = m_reportValues.with(report);
    // The six figures are matched by position: bank, receivables, payables, each with the day
    // before first. All have the same type, so a swapped pair would still compile.
    m_funds = asphalt::jagum_jego1({m_bankBefore->value(), m_bank->value(), m_receivablesBefore->value(),
                                    m_receivables->value(), m_payablesBefore->value(), m_payables->value()});
}

void sengsan1::shipmentQuantities()
{
    // The second question comes only after a yes to the first, and a no to either leaves the
    // document untouched.
    if (!confirm(" 입고량이 지워 집니다!! 작업 하시겠습니까?", "종료 확인") ||
        !confirm(" 해당일자 출하량을 입력 합니까?", "종료 확인"))
        return;
    // The number is kept from before the write, because the row is looked up by it after the log
    // is read again.
    const QString number = document().currentNumber();
    // The receipts and issues go, as the question says; the stock, money and remarks of the day stay.
    QStringList carried = openingStockColumns(asphaltMaterials) << "TONGJANG"
                                                                << "TONGJANG1";
    for (int line = 1; line <= remarkLines; ++line)
        carried << "TUKGI" + QString::number(line);
    for (int n = 1; n <= asphaltMaterials; ++n)
        carried << "BI" + QString::number(n);
    출하량입력(ws, number, dateBox()->value(), carried);
    document().read();
    // Reading again can leave no current row. Without one, 소모량계산 would return without doing
    // anything, so the document is selected again before the refresh.
    if (!document().current())
        document().setCurrent(document().rows().find(col("docuno") == number));
    ws.messages.show({"출하량 입력 완료!!"});
    화면계산표시();
}

} // namespace jaje
