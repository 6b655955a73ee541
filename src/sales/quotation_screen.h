#pragma once

#include "frame/work_screen.h"
#include "platform/ui/bindings.h"
#include "sales/quotations.h"

#include <array>

class QComboBox;

namespace jaje {

class DateBox;
class Grid;
class TextBox;

// 청구서, "견적서등록": quotations drawn as the paper looks, with the list of all of them beside. Moving in
// the list loads the quotation into the form in correction mode, and clears the form otherwise.
class 청구서 : public WorkScreen
{
public:
    청구서(Workstation &workstation, QWidget *parent);

protected:
    void start() override;

private:
    // One of the eleven line rows.
    struct LineRow {
        TextBox *code; // never shown
        TextBox *name;
        TextBox *quantity;
        TextBox *price;
        TextBox *amount;
        TextBox *vat;
        TextBox *remark;
    };

    QWidget *paperForm();
    form::Item firmBlock();
    form::Item lineRows();
    QWidget *sideOfTheForm();
    void makeLineRow(int row);

    void grid1_disp(std::optional<int> current = {});
    void followList();
    void followWorkDate();
    void load(const TableRow &quotation);
    void clear();
    void loadRows(const Table &lines);
    void clearRow(const LineRow &row);
    std::vector<TypedLine> typedRows() const;
    Record header() const;
    void recomputeAmount(const LineRow &row);

    void lookUpCustomer();
    void lookUpSite();
    void lookUpSpecification(int row);

    void key560rtn();
    void 수정();
    void 삭제();
    void 인쇄();
    void editLayout();
    PrintRequest printOfCurrent(const Table &lines) const;
    bool mayChange();

    DateBox *m_workDate;
    DateBox *m_quoted;
    DateBox *m_delivery;
    TextBox *m_number;
    TextBox *m_customerCode;
    TextBox *m_customerName;
    TextBox *m_siteCode;
    TextBox *m_siteName;
    TextBox *m_remarks;
    TextBox *m_terms;
    TextBox *m_deliveryPlace;
    TextBox *m_person;
    QComboBox *m_vatMode;
    std::array<LineRow, quotationRows> m_rows;
    Grid *m_list;
    QCheckBox *m_correcting;
    Bindings m_header;
    // The quotation number and column of the cell that the form last followed.
    std::pair<qint64, int> m_followed{-1, -1};
};

} // namespace jaje
