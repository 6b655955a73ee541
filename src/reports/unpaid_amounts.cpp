#include "reports/unpaid_amounts.h"

#include "slips/slip_lines.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

constexpr char slipColumns[] = "K21_12CODE, K21_12COMP, K21_11CODE, K21_11INVE, K21_UNIT, K21_PRI, K21_QTY, "
                               "K21_AMT, K21_VAT, K21_J_DATE, K21_J_AMT";
const QStringList lineKeys{"K21_12CODE", "K21_11CODE", "K21_DATE"};

Outputs setColumns(bool payments)
{
    const auto figure = [payments](const QString &name, const Source &source) {
        return sum(name, payments ? Expr(0) : Expr(source));
    };
    return {{"전표일자", "K21_DATE"},
            {"거래처코드", "K21_12CODE"},
            {"거래처명", "K21_12COMP"},
            {"품목코드", "K21_11CODE"},
            {"품목명", "K21_11INVE"},
            {"단위", "K21_UNIT"},
            figure("수량", "K21_QTY"),
            {"단가", "K21_PRI"},
            figure("금액", "K21_AMT"),
            figure("부가세", "K21_VAT"),
            figure("합계", valueWithVat()),
            {"지급일자", "K21_J_DATE"},
            sum("지급금액", payments ? Expr(col("K21_J_AMT")) : Expr(0)),
            {"전월이월", Expr(Decimal(0))},
            {"비고", "K21_11INVE"},
            "회사구분"};
}

Table purchasesOf(const Table &lines)
{
    return lines.groupBy(lineKeys, setColumns(false));
}

// A payment counts apart from the purchase on its line, so that each is counted once.
Table paymentsOf(const Table &lines)
{
    return lines.where(col("K21_J_AMT") > 0).groupBy(lineKeys, setColumns(true));
}

// The running balance restarts with each supplier.
Table withBalances(Table rows)
{
    const Expr::Reader code = col("거래코드1").over(rows);
    const Expr::Reader change = (col("합계금액") + col("전년이월") - col("지급합계")).over(rows);
    const int balance = rows.indexOf("미지급액");
    Decimal running;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (row == 0 || code.at(row) != code.at(row - 1))
            running = 0;
        running += change.at(row).number();
        rows.set(row, balance, running);
    }
    return rows;
}

} // namespace

Table unpaidAmounts(Workstation &ws, const Selection &selection)
{
    const Period period = selection.period;
    const Period earlier{ws.ssday, period.first.addDays(-1)};
    const Period span{std::min(ws.ssday, period.first), std::max(period.last, earlier.last)};
    const Table lines =
        readSlipLines(ws, span, codeWithin("K21_12CODE", selection.codes) && 매입매출("01"), slipColumns);
    const Table before = lines.where(within("K21_DATE", earlier));
    const Table during = lines.where(within("K21_DATE", period));

    const Table suppliers =
        readRows(ws, "jego120", codeWithin("k2_code", selection.codes), "k2_code, k2_company, K2_MISU00")
            .select({{"코드", trimmed("k2_code")}, {"이름", "k2_company"}, "K2_MISU00"});
    Table rows = paymentsOf(before);
    rows.appendRows(purchasesOf(before));
    rows.appendRows(purchasesOf(during));
    rows.appendRows(paymentsOf(during));
    rows.appendRows(suppliers.where(notBlank("K2_MISU00"))
                        .select({{"거래처코드", "코드"},
                                 {"거래처명", "이름"},
                                 {"전표일자", Expr(ws.ssday)},
                                 {"전월이월", "K2_MISU00"},
                                 {"회사구분", Expr(ws.comp2)}}));

    const Table grouped =
        rows.groupBy({"거래처코드", "품목코드", "전표일자", "회사구분"}, {{"일자1", "전표일자"},
                                                                          {"거래코드1", "거래처코드"},
                                                                          {"거래명1", "거래처명"},
                                                                          {"품목코드1", "품목코드"},
                                                                          {"품목명1", "품목명"},
                                                                          {"단위1", "단위"},
                                                                          {"단가1", "단가"},
                                                                          sum("수량계", "수량"),
                                                                          sum("금액계", "금액"),
                                                                          sum("부가세계", "부가세"),
                                                                          sum("합계금액", "합계"),
                                                                          {"지급일", "지급일자"},
                                                                          sum("지급합계", "지급금액"),
                                                                          sum("전년이월", "전월이월"),
                                                                          {"미지급액", Expr(Decimal(0))},
                                                                          {"비고1", "비고"},
                                                                          "회사구분"});
    // One name for each supplier: the master's, else that of its latest slip.
    const Table latestNames = grouped.orderBy({"일자1"}).groupBy({"거래코드1"}, {"거래코드1", "거래명1"});
    const Expr name = lookedUp(trimmed("거래코드1"), suppliers, "코드", "이름",
                               lookedUp("거래코드1", latestNames, "거래코드1", "거래명1"));
    return withBalances(grouped.with({{"정렬", name}})
                            .orderBy({"정렬", "거래코드1", "일자1", "품목코드1"})
                            .select({"일자1", "거래코드1", "거래명1", "품목코드1", "품목명1", "단위1",
                                     "단가1", "수량계", "금액계", "부가세계", "합계금액", "지급일",
                                     "지급합계", "전년이월", "미지급액", "비고1", "회사구분"}));
}

} // namespace jaje
