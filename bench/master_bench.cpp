#include "frame/items.h"
#include "masters/item_master.h"
#include "platform/values/text.h"
#include "support/office.h"

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

// A registration on the item master with the reading of the list that follows it, on the embedded books.
void registerAnItem(benchmark::State &state)
{
    Office office;
    std::vector<Record> items;
    for (int item = 1; item <= state.range(0); ++item)
        items.push_back({{"k1_code1", "01"},
                         {"k1_code2", "01"},
                         {"k1_code3", zeroPadded(item, 4)},
                         {"k1_inven", QString("품목 %1").arg(item)},
                         {"k1_pri", 15000}});
    office.store(itemTable, items);

    Table listed = readItems(office.ws);
    for ([[maybe_unused]] auto _ : state) {
        registerItem(office.ws, listed, {{"k1_code1", "02"}, {"k1_code2", "01"}, {"k1_inven", "새 품목"}});
        listed = readItems(office.ws);
        benchmark::DoNotOptimize(itemList(office.ws, listed, ItemOrder::Codes));
    }
}
BENCHMARK(registerAnItem)->Arg(2'000)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
} // namespace jaje
