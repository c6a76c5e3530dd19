// What the machines free when their room ends: a room change removes them without their Destroy, so the
// lists, bone maps and sound emitters they made go in their Room End.
#include "tests/game/machinery/MachineRoom.h"
#include "tests/game/objects/OwnedHandleCheck.h"

using namespace kit;
using owned_check::Kind;

// Each machine in a room of its own, the room restarted: in the next room none of the handles it made is
// left, and the room change printed no error.
TEST_F(MachineTest, AMachineFreesWhatItOwnsWhenItsRoomEnds)
{
    const std::vector<owned_check::Owned> sounding{{Kind::Sound, s_emit}, {Kind::Map, bone_map}};
    const struct {
        int32_t object;
        std::vector<owned_check::Owned> owned;
    } cases[] = {
        {obj_Retractable_Door_Left, sounding},
        {obj_Retractable_Door, sounding},
        {obj_Trap_Door, sounding},
        {obj_Piston, sounding},
        {obj_Piston_Tall_Thin, sounding},
        {obj_Piston_Door, sounding},
        {obj_Shield_Barrier, sounding},
        {obj_Laser_Trip, {{Kind::Sound, s_emit}, {Kind::Queue, target}, {Kind::Map, bone_map}}},
        {obj_Power, {{Kind::Queue, target}}},
        {obj_Power_For_Pivot, {{Kind::Queue, target}}},
        {obj_Power_Vault, {{Kind::Queue, target}}},
    };
    for (const auto& c : cases) {
        Fresh();
        int creates = 0, before = -1, after = -1;
        std::vector<owned_check::Held> held;
        OnCreate([&] {
            if (++creates == 1) {
                Level();
                held = owned_check::HeldBy(instance_create(400, 300, c.object), c.owned);
                before = owned_check::Live(held);
            } else if (creates == 2) {
                after = owned_check::Live(held);
                Level();
            }
        });
        OnStep([&] {
            if (creates == 1) room_restart();
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_EQ(creates, 2) << c.object;
        EXPECT_EQ(before, int(c.owned.size())) << c.object;
        EXPECT_EQ(after, 0) << c.object;
        EXPECT_TRUE(NoErrors()) << c.object << console;
    }
}
