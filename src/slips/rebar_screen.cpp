/*
 * Lets the user assign an item to each rebar size and then book the rebar used in a period.
 * start() loads the stored mapping and both lists; from then on m_mapping is the one working copy,
 * which the controls change as the user chooses or types and which showMapping() puts back on the
 * screen. Saving, booking and closing all write that copy to the table. Booking also reads the
 * production figures, totals them by day and hands totals and mapping to writeRebarSlips().
 */
#include "slips/rebar_screen.h"

#include "slips/rebar_slips.h"

#include <QLabel>
#include <QPushButton>

namespace jaje {
namespace {

constexpr char saveFailed[] = " 구분 입력 실패 ";

// The list, and the stored choice too where the list no longer holds it, so that saving keeps it.
Table withStored(Table rows, const QString &codeColumn, const QString &nameColumn, const QString &code,
                 const QString &name)
{
    // A blank code means that nothing was chosen, so no row is added for it. The table came by
    // value, so the caller's list stays as read.
    if (!code.isEmpty() && !rows.find(col(codeColumn) == code))
        rows.append({{codeColumn, code}, {nameColumn, name}});
    return rows;
}

QLabel *guidance()
{
    auto *text = new QLabel(QStringList{"품목코드를 선택하시면 ", "품목명이 자동 입력됩니다.",
                                        "㎜수에 맞는 품목을 다 선택하셨으면", "품목구분저장 을 눌러주세요",
                                        "이미 지정하셨다면 철근소모량입력을", "누르시면 됩니다."}
                                .join(u'\n'));
    text->setObjectName("안내");
    return text;
}

} // namespace

data_input::data_input(Workstation &workstation, QWidget *parent, const Record &opening)
    : Screen(workstation, "데이타입력", "데이타 입력", TitleButtons::Close, parent),
      m_period{opening.valueOr(u"ins_date", workstation.ins_date).date(),
               opening.valueOr(u"ins_date1", workstation.ins_date1).date()},
      m_partner(new CodeChoice("bp1_code", 4)), m_partnerName(new TextBox("bp1_name", {.columns = 24}))
{
    using namespace form;
    // The signals used here and below, activated and textEdited, report what the user does and not
    // what the program sets, so filling the controls from m_mapping does not write back into it.
    on(m_partner, &QComboBox::activated, [this] {
        m_mapping.set("bp1_code", m_partner->code()).set("bp1_name", m_partner->name());
        m_partnerName->setValue(m_partner->name());
    });
    connect(m_partnerName, &QLineEdit::textEdited, this,
            [this](const QString &typed) { m_mapping.set("bp1_name", typed); });

    std::vector<std::vector<Labelled>> lines{{{"", heading("품목코드")}, {"", heading("품목명")}}};
    for (const RebarSize &size : rebarSizes()) {
        const Slot slot{size.slot, new CodeChoice(size.slot + "_code", 8),
                        new TextBox(size.slot + "_name", {.columns = 24, .script = Script::Korean})};
        // The slot is captured by value because the loop's variable is gone by the time the user
        // chooses; the copied pointers still lead to the same controls.
        on(slot.code, &QComboBox::activated, [this, slot] {
            // The unit comes from m_items and not from the choice's own list. A code that
            // withStored() added to that list alone is not found here and gets a blank unit.
            const auto item = m_items.find(col("p_code") == slot.code->code());
            m_mapping.set(slot.prefix + "_code", slot.code->code())
                .set(slot.prefix + "_name", slot.code->name())
                .set(slot.prefix + "_unit", item ? m_items[*item]["p_unit"] : Value(""));
            slot.name->setValue(slot.code->name());
        });
        connect(slot.name, &QLineEdit::textEdited, this,
                [this, slot](const QString &typed) { m_mapping.set(slot.prefix + "_name", typed); });
        lines.push_back({{size.label, slot.code}, {"", slot.name}});
        m_slots.push_back(slot);
    }

    setContent(Column{
        Group("출하구분", Fields{{{"BP A", m_partner}, {"", m_partnerName}}}),
        Group("품목구분", Fields(lines)), guidance(),
        Row{space,
            button("품목구분저장", "품목구분저장", writing<"data_input", "품목구분저장">([this] { save(); })),
            button("철근소모량입력", "철근소모량입력",
                   writing<"data_input", "철근소모량입력">([this] { generate(); }))}});
}

void data_input::start()
{
    // Mapping and lists have to be read before showMapping(), which draws on all three.
    m_mapping = readRebarMapping(ws);
    m_partners = rebarPartners(ws);
    m_items = rebarItems(ws);
    showMapping();
}

void data_input::showMapping()
{
    const auto text = [this](const QString &column) { return m_mapping[column].text().trimmed(); };
    m_partner->offer(withStored(m_partners, "k2_code", "k2_company", text("bp1_code"), text("bp1_name")),
                     "k2_code", "k2_company");
    m_partner->setCode(text("bp1_code"));
    m_partnerName->setValue(text("bp1_name"));
    for (const Slot &slot : m_slots) {
        const QString code = text(slot.prefix + "_code");
        // The list is offered before the code is set, so that the code has its row there even when
        // the firm's items no longer include it.
        slot.code->offer(withStored(m_items, "p_code", "p_name", code, text(slot.prefix + "_name")), "p_code",
                         "p_name");
        slot.code->setCode(code);
        slot.name->setValue(text(slot.prefix + "_name"));
    }
}

void data_input::save()
{
    // The success message depends on the outcome, but the controls are filled again from m_mapping
    // either way, so the user's choices survive a failed save.
    if (ws.attempt(saveFailed, [this] { 일괄등록(ws, m_mapping); }))
        ws.messages.show({"입력완료"});
    showMapping();
}

void data_input::generate()
{
    // Whoever may only look is refused once, by the writing of the slips.
    if (!ws.isInquiryOnly())
        ws.attempt(saveFailed, [this] { 일괄등록(ws, m_mapping); });

    Table production;
    if (!ws.attempt("생산정보 읽기 실패", [&] { production = readProduction(ws, ws.settings, m_period); }))
        return;
    // The run ends here before anything is deleted, so slips booked earlier for a period without
    // production stay as they are.
    if (production.isEmpty()) {
        ws.messages.show({dateText(m_period.first) + " ~ " + dateText(m_period.last) +
                          "일자 생산 데이터가 없습니다.(" + ws.V_법인코드 + "/" + ws.V_공장코드 + ")"});
        return;
    }
    // The slips are made from m_mapping and not from the stored row. A refusal thrown in here
    // leaves the method, and the completion message is then not shown.
    writeRebarSlips(ws, m_mapping, rebarTotals(production));
    ws.messages.show({"철근 소모량 전표입력완료"});
}

// Saves whatever the result is, and before the base class finishes the screen. The outcome of the
// save is not looked at, so a failure does not keep the screen open.
void data_input::done(int result)
{
    // Whoever may only look has nothing to save, and is not told so on leaving; nor is a mapping never read.
    if (!ws.isInquiryOnly() && !m_mapping.isEmpty())
        ws.attempt(saveFailed, [this] { 일괄등록(ws, m_mapping); });
    Screen::done(result);
}

} // namespace jaje
