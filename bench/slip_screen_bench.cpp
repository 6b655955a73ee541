#include "books.h"
#include "slips/slip_register.h"
#include "slips/slip_screen.h"
#include "workstation/data_access.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace jaje {
namespace {

// A supplier of the books, whose default item the screen looks up when it is chosen.
QString aSupplier(Workstation &ws)
{
    const Table suppliers = ws.nhnd().read(
        Select("jego120")
            .columns("k2_company")
            .where(Sql("k2_code = (SELECT MIN(k2_code) FROM jego120 WHERE k2_gubun = ?)", {"매입"})));
    return suppliers[0]["k2_company"].text();
}

// The slips that a benchmark registered go again, so that the books stay those of the run.
void removeRegistered(Workstation &ws, const SampleBooks &books, int ofTheDay)
{
    deleteRows(ws, "JEGO210", Sql("K21_DATE = ? AND K21_SLIPNO > ?", {books.today, ofTheDay}));
}

void chooseSupplier(전표입력1 &screen, const QString &name)
{
    auto *search = screen.findChild<QLineEdit *>("Text3");
    search->setFocus();
    search->setText(name);
    QTest::keyClick(search, Qt::Key_Return);
}

// Opening the screen, choosing a supplier by the search box (which looks up its default item) and
// registering a slip for it, with the day's list read again.
void slipScreen(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    const LargestMasters masters(office.ws);
    const QString supplier = aSupplier(office.ws);
    const int ofTheDay = readSlips(office.ws, books->today).rowCount();
    // Each step's share, so that a miss names its step.
    std::array<double, 3> steps{};
    for ([[maybe_unused]] auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        전표입력1 screen(office.ws, nullptr);
        screen.show();
        steps[0] += timer.nsecsElapsed() / 1e6;
        chooseSupplier(screen, supplier);
        steps[1] += timer.nsecsElapsed() / 1e6;
        screen.findChild<QPushButton *>("cmdnew")->click();
        benchmark::DoNotOptimize(screen.grab());
        steps[2] += timer.nsecsElapsed() / 1e6;
        state.PauseTiming();
        screen.hide();
        const bool isStored = readSlips(office.ws, books->today).rowCount() == ofTheDay + 1;
        removeRegistered(office.ws, *books, ofTheDay);
        if (!isStored) {
            state.SkipWithError(office.messages.take().join(" / ").toStdString().c_str());
            break;
        }
        state.ResumeTiming();
    }
    const double runs = std::max<double>(1, double(state.iterations()));
    state.counters["open_ms"] = steps[0] / runs;
    state.counters["choose_ms"] = (steps[1] - steps[0]) / runs;
    state.counters["register_ms"] = (steps[2] - steps[1]) / runs;
}
BENCHMARK(slipScreen)->Unit(benchmark::kMillisecond)->MinTime(2);

// A registration alone, with its re-read of the day's list and the choice of the next slip's supplier.
void slipRegistration(benchmark::State &state)
{
    const SampleBooks *books = SampleBooks::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    const LargestMasters masters(office.ws);
    const int ofTheDay = readSlips(office.ws, books->today).rowCount();
    {
        전표입력1 screen(office.ws, nullptr);
        screen.show();
        chooseSupplier(screen, aSupplier(office.ws));
        auto *registration = screen.findChild<QPushButton *>("cmdnew");
        for ([[maybe_unused]] auto _ : state)
            registration->click();
    }
    state.counters["slips"] = double(readSlips(office.ws, books->today).rowCount() - ofTheDay);
    removeRegistered(office.ws, *books, ofTheDay);
}
BENCHMARK(slipRegistration)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace
} // namespace jaje
