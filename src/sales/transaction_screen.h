#pragma once

#include "frame/work_screen.h"
#include "sales/transaction_ledger.h"
#include "sales/transaction_view.h"

class QComboBox;

namespace jaje {

class DateBox;
class Grid;
class NumberBox;
class OptionGroup;
class TextBox;

// 거래원장: a customer's transaction statement of a period, shown, printed on 21-row pages and exported.
// Not modal: the screen per customer and the one per site stand side by side, each with a ledger of its own.
class 거래원장 : public WorkScreen
{
public:
    enum class Scope { Customer, Site };

    void setVisible(bool visible) override;

protected:
    거래원장(Workstation &workstation, QWidget *parent, Scope scope);

    void start() override;
    Table currentRows() const override;
    void 작업하기() override { 거래처미수(); }
    void changeEvent(QEvent *event) override;

private:
    QString ownReportName() const { return m_scope == Scope::Customer ? "거래명세" : "거래명세현"; }
    form::Item pickerRow();
    form::Item commandRow();
    form::Item viewRow();

    LedgerRange 검색범위확인() const;
    void 거래처미수();
    LedgerView 표시방법() const;
    // The grid lays the ledger out as 표시방법 and 정렬 ask, edits included.
    void showLedger(const Table &ledger);
    Table ledgerRows() const;
    void 인쇄();
    void 엑셀();
    void 전년이월데이터생성();

    const Scope m_scope;
    DateBox *m_from;
    DateBox *m_to;
    TextBox *m_customerCode;
    TextBox *m_customerName;
    TextBox *m_siteCode;
    TextBox *m_siteName;
    NumberBox *m_carriedIn;
    Grid *m_grid;
    QComboBox *m_grouping;
    QComboBox *m_sites;
    OptionGroup *m_order;
    std::vector<int> m_shown; // the ledger's row of each row of the grid
    Ledger m_ledger;
    QString m_finameBefore; // put back on closing
    QString ExcelFileName;
    // The window went to one of its own dialogs, whose closing is no return to the screen.
    bool m_leftForOwnWindow = false;
};

class 거래명세 : public 거래원장
{
public:
    거래명세(Workstation &workstation, QWidget *parent) : 거래원장(workstation, parent, Scope::Customer) {}
};

class 거래명세현 : public 거래원장
{
public:
    거래명세현(Workstation &workstation, QWidget *parent) : 거래원장(workstation, parent, Scope::Site) {}
};

} // namespace jaje
