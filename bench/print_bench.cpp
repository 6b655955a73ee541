/*
 * Measures a print preview from its rows to the painted window. The layout file and the rows are
 * made once, outside the timing; each iteration builds the document and the window anew from the
 * same job.
 */
#include "platform/files/files.h"
#include "platform/print/preview_window.h"
#include "platform/ui/message_boxes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

constexpr char layout[] = R"(
band header 10
  text 0 0 186 8 "{page} / {pages}" right
group item heading="{item}"
group month(day)
column "일자" 22 day once
column "거래처" 45 partner
column "수량" 25 quantity 999,999.99 sum
column "단가" 25 price 999,999
column "금액" 30 (quantity * price) 999,999,999 sum
)";

// From the rows in memory to the painted window, which says how many pages there are.
void firstPageOfPreview(benchmark::State &state)
{
    const QTemporaryDir folder;
    PrintJob job{folder.filePath("list.layout"), Table({{"item"},
                                                        {"day", Kind::Date},
                                                        {"partner"},
                                                        {"quantity", Kind::Number},
                                                        {"price", Kind::Number}})};
    saveFile(job.layoutFile, layout);
    // A thousand rows to an item and three to a day: row 1004 is item 1 on 2 January. The last day
    // offset is 333, so the dates stay within 2026.
    for (int row = 0; row < state.range(0); ++row)
        job.rows.appendValues({QString("품목 %1").arg(row / 1000), QDate(2026, 1, 1).addDays(row % 1000 / 3),
                               "한국골재", Decimal::scaled(row % 9973, 2), 15'000});

    MessageBoxes messages;
    for ([[maybe_unused]] auto _ : state) {
        printout::PreviewWindow window(printout::Document(job), {}, messages, nullptr);
        window.show();
        // No event loop runs here to paint the window, so grab() renders it at once, within the
        // time measured.
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(firstPageOfPreview)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jaje
