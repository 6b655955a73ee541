/*
 * Reads the period's slip lines, groups them by the keys of the chosen view and sorts the result.
 * Views that keep one month then get total rows, and the others get a carried-over column. The
 * side panel is worked out afterwards from that finished result, not from the slips, so it relies
 * on the captions set here. One specification text supplies both the grouped outputs and the
 * grid's columns, which keeps the two in step.
 */
#include "reports/daily_purchases.h"

#include "slips/slip_lines.h"
#include "workstation/data_access.h"

namespace jaje {
namespace {

// source:target:mask:width:caption:alignment:header font:cell font:header colour:back colour:views:
const QString specification =
    ":K21_DATE:전표일자: :60:일자:0:9:9:000,000,255:255,255,255:123479"
    ":K21_slipno:전표번호: :25:번호:1:9:9:000,000,255:255,255,255:1467"
    ":K21_io_tag:거래코드: :25:입출:1:9:9:000,000,255:255,255,255: "
    ":K21_gubun:거래구분: :25:구분:0:9:9:000,000,255:255,255,255:1345679"
    ":K21_12Code:거래처코드: :35:거코드:1:9:9:000,000,255:255,255,255:13567"
    ":K21_12COMP:거래처명: :160:거래처명:0:9:9:000,000,255:255,255,255:13567"
    ":K21_11CODE:품목코드: :55:품코드:1:9:9:000,000,255:255,255,255:146789"
    ":K21_11INVE:품목명: :78:품목명:0:9:9:000,000,255:255,255,255:146789"
    ":K21_UNIT:단위: :20:단위:0:9:9:000,000,255:255,255,255:146789"
    ":K21_PRI:단가:999,999:45:단가:1:9:9:000,000,255:255,255,255:146789"
    ":sum(k21_qty):수량:999,999.99 :55:수량:1:9:9:000,000,255:255,255,255:123456789"
    ":sum(K21_amt):금액:999,999,999,999 :75:금액:1:9:9:000,000,255:255,255,255:123456789"
    ":sum(K21_vat):부가세:999,999,999 :55:부가세:1:9:9:000,000,255:255,255,255:123456789"
    ":sum(K21_amt+k21_vat):합계:999,999,999,999 :65:합계:1:9:9:000,000,255:255,255,255:123456789"
    ":K21_cno:차번호: :35:차번호:1:9:9:000,000,255:255,255,255:146"
    ":K21_name:기사명: :35:기사명:0:9:9:000,000,255:255,255,255:146:";

constexpr char slipColumns[] =
    "K21_IO_TAG, K21_GUBUN, K21_12CODE, K21_12COMP, K21_11CODE, K21_11INVE, K21_UNIT, "
    "K21_PRI, K21_QTY, K21_AMT, K21_VAT, K21_CNO, K21_NAME";

// The keys are slip columns, used for grouping; the order names captions of the grouped result,
// since sorting comes after grouping.
struct View {
    QStringList keys;
    QStringList order; // S stands for the supplier, I for the item
};

// View n stands at index n - 1.
const std::array<View, 9> views{{
    {{"K21_IO_TAG", "K21_DATE", "K21_12CODE", "K21_11CODE"}, {"거래코드", "전표일자", "S", "I"}},
    {{"K21_IO_TAG", "K21_DATE"}, {"거래코드", "전표일자", "S", "I"}},
    {{"K21_IO_TAG", "K21_DATE", "K21_12CODE"}, {"거래코드", "전표일자", "S", "I"}},
    {{"K21_IO_TAG", "K21_DATE", "K21_11CODE"}, {"거래코드", "전표일자", "I", "S"}},
    {{"K21_IO_TAG", "K21_12CODE"}, {"거래코드", "S", "I", "전표일자"}},
    {{"K21_IO_TAG", "K21_12CODE", "K21_11CODE"}, {"거래코드", "S", "I", "전표일자"}},
    {{"K21_IO_TAG", "K21_12CODE", "K21_11CODE"}, {"거래코드", "S", "I", "전표일자"}},
    {{"K21_IO_TAG", "K21_11CODE"}, {"거래코드", "I", "S"}},
    {{"K21_IO_TAG", "K21_11CODE", "K21_DATE"}, {"거래코드", "I", "전표일자", "S"}},
}};

QStringList orderOf(const View &view, bool byName)
{
    // The marks are replaced as substrings, so a real caption in an order must not contain a Latin
    // S or I. View 4 by name becomes 거래코드, 전표일자, 품목명, 거래처명.
    QStringList order = view.order;
    order.replaceInStrings("S", byName ? "거래처명" : "거래처코드");
    order.replaceInStrings("I", byName ? "품목명" : "품목코드");
    return order;
}

Expr carriedOverOf(Books &books)
{
    // Codes are compared as numbers on both sides, and a supplier that is not in jego120 gets 0.
    const Table partners = readRows(books, "jego120", {}, "k2_code, k2_i_amt00")
                               .orderBy({"k2_code"})
                               .select({{"번호", numeric("k2_code")}, {"이월", "k2_i_amt00"}});
    return lookedUp(numeric("거래처코드"), partners, "번호", "이월", Expr(0));
}

Table withTotals(Table rows)
{
    // The sums are taken before a total row is appended; taken later, they would count the total
    // rows as well.
    const Decimal quantity = rows.total("수량");
    const Decimal amount = rows.total("금액");
    const Decimal vat = rows.total("부가세");
    const auto total = [&](const char *caption) {
        return Record{{"품목명", caption},
                      {"수량", quantity},
                      {"금액", amount},
                      {"부가세", vat},
                      {"합계", amount + vat}};
    };
    rows.append(total(" 일   계 "));
    rows.append({});
    rows.append(total(" 총   계 "));
    return rows;
}

Condition ofDirection(int direction)
{
    const Expr value = numeric("거래코드");
    if (direction == 1 || direction == 2)
        return value == direction;
    // Direction 3 is whatever is neither 1 nor 2, so a row with code 5 counts among the others.
    return value != 1 && value != 2;
}

PanelLine panelLine(const Table &rows, const Table &carried)
{
    const Decimal amount = rows.total("금액");
    const Decimal vat = rows.total("부가세");
    // The carried-over part may come from other rows than the amount and VAT do, which is why it
    // has its own parameter.
    return {amount, vat, amount + vat + carriedOver(carried)};
}

} // namespace

const ColumnSpec &dailyColumns()
{
    static const ColumnSpec columns(specification);
    return columns;
}

bool keepsOneMonth(int view)
{
    return view == 4 || view == 8 || view == 9;
}

Table dailyPurchases(Books &books, const Selection &selection)
{
    // The view must be 1 to 9; at() throws for anything else.
    const View &view = views.at(selection.view - 1);
    const QString kind = selection.kind.isEmpty() ? QString("01") : selection.kind;
    Table lines = readSlipLines(books, selection.period,
                                codeWithin("K21_12CODE", selection.codes) && 매입매출(kind), slipColumns);
    Outputs outputs = dailyColumns().outputs();
    // The specification has no company label, yet the screen's last column shows it, so it is
    // added to the outputs here.
    outputs.emplace_back("회사구분");
    if (keepsOneMonth(selection.view)) {
        // A period from 20 March to 10 April keeps only 20 to 31 March here, because the month is
        // taken from the start date.
        const Table rows = lines.where(within("K21_DATE", monthOf(selection.period.first)))
                               .groupBy(view.keys, outputs)
                               .orderBy(orderOf(view, selection.byName));
        return withTotals(rows);
    }
    const Table rows = lines.groupBy(view.keys, outputs).orderBy(orderOf(view, selection.byName));
    // The amount is joined on after grouping, so it repeats on each row of a supplier. Sum it
    // through carriedOver, not directly.
    return rows.with({{"전월이월", carriedOverOf(books)}});
}

Decimal carriedOver(const Table &rows)
{
    // Results of views 4, 8 and 9 have no such column and so carry nothing over.
    if (!rows.has(u"전월이월"))
        return 0;
    // Grouping by supplier first makes three rows that each show 500 count as 500 and not 1,500.
    return rows.groupBy({"거래처코드"}, {"전월이월"}).total("전월이월");
}

PanelFigures dailyPanel(const Table &rows, const QString &name)
{
    PanelFigures figures{.name = name};
    const Table ofName = rows.where(col("거래처명") == name);
    for (int direction = 1; direction <= 3; ++direction) {
        const Table own = ofName.where(ofDirection(direction));
        // The supplier's lines go to places 0 to 2 and those of the whole result to 3 to 5, as
        // PanelFigures::Line numbers them: direction 2 fills 1 and 4.
        figures.lines.at(direction - 1) = panelLine(own, own);
        const Table all = rows.where(ofDirection(direction));
        // Over all suppliers, the purchases line takes the carried-over amounts from every row, so
        // a supplier with consumptions alone still counts. The other two lines use the rows of
        // their own direction.
        figures.lines.at(direction + 2) = panelLine(all, direction == 1 ? rows : all);
    }
    return figures;
}

} // namespace jaje
