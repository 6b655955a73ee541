#include "production/asphalt_report_screen.h"

#include "analysis/shipments.h"
#include "frame/approval.h"
#include "frame/catalogue.h"
#include "frame/grading_boxes.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "workstation/today.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace jaje {
namespace {

constexpr char reportName[] = "SENGSAN";
const char *const money = "99,999,999,999";
const char *const stock = "999,999,999.99";
constexpr int remarkLines = 4;
constexpr int outputSpecs = 10;

} // namespace

sengsan1::sengsan1(Workstation &workstation, QWidget *parent)
    : DocumentScreen(workstation, reportName, local::sengsan, parent)
{
    using namespace form;
    setObjectName("sengsan1");
    setWindowTitle("생산일보/월보");
    gul(ws, reportName);
    const std::optional<TableRow> last = document().currentRow();
    m_ssdate = last ? (*last)["tdate"].date() : ws.today();
    setWorkDateTexts(ws, ws.today());

    m_check = new QCheckBox("소모량계산");
    m_check->setObjectName("Check1");
    connect(m_check, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked)
            ws.messages.show({" 해당일자 소모량 계산을 합니다!!"});
    });

    m_pages = new QTabWidget;
    m_pages->setObjectName("PF");
    auto *materials = new QWidget;
    Row{materialPanel(), moneyBoxes()}.attachTo(materials);
    m_pages->addTab(materials, "원자재현황");
    m_pages->addTab(outputPage(), "생산량/생산내역");
    connect(m_pages, &QTabWidget::tabBarClicked, this, [this](int page) {
        if (page == 1)
            perform([this] { 아스콘생산량(); });
    });

    const std::vector<GridColumn> list{{.caption = "서류번호", .source = "docuno"},
                                       {.caption = "작성일자", .source = "tdate"},
                                       {.caption = "코 드", .source = "sno", .mask = "9999"},
                                       {.caption = "규격", .source = "type"},
                                       {.caption = "ton", .source = "m3", .mask = "99,999.99"}};
    QPushButton *browse = button("조회", "시방배합조회", [this] { 시방배합조회(); });

    setContent(Column{서류상단제목(), heading("생산일보 / 생산월보"),
                      Row{서류번호(), seriesChooser(), browse, m_check, space}, topFields(),
                      stretched(Row{stretched(m_pages, 3), stretched(documentList(list), 1)}),
                      Row{작업버튼(), space}});
}

QWidget *sengsan1::topFields()
{
    using namespace form;
    auto *day = new DateBox("TDATE", ws.clock);
    boxes().bind(day, "tdate");
    std::vector<Labelled> masses;
    const std::vector<std::pair<const char *, const char *>> unitMasses{
        {"G1", "U2"}, {"G2", "U4"}, {"G3", "U19"}, {"G4", "U13"}, {"S1", "US"}, {"S2", "US1"}, {"S3", "US2"}};
    for (const auto &[caption, column] : unitMasses)
        masses.push_back({caption, boundNumber(column, "9,999", DocumentBoxes::Storing::OnLeave)});
    auto *panel = new QWidget;
    Column{Fields{{{"일 자", day},
                   {"생 산 량", boundNumber("m3", "99,999.99", DocumentBoxes::Storing::OnLeave)},
                   {"운전시간", boundNumber("H", "9,999.99", DocumentBoxes::Storing::OnLeave)},
                   {"소비전력", boundNumber("V", "999,999.99", DocumentBoxes::Storing::OnLeave)}}},
           Row{heading("단위질량"), Fields{masses}, space}, Row{입도율(boxes()), space}}
        .attachTo(panel);
    return panel;
}

QWidget *sengsan1::seriesChooser()
{
    m_series = new QComboBox;
    m_series->setObjectName("mde_Cbo");
    m_series->setEditable(true);
    m_series->addItems(ws.amsx);
    m_series->lineEdit()->setMaxLength(3);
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
        for (NumberBox *typed : {receipt, issue})
            whenLeft(typed, [this, typed] {
                return ws.attempt([this, typed] { 소모량계산({{typed->objectName(), typed->value()}}); });
            });
        m_monthReceipts[n] = new NumberBox("입고월누계" + at, stock);
        m_monthIssues[n] = new NumberBox("출고월누계" + at, stock);
        auto *note = new TextBox("BI" + at, {.columns = 10, .maxLength = 20});
        boxes().bind(note, "BI" + at, Storing::Quietly);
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
    Column{Group("", Fields{{{"전일외상매출금", m_receivablesBefore}},
                            {{"금일외상매출금", m_receivables}},
                            {{"전일외상매입금", m_payablesBefore}},
                            {{"금일외상매입금", m_payables}},
                            {{"전일통장잔액", m_bankBefore}},
                            {{"금일통장잔액", m_bank}}}),
           Group("", Column(remarks))}
        .attachTo(panel);
    return panel;
}

QWidget *sengsan1::outputPage()
{
    using namespace form;
    std::vector<GridColumn> specs{{.caption = "구  분", .source = "구분"}};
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
    const asphalt::AsphaltOutput output = asphalt::아스콘생산량(readSong(ws), m_ssdate);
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
    Table log = document().rows();
    for (const auto &[column, value] : typed)
        log.set(*row, column, value);
    const asphalt::RolledStock rolled = asphalt::소모량계산(log, *row, localTable(ws, local::mdesign).read());
    m_ssdate = rolled.ssdate;
    m_mmsx = rolled.mmsx;
    // Only what was typed or rolled differently is written, so that a viewer who only looks can move
    // through the panel.
    const TableRow stored = document().rows()[*row];
    Record changed;
    for (const auto &[column, value] : typed.with(rolled.values))
        if (stored[column].compare(value) != 0)
            changed.set(column, value);
    if (!changed.isEmpty())
        storeLine(changed);
    boxes().show();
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
    if (m_check->isChecked())
        소모량계산();
    m_receivablesBefore->setValue(asphalt::외상매출금(ws, m_ssdate, Flag::DayBefore, ws.ssday, ws.today()));
    m_receivables->setValue(asphalt::외상매출금(ws, m_ssdate, Flag::Day, ws.ssday, ws.today()));
    m_payablesBefore->setValue(asphalt::외상매입금(ws, m_ssdate, Flag::DayBefore, ws.ssday).total);
    m_payables->setValue(asphalt::외상매입금(ws, m_ssdate, Flag::Day, ws.ssday).total);

    Record report{{"to_jang", m_bankBefore->value()}, {"to_jang1", m_bank->value()}};
    for (int line = 0; line < remarkLines; ++line)
        report.set("T_GI" + QString::number(line + 1), m_remarks[line]->text());
    m_reportValues = m_reportValues.with(report);
    m_funds = asphalt::jagum_jego1({m_bankBefore->value(), m_bank->value(), m_receivablesBefore->value(),
                                    m_receivables->value(), m_payablesBefore->value(), m_payables->value()});
}

void sengsan1::시방배합조회()
{
    화면계산표시();
    openScreen(ws, "mixbrow", this, {{"msx", m_mmsx}});
}

} // namespace jaje
