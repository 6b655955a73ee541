/*
 * Runs a job on a worker thread with Books of its own, while a local event loop keeps the calling
 * thread's windows alive. It returns when the job is over and throws there what the job threw.
 */
#include "workstation/job.h"

#include "platform/files/files.h"

#include <QEventLoop>
#include <QThread>

namespace jaje {

void runJob(Workstation &ws, Progress &progress, const Job &job)
{
    const auto openBooks = ws.booksOpener();
    FaultCountdown statements = statementFaults();
    FaultCountdown files = fileFaults();
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        // The fault countdowns are carried into the worker and back, so that counting continues
        // across the threads.
        statementFaults() = statements;
        fileFaults() = files;
        try {
            const std::unique_ptr<Books> books = openBooks();
            // Queued with ws as receiver, so the notice is passed on in the thread of ws, not in
            // the worker.
            QObject::connect(
                books.get(), &Books::booksChanged, &ws, [&ws](const QString &table) { ws.announce(table); },
                Qt::QueuedConnection);
            job(*books, progress);
        } catch (...) {
            failure = std::current_exception();
        }
        statements = statementFaults();
        files = fileFaults();
    }));
    QEventLoop loop;
    // Connected before the start, so that a very short job cannot finish unnoticed.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // The worker uses this function's locals by reference, so they are read only once it has
    // stopped.
    worker->wait();
    statementFaults() = statements;
    fileFaults() = files;
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace jaje
