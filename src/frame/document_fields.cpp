/*
 * Builds the captioned input boxes of a document by member name. documentField() makes three
 * composite members by hand and the rest from the table plainFields, where a row gives the kind of
 * box, its column, mask, length and unit. Boxes with a column are bound through DocumentBoxes,
 * which from then on shows and stores them; the others only hold what is typed. The returned
 * widget has no parent, so the caller must place it in one.
 */
#include "frame/document_fields.h"

#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/form.h"

#include <QLabel>

#include <stdexcept>

namespace jaje {
namespace {

enum class Kind { Text, Figure, Date, Unbound };

// One box under its caption. A text's mask is a Qt input mask; a figure's is the display mask, which also
// limits what can be typed.
struct Plain {
    // Serves as lookup key for documentField(), as the name of the box and as the object name of
    // the group around it.
    const char *member;
    const char *caption;
    Kind kind = Kind::Text;
    // Needed for every kind but Unbound, since plainField() binds the box to it.
    const char *column = nullptr;
    const char *mask = "";
    // Used for text boxes only; a figure is limited by its mask and a date by its own box.
    int length = 10;
    const char *unit = "";
};

// A new row here must also be named in documentFieldNames(), which is a separate list.
const std::vector<Plain> plainFields{
    {"염화물량", "염화물량", Kind::Figure, "yum", "9.9999", 6, "㎏/㎥"},
    {"공시체제조일", "공시체제조일", Kind::Date, "kdate"},
    {"공정관리자", "공정관리자", Kind::Text, "goman"},
    {"관리빈도", "관리빈도", Kind::Text, "BINDO", "", 8},
    {"배합비", "배  합  비", Kind::Text, "type", "99-999-99", 9},
    {"시험일자", "시험일자", Kind::Date, "tDATE"},
    {"온도", "온 도", Kind::Figure, "ondo", "99.9", 4, "℃"},
    {"용량", "용량", Kind::Figure, "m3", "9.99", 4},
    {"종류", "종   류", Kind::Text, "jong"},
    {"차량번호", "차 량 번 호", Kind::Text, "cno", "9999", 4},
    {"채취시간", "채 취 시 간", Kind::Unbound},
    {"채취일자", "채취일자", Kind::Date, "CDATE"},
    {"측정슬럼프", "측정슬럼프", Kind::Figure, "sl", "99.9", 4},
    {"혼합량", "혼 합 량", Kind::Text, "h"},
    {"후로우값", "후로우 값", Kind::Figure, "hu", "999", 3},
    {"작성일자", "작성일자", Kind::Date, "jDATE"},
};

QWidget *group(const QString &member, const form::Item &content)
{
    auto *box = new QWidget;
    box->setObjectName(member);
    content.attachTo(box);
    return box;
}

// A picture of digits alone asks for digits; one with other characters stands as the firm's input masks.
TextBox *textBox(const QString &name, const QString &mask, int length)
{
    // "9999" has four nines in four characters, so the box takes digits only. "99-999-99" has
    // seven in nine, so it becomes an input mask. An empty mask leaves the text free.
    const bool digits = !mask.isEmpty() && mask.count(u'9') == mask.size();
    // One column more than the maximum length, so a full entry of 10 characters gets 11 columns.
    auto *box =
        new TextBox(name, {.columns = length + 1, .maxLength = length, .digitsOnly = digits, .grows = false});
    if (!mask.isEmpty() && !digits)
        box->setInputMask(mask);
    return box;
}

QWidget *plainField(const Plain &plain, DocumentBoxes &boxes, const Clock &clock)
{
    // Only the volume changes what a screen works out.
    const auto storing =
        QString(plain.member) == "용량" ? DocumentBoxes::Storing::OnLeave : DocumentBoxes::Storing::Quietly;
    QWidget *box = nullptr;
    switch (plain.kind) {
    case Kind::Text: {
        TextBox *text = textBox(plain.member, plain.mask, plain.length);
        boxes.bind(text, plain.column, storing);
        box = text;
        break;
    }
    case Kind::Figure: {
        auto *figure = new NumberBox(plain.member, plain.mask);
        boxes.bind(figure, plain.column, storing);
        box = figure;
        break;
    }
    case Kind::Date: {
        auto *date = new DateBox(plain.member, clock);
        boxes.bind(date, plain.column, storing);
        box = date;
        break;
    }
    case Kind::Unbound:
        // Not handed to boxes.bind(), so moving to another document neither fills nor clears it.
        box = textBox(plain.member, {}, plain.length); // holds what is typed while the screen is open
        break;
    }
    // An empty unit is a string whose first character is the terminator; the row then has no label
    // after the box.
    if (*plain.unit)
        return group(plain.member, form::Row{form::field(plain.caption, box), plain.unit});
    return group(plain.member, form::Row{form::field(plain.caption, box)});
}

QWidget *시료번호(DocumentBoxes &boxes)
{
    // The four numbered boxes are not bound and keep their text only while they exist. Only the
    // fifth, 번호, is stored with the document.
    std::vector<std::vector<form::Labelled>> lines;
    for (const QString name : {"시료번호", "시료번호2", "시료번호3", "시료번호4"})
        lines.push_back({{"시 료 번 호", textBox(name, {}, 10)}});
    auto *number = textBox("번호", {}, 10);
    boxes.bind(number, "cno", DocumentBoxes::Storing::Quietly);
    lines.push_back({{"시료 번호", number}});
    return group("시료번호", form::Fields(lines));
}

QWidget *입고일자(DocumentBoxes &boxes, const Clock &clock)
{
    auto *first = new DateBox("입고일자1", clock);
    auto *second = new DateBox("입고일자2", clock);
    // Two independent columns: leaving either box stores just that one, and no order between the
    // two dates is checked.
    boxes.bind(first, "NDATE", DocumentBoxes::Storing::Quietly);
    boxes.bind(second, "NDATE1", DocumentBoxes::Storing::Quietly);
    return group("입고일자", form::Row{form::field("입고일자", first), second});
}

} // namespace

const QStringList &documentFieldNames()
{
    // The 16 members of plainFields plus the three that documentField() builds itself, 19 in all.
    // A name without a counterpart there would make documentField() throw.
    static const QStringList names{"염화물량",   "공시체규격", "공시체제조일", "공정관리자", "관리빈도",
                                   "배합비",     "시료번호",   "시험일자",     "온도",       "용량",
                                   "입고일자",   "종류",       "차량번호",     "채취시간",   "채취일자",
                                   "측정슬럼프", "혼합량",     "후로우값",     "작성일자"};
    return names;
}

QWidget *documentField(const QString &member, DocumentBoxes &boxes, Clock clock)
{
    // The composite members come first because they have no row in plainFields; without these
    // branches they would fall through to the throw. This one is a fixed label and needs no
    // binding.
    if (member == "공시체규격")
        return group(member, form::Row{"공시체규격", new QLabel("50mm X 50mm X 50mm")});
    if (member == "시료번호")
        return 시료번호(boxes);
    if (member == "입고일자")
        return 입고일자(boxes, clock);
    for (const Plain &plain : plainFields) {
        if (plain.member == member)
            return plainField(plain, boxes, clock);
    }
    throw std::invalid_argument("no document field " + member.toStdString());
}

} // namespace jaje
