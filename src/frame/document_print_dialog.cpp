/*
 * Shows the print dialog, loads the report's stored print settings, writes each changed setting
 * back and hands the choices to the print code. The settings live in two places, the report's row
 * in SEO, mirrored in m_row, and its layout file; changes that touch both go through changeLayout,
 * which takes a lock and keeps a journal. The constructor recovers an unfinished change before it
 * reads either place. print gathers the choices into a DocumentPrint, and the virtual
 * printDocuments sends them on to the monthly screen or to prt_docu.
 */
#include "frame/document_print_dialog.h"

#include "frame/approval.h"
#include "frame/catalogue.h"
#include "frame/reports.h"
#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/print/layout_copy.h"
#include "platform/print/paper.h"
#include "platform/ui/boxes.h"
#include "platform/ui/focus_rules.h"
#include "platform/values/text.h"
#include "workstation/local_tables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace jaje {
namespace {

// The largest figure that fits the five characters of fiveWide.
constexpr int mostUnits = 99999;
constexpr char printJournal[] = "PRINT/journal";
constexpr int dotDefault = 8000; // the top margin of a dot printer that has none yet

int unitsOf(const Value &value)
{
    return int(value.number().toInteger());
}

// prtmodel and prtname hold their figures as right-aligned texts of five.
QString fiveWide(int units)
{
    // 400 becomes "  400". A longer figure is not cut, so callers keep to mostUnits or to a box of
    // five digits.
    return QString::number(units).rightJustified(5);
}

NumberBox *unitBox(const QString &name, const QString &tip)
{
    auto *box = new NumberBox(name, "99999");
    box->setToolTip(tip);
    return box;
}

// The printer setup with its printer named: the first line of the device, or a new first line.
QString withDevice(const QString &setup, const QString &printer)
{
    // Only the first line that holds DEVICE, in upper or lower case, is replaced, and it is
    // replaced whole. Empty lines go, so an empty setup with printer "A" becomes just "DEVICE=A",
    // and "X=1", "DEVICE=A" with printer "B" becomes "X=1", "DEVICE=B".
    QStringList lines = setup.split(u'\n');
    const auto device = std::ranges::find_if(
        lines, [](const QString &line) { return line.contains("DEVICE", Qt::CaseInsensitive); });
    if (device != lines.end())
        *device = "DEVICE=" + printer;
    else
        lines.prepend("DEVICE=" + printer);
    lines.removeAll(QString());
    return lines.join(u'\n');
}

bool isMonthly(const QString &reportName)
{
    return reportName.trimmed() == "MSENGSAN";
}

// What the monthly print gets of the dialog: its choices, and the day of the current document for its month.
Record monthlyPrint(const DocumentPrint &chosen, bool preview, const DocumentTable &document)
{
    // Without a current row, or in a table that has no tdate field, ssdate is sent as an invalid
    // QDate.
    const std::optional<TableRow> current = document.currentRow();
    const bool dated = current && document.rows().has(u"tdate");
    return {{"preview", preview},
            {"copies", chosen.copies},
            {"빈양식인쇄매수", chosen.blankForms},
            {"top_margin", chosen.topMargin},
            {"hor_margin", chosen.leftMargin},
            {"lq1551", chosen.printer},
            {"ssdate", dated ? (*current)["tdate"].date() : QDate()}};
}

} // namespace

인쇄대화상자::인쇄대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                           QWidget *parent)
    : 인쇄대화상자(workstation, std::move(document), prt_jong, Printer::Remembered, parent)
{
}

