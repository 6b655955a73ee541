#include "sales/transaction_print.h"

#include "platform/values/amount_words.h"

namespace jaje {
namespace {

const QString totalCaption = "합    계";

Record totalRow(const Table &statement)
{
    Record total{{"D14_NAME", totalCaption},
                 {"판매량", statement.total("판매량")},
                 {"판매액", statement.total("판매액")},
                 {"부가세", statement.total("부가세")}};
    if (!statement.isEmpty()) {
        const TableRow last = statement[statement.rowCount() - 1];
        for (const char *column : {"D11_CODE", "현장명", "단가"})
            total.set(column, last[column]);
    }
    return total;
}

Table summaryRows(const Table &statement)
{
    Table summary = statement.groupBy({"D14_CODE", "단가"}, {"D11_CODE",
                                                             {"현장명", Expr("규격별집계")},
                                                             "D14_CODE",
                                                             "D14_NAME",
                                                             "단가",
                                                             sum("판매량"),
                                                             sum("판매액"),
                                                             sum("부가세")});
    if (!summary.isEmpty())
        summary.set(0, "D11_CODE", "type");
    return summary;
}

QString text(const Record &row, const QString &column)
{
    return row.valueOr(column, "").text();
}

} // namespace

TransactionPrint transactionPrint(const Table &ledger, const Record &customer,
                                  const TransactionChoice &choice)
{
    const Table statement =
        ledger.where(!beginsWith("D14_NAME", "월 계") && !beginsWith("D14_NAME", "누 계"));
    const Record total = totalRow(statement);
    TransactionPrint print{statement, {}};
    print.list_mydbf.append(total);
    print.list_mydbf.appendRows(summaryRows(statement));
    print.list_mydbf.append(total);

    const int rows = print.list_mydbf.rowCount();
    const Decimal TOTAMT = statement.total("판매액");
    const Decimal TOTVAT = statement.total("부가세");
    const QString number = text(customer, "D11_CNO");
    print.variables = {{"코드", choice.코드},
                       {"코드1", choice.코드1},
                       {"거래명", choice.거래명},
                       {"현장명", choice.현장명},
                       {"s_11code", choice.코드},
                       {"s_16code", choice.코드1},
                       {"last_date", choice.last_date},
                       {"PRTDAY", choice.last_date},
                       {"S11_CODE", text(customer, "d11_code")},
                       {"S31_CNO", number.isEmpty() || number[0].isSpace() ? QString(10, u' ') : number},
                       {"s31_jm", text(customer, "D11_Jmno")},
                       {"S31_11NAME", text(customer, "D11_CName")},
                       {"S31_NAME", text(customer, "D11_Name")},
                       {"S31_ADDR", text(customer, "D11_ADDR")},
                       {"S31_UPTAE", text(customer, "D11_UpTae")},
                       {"S31_JONG", text(customer, "D11_Jong")},
                       {"TOTQTY", statement.total("판매량")},
                       {"TOTAMT", TOTAMT},
                       {"TOTVAT", TOTVAT},
                       {"TotCount", statement.rowCount()},
                       {"합계1", amountInWords(TOTAMT + TOTVAT)},
                       {"TOTCOUNT2", rows},
                       {"TOTCOUNT1", rows % transactionRowsPerPage == 0 ? transactionRowsPerPage
                                                                        : rows % transactionRowsPerPage},
                       {"담당자", choice.담당자},
                       {"청구처명", choice.청구처명}};
    return print;
}

} // namespace jaje
