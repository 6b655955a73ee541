/*
 * Describes the vehicle haulage report as data: the item range, four views, the columns and
 * haulage as the rule that makes the rows. The columns find their values by the names that haulage
 * gives its outputs, so renaming one there means changing it here.
 */
#include "reports/haulage.h"
#include "reports/report_screens.h"

namespace jaje {
namespace {

ReportDefinition definition()
{
    // The column headed 품목명 shows the joined text of supplier and item, or the haulage company in
    // view 4. The two combined columns are worked out from the row: 운반액 100,000 and 운반세액 10,000
    // show 110,000.
    return {.name = "차량별운반현황",
            .title = "차량별운반현황",
            .range = RangeDefinition::items(),
            .views = {{"차량별/일자별", "차량별운반현황1"},
                      {"차량별", "차량별운반현황1"},
                      {"차량별/품목별/일자별", "차량별운반현황"},
                      {"운반회사별", "차량별운반현황", {}, 3}},
            .columns = {{"일자", "일자1"},
                        {.caption = "품목명", .source = "거래처명1", .typed = true},
                        {"차번호", "차번호1"},
                        {.caption = "단가", .source = "단가1", .mask = "9,999,999", .typed = true},
                        {"운반량", "입고량", "999,999.99"},
                        {"금 액", "금액", "999,999,999,999"},
                        {"세  액", "부가세", "99,999,999,999"},
                        {"합계금액", col("금액") + col("부가세"), "999,999,999,999"},
                        {"회전수", "회전수", "99,999"},
                        {.caption = "운반단가", .source = "운반단가", .mask = "999,999", .typed = true},
                        {.caption = "운반금액", .source = "운반액", .mask = "99,999,999", .typed = true},
                        {.caption = "운반세액", .source = "운반세액", .mask = "9,999,999", .typed = true},
                        {"합계운반비", col("운반액") + col("운반세액"), "99,999,999"},
                        {.caption = "비 고", .source = "회사구분", .typed = true}},
            .rule = haulage};
}

} // namespace

차량별운반현황::차량별운반현황(Workstation &workstation, QWidget *parent)
    : ReportScreen(workstation, definition(), parent)
{
    arrange();
}

} // namespace jaje
