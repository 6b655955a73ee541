#pragma once

#include "workstation/books.h"

#include <atomic>

namespace jaje {

// What a long job shows while it runs, and whether its user has asked it to stop. The job calls it from its
// worker; the window that shows it hears of each change on its own thread.
class Progress
{
public:
    // Heard on the thread that made the progress: the position of count (0: nothing to show) and a text.
    using Shown = std::function<void(int position, int count, const QString &text)>;

    explicit Progress(Shown shown);

    void show(int position, int count, const QString &text);
    // The bar goes, and the text with it.
    void clear() { show(0, 0, {}); }

    void cancel() { m_cancelled = true; }
    bool isCancelled() const { return m_cancelled; }
    // Throws the Refusal that a stopped job ends with.
    void stopIfCancelled() const;

private:
    Shown m_shown;
    QObject m_here; // on the thread that hears
    std::atomic_bool m_cancelled = false;
};

using Job = std::function<void(Books &, Progress &)>;

} // namespace jaje
