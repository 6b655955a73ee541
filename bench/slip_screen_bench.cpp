#include "books.h"
#include "slips/slip_register.h"
#include "slips/slip_screen.h"
#include "workstation/data_access.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace jaje {
namespace {

// A supplier of the books, whose default item the screen looks up when it is chosen.
QString aSupplier(Workstation &ws)
{
    const Table suppliers = ws.nhnd().read(Select("jego120").columns("k2_company").where(
        Sql("k2_code = (SELECT MIN(k2_code) FROM jego120 WHERE k2_gubun = ?)", {"매입"})));
    return suppliers[0]["k2_company"].text();
}

// The slips that a benchmark registered go again, so that the books stay those of the run.
void removeRegistered(Workstation &ws, const Books &books, int ofTheDay)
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
    const Books *books = Books::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
    const QString supplier = aSupplier(office.ws);
    const int ofTheDay = readSlips(office.ws, books->today).rowCount();
    for ([[maybe_unused]] auto _ : state) {
        전표입력1 screen(office.ws, nullptr);
        screen.show();
        chooseSupplier(screen, supplier);
        screen.findChild<QPushButton *>("cmdnew")->click();
        benchmark::DoNotOptimize(screen.grab());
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
}
BENCHMARK(slipScreen)->Unit(benchmark::kMillisecond)->MinTime(2);

// A registration alone, with its re-read of the day's list and the choice of the next slip's supplier.
void slipRegistration(benchmark::State &state)
{
    const Books *books = Books::need(state);
    if (books == nullptr)
        return;
    BooksOffice office(*books);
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
