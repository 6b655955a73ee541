#pragma once

#include "workstation/books.h"

#include <future>

namespace jaje {

// A reading that runs on books of its own, on a thread of its own, while the caller goes on with another on
// its own books: two statements at once. Where the books know no others, it runs on them when taken. The
// caller waits for it however it leaves.
template <typename Result>
class ReadingBeside
{
public:
    ReadingBeside(Books &books, std::function<Result(Books &)> reading)
        : m_books(books), m_reading(std::move(reading))
    {
        if (auto opener = books.booksOpener())
            m_beside = std::async(std::launch::async, [opener = std::move(opener), reading = m_reading] {
                const std::unique_ptr<Books> own = opener();
                return reading(*own);
            });
    }

    // What it read; what it threw is thrown here.
    Result take() { return m_beside.valid() ? m_beside.get() : m_reading(m_books); }

private:
    Books &m_books;
    std::function<Result(Books &)> m_reading;
    std::future<Result> m_beside;
};

} // namespace jaje
