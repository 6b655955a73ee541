#pragma once

#include "frame/selection.h"
#include "workstation/books.h"

// The slips as the ledgers and reports read them.
namespace jaje {

// The name of the pseudo-item whose lines carry VAT alone.
constexpr char vatItem[] = "부 가 세";

// The firm's lines of the period that meet the condition, by date and slip number, so that a group's last
// row is its latest slip. They hold the columns named, K21_DATE, K21_SLIPNO and the label 회사구분.
Table readSlipLines(Books &books, Period period, const Sql &condition, const QString &columns,
                    Place place = Place::here());

// The direction condition: a kind whose value is 1 or 2 admits that code alone, any other "01" and "02".
Sql 매입매출(const QString &kind);
// A code range for readSlipLines(), worded so that the server goes by the period, which is far narrower.
Sql codeWithin(const QString &column, const CodeRange &codes);

// The figure on receipts (issues), 0 on other lines.
Expr ofReceipts(const Source &figure);
Expr ofIssues(const Source &figure);
// K21_AMT + K21_VAT
Expr valueWithVat();

} // namespace jaje
