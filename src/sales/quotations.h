#pragma once

#include "workstation/books.h"

// Quotations: a header in pdrt5b0, numbered by si over all of them, with up to eleven lines in pdrt5b1 found
// by the quotation date (BAL_DATE) and the number, in the order of the form's row they came from (si1).
namespace jaje {

constexpr char quotationTable[] = "pdrt5b0";
constexpr char quotationLineTable[] = "pdrt5b1";
// The rows of the form, and of the printed quotation.
constexpr int quotationRows = 11;
constexpr int printedQuotationRows = 17;

// One row of the form as the clerk left it.
struct TypedLine {
    QString code; // 규격코드: written by the lookup and by loading only
    QString name;
    QString quantity;
    QString price;
    QString amount;
    QString vat;
    QString remark;
};

// Every quotation, by number.
Table quotations(Books &books);
// The quotation's lines, by their row.
Table quotationLines(Books &books, QDate date, int number);

// The lines stored from the rows: those whose name is not blank, each numbered by its row from 1 and with the
// figures with which its texts begin. Nothing is worked out.
Table linesFromRows(const std::vector<TypedLine> &rows);

// Stores the header (P_DATE, S_DATE, the customer and site codes and names, D5b_remk, D5b_gul, D5b_nap,
// D5b_15name, gubun) with the lines of its rows under the next number, all or nothing, and returns it.
int registerQuotation(Books &books, const Record &header, const std::vector<TypedLine> &rows);
// Rewrites the quotation of this number and replaces its lines, which move to its new date; refused, and
// nothing stored, where there is no such quotation.
void changeQuotation(Books &books, int number, const Record &header, const std::vector<TypedLine> &rows);
// Deletes the quotation with its lines; refused where it has gone meanwhile.
void deleteQuotation(Books &books, int number);

// What the form prints: the lines, then blank rows up to the printed rows.
Table printedLines(const Table &lines);

} // namespace jaje
