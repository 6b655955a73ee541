#pragma once

#include "workstation/readers_beside.h"

namespace jaje {

// A reading that runs on one of the books' readers beside them (ReadersBeside), while the caller goes on
// with another on the books themselves: two statements at once. Where the books have no readers, it runs on
// them when taken. The caller waits for it however it leaves.
template <typename Result>
class ReadingBeside
{
public:
    ReadingBeside(Books &books, std::function<Result(Books &)> reading)
        : m_books(books), m_reading(std::move(reading))
    {
        if (ReadersBeside *readers = books.readersBeside())
            m_beside = readers->read(books, m_reading);
    }
    ~ReadingBeside()
    {
        if (m_beside.valid())
            m_beside.wait();
    }
    ReadingBeside(ReadingBeside &&) noexcept = default;
    ReadingBeside(const ReadingBeside &) = delete;
    ReadingBeside &operator=(const ReadingBeside &) = delete;
    ReadingBeside &operator=(ReadingBeside &&) = delete;

    // What it read; what it threw is thrown here.
    Result take() { return m_beside.valid() ? m_beside.get() : m_reading(m_books); }

private:
    Books &m_books;
    std::function<Result(Books &)> m_reading;
    std::future<Result> m_beside;
};

} // namespace jaje
