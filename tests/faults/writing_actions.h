#pragma once

#include "platform/ui/writing_marks.h"
#include "support/clerk.h"
#include "support/office.h"

namespace jaje {

// Where an action is worked: the workstation, and the moment from which its operations count.
struct Desk {
    // Opens the window, marks the start, works the steps and closes the window. Steps that prepare the
    // action itself call begin() again where it starts.
    template <typename Window, typename... Arguments>
    void onScreen(const std::function<void(Window &)> &steps, const Arguments &...arguments)
    {
        Window window(ws, nullptr, arguments...);
        clerk::open(window);
        begin();
        steps(window);
        window.reject();
    }

    Workstation &ws;
    RecordedPrinting &printing;
    std::function<void()> begin;
};

// A user action that writes, worked as a clerk works it.
struct WritingAction {
    const char *name; // letters and digits: it names a test
    // The program's writing action that it works (writing_marks.h); none for a rule that the opening of a
    // screen and its recomputes run.
    struct {
        const char *window = nullptr;
        const char *action = nullptr;
    } mark;
    // Brings fresh books to where the action starts.
    std::function<void(Office &)> prepare;
    // Opens the window, calls begin() when the action starts, and closes the window again.
    std::function<void(Desk &)> work;
    // What the clerk is told only when it worked.
    QStringList successes;
    // What the next start of the action does first, where a crash may have left its work half done.
    std::function<void(Workstation &)> recover;
};

// Every action that writes, one entry each.
const std::vector<WritingAction> &writingActions();
// The mark of the entry's action, where it has one.
std::optional<WritingMark> markOf(const WritingAction &action);

// The place of an action in writingActions(), and the engine.
using ActionOnEngine = std::tuple<int, Engine>;
std::vector<int> everyAction();
std::string nameOf(const testing::TestParamInfo<ActionOnEngine> &info);

} // namespace jaje

// Runs the TEST_Ps of a testing::TestWithParam<ActionOnEngine> for each action, on SQLite and on PostgreSQL.
#define ON_BOTH_ENGINES_FOR_EVERY_ACTION(suite)                                                              \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        On, suite,                                                                                           \
        testing::Combine(testing::ValuesIn(jaje::everyAction()),                                             \
                         testing::Values(jaje::Engine::Sqlite, jaje::Engine::PostgreSql)),                   \
        jaje::nameOf)
