#include "platform/sheet/excel5.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

// From the rows in memory to the file on disk, over as many sheets as they need.
void exportToExcel(benchmark::State &state)
{
    const QTemporaryDir folder;
    Table rows({{"품목"}, {"일자", Kind::Date}, {"거래처"}, {"수량", Kind::Number}, {"금액", Kind::Number}});
    for (int row = 0; row < state.range(0); ++row)
        rows.appendValues({QString("품목 %1").arg(row / 1000), QDate(2026, 1, 1).addDays(row % 1000 / 3),
                           "한국골재", Decimal::scaled(row % 9973, 2), row * 15});

    for ([[maybe_unused]] auto _ : state)
        writeExcel5(rows, folder.filePath("목록.xls"), "굴림");
}
BENCHMARK(exportToExcel)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jaje
