// The statement screen's prints on the firm's pre-printed paper: tax invoices and transaction statements of
// the serial range, and the hidden print of the whole month's statements.
#include "platform/ui/boxes.h"
#include "platform/ui/date_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/messages.h"
#include "sales/statement_forms.h"
#include "sales/statement_screen.h"

#include <QPushButton>

namespace jaje {

using namespace form;

namespace {

const Message invoicePaper{" 세금 계산서 용지로 바꿔주세요 ", "세금계산서인쇄", Sign::Question};
const Message statementPaper{" 거래 명세서 용지로 바꿔주세요. ", "거래명세서", Sign::Question};

} // namespace

Item 명세서::formButtons()
{
    QPushButton *invoices = button("Command19", "계산서   인쇄", [this] { 계산서인쇄(); });
    QPushButton *statements = button("Command20", "거래명세인쇄", [this] { 거래명세인쇄(); });
    // Held for whoever knows its keys; the page does not show it.
    QPushButton *wholeMonth = button(
        "Command22", "명세서전체인쇄", [this] { 명세서전체인쇄(); },
        QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_P).toCombined());
    wholeMonth->hide();
    const QString editsLayout = "우측 클릭하면 인쇄 양식을 고칩니다";
    invoices->setToolTip(editsLayout);
    statements->setToolTip(editsLayout + " (이 달 전체: Ctrl+Shift+P)");
    onRightClick(invoices, [this] { editForm(taxInvoiceLayout, taxInvoiceOf); });
    onRightClick(statements, [this] { editForm(statementLayout, transactionStatementOf); });
    onRightClick(wholeMonth, [this] { editForm(wholeMonthLayout, wholeMonthStatementOf); });
    return Row{invoices, statements, wholeMonth};
}

void 명세서::계산서인쇄()
{
    printRange(taxInvoiceLayout, invoicePaper, taxInvoiceOf);
}

void 명세서::거래명세인쇄()
{
    printRange(statementLayout, statementPaper, transactionStatementOf);
}

void 명세서::명세서전체인쇄()
{
    ws.messages.show(statementPaper);
    const Table list = m_list->rows();
    for (const TableRow header : list)
        printForm(wholeMonthLayout, formOf(header.record(), wholeMonthStatementOf));
}

void 명세서::printRange(const QString &layout, const Message &paper, FormOf form)
{
    SS_CODE = m_firstSerial->text();
    LS_CODE = m_lastSerial->text();
    // Once, before any statement is looked at; the paper is changed whether or not there is one.
    ws.messages.show(paper);
    for (const Record &header : statementsInRange(m_list->rows(), SS_CODE, LS_CODE))
        printForm(layout, formOf(header, form));
}

PrintedForm 명세서::formOf(const Record &header, FormOf form) const
{
    const Table lines = linesOf(ws, {header["d31_wdate"].date(), int(header["d52_si"].integer())});
    return form(header, lines, m_customers);
}

void 명세서::printForm(const QString &layout, const PrintedForm &form)
{
    PrintRequest print = printOf(layout, form.rows, ws.settings.firm.variables().with(form.variables));
    print.approval = Approval::None;
    printReport(ws, print, this);
}

// The layout is shown with the first statement of the range, or with none.
void 명세서::editForm(const QString &layout, FormOf form)
{
    const std::vector<Record> range =
        statementsInRange(m_list->rows(), m_firstSerial->text(), m_lastSerial->text());
    const PrintedForm shown =
        range.empty() ? form(m_list->rows().blankRecord(), linesOf(ws, {m_workDate->value(), 0}), m_customers)
                      : formOf(range.front(), form);
    PrintRequest print = printOf(layout, shown.rows, ws.settings.firm.variables().with(shown.variables));
    print.approval = Approval::None;
    editReportLayout(ws, print, this);
}

} // namespace jaje
