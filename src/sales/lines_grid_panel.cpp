/*
 * Builds the column list of a statement's lines, shared by the grids that show them.
 */
#include "sales/lines_grid_panel.h"

namespace jaje {

// The order matters to callers that address columns by position, such as the correction screen's
// price column.
std::vector<GridColumn> statementLineColumns(bool isEditable, bool showsSum)
{
    std::vector<GridColumn> columns{{"순번", "seri", "9999"},
                                    {"거래코드", "d11_code"},
                                    {"거래처명", "d11_cname"},
                                    {"현장코드", "d16_code"},
                                    {"현장명", "d16_cname"},
                                    {"규격코드", "d14_code"},
                                    {"규격명", "d14_name"},
                                    {"단가", "d31_pri", "9,999,999"},
                                    {"수량", "d31_qty", "9,999.99"},
                                    {"금 액", "d31_amt", "9,999,999,999"},
                                    {"부가세", "d31_vat", "999,999,999"},
                                    {"판매일", "d31_date"},
                                    {"수정", "sujun"},
                                    {"구분", "d52_yo"}};
    for (GridColumn &column : columns) {
        // This runs before the sum is added, so the sum is not made a typed column here.
        column.typed = isEditable;
        column.typedWithinMask = true;
    }
    columns[0].tooltip = "추가 =Inser Key, 삭제=Del Key";
    // Position 11 is right behind the VAT at 10 and moves the sale date to 12. The sum is worked
    // out from the row: 10,000 and 1,000 show as 11,000.
    if (showsSum)
        columns.insert(columns.begin() + 11, {"합계금액", col("d31_amt") + col("d31_vat"), "9,999,999,999"});
    return columns;
}

} // namespace jaje
