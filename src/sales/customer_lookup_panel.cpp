/*
 * Fills the customer and site boxes of a sales screen from a search on what they hold. Each lookup
 * reads the matching rows, reports an empty result without touching the boxes, and otherwise lets
 * the clerk pick from a list. Both customer lookups end in take(), which sets code and name
 * together and decides what becomes of the site. The site search depends on the customer code box,
 * so the customer has to be settled first.
 */
#include "sales/customer_lookup_panel.h"

#include "frame/pick_list.h"
#include "platform/ui/boxes.h"
#include "sales/customers.h"

namespace jaje {
namespace {

// Esc, not Enter, closes the list by code, as the clerks are used to.
const PickListDefinition customersByCodeList{
    "t_거래",
    ">  거래처 자료  <",
    {{" 거래처코드 ", "d11_code", 20}, {" 거 래 처 명 ", "d11_cname", 30}},
    false};
// The telephone, fax and mobile columns help tell customers of like names apart; customersByName()
// reads them, customersByCode() does not.
const PickListDefinition customersByNameList{"t_거래",
                                             ">  거래처 자료  <",
                                             {{" 거래처코드 ", "d11_code", 20},
                                              {" 거 래 처 명 ", "d11_cname", 30},
                                              {"전 화 번 호", "D11_tel", 20},
                                              {"팩 스 번 호", "D11_fax", 20},
                                              {"핸드폰번호", "D11_hp", 20}}};
const PickListDefinition sitesList{
    "t_현장", ">  현 장 명 자료  <", {{" 현장코드 ", "d16_code", 20}, {" 현 장  명 ", "d16_cname", 30}}};

} // namespace

void CustomerLookups::byCode() const
{
    const Table found = customersByCode(ws, m_boxes.customerCode->text());
    if (found.isEmpty()) {
        ws.messages.show({"찾는 거래처가 없습니다: " + m_boxes.customerCode->trimmed()});
        return;
    }
    // If nothing is picked, take() gets no record and empties the customer boxes, unlike an empty
    // search, which returned above and left them as typed.
    take(pickRow(ws, m_boxes.customerCode, customersByCodeList, Found::onFirst(found)), m_sitesOnCode);
}

void CustomerLookups::byName() const
{
    const Table found = customersByName(ws, m_boxes.customerName->text());
    if (found.isEmpty()) {
        ws.messages.show({"찾는 거래처가 없습니다: " + m_boxes.customerName->trimmed()});
        return;
    }
    // Another customer may have been taken, so the sites are emptied here whatever the screen
    // chose for the lookup by code.
    take(pickRow(ws, m_boxes.customerName, customersByNameList, Found::onFirst(found)), SitesOnCode::Emptied);
    m_boxes.customerName->setFocus();
}

void CustomerLookups::site() const
{
    const Table found = sitesNamed(ws, m_boxes.customerCode->text(), m_boxes.siteName->text());
    if (found.isEmpty()) {
        ws.messages.show({"해당  거래처에 현장이 없읍니다!"});
        return;
    }
    // Here a list left without a pick changes nothing: the site boxes keep their text.
    if (const std::optional<Record> row = pickRow(ws, m_boxes.siteName, sitesList, Found::onFirst(found))) {
        m_boxes.siteCode->setValue((*row)["d16_code"].text());
        m_boxes.siteName->setValue((*row)["d16_cname"].text());
    }
}

// No customer means empty code and name, so the two boxes cannot disagree. With Kept the site
// boxes are left alone even then; with Emptied they are cleared even when nothing was picked.
void CustomerLookups::take(const std::optional<Record> &customer, SitesOnCode sites) const
{
    m_boxes.customerCode->setValue(customer ? (*customer)["d11_code"].text() : QString());
    m_boxes.customerName->setValue(customer ? (*customer)["d11_cname"].text() : QString());
    if (sites == SitesOnCode::Kept)
        return;
    m_boxes.siteCode->clear();
    m_boxes.siteName->clear();
}

} // namespace jaje
