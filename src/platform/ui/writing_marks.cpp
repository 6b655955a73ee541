/*
 * Holds one register, shared by the whole process, of the writing actions and of the runs of them
 * not yet collected. Entries come in while static members are initialised, and runs are added and
 * drained later. Each access takes the same mutex, so threads cannot disturb one another.
 */
#include "platform/ui/writing_marks.h"

#include <map>
#include <mutex>
#include <utility>

namespace jaje {
namespace {

struct Marks {
    std::mutex guard;
    std::map<WritingMark, Viewers> entered;
    std::vector<WritingMark> worked;
};

// Made on first use: the marks enter as the program's parts are initialised, in no set order.
Marks &allMarks()
{
    static Marks marks;
    return marks;
}

} // namespace

std::vector<WritingMark> writingMarks()
{
    Marks &marks = allMarks();
    const std::scoped_lock lock(marks.guard);
    std::vector<WritingMark> all;
    // The map sorts by window, then by action.
    for (const auto &entered : marks.entered)
        all.push_back(entered.first);
    return all;
}

Viewers viewersOf(const WritingMark &mark)
{
    Marks &marks = allMarks();
    const std::scoped_lock lock(marks.guard);
    // A mark that was never entered makes at() throw std::out_of_range.
    return marks.entered.at(mark);
}

std::vector<WritingMark> takeWorkedMarks()
{
    Marks &marks = allMarks();
    const std::scoped_lock lock(marks.guard);
    return std::exchange(marks.worked, {});
}

namespace marks {

bool enter(const char *window, const char *action, Viewers viewers)
{
    Marks &marks = allMarks();
    const std::scoped_lock lock(marks.guard);
    // A mark entered twice keeps the viewers of its first entry.
    marks.entered.emplace(WritingMark{QString::fromUtf8(window), QString::fromUtf8(action)}, viewers);
    // The result only gives a static member something to be initialised from.
    return true;
}

void worked(const char *window, const char *action)
{
    Marks &marks = allMarks();
    const std::scoped_lock lock(marks.guard);
    marks.worked.push_back({QString::fromUtf8(window), QString::fromUtf8(action)});
}

} // namespace marks
} // namespace jaje
