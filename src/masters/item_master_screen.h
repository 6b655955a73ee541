#pragma once

#include "masters/master_screen.h"
#include "platform/ui/bindings.h"

namespace jaje {

class CodeChoice;

// The firm's items: registered under the next serial, changed, deleted, with their stock for the month.
class 품목코드입력 : public MasterScreen
{
public:
    품목코드입력(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
    QString reportName() const override { return "품목코드"; }
    Table currentRows() const override { return m_list->rows(); }
    void 작업하기() override { reread(firstRow); }
    Table readList() override;
    void fill(const TableRow &row) override;
    Record figuresOf(const TableRow &row) const override;

private:
    void register_();
    void change();
    void remove();
    void print();

    CodeChoice *m_major;
    TextBox *m_majorName;
    CodeChoice *m_middle;
    TextBox *m_middleName;
    TextBox *m_serial;
    TextBox *m_name;
    TextBox *m_size;
    TextBox *m_unit;
    NumberBox *m_price;
    NumberBox *m_quantity;
    TextBox *m_remark;
    Bindings m_item; // the entry area; a registration takes the serial afresh
    Table m_items;   // every column of the firm's items, as last read
};

} // namespace jaje
