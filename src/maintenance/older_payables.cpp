/*
 * Calculates the suppliers' payables ledger from the monthly slip tables, storing nothing. The
 * chosen period and ssday give a span; the slips of its months are joined into one table, narrowed
 * by company, day and supplier, and condensed to one row per supplier, item, day and company code.
 * These rows go to payablesLedger() together with the suppliers' own records, and its table is the
 * result.
 */
#include "maintenance/older_payables.h"

#include "analysis/monthly_slips.h"
#include "platform/dbase/dbase_file.h"
#include "platform/files/files.h"
#include "workstation/company_scope.h"

namespace jaje {
namespace {

// This list is both the check and the selection for every monthly table, so a field added here
// becomes compulsory in all the months read.
const std::vector<Field> slipFields{{"K21_DATE", Kind::Date},
                                    {"K21_IO_TAG"},
                                    {"K21_SLIPNO", Kind::Number},
                                    {"K21_SERIAL", Kind::Number},
                                    {"K21_12CODE"},
                                    {"K21_12COMP"},
                                    {"K21_11CODE"},
                                    {"K21_11INVE"},
                                    {"K21_UNIT"},
                                    {"K21_QTY", Kind::Number},
                                    {"K21_PRI", Kind::Number},
                                    {"K21_AMT", Kind::Number},
                                    {"K21_VAT", Kind::Number},
                                    {"K21_J_DATE", Kind::Date},
                                    {"K21_J_AMT", Kind::Number},
                                    {"법인코드"},
                                    {"공장코드"}};

// Both ends belong to the range. The column is trimmed because dBASE pads text with blanks: with
// codes from 0010 to 0020, a stored 0020 followed by blanks still counts, and 0021 does not.
Condition codeWithin(const QString &column, const CodeRange &codes)
{
    return trimmed(column) >= Expr(codes.first) && trimmed(column) <= Expr(codes.last);
}

Table slipsOf(const QString &sharedDataFolder, const Period &span)
{
    Outputs columns;
    for (const Field &field : slipFields)
        columns.emplace_back(field.name);
    // Created with its fields, so that a span without any monthly table still gives an empty table
    // on which the later filters find their columns.
    Table slips(slipFields);
    for (const Table &month : monthlyTables(sharedDataFolder, span.first, span.last)) {
        for (const Field &field : slipFields) {
            // One missing field stops the whole ledger, since leaving out a month would give wrong
            // balances without a sign of it.
            if (!month.has(field.name))
                throw Failure(Fault::UnknownName, "월별 전표 파일에 " + field.name + " 칸이 없습니다.",
                              "미수계산 " + sharedDataFolder);
        }
        // Selecting the same fields in the same order lets the months be joined even if their
        // files are laid out differently.
        slips.appendRows(month.select(columns));
    }
    return slips;
}

// One row per supplier, item and day of purchases and payments: a paid purchase counts once, and a
// payment, on a line of either direction, only as a payment.
Table daysOf(const Table &slips, const CompanyScope &scope)
{
    const Condition purchase = numeric("K21_IO_TAG") == 1;
    const Condition paid = col("K21_J_AMT") > Expr(Decimal(0));
    // Keeps payment-only lines out of the purchase sums. A line with tag 1, amount 100, VAT 10 and
    // payment 50 adds 110 to 합계금액 and 50 to 지급합계; a line with tag 2 and payment 30 adds only 30 to
    // 지급합계.
    const auto ofPurchases = [&purchase](const Expr &figure) { return when(purchase, figure); };
    // The day's labels are those of its last paid line, else of its last.
    return slips.where(purchase || paid)
        .with({{"코드", trimmed("K21_12CODE")}, {"품목", trimmed("K21_11CODE")}, {"지불", when(paid, 1)}})
        .orderBy({"K21_DATE", "지불", "K21_SLIPNO", "K21_SERIAL"})
        .groupBy({"코드", "품목", "K21_DATE", "법인코드"},
                 {{"일자1", "K21_DATE"},
                  {"거래코드1", "코드"},
                  {"거래명1", "K21_12COMP"},
                  {"품목코드1", "품목"},
                  {"품목명1", "K21_11INVE"},
                  {"단위1", "K21_UNIT"},
                  {"단가1", "K21_PRI"},
                  sum("수량계", ofPurchases(col("K21_QTY"))),
                  sum("금액계", ofPurchases(col("K21_AMT"))),
                  sum("부가세계", ofPurchases(col("K21_VAT"))),
                  sum("합계금액", ofPurchases(col("K21_AMT") + col("K21_VAT"))),
                  {"지급일", "K21_J_DATE"},
                  sum("지급합계", when(paid, col("K21_J_AMT"))),
                  {"전년이월", Expr(Decimal(0))},
                  회사명구분(scope)});
}

} // namespace

Table 미수계산(const QString &sharedDataFolder, const CompanyScope &scope, const Selection &selection,
               LedgerLayout layout, QDate ssday)
{
    // Reading and filtering both use this span and not the period as typed, so the two must not
    // drift apart.
    const Period span = unpaidSpan(selection.period, ssday);
    const Table slips = 법인_filter(scope, slipsOf(sharedDataFolder, span))
                            .where(within("K21_DATE", span) && codeWithin("K21_12CODE", selection.codes));
    // Chosen by code alone, so a supplier without slips in the span still reaches the ledger with
    // its K2_MISU00. The code is trimmed as in daysOf(), which lets the two tables match.
    const Table suppliers = DbaseFile(locate(sharedDataFolder, "JEGO120.dbf"))
                                .read()
                                .where(codeWithin("K2_CODE", selection.codes))
                                .select({{"코드", trimmed("K2_CODE")}, {"이름", "K2_COMPANY"}, "K2_MISU00"});
    return payablesLedger(daysOf(slips, scope), suppliers, ssday, scope, layout);
}

} // namespace jaje
