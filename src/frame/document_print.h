#pragma once

#include "frame/document_table.h"
#include "frame/reports.h"

class QWidget;

namespace jaje {

class Workstation;

// The print dialogs measure the margins and the footer in units of 0.005 mm: 2000 make 1 cm.
constexpr double millimetresPerUnit = 0.005;

// What the print dialog of the older documents asks of a print.
struct DocumentPrint {
    int kind = 2;       // prt_jong: 1 each document of the range, 2 the current document on one form
    QString from;       // ss_docu
    QString to;         // ll_docu
    int copies = 1;     // p_copy: of each document; the preview shows it once
    int blankForms = 0; // 빈양식인쇄매수: above 0 the form prints without its data
    int topMargin = 0;  // top_margin: how far the page moves up, in units
    int leftMargin = 0; // hor_margin: and left
    QString printer;    // lq1551; the default printer where empty
    Record variables;   // what the host screen works out of the current document besides its lines
};

// The report's layout copied to PRINT/PRT_DOCU.layout, as a blank form where asked, and the request that
// prints that copy on the chosen printer with the page moved by the margins; its rows are the caller's to
// give.
PrintRequest workingCopy(Workstation &ws, const QString &reportName, const DocumentPrint &print, bool preview,
                         const std::function<bool(const QString &expression)> &keepsOnBlankForm);

// prt_docu: the working copy printed over the documents.
void prt_docu(Workstation &ws, const DocumentTable &document, const DocumentPrint &print, bool preview,
              QWidget *parent);

// What a print of older documents prints: one run of the report's layout over each table.
namespace documentPrints {

// Kind 2: the lines of the current document, numbered as that document; the form's layout fills its rows
// with blank ones. Read as numbers, "2026031601" and "2026031601 " are the same document.
Table currentForm(const Table &rows, const QString &number);
// Kind 1: each document of the range once, in number order from its lower end, up to the first number that
// holds a "-" after its first character.
std::vector<Table> inRange(const Table &rows, const QString &from, const QString &to);
// The form number, the firm's titles and the approval titles of up to five boxes.
const QStringList &headingNames();
// Of a blank form, the fields that still print: those whose expressions begin with a heading name, and the
// grading of the grading reports.
bool keepsOnBlankForm(const QString &reportName, const QString &expression);

} // namespace documentPrints

} // namespace jaje