인쇄대화상자::인쇄대화상자(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                           Printer printer, QWidget *parent)
    : Screen(workstation, "인쇄대화상자", "Form1", TitleButtons::Close, parent),
      m_document(std::move(document)), m_kind(prt_jong), m_range(new DocumentRange(m_document, this)),
      m_copies(new QComboBox), m_blankForms(new NumberBox("빈양식매수", "99")),
      m_dot(checkBox("도트", "도 트", false,
                     markedWriting<"인쇄대화상자", "도 트">([this] { chooseType(true); }))),
      m_inkjet(checkBox("잉크젯", "잉크젯", false,
                        markedWriting<"인쇄대화상자", "잉크젯">([this] { chooseType(false); }))),
      m_dotMargin(unitBox("t1_margin", "2000씩 증가 하면 1Cm씩 윗여백이 줄어듭니다!!!")),
      m_inkjetMargin(unitBox("t2_margin", "2000씩 증가 하면 1Cm 씩 윗여백이 줄어듭니다!!!")),
      m_footerBox(unitBox("prtname", "20씩 증가 하면 1 미리씩 하단여백이 줄어듭니다!!!")),
      m_leftMargin(unitBox("prtmodel", "2000씩 증가 하면 1Cm 씩 좌측여백이 줄어듭니다!!!")),
      m_printers(new QComboBox), m_setup(new QPlainTextEdit)
{
    using namespace form;
    setModal(false);
    m_copies->setObjectName("인쇄매수");
    // The entries run from 1 without a gap because print takes the number of copies as the list's
    // index plus one.
    for (int copies = 1; copies <= 10; ++copies)
        m_copies->addItem(QString::number(copies));
    m_blankForms->setToolTip("빈 양식 인쇄 매수가 1장 이상일 때만 빈양식이 인쇄 됩니다!!");
    m_printers->setObjectName("프린터선택");
    m_printers->setPlaceholderText("기본 프린터");
    m_setup->setObjectName("프린터설정내용");
    m_setup->setAccessibleName("프린터 설정 내용");
    // Tab moves on to the next box; otherwise it would be typed into the setup text and stored in
    // the layout.
    m_setup->setTabChangesFocus(true);
    m_setup->setMaximumHeight(m_setup->fontMetrics().lineSpacing() * 4 + 12);

    // The activated signal comes only from a user's choice, so filling the list and setting its
    // index further down writes nothing to the layout.
    on(m_printers, &QComboBox::activated,
       markedWriting<"인쇄대화상자", "프린터선택">([this] { choosePrinter(m_printers->currentText()); }));
    // The print settings are the workstation's, so that a user who may only look prints as well.
    onLeave(m_dotMargin, markedWriting<"인쇄대화상자", "윗여백">([this] { leaveTopMargin(true); }));
    onLeave(m_inkjetMargin, markedWriting<"인쇄대화상자", "윗여백">([this] { leaveTopMargin(false); }));
    onLeave(m_footerBox, markedWriting<"인쇄대화상자", "하단여백">([this] { leaveFooter(); }));
    onLeave(m_leftMargin, markedWriting<"인쇄대화상자", "좌측여백">([this] { leaveLeftMargin(); }));
    onLeave(m_setup, markedWriting<"인쇄대화상자", "프린터설정내용">([this] { leavePrinterSetup(); }));
    // The live layout in the layout editor.
    onRightClick(this, [this] { editReportLayout(ws, {.reportName = m_document->reportName()}, this); });

    // The four margins stand in one column of boxes of one width, each type's box under its tick.
    const std::initializer_list<QWidget *> units{m_dot,          m_inkjet,    m_dotMargin,
                                                 m_inkjetMargin, m_footerBox, m_leftMargin};
    int unitWidth = 0;
    for (QWidget *control : units)
        unitWidth = std::max(unitWidth, control->sizeHint().width());
    for (QWidget *control : units)
        control->setFixedWidth(unitWidth);
    // The production's daily document leads to its monthly report, which has a print dialog of its own.
    Item monthly = space;
    // For other reports the place in the button row stays an empty space.
    if (m_document->reportName().trimmed() == "SENGSAN")
        monthly = button("생산월보", "월보 인쇄", [this] { openMonthly(); });
    auto *save = button("기본값저장", "인쇄위치 기본값 저장",
                        markedWriting<"인쇄대화상자", "인쇄위치 기본값 저장">([this] { saveDefault(); }));
    auto *restore =
        button("기본값복원", "인쇄위치 기본값 복원",
               markedWriting<"인쇄대화상자", "인쇄위치 기본값 복원">([this] { restoreDefault(); }));
    for (QPushButton *link : {save, restore})
        link->setFlat(true);
    setContent(
        Column{heading("인쇄할 서류번호"),
               Row{Group("", Fields{{{"몇번부터", m_range->from()}},
                                    {{"몇번까지", m_range->to()}},
                                    {{"몇장씩", m_copies}},
                                    {{"빈 양식 인쇄 매수", m_blankForms}}}),
                   Group("", Fields{{{"", Row{m_dot, m_inkjet, space}}},
                                    {{"윗여백\n조  정", Row{m_dotMargin, m_inkjetMargin, space}}},
                                    {{"하단여백\n조    정", Row{m_footerBox, space}}},
                                    {{"좌측여백", Row{m_leftMargin, space}}}})},
               Group("", Column{Row{field("프린터선택", m_printers),
                                    button("프린터설정", "프린터설정",
                                           [this] { ws.printing.setUpPrinter(ws.lq1551, this); })},
                                m_setup}),
               Row{save, restore, space, monthly},
               Row{space, button("인쇄", "인 쇄", [this] { print(false); }),
                   button("미리보기", "미리보기", [this] { print(true); }), closeButton("취소", "취  소")}});
    // What may fail comes once every box belongs to the dialog, so that a failure leaves nothing behind.
    const QString reportName = m_document->reportName();
    // Has to come before the row and the layout are read, or the dialog would start from a change
    // that was only half written.
    recoverPrintSettings(ws);
    m_row = printSettingsRow(ws, reportName);
    // LastChosen skips this and keeps the printer that ws.lq1551 already names. Remembered
    // overwrites it for the whole workstation, with an empty name if the report's printer is not
    // installed.
    if (printer == Printer::Remembered)
        ws.lq1551 = rememberedPrinter();
    // The DEVICE line is brought into step with the chosen printer at once, and the layout is
    // written only if that changes its text.
    const QString stored = printout::printerSetupOf(liveLayout());
    const QString setup = withDevice(stored, ws.lq1551);
    if (setup != stored)
        printout::setPrinterSetup(liveLayout(), setup);
    m_setup->setPlainText(setup);
    m_printers->addItems(ws.printing.printers());
    // findText gives -1 for a printer that is not in the list, and the box then shows its
    // placeholder for the default printer.
    m_printers->setCurrentIndex(m_printers->findText(ws.lq1551));
    const std::optional<double> footer = printout::footerHeightOf(liveLayout());
    m_hasFooter = footer.has_value();
    // The layout holds millimetres and the box units: 10 mm / 0.005 = 2000. The result is rounded
    // because 0.005 has no exact binary form and cutting it off could lose a unit.
    m_footer = m_hasFooter ? int(std::lround(*footer / millimetresPerUnit)) : 0;
    // The layout's own footer height wins over the figure in prtname, which is corrected where the
    // two differ.
    if (m_row["prtname"].text() != fiveWide(m_footer))
        store({{"prtname", fiveWide(m_footer)}});
    showFooter();
    m_leftMargin->setValue(numericValue(m_row["prtmodel"].text()));
    const bool isDot = m_row["prt_type"].number() == 1;
    m_dot->setChecked(isDot);
    m_inkjet->setChecked(!isDot);
    // The box of the type that is not in use shows 0, while its stored margin stays in the row.
    m_dotMargin->setValue(isDot ? m_row["t1_margin"].number() : Decimal());
    m_inkjetMargin->setValue(isDot ? Decimal() : m_row["t2_margin"].number());
    m_blankForms->setValue(0);
    m_range->from()->setFocus();
}

