/*
 * Shares one queue of readings among a few threads, all under m_mutex. A hand queues the work and
 * then wakes a reader or starts one; serve takes work in order and runs it with the mutex
 * released.
 */
#include "workstation/readers_beside.h"

namespace jaje {
namespace {

// Enough for the readings that one screen sends at once.
constexpr size_t mostReaders = 6;

} // namespace

ReadersBeside::ReadersBeside(Opener opener) : m_opener(std::move(opener)) {}

ReadersBeside::~ReadersBeside()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_handed.notify_all();
    for (std::thread &reader : m_readers)
        reader.join();
}

void ReadersBeside::hand(Work work)
{
    const std::lock_guard lock(m_mutex);
    m_waiting.push_back(std::move(work));
    // A woken reader still counts as idle until it has the mutex, so the queue's length is
    // compared: with one idle and two waiting, a second reader starts.
    if (m_idle >= m_waiting.size() || m_readers.size() >= mostReaders)
        m_handed.notify_one();
    else
        m_readers.emplace_back([this] { serve(); });
}

void ReadersBeside::serve()
{
    std::unique_ptr<Books> own; // a connection belongs to the thread that opens it
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_handed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
        --m_idle;
        // Reached with an empty queue only when stopping, so work already queued is still done.
        if (m_waiting.empty())
            break;
        Work work = std::move(m_waiting.front());
        m_waiting.pop_front();
        lock.unlock();
        work(own, m_opener);
        lock.lock();
    }
    lock.unlock();
    own.reset();
}

} // namespace jaje
