// What the radio panel and the talking head free when their room ends: a room change removes them
// without their Destroy, so their line queues go in their Room End.
#include "tests/game/hud/HudFixture.h"
#include "tests/game/objects/OwnedHandleCheck.h"

using namespace kit;
using owned_check::Kind;

TEST_F(HudTest, TheRadioPanelAndTheTalkingHeadFreeTheirQueuesWhenTheirRoomEnds)
{
    const struct {
        int32_t object;
        std::vector<owned_check::Owned> owned;
    } cases[] = {
        {obj_Hud_LiveComm, {{Kind::Queue, text_data}, {Kind::Queue, head_data}}},
        {obj_Talking_Head, {{Kind::Queue, text_data}, {Kind::Queue, display_side}, {Kind::Queue, head_data}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        harness::The() = harness::State{};
        console.clear();
        int creates = 0, made = -1, after = -1;
        std::vector<owned_check::Held> held;
        OnCreate([&] {
            if (++creates == 1) {
                MissionSettings();
                held = owned_check::HeldBy(instance_create(0, 0, c.object), c.owned);
                made = owned_check::Live(held);
            } else if (creates == 2) {
                after = owned_check::Live(held);
            }
        });
        OnStep([&] {
            if (creates == 1) room_restart();
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_EQ(creates, 2);
        EXPECT_EQ(made, int(c.owned.size()));
        EXPECT_EQ(after, 0);
        EXPECT_TRUE(NoErrors()) << console;
    }
}
