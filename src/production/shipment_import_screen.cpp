/*
 * Runs the import window in two steps that BBDATE1 ties together. Leaving the date box fetches
 * that day's slips into the local copy, and the button then turns the copy into documents, which
 * it does only while the flag is 1. The day fetched is kept in ddate1, and the series sits in the
 * workstation's BP_MSX, which both the design file's name and the new documents use.
 */
#include "production/shipment_import_screen.h"

#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "production/shipment_import.h"
#include "production/working_day.h"
#include "quality/mix_design_screens.h"
#include "quality/mix_designs.h"
#include "workstation/work_folder.h"

#include <QLabel>
#include <QPushButton>

namespace jaje {

출하::출하(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "출하", "출하", TitleButtons::All, parent),
      m_day(new DateBox("작업일자", ws.clock)),
      m_series(new TextBox("배합번호", {.columns = 3, .maxLength = 3, .grows = false})), m_message(new QLabel)
{
    using namespace form;
    setModal(false);
    // Starts on yesterday, because fetch does not release today's slips for import.
    m_day->setValue(ws.today().addDays(-1));
    m_series->setText("1");
    // Set along with the box, so that the series is valid even if the clerk never enters that
    // field.
    ws.BP_MSX = "1";
    m_message->setObjectName("Label3");
    m_message->setMinimumWidth(320);
    onLeave(m_day, [this] { fetch(); });
    whenLeft(m_series, [this] { return takeSeries(); });
    setContent(
        Column{Fields{{{"작업일자", m_day}}, {{"적용할 배합 번호", m_series}}},
               Row{button("Command1", "데이타 입력", writing<"출하", "데이타 입력">([this] { importDay(); })),
                   closeButton("Command2", "종   료")},
               m_message});
}

void 출하::fetch()
{
    // Cleared before anything can fail, so that each early return below leaves the import blocked,
    // even after an earlier day was fetched successfully.
    BBDATE1 = 0;
    ddate1 = m_day->value();
    const Settings &settings = ws.settings;
    DataSource source{settings.shippingSource, settings.shippingSourceUser, {}};
    // A password is looked up only for a named user; an entry that is not there gives an empty
    // one.
    if (!source.user.isEmpty())
        source.password = ws.keys.read(settings.shippingSourcePasswordEntry).value_or(QString());
    int slips = 0;
    try {
        slips = fetchShipments(source, ddate1, shipmentCopyFile(workFolder(ws)));
    } catch (const UnreachableSource &) {
        ws.messages.show({"서버에 연결할 수 없습니다.", "sql Connect Error", Sign::Stop});
        return;
    }
    if (slips == 0) {
        ws.messages.show({"출하데이타없습니다"});
        return;
    }
    // Today's slips are already in the local copy by now; the flag still at 0 is what keeps
    // importDay from using them.
    if (ddate1 == ws.today()) {
        ws.messages.show({"금일 작업은 안됨니다. !!!\n(지난일자만 가능함)", "작업일자 확인", Sign::Stop});
        return;
    }
    BBDATE1 = 1;
    ws.messages.show({"출하데이타집계완료. 데이타입력하세요!!!"});
}

// The series names a table of designs: only one of the nine is taken.
bool 출하::takeSeries()
{
    const QString series = m_series->trimmed();
    if (!ws.amsx.contains(series)) {
        ws.messages.show(
            {"배합 번호는 " + ws.amsx.first() + "부터 " + ws.amsx.last() + "까지입니다.", "확인"});
        return false;
    }
    ws.BP_MSX = series;
    return true;
}

QString 출하::designsFile() const
{
    return locate(ws.settings.folderOfDrive(ws.sha_j, ws.p_dir), "MDBF/MDESIGN" + ws.BP_MSX + ".dbf");
}

void 출하::importDay()
{
    if (BBDATE1 == 0) {
        m_message->setText("해당데이타가 없습니다!!!");
        return;
    }
    // Uses the day that was fetched and not the date box, since the copy on disk belongs to
    // ddate1.
    const Table summary = mixSummary(DbaseFile(shipmentCopyFile(workFolder(ws))).read(), ddate1);
    const QString series = ws.BP_MSX;
    // Runs once for each mix without a design. The row current when the browse window closes is
    // the choice, and no row ends the import.
    const std::vector<ImportedMix> mixes = mixesToImport(summary, designsFile(), [&](int) {
        mixbrow browse(ws, this, {{"msx", seriesKey(series)}});
        browse.exec();
        return browse.currentRow();
    });
    if (mixes.empty()) {
        m_message->setText("해당데이타가 없습니다!!!");
        return;
    }
    importShipments(ws, ddate1, series, mixes);
    // The parent may be a widget without a working day, or none; the cast then gives null and
    // nothing is moved.
    if (auto *host = dynamic_cast<WorkingDay *>(parentWidget()))
        host->setWorkingDay(ddate1);
    m_message->setText("출하데이타 자동 입력 완료!!!");
}

} // namespace jaje
