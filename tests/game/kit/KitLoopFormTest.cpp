// An EVENT's loop form against its single call, on walks that meet every case of the visit rule: an
// instance destroyed by an earlier one's handler and one made earlier in the pass (both passed over while
// the walk reads the list's order), then one deactivated by an earlier one's handler (the walk copies the
// rest of the list) and one made by the walk's own handler (visited from the next pass on); and a walker
// made by the first one's handler while the list's order is full, which moves that order.
#include "game/kit/Kit.h"
#include "tests/game/harness/GameHarness.h"

#include <vector>

#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"

namespace kit_loop_form {
constexpr int32_t kWalker = 5; // the walkers' object index
std::vector<int32_t> walkers;   // their ids, in the order they were made
std::vector<std::vector<int32_t>> visits; // each step's visited ids
int32_t step = 0;
int32_t makerStep = 1; // the step in which the sixth walker makes one more
size_t maker = 5;
bool changes = true; // whether the second and first walkers destroy and deactivate
} // namespace kit_loop_form

// In the first step the second walker destroys the third; in the second the first deactivates the fourth
// and the sixth makes one more walker (the maker, its step and whether the others change are the test's).
EVENT(obj_Kit_Walker, Step)
{
    namespace w = kit_loop_form;
    const int32_t self = kit::g_Game.context.self->id;
    w::visits[size_t(w::step)].push_back(self);
    if (w::changes && w::step == 0 && self == w::walkers[1]) WITH(w::walkers[2]) instance_destroy();
    if (w::changes && w::step == 1 && self == w::walkers[0]) instance_deactivate_object(w::walkers[3]);
    if (w::step == w::makerStep && self == w::walkers[w::maker]) w::walkers.push_back(Value(instance_create(0, 0, w::kWalker)).Int());
}

namespace {

class KitLoopForm : public GameHarness, public ::testing::WithParamInterface<bool> {
protected:
    // Runs `steps` steps in the form under test, `count` walkers made at the first creation. The harness
    // instance steps first: it counts the steps, and with `passedOver` it makes a walker in the first, which
    // the walk must pass over.
    void Walk(int count, int32_t steps, bool passedOver)
    {
        namespace w = kit_loop_form;
        w::walkers.clear();
        w::visits.assign(size_t(steps), {});
        w::step = 0;
        datafile::ObjectDef walker;
        walker.name = "obj_Kit_Walker";
        walker.events = {{3, 0, kit::CodeIndexOf("rux_Object_obj_Kit_Walker_Step_0")}};
        ASSERT_GE(walker.events[0].codeIndex, 0);
        FixtureObject(w::kWalker, walker);
        Event_SetLoopFormsTestSeam(GetParam());
        bool made = false;
        OnCreate([&] {
            if (made) return;
            made = true;
            for (int i = 0; i < count; ++i) w::walkers.push_back(MakeWalker());
        });
        int32_t done = 0;
        OnStep([&] {
            w::step = done++;
            if (passedOver && w::step == 0) w::walkers.push_back(MakeWalker());
        });
        EXPECT_EQ(Run(steps), 0) << console;
        Event_SetLoopFormsTestSeam(true);
    }

private:
    static int32_t MakeWalker() { return kit::Value(kit::fn::instance_create(0, 0, kit_loop_form::kWalker)).Int(); }
};

TEST_P(KitLoopForm, VisitsAsTheSingleCallDoes)
{
    namespace w = kit_loop_form;
    w::makerStep = 1;
    w::maker = 5;
    w::changes = true;
    Walk(6, 3, true);
    ASSERT_EQ(w::walkers.size(), 8u);
    const std::vector<int32_t>& id = w::walkers;
    const std::vector<std::vector<int32_t>> expected = {
        {id[0], id[1], id[3], id[4], id[5]},
        {id[0], id[1], id[4], id[5], id[6]},
        {id[0], id[1], id[4], id[5], id[6], id[7]},
    };
    EXPECT_EQ(w::visits, expected);
}

// Eight walkers made one after another fill the list's order to its room; the first one's handler makes a
// ninth, so the order moves while the walk is in it. The walk goes on in its copy of the rest.
TEST_P(KitLoopForm, AWalkerMadeWhileTheOrderIsFullLeavesTheWalkWhole)
{
    namespace w = kit_loop_form;
    w::makerStep = 0;
    w::maker = 0;
    w::changes = false;
    Walk(8, 2, false);
    ASSERT_EQ(w::walkers.size(), 9u);
    std::vector<std::vector<int32_t>> expected(2, std::vector<int32_t>(w::walkers.begin(), w::walkers.end() - 1));
    expected[1].push_back(w::walkers.back());
    EXPECT_EQ(w::visits, expected);
}

INSTANTIATE_TEST_SUITE_P(Forms, KitLoopForm, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Loop" : "Single"; });

} // namespace
