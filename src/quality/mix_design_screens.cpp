/*
 * Three windows around the series of mix designs. mdesign takes a series and opens mixbrow on it,
 * mixbrow lists the designs of that one series, and sel_msx sets ws.msx, the series that mixbrow
 * falls back on when its opening names none.
 */
#include "quality/mix_design_screens.h"

#include "frame/catalogue.h"
#include "quality/mix_designs.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace jaje {
namespace {

// The opening's series goes before the workstation's. If the one chosen is empty, the first of
// ws.amsx is taken, so that list must hold at least one entry; an opening with an empty series
// does not fall back on ws.msx.
QString seriesOf(const Workstation &ws, const Record &opening)
{
    const QString chosen = opening.valueOr(u"msx", ws.msx).text();
    return chosen.isEmpty() ? ws.amsx.front() : chosen;
}

const std::vector<BrowseColumn> designColumns{
    {"code", "코드", 6},  {"gugyk", " 규격 ", 14}, {"m40", " G1 ", 5},  {"m25", " G2 ", 5},
    {"m19", " G3 ", 5},   {"m13", " G4 ", 5},      {"sand", " G5 ", 5}, {"ap3", " AP ", 5},
    {"filler", " F ", 5}, {"dust", " D ", 5},      {"rc", " RC ", 5},   {"ad", " AD ", 5},
};

QComboBox *seriesBox(const Workstation &ws)
{
    auto *box = new QComboBox;
    box->setObjectName("mde_Cbo");
    box->addItems(ws.amsx);
    box->setMinimumContentsLength(4);
    return box;
}

} // namespace

mixbrow::mixbrow(Workstation &workstation, QWidget *parent, const Record &opening)
    : BrowseWindow(workstation, "mixbrow",
                   " >   " + seriesOf(workstation, opening) +
                       " 번 배합재료량 직접입력   [ F1=규격/코드,종료=ESC키 ]  < ",
                   local::mdesign, designColumns, parent)
{
    // Captured by value below, since the filter can run after the constructor has ended.
    const QString series = seriesOf(workstation, opening);
    // A row added to an empty series must stay in it.
    restrictTo([series](const TableRow &design) { return sameSeries(design["msx"].text(), series); },
               {{"msx", seriesKey(series)}});
}

mdesign::mdesign(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "mixdesign", "조 회", TitleButtons::None, parent), m_series(seriesBox(ws))
{
    using namespace form;
    // A series outside the list can be typed, up to three characters. The box has to be editable
    // before lineEdit() is used, which is null otherwise.
    m_series->setEditable(true);
    m_series->lineEdit()->setMaxLength(3);
    m_series->setCurrentText("001");
    setContent(Column{Row{m_series, new QLabel("번 배합 시방배합 입력"), space},
                      Row{space,
                          button("조회", "조 회",
                                 [this] {
                                     update();
                                     openScreen(ws, "mixbrow", this, {{"msx", m_series->currentText()}});
                                 }),
                          closeButton("종료", "종 료")}});
}

sel_msx::sel_msx(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "Form1", "배합종류선택", TitleButtons::Close, parent)
{
    using namespace form;
    QComboBox *series = seriesBox(ws);
    // This box is not editable, so the preset takes effect only if the list holds "1".
    series->setCurrentText("1");
    // ws.msx changes only when the clerk chooses an entry; opening the window leaves it alone.
    connect(series, &QComboBox::activated, this, [this, series] { ws.msx = series->currentText(); });
    setContent(
        Column{new QLabel("작업할 배합번호를 선택 하세요"), Row{series, new QLabel("번 시방배합 "), space}});
}

} // namespace jaje
