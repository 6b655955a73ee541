#pragma once

#include "workstation/books.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace jaje {

// Readers on threads of their own, each on books of its own that stay open from one reading to the next, so
// that a reading beside another costs no new connection. A reader is added while every one is busy, up to a
// few; beyond them a reading waits for the first to come free.
class ReadersBeside
{
public:
    using Opener = std::function<std::unique_ptr<Books>()>;

    explicit ReadersBeside(Opener opener);
    // Waits for the readings under way; their books close on their own threads.
    ~ReadersBeside();
    ReadersBeside(const ReadersBeside &) = delete;
    ReadersBeside &operator=(const ReadersBeside &) = delete;

    // The reading runs on a reader's books, in the caller's scope; what it throws comes out of the future,
    // and the reader opens its books again for the next.
    template <typename Result>
    std::future<Result> read(const CompanyScope &scope, std::function<Result(Books &)> reading)
    {
        auto promise = std::make_shared<std::promise<Result>>();
        std::future<Result> result = promise->get_future();
        hand([promise, scope, reading = std::move(reading)](std::unique_ptr<Books> &own,
                                                            const Opener &opener) {
            try {
                if (!own)
                    own = opener();
                static_cast<CompanyScope &>(*own) = scope;
                promise->set_value(reading(*own));
            } catch (...) {
                own.reset();
                promise->set_exception(std::current_exception());
            }
        });
        return result;
    }

private:
    using Work = std::function<void(std::unique_ptr<Books> &, const Opener &)>;
    void hand(Work work);
    void serve();

    const Opener m_opener;
    std::mutex m_mutex;
    std::condition_variable m_handed;
    std::deque<Work> m_waiting;
    std::vector<std::thread> m_readers;
    size_t m_idle = 0;
    bool m_stopping = false;
};

} // namespace jaje
