#include "production/daily_print.h"

#include "production/diesel.h"

namespace jaje {
namespace {

constexpr int statusRows = 12;

const QStringList staffingNames{"chongwon", "hyunjae", "chuljang", "byongga", "hyuga",  "gita",
                                "ilge1",    "wolge1",  "nuge1",    "ilge2",   "wolge2", "nuge2"};
const QStringList oilNames{"juniljego1", "ipgo",   "CHULGO", "dangiljego", "mulcha",
                           "debul",      "abhedo", "gibon",  "hoijun",     "ilde"};
const QStringList costNames{"원자재총액", "원자재단가", "유류총액", "유류단가",
                            "운반비총액", "운반비단가", "총금액",   "총단가"};
const QStringList statusFigures{"전일재고", "입고", "출고", "재고", "금액"};

void copyFigures(Record &variables, const Record &from, const QStringList &names)
{
    for (const QString &name : names)
        variables.set(name, from.valueOr(name, Decimal()).number());
}

} // namespace

Record dailyPrintVariables(const DailyPrint &day)
{
    Record variables;
    copyFigures(variables, day.staffing, staffingNames);
    copyFigures(variables, day.oil, oilNames);
    copyFigures(variables, day.cost, costNames);
    variables = variables.with(vehicleLists(day.vehicles));
    for (int row = 0; row < statusRows; ++row) {
        const bool listed = row < day.status.rowCount();
        const QString number = QString::number(row + 1);
        variables.set("구분" + number, listed ? day.status[row]["구분"].text().trimmed() : QString());
        for (const QString &figure : statusFigures) {
            const bool known = listed && day.status.has(figure);
            variables.set(figure + number, known ? day.status[row][figure].number() : Decimal());
        }
    }
    return variables;
}

} // namespace jaje
