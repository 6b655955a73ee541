/*
 * Lets the clerk pick an item on the page, change it by boxes or by dragging, and save the layout
 * with its paper settings. Boxes and drags both end in change(), which hands the wanted Properties
 * to m_draft, shows the new document and picks the item again. The way back is showPicked(), which
 * fills the boxes from the draft whenever the pick changes. The paper boxes stay outside the draft
 * and its undo: they are read when saving and when closing, and compared with m_paper.
 */
#include "platform/print/layout_editor.h"
#include "platform/ui/writing_marks.h"

#include "platform/files/files.h"
#include "platform/files/journal.h"
#include "platform/print/layout_canvas.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <map>

namespace jaje::printout {
namespace {

using Sort = Properties::Sort;

// showPicked() looks a sort up with at(), which throws for a missing key, so each new Sort needs
// an entry here.
const std::map<Sort, QString> sortNames{{Sort::Text, "글"},
                                        {Sort::Field, "자료 항목"},
                                        {Sort::Column, "표의 열"},
                                        {Sort::Caption, "표의 제목 글"},
                                        {Sort::Drawing, "선 · 상자"}};

// The keys named here are bound elsewhere in this file: F7 and F8 in itemPanel(), Ctrl+Z and
// Ctrl+S in the constructor. Change them together.
constexpr char guide[] = "용지에서 항목을 눌러 고릅니다.\n\n"
                         "옮기기 : 끌기 또는 방향키\n"
                         "크기 : 모서리 끌기, Shift+방향키\n"
                         "0.1 mm씩 : Ctrl을 함께 누름\n"
                         "항목 고르기 : F7, F8\n"
                         "되돌리기 : Ctrl+Z\n"
                         "저장 : Ctrl+S\n\n"
                         "{ } 안에는 자료가 인쇄됩니다.\n"
                         "표는 늘 용지 폭에 맞춰집니다.\n"
                         "바꾼 것은 이 양식에만 적용됩니다.\n\n"
                         "용지 밀림 : 인쇄되는 모든 것을\n"
                         "오른쪽·아래로 옮깁니다 (mm).\n"
                         "백지 : 양식의 선과 제목까지\n"
                         "인쇄합니다.";

// The order of the entries matters to callers that work with the index, as m_family and m_align
// do. The size policy keeps a long font name from widening the panel.
QComboBox *choice(const QString &name, const QStringList &entries)
{
    auto *box = new QComboBox;
    box->setObjectName(name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->addItems(entries);
    return box;
}

// A box holds one line.
const QString lineBreak = "\\n";

} // namespace

// The canvas is made here because both the base class and m_canvas need the same one, and the base
// is constructed before any member.
LayoutEditor::LayoutEditor(const LayoutDraft &draft, Messages &messages, QWidget *parent)
    : LayoutEditor(draft, new LayoutCanvas, messages, parent)
{
}

// The entries of m_align must stand in the order of Align, since the index is cast to it and back.
// Entry 0 of m_family stands for no family of the item's own.
LayoutEditor::LayoutEditor(const LayoutDraft &draft, LayoutCanvas *canvas, Messages &messages,
                           QWidget *parent)
    : PageWindow("인쇄위치조정", draft.document(), canvas, messages, parent), m_draft(draft),
      m_canvas(canvas), m_sort(form::heading({})), m_text(new TextBox("내용", {.columns = 20})),
      m_x(new NumberBox("가로", "9999.9")), m_y(new NumberBox("세로", "9999.9")),
      m_width(new NumberBox("너비", "9999.9")), m_height(new NumberBox("높이", "9999.9")),
      m_family(choice("글꼴", QStringList("기본 글꼴") + QFontDatabase::families(QFontDatabase::Korean))),
      m_size(new NumberBox("크기", "99.9")), m_bold(checkBox("굵게", "굵게", false, [this] { takeBoxes(); })),
      m_align(choice("정렬", {"자동", "왼쪽", "가운데", "오른쪽"})),
      m_undo(button(
          "되돌리기", "되돌리기", [this] { undo(); }, (Qt::CTRL | Qt::Key_Z).toCombined())),
      m_paper(paperOf(draft.file())), m_shiftX(new NumberBox("가로 밀림", "999.9")),
      m_shiftY(new NumberBox("세로 밀림", "999.9")),
      m_plain(checkBox("백지", "백지에 인쇄", m_paper.isPlain, {}))
{
    m_shiftX->setValue(Decimal::fromDouble(m_paper.shift.x()));
    m_shiftY->setValue(Decimal::fromDouble(m_paper.shift.y()));
    QPushButton *saveButton = button("저장", "저장", markedWriting<"양식편집", "저장">([this] { save(); }),
                                     (Qt::CTRL | Qt::Key_S).toCombined());
    saveButton->setIcon(theme::icon("save"));
    QPushButton *close = closeButton("닫기", "닫기", Qt::Key_F6);
    close->setIcon(theme::icon("close"));

    using namespace form;
    setContent(Column{Row{pageControls(), space, m_undo, saveButton, close},
                      stretched(Row{stretched(canvas), itemPanel()})});

    // Connected before the first pick below, so that this pick already reaches the boxes.
    on(canvas, &LayoutCanvas::pickChanged, [this] { showPicked(); });
    connect(canvas, &LayoutCanvas::pushed, this,
            [this](QPointF moved, QSizeF grown) { perform([&] { push(moved, grown); }); });
    turnTo(1);
    canvas->pickNeighbour(1);
    // Called directly as well, so that the boxes are right even when there was nothing to pick:
    // they are then emptied and disabled.
    showPicked();
}

form::Item LayoutEditor::itemPanel()
{
    for (QWidget *box : QList<QWidget *>{m_text, m_x, m_y, m_width, m_height, m_size})
        onLeave(box, [this] { takeBoxes(); });
    // activated comes from a choice by the user and not from setCurrentIndex(), so filling the
    // lists in showPicked() does not lead back into takeBoxes().
    for (QComboBox *list : {m_family, m_align})
        on(list, &QComboBox::activated, [this] { takeBoxes(); });
    const auto picker = [this](const QString &caption, int step, int key) {
        return button(
            caption, caption, [this, step] { m_canvas->pickNeighbour(step); }, key);
    };

    using namespace form;
    return form::Group("",
                       Column{m_sort,
                              Fields{{{"내용", m_text, 2}},
                                     {{"가로", m_x}, {"세로", m_y}},
                                     {{"너비", m_width}, {"높이", m_height}},
                                     {{"글꼴", m_family, 2}},
                                     {{"크기", m_size}, {"", m_bold}},
                                     {{"정렬", m_align, 2}}},
                              Row{picker("이전 항목", -1, Qt::Key_F7), picker("다음 항목", 1, Qt::Key_F8)},
                              form::Group("용지", Fields{{{"가로 밀림", m_shiftX}, {"세로 밀림", m_shiftY}},
                                                         {{"", m_plain, 2}}}),
                              form::Group("사용법", guide), space});
}

// Without a pick, the default Properties are shown. Their sort is Caption, which turns off the
// frame and font boxes, and hasText turns off the text box.
void LayoutEditor::showPicked()
{
    const std::optional<Origin> &picked = m_canvas->picked();
    Properties item = picked ? m_draft.propertiesOf(*picked) : Properties();
    m_sort->setText(picked ? sortNames.at(item.sort) : "고른 항목이 없습니다");
    // The box shows a line break as a backslash and an n, so a text of two lines fits into one.
    // takeBoxes() turns it back.
    m_text->setValue(item.text.replace("\n", lineBreak));
    m_x->setValue(Decimal::fromDouble(item.frame.x()));
    m_y->setValue(Decimal::fromDouble(item.frame.y()));
    m_width->setValue(Decimal::fromDouble(item.frame.width()));
    m_height->setValue(Decimal::fromDouble(item.frame.height()));
    // A family that is not in the list is added. Otherwise index 0 would be shown, and the next
    // takeBoxes() would drop the family from the layout.
    if (!item.style.family.isEmpty() && m_family->findText(item.style.family) < 0)
        m_family->addItem(item.style.family);
    m_family->setCurrentIndex(std::max(0, m_family->findText(item.style.family)));
    m_size->setValue(Decimal::fromDouble(item.style.size));
    m_bold->setChecked(item.style.isBold);
    m_align->setCurrentIndex(int(item.style.align));

    // A caption lets its text be changed but not its frame or font, a drawing its frame but not
    // its text or font.
    const bool hasFrame = item.sort != Sort::Caption;
    const bool hasText = picked && item.sort != Sort::Drawing;
    m_text->setEnabled(hasText);
    for (QWidget *box : {m_x, m_y, m_width, m_height})
        box->setEnabled(hasFrame);
    for (QWidget *box : QList<QWidget *>{m_family, m_size, m_bold, m_align})
        box->setEnabled(hasFrame && hasText);
    m_undo->setEnabled(m_draft.canUndo());
}

// Leaving one box takes over all of them, so they must show the picked item at that time. Starting
// from propertiesOf() keeps what has no box, such as the sort.
void LayoutEditor::takeBoxes()
{
    if (!m_canvas->picked())
        return;
    Properties item = m_draft.propertiesOf(*m_canvas->picked());
    item.text = m_text->text().replace(lineBreak, "\n");
    item.frame = {m_x->value().toDouble(), m_y->value().toDouble(), m_width->value().toDouble(),
                  m_height->value().toDouble()};
    item.style.family = m_family->currentIndex() > 0 ? m_family->currentText() : QString();
    item.style.size = m_size->value().toDouble();
    item.style.isBold = m_bold->isChecked();
    item.style.align = Align(m_align->currentIndex());
    change(item);
}

// Takes a drag or key push as a difference to the item's present frame. A caption has no frame to
// change, so the canvas is just repainted as it was.
void LayoutEditor::push(QPointF moved, QSizeF grown)
{
    Properties item = m_draft.propertiesOf(*m_canvas->picked());
    if (item.sort == Sort::Caption)
        return m_canvas->viewport()->update();
    // A drawing may shrink to 0, as a level line has no height; other items keep at least 1. A
    // size of 3 by 4 grown by -5 and 0 becomes 0 by 4 for a drawing and 1 by 4 for a text.
    const double least = item.sort == Sort::Drawing ? 0 : 1;
    item.frame = {item.frame.topLeft() + moved, (item.frame.size() + grown).expandedTo({least, least})};
    change(item);
}

void LayoutEditor::change(const Properties &wanted)
{
    // The boxes go back first: they are left once more while a refusal is shown.
    showPicked();
    // The item may stand elsewhere afterwards, so the returned Origin is picked and not the old
    // one. If the change is refused by an exception, the page and the pick stay as they were.
    const Origin item = m_draft.change(*m_canvas->picked(), wanted);
    setDocument(m_draft.document());
    m_canvas->pick(item);
}

// Needs a change to take back: showPicked() keeps the button disabled while canUndo() is false.
void LayoutEditor::undo()
{
    m_canvas->pick(m_draft.undo());
    setDocument(m_draft.document());
}

// Carrying the printer over makes a comparison with m_paper differ by nothing but what the boxes
// can change.
Paper LayoutEditor::paperOfBoxes() const
{
    return {.shift = {m_shiftX->value().toDouble(), m_shiftY->value().toDouble()},
            .isPlain = m_plain->isChecked(),
            .printer = m_paper.printer}; // the print dialog's, which the editor does not show
}

void LayoutEditor::save()
{
    // The layout and its paper change together or not at all, a crash between them too, under the journal
    // of the folder's print settings, which the print dialog of a document keeps there.
    const QString layout = m_draft.file();
    const QString folder = QFileInfo(layout).path();
    const QString journal = folder + "/journal";
    const Paper paper = paperOfBoxes();
    {
        const FileLock lock(journal);
        Journal::changeAsOne(journal, QFileInfo(folder).path(), {layout, paperFile(layout)}, [&] {
            m_draft.save();
            // The paper file only when the paper changed, so that a layout is saved alone as before.
            if (paper != m_paper)
                savePaper(layout, paper);
        });
    }
    // Reached only when both files were written. After a failure m_paper keeps the old values, so
    // the paper still counts as changed when closing or saving again.
    m_paper = paper;
    m_messages.notice("저장했습니다.", Wait::No);
}

void LayoutEditor::reject()
{
    finishInput(focusWidget()); // what is typed but not yet entered is a change too
    const Message question{"저장하지 않은 변경 내용을 버리고 닫으시겠습니까?", objectName(), Sign::Question};
    // The question is asked only if the draft or the paper differs from what was saved; otherwise
    // the window closes at once.
    if ((!m_draft.isModified() && paperOfBoxes() == m_paper) || m_messages.ask(question, Answer::No))
        PageWindow::reject();
}

} // namespace jaje::printout
