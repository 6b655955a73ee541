#include "snapshot.h"
#include "writing_actions.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

class ViewOnly : public testing::TestWithParam<ActionOnEngine>
{
protected:
    const WritingAction &action = writingActions()[std::get<0>(GetParam())];
    Office office{std::get<1>(GetParam())};
};

// Local tables and files are written without the server, which would refuse such a user by itself.
TEST_P(ViewOnly, IsRefusedAnActionThatWritesTheBooksAndTheyStayAsBefore)
{
    const std::optional<WritingMark> mark = markOf(action);
    if (!mark || viewersOf(*mark) == Viewers::Allowed)
        GTEST_SKIP() << "open to a user who may only look";
    action.prepare(office);
    const Snapshot before = Snapshot::of(office);
    const auto ws = office.startWorkstation();
    ws->logIn("view01", "조회", "C");
    office.messages.shown.clear();
    Desk desk{*ws, office.printing, [] {}};
    action.work(desk);
    EXPECT_THAT(differences(before, Snapshot::of(office)), testing::IsEmpty());
    EXPECT_THAT(office.messages.take(), testing::Contains("여기서는 조회만 할 수 있습니다!!"));
}

// The refusal does not depend on the engine.
INSTANTIATE_TEST_SUITE_P(On, ViewOnly,
                         testing::Combine(testing::ValuesIn(everyAction()), testing::Values(Engine::Sqlite)),
                         nameOf);

} // namespace
} // namespace jaje
