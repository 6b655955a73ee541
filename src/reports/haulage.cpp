/*
 * Groups the slip lines twice. The first pass makes one row per trip, that is per item, day and
 * vehicle; the second gathers the trips into the rows of the chosen view. Haulage is priced on the
 * slip lines and its tax on the trips, so both are fixed before the view adds them up.
 */
#include "reports/haulage.h"

#include "platform/values/vat.h"
#include "slips/slip_lines.h"

namespace jaje {
namespace {

constexpr int byCompany = 4;
constexpr char slipColumns[] = "K21_IO_TAG, K21_12COMP, K21_11CODE, K21_11INVE, K21_UNIT, K21_PRI, K21_CNO, "
                               "K21_QTY, K21_AMT, K21_VAT, K21_ROTA, K21_UPRI, U_CODE, U_COMP";

// One row per item, day and vehicle, and per haulage company in view 4.
Table tripsOf(const Table &lines, int view)
{
    QStringList keys{"K21_11CODE", "K21_11INVE", "K21_DATE", "K21_CNO"};
    // With the company in the key, a vehicle that drove for two companies on one day stays two
    // rows, which view 4 needs in order to tell them apart.
    if (view == byCompany)
        keys.prepend("U_CODE");
    // The haulage amount is multiplied line by line before it is summed: 10 at 5 and 20 at 6 give
    // 170. Multiplying the summed quantity by the single 운반단가 of the row could give another
    // figure.
    return lines.groupBy(keys, {{"일자", "K21_DATE"},
                                {"거래처명", "K21_12COMP"},
                                {"코드", "K21_11CODE"},
                                {"자재명", "K21_11INVE"},
                                {"단위", "K21_UNIT"},
                                {"단가", "K21_PRI"},
                                {"차번호", "K21_CNO"},
                                sum("입고량", ofReceipts("K21_QTY")),
                                sum("금액", ofReceipts("K21_AMT")),
                                sum("부가세", ofReceipts("K21_VAT")),
                                sum("회전수", ofReceipts("K21_ROTA")),
                                {"운반단가", ofReceipts("K21_UPRI")},
                                sum("운반액", ofReceipts(col("K21_UPRI") * col("K21_QTY"))),
                                {"코드2", "U_CODE"},
                                {"운반회사", "U_COMP"},
                                {"비고", "K21_11INVE"},
                                "회사구분"});
}

} // namespace

Table haulage(Books &books, const Selection &selection)
{
    const Table lines =
        readSlipLines(books, selection.period, codeWithin("K21_11CODE", selection.codes), slipColumns);
    // Sorting by name puts the item code first in place of the vehicle. View 4 ignores the choice
    // and sorts by its own keys.
    const QString first = selection.byName ? "코드" : "차번호";
    QStringList keys;
    QStringList order;
    switch (selection.view) {
    case 2:
        keys = {"차번호"};
        order = {first};
        break;
    case 3:
        keys = {"차번호", "코드", "일자"};
        order = {first, "코드", "일자"};
        break;
    case byCompany:
        keys = {"코드2", "차번호", "일자"};
        order = keys;
        break;
    // View 1 comes here, and so does a number without a case of its own.
    default:
        keys = {"차번호", "일자"};
        order = {first, "일자"};
    }
    // In view 4 the text is the haulage company; elsewhere it joins supplier, item code and item
    // name with " : " between them.
    const Expr described = selection.view == byCompany
                               ? col("운반회사")
                               : trimmed("거래처명") + " : " + trimmed("코드") + " : " + trimmed("자재명");
    // This is applied to each trip and summed afterwards, so the tax of a row is the sum of its
    // trips' taxes and not a tax on the summed haulage.
    const Expr haulageVat =
        mapped("운반액", Kind::Number, [](const Value &amount) { return Value(vatOf(amount.number())); });
    // Trips without a vehicle number are dropped before the second grouping, so they appear in no
    // view. The company label joins the keys of every view, so rows with different labels are
    // never merged.
    const Table rows = tripsOf(lines, selection.view)
                           .where(notBlank(trimmed("차번호")))
                           .groupBy(keys + QStringList{"회사구분"}, {{"일자1", "일자"},
                                                                     {"거래처명1", described},
                                                                     {"코드1", "코드"},
                                                                     {"차번호1", "차번호"},
                                                                     {"단위1", "단위"},
                                                                     {"단가1", "단가"},
                                                                     sum("입고량"),
                                                                     sum("금액"),
                                                                     sum("부가세"),
                                                                     sum("회전수"),
                                                                     "운반단가",
                                                                     sum("운반액"),
                                                                     sum("운반세액", haulageVat),
                                                                     {"비고1", "비고"},
                                                                     "회사구분",
                                                                     "코드2",
                                                                     "운반회사"});
    // The order goes by the columns that the result keeps under its own names.
    QStringList resultOrder;
    // 코드2 keeps its name in the result, while the other sort keys are output with a 1 at the end.
    // View 4 therefore sorts by 코드2, 차번호1 and 일자1. A new sort key has to follow one of these two
    // forms.
    for (const QString &key : order)
        resultOrder << (key == "코드2" ? key : key + "1");
    return rows.orderBy(resultOrder);
}

} // namespace jaje
