#include "reports/haulage.h"
#include "reports/report_screens.h"

namespace jaje {
namespace {

constexpr bool typed = true;

ReportDefinition definition()
{
    return {.name = "차량별운반현황",
            .title = "차량별운반현황",
            .range = RangeDefinition::items(),
            .views = {{"차량별/일자별", "차량별운반현황1"},
                      {"차량별", "차량별운반현황1"},
                      {"차량별/품목별/일자별", "차량별운반현황"},
                      {"운반회사별", "차량별운반현황", {}, 3}},
            .columns = {{"일자", "일자1"},
                        {"품목명", "거래처명1", {}, typed},
                        {"차번호", "차번호1"},
                        {"단가", "단가1", "9,999,999", typed},
                        {"운반량", "입고량", "999,999.99"},
                        {"금 액", "금액", "999,999,999,999"},
                        {"세  액", "부가세", "99,999,999,999"},
                        {"합계금액", col("금액") + col("부가세"), "999,999,999,999"},
                        {"회전수", "회전수", "99,999"},
                        {"운반단가", "운반단가", "999,999", typed},
                        {"운반금액", "운반액", "99,999,999", typed},
                        {"운반세액", "운반세액", "9,999,999", typed},
                        {"합계운반비", col("운반액") + col("운반세액"), "99,999,999"},
                        {"비 고", "회사구분", {}, typed}},
            .rule = haulage};
}

} // namespace

차량별운반현황::차량별운반현황(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent)
{
    arrange();
}

} // namespace jaje
