/*
 * Shows one month's slips in a chosen order, or rebuilds the cumulative file from a range of
 * months and shows that. Both buttons end in the same grid and message line, so each result
 * replaces the one before. The ordering and gathering are done by the functions of monthly_slips;
 * the screen supplies the dates, the tag and the folder.
 */
#include "analysis/monthly_slips_screen.h"

#include "analysis/monthly_slips.h"
#include "platform/files/files.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "workstation/local_tables.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace jaje {

std::vector<GridColumn> monthlySlipColumns()
{
    return {{"일자", "K21_DATE"},
            {"구분", "K21_IO_TAG"},
            {"전표번호", "K21_SLIPNO"},
            {"순번", "K21_SERIAL"},
            {"코드", "K21_12CODE"},
            {"거래처명", "K21_12COMP"},
            {"코드", "K21_11CODE"},
            {"품목명", "K21_11INVE"},
            {"규격", "K21_11SIZE"},
            {"단위", "K21_UNIT"},
            {"수량", "K21_QTY", "999,999.99"},
            {"단가", "K21_PRI", "999,999,999"}};
}

월별전표::월별전표(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "월별전표", "월별 전표 파일", TitleButtons::All, parent),
      m_month(new DateBox("작업월", [&workstation] { return workstation.clock(); })), m_tag(new QComboBox),
      m_from(new DateBox("S_DATE", [&workstation] { return workstation.clock(); })),
      m_to(new DateBox("L_DATE", [&workstation] { return workstation.clock(); })), m_message(new QLabel),
      m_slips(new Grid("Grid1", monthlySlipColumns()))
{
    using namespace form;
    m_tag->setObjectName("인덱스");
    // The position in this list is the index into the result of f_db210, so the letters must keep
    // the order of its tags.
    for (char letter = 'A'; letter <= 'K'; ++letter)
        m_tag->addItem(QString(QChar(letter)));
    m_message->setObjectName("Label1");
    const QDate today = ws.today();
    m_month->setValue(today);
    // On 16 March the range starts as 1 to 16 March, yet the gathering takes the whole March file,
    // since it goes by months.
    m_from->setValue({today.year(), today.month(), 1});
    m_to->setValue(today);
    setModal(false);
    placeAt({ws.vleft, ws.vtop}); // beside the side panel, as the work screens
    setMinimumSize(820, 480);
    setContent(Column{
        Row{Group("월별 전표", Row{field("작업월", m_month), field("인덱스", m_tag),
                                   button("Command1", "인덱스 작성", [this] { showMonth(); })}),
            Group("누계 파일", Row{field("부 터", m_from), field("까 지", m_to),
                                   button("Command2", "누계파일 작성",
                                          writing<"월별전표", "누계파일 작성">([this] { gather(); }))}),
            space},
        Row{m_message, space}, stretched(m_slips), Row{space, closeButton("Command3", "종  료")}});
}

// Worked out anew at each call, so both actions look in the folder that the settings give at that
// moment.
QString 월별전표::sharedDataFolder() const
{
    return locate(ws.settings.folderOfDrive(ws.sha_j, ws.p_dir), "DAT");
}

void 월별전표::showMonth()
{
    const QDate month = m_month->value();
    const QString file = monthlySlipFile(sharedDataFolder(), month.year(), month.month());
    // A missing month is told in the message, and the grid is emptied so that the slips of an
    // earlier choice don't stand under it.
    if (!QFile::exists(file)) {
        m_slips->setRows({});
        m_message->setText(QFileInfo(file).fileName() + " 파일이 없습니다.");
        return;
    }
    const Table slips = DbaseFile(file).read();
    // Padded to two digits so that the tag name has a fixed length: March 2005 with tag B gives
    // T210503B.
    const QString yy = QString::number(month.year() % 100).rightJustified(2, '0');
    const QString mm = QString::number(month.month()).rightJustified(2, '0');
    // All eleven orders are built and one is kept. The box is filled in the constructor, which
    // selects its first entry, so the index is valid from the start.
    const SlipTag tag = f_db210(slips, yy, mm)[m_tag->currentIndex()];
    m_slips->setRows(slips.picked(tag.rows));
    m_message->setText(tag.name + " 순서로 " + QString::number(slips.rowCount()) + "건");
}

// The grid is filled from the file as written, not from the months read, so it shows only the
// columns the cumulative file has.
void 월별전표::gather()
{
    const int count = nuge_input(ws, sharedDataFolder(), m_from->value(), m_to->value());
    m_slips->setRows(localTable(ws, local::JEGO21_NUGE).read());
    m_message->setText("JEGO21_NUGE : " + QString::number(count) + "건");
}

} // namespace jaje
