#pragma once

#include "frame/work_screen.h"
#include "platform/table/edit_buffer.h"
#include "sales/statement_forms.h"
#include "sales/statement_lines.h"
#include "sales/statement_reports.h"

class QTabWidget;

namespace jaje {

class DateBox;
class Grid;
class NumberBox;
class TextBox;

// 명세서, "세금 계산서": the month's tax-invoice statements, registered from the sales and listed with the
// lines of the one chosen.
class 명세서 : public WorkScreen
{
public:
    명세서(Workstation &workstation, QWidget *parent);

    void setVisible(bool visible) override;

protected:
    void start() override;
    // GER_PRT, the per-customer summary of the last per-customer print, is what 엑셀 writes.
    Table currentRows() const override { return m_customerSummary; }
    // The figures of the last sales summary, for its layout's editor.
    Record reportVariables() const override { return m_summaryVariables; }

private:
    // The statement that the user entered last in the list; the commands act on it.
    struct Chosen {
        StatementKey key;
        QString customerCode; // s_11code
        QString siteCode;     // s_16code
        Period period;        // start_date, last_date
    };

    QWidget *registrationPage();
    form::Item dateRow();
    form::Item headerBoxes();
    form::Item rangeBoxes();
    TextBox *rangeBox(const QString &name, int length, const QString &text);

    void grid1_ini();
    void readList();
    void grid2_ini();
    void readLines();
    void refigureLine(int row);
    void storeLinesSoon();
    void storeLineEdits();
    void chooseStatement();
    void showTotals(const TableRow &header);
    void showTotals(const StatementTotals &totals);
    void makeCurrent(int serial);

    form::Item commandRow();
    form::Item printCommands();
    form::Item printSwitches();
    // The lists of the month and the correction report; each loads the approval boxes of its name.
    void printStatus(StatusOrder order);
    void printLinesByCustomer();
    void printLinesBySpecification();
    void printCorrections();
    void 매출집계표확인();
    void printPage(const QString &reportName, const Table &rows, const Record &variables = {});
    Period periodOfBoxes() const;

    void 전체등록();
    void 등록();
    // The commands that act on one statement.
    void 임의발행();
    void 명세서수정();
    void 명세서조회();
    void 삭제();
    // Opens a screen beside this one for the chosen statement, with its serial and issue date.
    void openBeside(const QString &name, const Record &also);
    // What 임의발행 and 삭제 refuse on a workstation that may only look; true when refused.
    bool refusedHere();
    NewStatement fromBoxes(bool isReceipt) const;
    void editLinesOf(StatementKey statement);
    bool storeListEdit(int row, const QString &column, const Value &typed);

    // The forms on the firm's paper.
    using FormOf = PrintedForm (*)(const Record &header, const Table &lines, const Table &customers);
    form::Item formButtons();
    void 계산서인쇄();
    void 거래명세인쇄();
    void 명세서전체인쇄();
    void printRange(const QString &layout, const Message &paper, FormOf form);
    PrintedForm formOf(const Record &header, FormOf form) const;
    void printForm(const QString &layout, const PrintedForm &form);
    void editForm(const QString &layout, FormOf form);

    Table m_customers;      // ger_dis
    Table m_specifications; // baehap
    std::optional<Chosen> m_chosen;
    EditBuffer m_lineEdits; // the chosen statement's lines as the clerk changes them
    bool m_isStoreDue = false;
    bool m_isStoreRefused = false; // their statement changed elsewhere since they were read
    QString S_GONO;                // the delivery number for new statements, once its box has been left
    // The serial range as its boxes were left, for the statement prints.
    QString SS_CODE = "1";
    QString LS_CODE = "1";
    QString m_reportNameBefore;
    Table m_customerSummary;
    Record m_summaryVariables;

    QTabWidget *m_pages;
    DateBox *m_workDate;
    DateBox *m_transferDate; // Text4, on the page that cannot be opened
    DateBox *m_periodStart;
    DateBox *m_periodEnd;
    DateBox *m_issueDate;
    Grid *m_list;
    Grid *m_lines;
    TextBox *m_customerCode;
    TextBox *m_customerName;
    TextBox *m_siteCode;
    TextBox *m_siteName;
    TextBox *m_issueKind;
    TextBox *m_deliveryNumber;
    NumberBox *m_quantity;
    NumberBox *m_amount;
    NumberBox *m_vat;
    TextBox *m_remark;
    TextBox *m_firstSerial;
    TextBox *m_lastSerial;
    TextBox *m_firstCustomer;
    TextBox *m_lastCustomer;
    TextBox *m_firstSpecification;
    TextBox *m_lastSpecification;
};

} // namespace jaje
