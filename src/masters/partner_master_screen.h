#pragma once

#include "masters/master_screen.h"
#include "platform/ui/bindings.h"

namespace jaje {

class CodeChoice;

// The partners: registered under the next code, changed, deleted, with their amounts for the month.
class 거래처코드입력 : public MasterScreen
{
public:
    거래처코드입력(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
    QString reportName() const override { return "거래처코드"; }
    Table currentRows() const override { return m_partners; }
    Table readList() override;
    void fill(const TableRow &row) override;

private:
    void register_();
    void change();
    void remove();
    void chooseKinds();
    void print();

    TextBox *m_code;
    CodeChoice *m_kinds;
    TextBox *m_kind;
    TextBox *m_company;
    TextBox *m_address;
    TextBox *m_uptae;
    TextBox *m_jong;
    TextBox *m_telephone;
    TextBox *m_fax;
    TextBox *m_mobile;
    TextBox *m_email;
    TextBox *m_remark;
    TextBox *m_representative;
    TextBox *m_businessNumber;
    NumberBox *m_opening;
    Bindings m_partner; // the code shows only: the rule gives it, and a change keeps it
    Table m_partners;   // every column of every partner, as last read
};

} // namespace jaje
