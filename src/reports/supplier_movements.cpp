/*
 * Reads slip lines, spreads each line's quantity, amount and VAT over columns by direction, and
 * sums them by the day, supplier and item keys of the chosen view. One column specification drives
 * both ends: its sources become the outputs of the grouping, and the screen takes its grid columns
 * from it. The panel figures are then added up from the finished rows, without another read.
 */
#include "reports/supplier_movements.h"

#include "slips/slip_lines.h"

namespace jaje {
namespace {

// source:target:mask:width:caption:alignment:header font:cell font:header colour:back colour:views:
// The sources sum the columns that each line gets for its direction.
const QString specification =
    ":K21_DATE:전표일자: :60:전표일자:0:9:9:000,000,255:255,255,255:123479"
    ":K21_12CODE:거래처코드: :40:거코드:1:9:9:000,000,255:255,255,255:13567"
    ":K21_12COMP:거래처명: :170:거래처명:0:9:9:000,000,255:255,255,255:13567"
    ":K21_11CODE:품목코드: :65:품코드:1:9:9:000,000,255:255,255,255:146789"
    ":K21_11INVE:품목명: :78:품목명:0:9:9:000,000,255:255,255,255:146789"
    ":K21_UNIT:단위: :40:단위:0:9:9:000,000,255:255,255,255:146789"
    ":K21_PRI:단가:999,999.99:50:단가:1:9:9:000,000,255:255,255,255:146789"
    ":sum(입고량):매입수량:999,999.99:50:매입량:1:10:10:000,000,255:255,255,255:123456789"
    ":sum(출고량):매출수량:999,999.99:50:매출량:1:10:10:000,000,255:255,255,255:123456789"
    ":sum(입고액):매입액:999,999,999:80:매입금액:1:10:10:000,000,255:255,255,255: "
    ":sum(출고액):매출액:999,999,999:80:매출금액:1:10:10:000,000,255:255,255,255: "
    ":sum(입고부가):매입부가:999,999,999:80:매입부가:1:10:10:000,000,255:255,255,255: "
    ":sum(출고부가):매출부가:999,999,999:80:매출부가:1:10:10:000,000,255:255,255,255: "
    ":K21_SERIAL:전표No:9999:50:전표번호:0:10:10:000,000,255:255,255,255: "
    ":sum(입고액+입고부가):매입금액:999,999,999:80:매입액:1:10:10:000,000,255:255,255,255:123456789"
    ":sum(출고액+출고부가):매출금액:999,999,999:80:매출액:1:10:10:000,000,255:255,255,255:123456789"
    ":sum(입고량-그밖의량):재고량:999,999.99:50:재고량:1:10:10:000,000,255:255,255,255:489"
    ":sum(입고액+입고부가-그밖의액):재고액:999,999,999:80:재고액:1:10:10:000,000,255:255,255,255:489:";

constexpr char slipColumns[] =
    "K21_IO_TAG, K21_12CODE, K21_12COMP, K21_11CODE, K21_11INVE, K21_UNIT, K21_PRI, "
    "K21_QTY, K21_AMT, K21_VAT, K21_SERIAL";

// Each line's figures under its direction.
Table byDirection(const Table &lines)
{
    // Tag 1 marks a receipt. The two 그밖의 columns take every other line, and the specification
    // subtracts those, not 출고량 and 출고액, to get the stock: a receipt of 10 and a line of 4 with
    // another tag leave 재고량 at 6.
    const Condition isReceipt = numeric("K21_IO_TAG") == 1;
    return lines.with({{"입고량", ofReceipts("K21_QTY")},
                       {"출고량", ofIssues("K21_QTY")},
                       {"입고액", ofReceipts("K21_AMT")},
                       {"출고액", ofIssues("K21_AMT")},
                       {"입고부가", ofReceipts("K21_VAT")},
                       {"출고부가", ofIssues("K21_VAT")},
                       {"그밖의량", when(!isReceipt, col("K21_QTY"))},
                       {"그밖의액", when(!isReceipt, valueWithVat())}});
}

// The grouping keys of the view. By name, the codes are not among the keys, so two codes that
// share a name fall into one row.
QStringList keysOf(const Selection &selection)
{
    const QString supplier = selection.byName ? "K21_12COMP" : "K21_12CODE";
    const QString item = selection.byName ? "K21_11INVE" : "K21_11CODE";
    const QString day = "K21_DATE";
    // Position is the view number less one, so view 4 takes {day, item}. The digits that end each
    // entry of the specification must agree with this list: K21_DATE has 123479, just the views
    // whose keys hold the day. Change one and the other has to follow, or a view shows a column it
    // doesn't group by.
    const std::array<QStringList, 9> keys{{{day, supplier, item},
                                           {day},
                                           {day, supplier},
                                           {day, item},
                                           {supplier},
                                           {supplier, item},
                                           {supplier, item, day},
                                           {item},
                                           {item, day}}};
    // A view outside 1 to 9 makes at() throw std::out_of_range instead of reading past the array.
    return keys.at(selection.view - 1);
}

} // namespace

const ColumnSpec &supplierColumns()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const ColumnSpec columns(specification);
    return columns;
}

Table supplierMovements(Books &books, const Selection &selection, const CodeRange &items)
{
    // All three conditions must hold for a line: supplier code, kind and item code.
    const Sql wanted = codeWithin("K21_12CODE", selection.codes) && 매입매출(selection.kind) &&
                       codeWithin("K21_11CODE", items);
    // A copy, so the label added next doesn't reach the shared specification. The label has no
    // entry there, yet the last filter needs it among the outputs.
    Outputs outputs = supplierColumns().outputs();
    outputs.emplace_back("회사구분");
    // The direction columns must exist before the grouping, whose outputs sum them. The filter
    // comes after it and drops grouped rows with a blank label, not single lines.
    return byDirection(readSlipLines(books, selection.period, wanted, slipColumns))
        .groupBy(keysOf(selection), outputs)
        .where(notBlank(trimmed("회사구분")));
}

PanelFigures supplierPanel(const Table &rows, const QString &name)
{
    // Matched by name, not by code: suppliers of the same name are added up together.
    const Table own = rows.where(col("거래처명") == name);
    const auto lineOf = [](const Table &of, const char *amount, const char *vat) -> PanelLine {
        const Decimal a = of.total(amount);
        const Decimal v = of.total(vat);
        // The amount columns used here are net of VAT, so the total is formed here: 1,000 and 100
        // give 1,100.
        return {a, v, a + v};
    };
    PanelFigures figures{.name = name};
    figures.lines[PanelFigures::Purchases] = lineOf(own, "매입액", "매입부가");
    figures.lines[PanelFigures::Consumptions] = lineOf(own, "매출액", "매출부가");
    // Summed over rows, not own, so the whole result includes the named supplier too.
    figures.lines[PanelFigures::AllPurchases] = lineOf(rows, "매입액", "매입부가");
    figures.lines[PanelFigures::AllConsumptions] = lineOf(rows, "매출액", "매출부가");
    return figures;
}

} // namespace jaje
