#include "frame/lookups.h"
#include "frame/searches.h"
#include "support/office.h"
#include "workstation/today.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace jaje {
namespace {

Table manySuppliers(int count)
{
    Table suppliers({{"K2_CODE"}, {"K2_COMPANY"}});
    for (int row = 0; row < count; ++row)
        suppliers.appendValues({QString::number(row, 36).toUpper().rightJustified(4, u'0'),
                                QString("한국골재 %1").arg(row % 977)});
    return suppliers;
}

// Choosing the rows alone: every name holds the text, so all of them are ordered by name.
void supplierSearch(benchmark::State &state)
{
    const Table suppliers = manySuppliers(int(state.range(0)));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(searchCodes(suppliers, {"K2_CODE", "K2_COMPANY", 4}, "한국"));
}
BENCHMARK(supplierSearch)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The same, on to the painted window, then to its last row, a page up, the first row and a page down.
void supplierPickList(benchmark::State &state)
{
    Office office;
    office.ws.nhnd().load({"jego120"}, manySuppliers(int(state.range(0))));
    요일구분(office.ws); // the list that the pick list chooses from, as a report screen reads it on loading
    for ([[maybe_unused]] auto _ : state) {
        QTimer::singleShot(0, [] {
            QWidget *window = QApplication::activeModalWidget();
            auto *list = window->findChild<QTableView *>("grid1");
            benchmark::DoNotOptimize(window->grab());
            for (const Qt::Key key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_PageDown}) {
                QTest::keyClick(list, key);
                benchmark::DoNotOptimize(window->grab());
            }
            QTest::keyClick(list, Qt::Key_Return);
        });
        benchmark::DoNotOptimize(거래처찾기(office.ws, nullptr, "한국"));
    }
}
BENCHMARK(supplierPickList)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace jaje
