// User-event signals to queued ids: a live receiver answers at once, a sleeping one once an activation wakes
// it (whichever activation built-in), gone and unknown ids are passed over, and a room that ends takes its
// sleepers' kept signals with it.
#include "game/kit/Kit.h"
#include "tests/game/harness/GameHarness.h"

#include <utility>
#include <vector>

#include "runner/instance/Instance.h"

namespace kit_signals {
constexpr int32_t kReceiver = 6;                  // the receivers' object index
std::vector<std::pair<int32_t, int32_t>> answers; // each user event 2 performed: self's id, other's id
} // namespace kit_signals

EVENT(obj_Kit_Receiver, User, 2) { kit_signals::answers.push_back({g_Game.context.self->id, g_Game.context.other->id}); }

namespace {

class KitSignals : public GameHarness {
protected:
    void SetUp() override
    {
        GameHarness::SetUp();
        kit_signals::answers.clear();
        datafile::ObjectDef receiver;
        receiver.name = "obj_Kit_Receiver";
        receiver.events = {{7, 12, kit::CodeIndexOf("rux_Object_obj_Kit_Receiver_Other_12")}};
        ASSERT_GE(receiver.events[0].codeIndex, 0);
        FixtureObject(kit_signals::kReceiver, receiver);
    }
};

using Answers = std::vector<std::pair<int32_t, int32_t>>;

TEST_F(KitSignals, ASleepingReceiverAnswersOnceWhenAnActivationWakesIt)
{
    using kit_signals::answers;
    const int32_t harness = 100001;
    std::vector<int32_t> ids; // live, asleep (each woken by one of the activation built-ins), gone
    Answers atSignal;
    std::vector<Answers> afterStep;
    bool made = false;
    OnCreate([&] {
        if (made) return;
        made = true;
        for (int i = 0; i < 5; ++i) ids.push_back(Value(instance_create(100 * i, 0, kit_signals::kReceiver)).Int());
        WITH(ids[4]) instance_destroy();
        for (int i = 1; i <= 3; ++i) instance_deactivate_object(ids[size_t(i)]);
        for (int32_t id : {ids[0], ids[1], ids[2], ids[3], ids[4], 999999}) SignalUser(id, 2);
        atSignal = answers;
    });
    int step = 0;
    OnStep([&] {
        ++step;
        if (step == 1) instance_activate_object(ids[1]);
        if (step == 2) instance_activate_region(150, -10, 100, 20, true);
        if (step == 3) instance_activate_all();
        if (step == 4) instance_activate_all(); // nothing is left to answer
        afterStep.push_back(answers);
    });
    EXPECT_EQ(Run(5), 0) << console;
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(atSignal, (Answers{{ids[0], harness}})) << "only the live receiver answers at once";
    ASSERT_EQ(afterStep.size(), 5u);
    EXPECT_EQ(afterStep[0], (Answers{{ids[0], harness}, {ids[1], harness}}));
    EXPECT_EQ(afterStep[1].size(), 3u);
    EXPECT_EQ(afterStep[2], (Answers{{ids[0], harness}, {ids[1], harness}, {ids[2], harness}, {ids[3], harness}}));
    EXPECT_EQ(afterStep[4], afterStep[2]);
    EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
}

// A placed receiver asleep when its room restarts: the room's new instance under the same id never answers
// the old one's signal.
TEST_F(KitSignals, ASignalKeptForASleeperGoesWithItsRoom)
{
    const int32_t placed = 100002;
    Place(kit_signals::kReceiver, "obj_Kit_Receiver");
    int creates = 0, step = 0;
    bool placedAgain = false;
    OnCreate([&] { ++creates; });
    OnStep([&] {
        ++step;
        if (creates == 1 && step == 1) {
            instance_deactivate_object(placed);
            SignalUser(placed, 2);
            room_restart();
        }
        if (creates == 2) {
            placedAgain = instance_exists(placed).Int() == 1;
            instance_activate_all();
        }
    });
    EXPECT_EQ(Run(4), 0) << console;
    EXPECT_EQ(creates, 2);
    EXPECT_TRUE(placedAgain);
    EXPECT_TRUE(kit_signals::answers.empty());
}

} // namespace
