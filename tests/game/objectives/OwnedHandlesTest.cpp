// What the in-mission tutorial messages and the dispensers free: their target list and sound emitter when
// their room ends (a room change removes them without their Destroy), and their target list when they
// are destroyed in play, or, for a plain message of a finished tutorial level, at room start.
#include "tests/game/objectives/ObjectivesFixture.h"
#include "tests/game/objects/OwnedHandleCheck.h"

using namespace kit;
using owned_check::Kind;

namespace {
// How the instance goes: its room restarted, destroyed in a step, or gone by itself at room start.
enum class Ending { RoomChange, Destroyed, FinishedTutorial };
} // namespace

TEST_F(ObjectivesTest, TutorialMessagesAndDispensersFreeWhatTheyOwnWhenTheyGo)
{
    const std::vector<owned_check::Owned> message{{Kind::Queue, target}};
    const std::vector<owned_check::Owned> dispenser{{Kind::Sound, s_emit}, {Kind::Queue, target}};
    const struct {
        int32_t object;
        Ending ending;
        std::vector<owned_check::Owned> owned;
    } cases[] = {
        {obj_IM_Tutorial_Msg, Ending::RoomChange, message},
        {obj_IM_Tutorial_Msg, Ending::Destroyed, message},
        {obj_IM_Tutorial_Msg, Ending::FinishedTutorial, message},
        {obj_IM_Tutorial_Activated, Ending::RoomChange, message},
        {obj_IM_Tutorial_Activated, Ending::Destroyed, message},
        {obj_Objective_Uranium_Dispenser, Ending::RoomChange, dispenser},
        {obj_Objective_Uranium_Dispenser, Ending::Destroyed, {{Kind::Queue, target}}}, // Destroy frees the rest
        {obj_Objective_Explosives_Dispenser, Ending::RoomChange, dispenser},
        {obj_Power_dispenser, Ending::RoomChange, dispenser},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.object << " ending " << int(c.ending));
        Fresh();
        int creates = 0, made = -1, after = -1;
        Value instance;
        std::vector<owned_check::Held> held;
        OnCreate([&] {
            if (++creates == 1) {
                Stands();
                if (c.ending == Ending::FinishedTutorial) {
                    global.TUT_LEVEL = 1;
                    global.tut_level_num = 2;
                    global.IM_TUT_LEVEL[2] = 0;
                }
                instance = instance_create(400, 300, c.object);
                held = owned_check::HeldBy(instance, c.owned);
                made = owned_check::Live(held);
            } else if (creates == 2) {
                after = owned_check::Live(held);
            }
        });
        OnStep([&] {
            ++step;
            if (c.ending == Ending::Destroyed && step == 1) WITH(instance) { instance_destroy(); }
            if (c.ending == Ending::RoomChange && step == 1) room_restart();
            if (c.ending != Ending::RoomChange && step == 2) after = owned_check::Live(held);
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_EQ(made, int(c.owned.size()));
        EXPECT_EQ(after, 0);
        if (c.ending == Ending::RoomChange) {
            EXPECT_EQ(creates, 2);
        }
        EXPECT_EQ(console.find("ERROR"), std::string::npos) << console;
    }
}