QString 인쇄대화상자::rememberedPrinter()
{
    // The printer last chosen for the report, while it is installed.
    const QString remembered = printout::paperOf(liveLayout()).printer;
    return ws.printing.printers().contains(remembered) ? remembered : QString();
}

QString 인쇄대화상자::liveLayout() const
{
    return ws.path("PRINT/" + m_document->reportName() + ".layout");
}

// The table is written first, so that m_row keeps the old values if the write throws. m_row has to
// follow every write because the leave handlers compare the typed figures with it.
void 인쇄대화상자::store(const Record &changes)
{
    storeApproval(ws, m_document->reportName(), changes);
    m_row = m_row.with(changes);
}

// Starts from the setup as it stands in the box, so edits there are kept. The setup and the
// remembered printer are written as one change, and ws.lq1551 and the box follow only when that
// has succeeded.
void 인쇄대화상자::choosePrinter(const QString &printer)
{
    const QString setup = withDevice(m_setup->toPlainText(), printer);
    printout::Paper paper = printout::paperOf(liveLayout());
    paper.printer = printer;
    changeLayout([&] { printout::setPrinterSetup(liveLayout(), setup); },
                 [&] { printout::savePaper(liveLayout(), paper); });
    ws.lq1551 = printer;
    m_setup->setPlainText(setup);
}

