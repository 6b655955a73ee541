#include "writing_actions.h"

#include <gmock/gmock.h>

#include <set>

namespace jaje {
namespace {

QString shown(const WritingMark &mark)
{
    return mark.window + " / " + mark.action;
}

// The program knows its writing actions from where they are made; each needs an entry here, so that it is
// failed at every step and killed midway like the rest. That each entry works the one it names, the
// failed steps find out.
TEST(WritingMarks, EveryWritingActionOfTheProgramHasAnEntry)
{
    std::set<WritingMark> declared;
    for (const WritingAction &action : writingActions()) {
        if (const std::optional<WritingMark> mark = markOf(action))
            declared.insert(*mark);
    }
    QStringList withoutEntry;
    for (const WritingMark &mark : writingMarks()) {
        if (!declared.contains(mark))
            withoutEntry << shown(mark);
    }
    EXPECT_THAT(withoutEntry, testing::IsEmpty());

    const std::vector<WritingMark> all = writingMarks();
    QStringList unknown;
    for (const WritingMark &mark : declared) {
        if (!std::binary_search(all.begin(), all.end(), mark))
            unknown << shown(mark);
    }
    EXPECT_THAT(unknown, testing::IsEmpty()) << "entries name actions that the program lacks";
    EXPECT_GT(all.size(), 50U);
}

} // namespace
} // namespace jaje
