#pragma once

#include "frame/document_print.h"
#include "frame/screen.h"
#include "production/monthly_report.h"

namespace jaje {

class TextBox;

// prt_seng: the monthly report of a month on the form MSENGSAN, through its working copy, which prints as a
// blank form and is moved by the margins as the print dialog chose; always on at least sixteen lines. It
// prints the approval titles as they were loaded last. Afterwards the report name is SENGSAN again.
void prt_seng(Workstation &ws, const MonthOfProduction &report, const DocumentPrint &print, bool preview,
              QWidget *parent);

// The window that the print dialog of MSENGSAN opens with its choices: it asks the month (월, yyyymm), which
// starts as that of the current document, then works the month out and prints or previews it.
class 생산월보인쇄 : public Screen
{
public:
    생산월보인쇄(Workstation &workstation, QWidget *parent, const Record &opening);

private:
    void print();

    DocumentPrint m_print;
    bool m_preview;
    TextBox *m_month;
};

} // namespace jaje