// One choice that is never empty. The footer follows a change of type, so that the page keeps its foot.
void 인쇄대화상자::chooseType(bool dot)
{
    // Read before anything is stored, since store replaces the type in m_row.
    const bool wasDot = m_row["prt_type"].number() == 1;
    // Both ticks are set outright, so a click on the type already ticked cannot leave the two
    // boxes empty.
    m_dot->setChecked(dot);
    m_inkjet->setChecked(!dot);
    int t1 = unitsOf(m_row["t1_margin"]);
    const int t2 = unitsOf(m_row["t2_margin"]);
    // A dot margin of 0 counts as not set, and the default is put in when the dot type is chosen
    // or left.
    if (t1 == 0 && (dot || wasDot))
        t1 = dotDefault;
    const Record type{{"prt_type", dot ? 1 : 0}, {"t1_margin", t1}};
    // The footer moves by the difference between the two top margins. With t1 8000, t2 3000 and a
    // footer of 1000, a change to dot gives 1000 + 8000 - 3000 = 6000, and the change back gives
    // 6000 + 3000 - 8000 = 1000. Type, margin and footer are stored in one change.
    if (dot != wasDot && m_hasFooter)
        setFooter(m_footer + (dot ? t1 - t2 : t2 - t1), type);
    else
        store(type);
    // A change of type fills both boxes; a click on the type already chosen refreshes only that
    // type's own box.
    if (dot || wasDot)
        m_dotMargin->setValue(t1);
    if (!dot || !wasDot)
        m_inkjetMargin->setValue(t2);
}

void 인쇄대화상자::setFooter(int units, const Record &alsoStored)
{
    // A height that the layout or prtname cannot hold would spoil every later print.
    const int footer = std::clamp(units, 0, mostUnits);
    // The layout takes the height in millimetres and the row takes the same height as a text in
    // units. m_footer and the box follow only after both are written, so a failure leaves them at
    // the old height.
    changeLayout([&] { printout::setFooterHeight(liveLayout(), footer * millimetresPerUnit); },
                 [&] {
                     store(alsoStored.with({{"prtname", fiveWide(footer)}}));
                 });
    m_footer = footer;
    showFooter();
}

// The layout and what goes with it change together or not at all, a crash between them too.
void 인쇄대화상자::changeLayout(const std::function<void()> &change, const std::function<void()> &alongside)
{
    // The lock is held to the end of the function, so that no other print dialog changes these
    // files in between. Recovery comes first, since an earlier unfinished change has to be undone
    // before a new one starts. Whatever change or alongside writes must be among the files listed
    // here, or the journal does not cover it.
    const FileLock lock(ws.path(printJournal));
    Journal::recover(ws.path(printJournal), ws.path(""));
    Journal::changeAsOne(ws.path(printJournal), ws.path(""),
                         {liveLayout(), ws.path(local::SEO), ws.path("PRINT/paper.txt")}, [&] {
                             change();
                             alongside();
                         });
}

void recoverPrintSettings(Books &books)
{
    // Takes the same lock as changeLayout, so a change that is still under way elsewhere is not
    // mistaken for one that a crash left behind.
    const FileLock lock(books.path(printJournal));
    Journal::recover(books.path(printJournal), books.path(""));
}

void 인쇄대화상자::showFooter()
{
    m_footerBox->setValue(m_footer);
}

// Only a changed margin counts: Enter passes through every box.
void 인쇄대화상자::leaveTopMargin(bool dot)
{
    const int typed = int(dot ? m_dotMargin->value().toInteger() : m_inkjetMargin->value().toInteger());
    if (typed == unitsOf(m_row[dot ? "t1_margin" : "t2_margin"]))
        return;
    // A new dot margin leaves the type as it is, unlike the ink-jet margin below.
    if (dot) {
        store({{"t1_margin", typed}});
        return;
    }
    // The ink-jet margin makes ink-jet the type, and the boxes say so.
    store({{"t2_margin", typed}, {"prt_type", 0}});
    m_dot->setChecked(false);
    m_inkjet->setChecked(true);
}

void 인쇄대화상자::leaveFooter()
{
    const int typed = int(m_footerBox->value().toInteger());
    if (typed != m_footer && m_hasFooter)
        setFooter(typed, {});
    // Runs even if nothing was stored: in a layout without a footer the box goes back to 0, and a
    // figure that setFooter limited shows as it was stored.
    showFooter();
}

void 인쇄대화상자::leaveLeftMargin()
{
    // prtmodel is a text, so the typed figure is padded first; "2000" would differ from the stored
    // " 2000" and cause a needless write.
    const QString typed = fiveWide(int(m_leftMargin->value().toInteger()));
    if (typed != m_row["prtmodel"].text())
        store({{"prtmodel", typed}});
    m_leftMargin->setValue(numericValue(typed));
}

