/*
 * Lays out the grid columns for a list of statement headers, with the caller's look applied by
 * column position.
 */
#include "sales/statement_list_panel.h"

namespace jaje {

std::vector<GridColumn> statementListColumns(const StatementListLook &look)
{
    // The order is relied on by callers, which name columns by number; a column put in between
    // shifts their numbers.
    std::vector<GridColumn> columns{{"시작일", "s_date"},
                                    {"종료일", "e_date"},
                                    {"발행일", "d31_wdate"},
                                    {"코 드", "d11_code"},
                                    {"거래처명", "d11_cname"},
                                    {"코 드", "d16_code"},
                                    {"현 장 명", "d16_cname"},
                                    {"순 번", "d52_si", "999"},
                                    {"구 분", "d52_yo"},
                                    {"수 량", "qty1", look.quantityMask},
                                    {"금 액", "amt1", "999,999,999"},
                                    {"부가세", "vat1", "99,999,999"},
                                    {"합계금액", col("amt1") + col("vat1"), "999,999,999"},
                                    {"구분", "d_gubun"},
                                    {"관수납품번호", "d_gono"},
                                    {"비 고", "d5b_remk"},
                                    {"상태", "d14_name"},
                                    {look.lastCaption, "d15_name"}};
    // Positions count from 0, so 5 is the site code and 14 and 15 are the delivery number and the
    // remark. They must lie between 0 and 17, as the index is not checked.
    for (const int hidden : look.hidden)
        columns[size_t(hidden)].hidden = true;
    for (const int typed : look.typed)
        columns[size_t(typed)].typed = true;
    return columns;
}

} // namespace jaje
