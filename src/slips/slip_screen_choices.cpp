/*
 * Ties the events of the slip window's lists and boxes to the handlers that fill the other boxes.
 * A chosen slip goes through m_slip into the boxes and then marks its partner and item in their
 * lists, while a chosen partner brings along an item and a kind. Typed partner and item names are
 * looked up in the rows already loaded. The handlers for the lists also set m_workedIn, and those
 * for items rely on m_itemCodes having the same row numbers as the item grid.
 */
#include "frame/lookups.h"
#include "frame/pick_list.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "platform/ui/focus_rules.h"
#include "platform/ui/grid.h"
#include "slips/slip_entry.h"
#include "slips/slip_lists.h"
#include "slips/slip_register.h"
#include "slips/slip_screen.h"
#include "workstation/today.h"

#include <QCheckBox>

// What choosing a partner, an item or a slip puts into the boxes, and how the boxes fill one another.
namespace jaje {
namespace {

// The picked record is read by these column names, so partnersNamed must supply 거래처코드 and 거래처명.
const PickListDefinition partnerNames{
    "거래처명찾기", " 검 색  결  과   ", {{"코 드", "거래처코드", 10}, {" 거래처명", "거래처명", 35}}};
const PickListDefinition itemNames{
    "품목명찾기", " 검 색  결  과   ", {{"코 드", "코드", 10}, {" 품목이름", "품목이름", 35}}};

} // namespace

void 전표입력1::connectRules()
{
    on(m_slips, &Grid::chosen, [this] { chooseSlip(); });
    on(m_partners, &Grid::chosen, [this] { choosePartner(); });
    on(m_items, &Grid::chosen, [this] { chooseItem(); });
    // The boxes between are filled by the choice, so Enter goes on to the quantity.
    onKey(m_items, Qt::Key_Return, [this] { m_quantity->setFocus(Qt::TabFocusReason); });
    onKey(m_partnerSearch, Qt::Key_Return, [this] { search(m_partners, "k2_company", m_partnerSearch); });
    onKey(m_itemSearch, Qt::Key_Return, [this] { search(m_items, "품목이름", m_itemSearch); });
    onLeave(m_workDate, [this] {
        setWorkDate(ws, m_workDate->value());
        그리드_ini();
    });
    onLeave(m_partnerName, [this] { pickPartnerByName(); });
    onLeave(m_itemName, [this] { pickItemByName(); });
    onLeave(m_quantity, [this] { computeAmount(); });
    // Each time the box is left with a vehicle in it, the fixed price replaces the haulage price,
    // so a different price has to be typed afterwards.
    onLeave(m_vehicle, [this] {
        if (!m_vehicle->trimmed().isEmpty())
            m_haulagePrice->setValue(haulageUnitPrice);
    });
    for (TextBox *box : {m_haulageName, m_haulageCode})
        onKey(box, Qt::Key_Return, [this, box] { findHaulageCompany(box); });
    // activated and clicked report only what the user does. Setting the kind from code, as
    // chooseSlip does, therefore does not overwrite the kind name that the slip brought.
    on(m_kind, &QComboBox::activated, [this] { chooseKind(); });
    on(m_vatIncluded, &QCheckBox::clicked, [this] { computeVatOption(); });
}

void 전표입력1::chooseSlip()
{
    m_workedIn = List::Slips;
    const std::optional<TableRow> slip = m_slips->current();
    if (!slip)
        return;
    m_slip.show(slip->record());
    m_kind->setCode(m_kindCode->text());
    // The quantity shown is the stored one, already in units of the weight.
    m_unitWeight->setValue(0);

    const std::optional<int> partner = partnerOfCode(m_partners->rows(), m_partnerCode->text());
    // The row is only marked, not chosen: choosing it would run choosePartner, which replaces the
    // slip's item and kind with the partner's. The item below is only marked for the same reason,
    // as chooseItem would put the listed name and price over those of the slip.
    m_partners->setCurrentRow(partner);
    if (partner)
        showPartner(m_partners->rows()[*partner]);
    m_items->setCurrentRow(itemOfCode(m_items->rows(), m_itemCode->text()));
}

void 전표입력1::showPartner(const TableRow &partner)
{
    m_partnerShown->setValue(partner["k2_company"].text());
    m_phone->setValue(partner["K2_CTEL"].text());
    m_fax->setValue(partner["K2_CFAX"].text());
    m_mobile->setValue(partner["K2_HP"].text());
    m_email->setValue(partner["K2_BB"].text());
    m_opening->setValue(partner["k2_i_amt00"].number());
}

void 전표입력1::choosePartner()
{
    m_workedIn = List::Partners;
    const std::optional<TableRow> partner = m_partners->current();
    if (!partner)
        return;
    m_partnerCode->setValue((*partner)["k2_code"].text());
    m_partnerName->setValue((*partner)["k2_company"].text());
    showPartner(*partner);

    const QString item = defaultItemCode(ws, m_partnerCode->text());
    // With no default item, or one missing from the list, no row is current, and choose makes
    // chooseItem empty the item boxes. Otherwise the previous partner's item would stay beside the
    // new partner.
    m_items->setCurrentRow(item.isEmpty() ? std::nullopt : itemOfCode(m_items->rows(), item));
    m_items->choose();

    // A 구분 that matches no kind empties the kind name instead of keeping that of the partner
    // before.
    const std::optional<int> kind = kindOfPartner(ws.kind4, (*partner)["k2_gubun"].text());
    m_kind->setCode(kind ? ws.kind4[*kind]["코드4"].text() : QString());
    m_kindCode->setValue(m_kind->code());
    m_kindName->setValue(kind ? ws.kind4[*kind]["거래처구분"].text() : QString());
}

void 전표입력1::chooseItem()
{
    m_workedIn = List::Items;
    const std::optional<TableRow> item = m_items->current();
    showItem(item ? std::optional(item->index()) : std::nullopt);
}

void 전표입력1::showItem(std::optional<int> row)
{
    if (!row) {
        for (TextBox *box : {m_itemCode, m_itemName, m_size, m_unit})
            box->setValue({});
        m_price->setValue(0);
        return;
    }
    const TableRow item = m_items->rows()[*row];
    // The row number is the grid's, and is used for m_itemCodes as well.
    m_itemCode->setValue(m_itemCodes[*row]["코드"].text());
    m_itemName->setValue(item["품목이름"].text());
    m_size->setValue(item["규격"].text());
    m_unit->setValue(item["단위"].text());
    m_price->setValue(item["단가"].number());
    m_opening->setValue(item["초기수량"].number());
}

void 전표입력1::pickPartnerByName()
{
    const Table found = partnersNamed(m_partners->rows(), m_partnerName->text());
    if (found.isEmpty()) {
        m_partnerName->clear();
        ws.messages.show({"해당 거래처 없음!!!"});
        return;
    }
    const std::optional<Record> picked = pickRow(ws, this, partnerNames, Found::onFirst(found));
    m_partnerCode->setValue((*picked)["거래처코드"].text());
    m_partnerName->setValue((*picked)["거래처명"].text());
    // Set here too, because showPartner runs only if the code is found in the list. Unlike
    // choosePartner, picking by name leaves the item and the kind as they are.
    m_partnerShown->setValue(m_partnerName->text());
    const std::optional<int> partner = partnerOfCode(m_partners->rows(), m_partnerCode->text());
    m_partners->setCurrentRow(partner);
    if (partner)
        showPartner(m_partners->rows()[*partner]);
    m_workedIn = List::Partners;
}

void 전표입력1::pickItemByName()
{
    const Table found = itemsNamed(m_items->rows(), m_itemName->text());
    if (found.isEmpty()) {
        m_itemName->clear();
        ws.messages.show({"해당 품목 없음!!!"});
        return;
    }
    const std::optional<Record> picked = pickRow(ws, this, itemNames, Found::onFirst(found));
    // The code is looked up in m_itemCodes, and the row found there serves for the grid too.
    const std::optional<int> item = m_itemCodes.find(col("코드") == (*picked)["코드"]);
    m_items->setCurrentRow(item);
    showItem(item);
    m_workedIn = List::Items;
}

void 전표입력1::search(Grid *list, const QString &nameColumn, const TextBox *box)
{
    // Choosing the row found fills the boxes as a click on it would. Without a current row,
    // choosePartner leaves the boxes alone, whereas chooseItem empties those of the item.
    list->setCurrentRow(firstNamed(list->rows(), nameColumn, box->text()));
    list->choose();
}

void 전표입력1::chooseKind()
{
    m_kindCode->setValue(m_kind->code());
    m_kindName->setValue(m_kind->name());
}

void 전표입력1::computeAmount()
{
    const AmountAndVat figures = amountAndVat(m_price->value(), m_quantity->value());
    m_amount->setValue(figures.amount);
    m_vat->setValue(figures.vat);
}

void 전표입력1::computeVatOption()
{
    const bool included = m_vatIncluded->isChecked();
    m_vatIncluded->setText(included ? "부가세포함" : "부가세별도");
    // Worked out afresh from price and quantity, not from the amount shown, so that switching back
    // and forth adds up no rounding.
    const AmountAndVat figures = amountAndVat(m_price->value(), m_quantity->value(), included);
    m_amount->setValue(figures.amount);
    m_vat->setValue(figures.vat);
}

void 전표입력1::findHaulageCompany(const TextBox *box)
{
    // The text of either box serves for the search, and the answer fills both, so that name and
    // code belong to the same company.
    const Record company = look_ger4(ws, this, box->trimmed());
    m_haulageName->setValue(company["거래처명칭"].text());
    m_haulageCode->setValue(company["거래처코드"].text());
}

} // namespace jaje
