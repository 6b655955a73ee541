#include "sales/transaction_view.h"

#include <numeric>

namespace jaje {

std::vector<int> shownOrder(const Table &MY_DBF31, const LedgerView &view)
{
    QStringList keys;
    if (view.grouping == "거래처별" || view.grouping == "거래처및현장별")
        keys << "D11_CODE";
    if (view.grouping == "거래처및현장별")
        keys << (view.sites == "현장명별" ? "현장명" : "D16_CODE");
    if (view.order == "규격별")
        keys << "D14_CODE"
             << "단가";
    std::vector<int> columns;
    for (const QString &key : keys)
        columns.push_back(MY_DBF31.indexOf(key));

    std::vector<int> rows(size_t(MY_DBF31.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    std::ranges::stable_sort(rows, [&](int a, int b) {
        for (const int column : columns)
            if (const int difference = MY_DBF31.at(a, column).compare(MY_DBF31.at(b, column)))
                return difference < 0;
        return false;
    });
    return rows;
}

} // namespace jaje