void 인쇄대화상자::leavePrinterSetup()
{
    // Compared with the layout as it is on disk now, so that passing through the box writes
    // nothing.
    if (m_setup->toPlainText() != printout::printerSetupOf(liveLayout()))
        printout::setPrinterSetup(liveLayout(), m_setup->toPlainText());
}

void 인쇄대화상자::saveDefault()
{
    if (!ws.messages.ask({"현재값을 저장 하시겠습니까?", "저장", Sign::Question}, Answer::No))
        return;
    // Makes the folder for the first default that is saved; an existing folder is no error.
    QDir().mkpath(ws.path("PRINT/FRX"));
    saveFile(ws.path("PRINT/FRX/" + m_document->reportName() + ".layout"), readFile(liveLayout()));
}

void 인쇄대화상자::restoreDefault()
{
    if (!ws.messages.ask({"원래값을 복원 하시겠습니까?", "복원", Sign::Question}, Answer::No))
        return;
    const QString saved = ws.path("PRINT/FRX/" + m_document->reportName() + ".layout");
    // Checked before the live layout is overwritten, so a missing default leaves it as it was.
    if (!QFileInfo::exists(saved))
        throw Refusal("저장된 인쇄위치 기본값이 없습니다.", "복원");
    saveFile(liveLayout(), readFile(saved));
}

void 인쇄대화상자::print(bool preview)
{
    // Comes first because the margins below are read from m_row and not from the boxes, so a
    // figure still being typed has to be stored before that.
    finishInput(focusWidget());
    const QString from = m_range->from()->currentText();
    const QString to = m_range->to()->currentText();
    const bool isDot = m_row["prt_type"].number() == 1;
    const int blankForms = int(m_blankForms->value().toInteger());
    // Blank forms take the place of copies: with 3 blank forms and 5 copies chosen, 3 forms print.
    // The range may be chosen in either order, as its ends are sorted as texts here.
    const DocumentPrint chosen{.kind = m_kind,
                               .from = std::min(from, to),
                               .to = std::max(from, to),
                               .copies = blankForms > 0 ? blankForms : m_copies->currentIndex() + 1,
                               .blankForms = blankForms,
                               .topMargin = unitsOf(m_row[isDot ? "t1_margin" : "t2_margin"]),
                               .leftMargin = int(numericValue(m_row["prtmodel"].text()).toInteger()),
                               .printer = ws.lq1551,
                               .variables = m_variables ? m_variables() : Record{}};
    // A refusal thrown in here passes over close, so the dialog stays open with its choices.
    printDocuments(chosen, preview);
    close();
}

void 인쇄대화상자::printDocuments(const DocumentPrint &chosen, bool preview)
{
    // The monthly report goes to a screen of its own and needs no current document.
    if (isMonthly(m_document->reportName())) {
        gul(ws, m_document->reportName());
        openScreen(ws, "prt_seng", this, monthlyPrint(chosen, preview, *m_document));
        return;
    }
    // Without this check prt_docu would find no rows for kind 2 and end without a word.
    if (chosen.kind == 2 && !m_document->currentRow())
        throw Refusal("인쇄할 서류를 먼저 고르십시오.", "확인");
    ws.finame = m_document->reportName();
    gul(ws, m_document->reportName());
    prt_docu(ws, *m_document, chosen, preview, this);
}

인쇄대화상자1::인쇄대화상자1(Workstation &workstation, std::shared_ptr<DocumentTable> document, int prt_jong,
                             QWidget *parent)
    : 인쇄대화상자(workstation, std::move(document), prt_jong, Printer::LastChosen, parent)
{
}

void 인쇄대화상자1::printDocuments(const DocumentPrint &chosen, bool preview)
{
    // Goes straight to the production print for every report name, with neither the call to gul
    // nor the check for a current document.
    openScreen(ws, "prt_seng", this, monthlyPrint(chosen, preview, *m_document));
}

void 인쇄대화상자::openMonthly()
{
    // A second table over the same data under the monthly report's name, which is what makes
    // printDocuments in the new dialog take the monthly path. The current document is found again
    // by its record number, since the two tables need not hold it at the same row.
    auto monthly = std::make_shared<DocumentTable>(ws, m_document->table(), "MSENGSAN");
    if (const std::optional<int> record = m_document->currentRecord())
        monthly->setCurrent(monthly->rows().find(col(DbaseTable::recordNumber) == *record));
    // The parent is this dialog's own parent: this dialog closes at once, and where it is deleted
    // on closing a child would go with it.
    auto *dialog = new 인쇄대화상자(ws, monthly, m_kind, parentWidget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    close();
}

} // namespace jaje
