#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <tuple>
#include <vector>

namespace jaje {

// A user action that writes, named by its window and by its own name (a button's caption, a key, a box).
struct WritingMark {
    QString window;
    QString action;

    bool operator==(const WritingMark &) const = default;
    bool operator<(const WritingMark &other) const
    {
        return std::tie(window, action) < std::tie(other.window, other.action);
    }
};

// Whether a user who may only look is refused the action. Exports, print settings and backups only read the
// books, so they are allowed.
enum class Viewers { Refused, Allowed };

// A name of a mark, written where the action is made.
template <std::size_t size>
struct MarkText {
    consteval MarkText(const char (&text)[size]) { std::copy_n(text, size, chars); } // NOLINT: implicit
    char chars[size];
};

// Every writing action of the program, each known from where it is made as the program starts, in order.
std::vector<WritingMark> writingMarks();
Viewers viewersOf(const WritingMark &mark);
// The marks of the writing actions that have run since the last call, in the order they ran.
std::vector<WritingMark> takeWorkedMarks();

namespace marks {
bool enter(const char *window, const char *action, Viewers viewers);
void worked(const char *window, const char *action);
template <MarkText window, MarkText action, Viewers viewers>
struct Entered {
    static inline const bool isEntered = enter(window.chars, action.chars, viewers);
};
} // namespace marks

// Makes the action one of the program's writing actions, under the window's name and its own. The step
// itself refuses the viewers where they are refused.
template <MarkText window, MarkText action, Viewers viewers = Viewers::Allowed>
std::function<void()> markedWriting(std::function<void()> step)
{
    (void)marks::Entered<window, action, viewers>::isEntered;
    return [step = std::move(step)] {
        marks::worked(window.chars, action.chars);
        step();
    };
}

} // namespace jaje
