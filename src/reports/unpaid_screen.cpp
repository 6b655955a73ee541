#include "reports/report_screens.h"
#include "reports/unpaid_amounts.h"

namespace jaje {
namespace {

constexpr bool typed = true;

Value paymentDate(const TableRow &row)
{
    return row["지급합계"].compare(Decimal(0)) > 0 ? dateText(row["지급일"].date()) : QString();
}

ReportDefinition definition()
{
    return {.name = "거래처수불상세",
            .title = "거래처수불상세",
            .range = RangeDefinition::suppliers(),
            .namesKind = true,
            .views = {{"", "거별수불상세"}},
            .order = OrderOption::None,
            .previewBox = "Check3",
            .columns = {{"일자", "일자1"},
                        {"코드", "거래코드1"},
                        {"거래처명", "거래명1", {}, typed},
                        {"코드", "품목코드1"},
                        {"품목명", "품목명1"},
                        {"단위", "단위1"},
                        {"수량", "수량계", "99,999,999.99"},
                        {"단가", "단가1", "999,999,999"},
                        {"금액", "금액계", "99,999,999,999"},
                        {"부가세", "부가세계", "999,999,999", typed},
                        {"합계", "합계금액", "99,999,999,999", typed},
                        {"전월이월", "전년이월", "999,999,999,999", typed},
                        {"지급일", computed(Kind::Text, paymentDate)},
                        {"지급액", "지급합계", "999,999,999", typed},
                        {"미지급액", "미지급액", "999,999,999", typed},
                        {"회사구분", "회사구분", {}, typed}},
            .rule = [](Workstation &ws, const Selection &selection) {
                return unpaidAmounts(ws, selection, ws.ssday, ws.today());
            }};
}

} // namespace

거래처수불상세::거래처수불상세(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent)
{
    ws.거래구분 = "매입";
    arrange();
}

} // namespace jaje
