#pragma once

#include "frame/work_screen.h"
#include "platform/ui/bindings.h"

class QCheckBox;

namespace jaje {

class CodeChoice;
class DateBox;
class Grid;
class NumberBox;
class TextBox;

// 전표입력: the day's receipts and issues, entered, corrected, deleted, listed and printed.
class 전표입력1 : public WorkScreen
{
public:
    전표입력1(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
    QString reportName() const override { return "전표입력"; }
    Table currentRows() const override;
    Record reportVariables() const override;
    void 작업하기() override { 그리드_ini(); }

private:
    enum class List { Partners, Items, Slips };

    form::Item listsAndNames();
    form::Item figuresCard();
    form::Item bottomRows();
    void connectRules();

    // The day's list, and the three operations on it.
    void 그리드_ini();
    // The lists read again after another window's write, each staying on its row.
    void rereadSlips();
    void rereadLists();
    void showSlip(int number);
    void 등록();
    void 수정();
    void 삭제();
    void 인쇄();
    void 대분류();
    void 출고전표자동입력();

    // What the choices put into the boxes.
    void choosePartner();
    void chooseItem();
    void chooseSlip();
    void showPartner(const TableRow &partner);
    void showItem(std::optional<int> row);
    void pickPartnerByName();
    void pickItemByName();
    void search(Grid *list, const QString &nameColumn, const TextBox *box);
    void chooseKind();
    void computeAmount();
    void computeVatOption();
    void findHaulageCompany(const TextBox *box);

    Table m_day; // every slip of the day, whatever the item filter shows
    // What the list was last read for: a day, and the item name that narrows it.
    struct Listing {
        QDate day;
        std::optional<QString> itemName;
    } m_listing;
    // The day's slips as the listing shows them.
    Table listed() const;
    Table m_itemCodes;
    List m_workedIn = List::Slips;

    DateBox *m_workDate;
    QCheckBox *m_onlyDay;
    QCheckBox *m_onlyItem;
    Grid *m_slips;
    TextBox *m_partnerSearch;
    Grid *m_partners;
    TextBox *m_itemSearch;
    Grid *m_items;

    CodeChoice *m_kind;
    TextBox *m_kindCode;
    TextBox *m_kindName;
    NumberBox *m_slipNumber;
    TextBox *m_partnerCode;
    TextBox *m_partnerName;
    TextBox *m_partnerShown;
    TextBox *m_phone;
    TextBox *m_fax;
    TextBox *m_mobile;
    TextBox *m_email;
    NumberBox *m_opening;
    DateBox *m_paymentDate;
    NumberBox *m_paymentAmount;
    TextBox *m_remark;
    TextBox *m_itemCode;
    TextBox *m_itemName;
    TextBox *m_size;
    TextBox *m_unit;
    NumberBox *m_price;
    NumberBox *m_quantity;
    NumberBox *m_unitWeight;
    NumberBox *m_amount;
    NumberBox *m_vat;
    QCheckBox *m_vatIncluded;
    TextBox *m_time;
    TextBox *m_vehicle;
    TextBox *m_driver;
    NumberBox *m_trips;
    NumberBox *m_haulagePrice;
    TextBox *m_haulageName;
    TextBox *m_haulageCode;
    QCheckBox *m_invoiced;
    DateBox *m_periodStart;
    DateBox *m_periodEnd;
    Bindings m_slip; // the entry boxes and their columns
};

} // namespace jaje
