// The AI markers: the movement markers' move codes and the direction each settles at room start, the
// activation zones switching their instances with the player's distance, and the attack positions marking
// what blocks them.
#include "tests/game/levellogic/LevelLogicRoom.h"

using namespace kit;

// A jump marker (its origin the top-left corner, 64 x 32) probes its right edge at the height of its
// origin; a drop or hop marker (32 x 32 about its centre) the point 5 pixels below and right of its box.
// A wall at the probe turns a jump marker right; missing ground turns a drop or hop marker right, with a
// console line.
TEST_F(LevelLogicTest, MovementMarkersSettleTheirDirectionAtRoomStart)
{
    struct Case {
        int32_t object;
        double blockX; // the centre of a 32-pixel block beside the probe, or 0 for none
        double action, faceLeft;
        size_t printed;
    };
    // Marker at (200, 200): the jump marker's probe is (263, 200), the others' (220, 220).
    for (const Case& c : {Case{obj_Trigger_Jump, 279, 1, 0, 0}, Case{obj_Trigger_Jump, 280, 1, 1, 0},
                          Case{obj_Trigger_Jump, 0, 1, 1, 0}, Case{obj_Trigger_Drop, 220, 2, 1, 0},
                          Case{obj_Trigger_Drop, 0, 2, 0, 1}, Case{obj_Trigger_Hop, 237, 3, 0, 1},
                          Case{obj_Trigger_Hop, 236, 3, 1, 0}}) {
        Fresh();
        Value marker;
        double action1 = 0, face = -1, face2 = -1, parentAction = 0;
        OnCreate([&] {
            marker = instance_create(200, 200, c.object);
            // The probe at the block's left edge or a pixel outside it.
            if (c.blockX > 0) instance_create(c.blockX, c.object == obj_Trigger_Jump ? 200 : 236, obj_Blockout_Col_Parent);
            parentAction = Real(of(instance_create(0, 0, obj_Trigger_Ai))[action]);
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                action1 = Real(of(marker)[action]), face = Real(of(marker)[FACE_LEFT]);
                // Ground arriving later changes nothing.
                instance_create(220, 236, obj_Blockout_Col_Parent);
            }
            if (step == 3) face2 = Real(of(marker)[FACE_LEFT]);
        });
        EXPECT_EQ(RunCatalogue(3), 0) << console;
        EXPECT_EQ(action1, c.action);
        EXPECT_EQ(face, c.faceLeft) << object_get_name(c.object).String() << " block at " << c.blockX;
        EXPECT_EQ(face2, c.faceLeft);
        EXPECT_EQ(Times(console, "******** Drop facing right   ************"), c.printed);
        EXPECT_EQ(parentAction, -1);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The first check, a step after creation, switches the queued instances off with the ship beyond 950
// pixels; exactly 950 changes nothing; back within range they are switched on at the next check, every
// 10 steps. A zone with an empty queue prints its lines and switches nothing; a queued id that is gone
// is handed over all the same.
TEST_F(LevelLogicTest, AnActivationZoneSwitchesItsInstancesWithThePlayersDistance)
{
    Value zone, empty, kept, gone;
    std::vector<int> live;
    double active = -1;
    OnCreate([&] {
        global.player_pos_x = 2000;
        global.player_pos_y = 100;
        zone = instance_create(100, 100, obj_Ai_Activate);
        empty = instance_create(100, 100, obj_Ai_Activate);
        kept = Receiver();
        gone = Receiver();
        ds_queue_enqueue(of(zone)[target], kept);
        ds_queue_enqueue(of(zone)[target], gone);
        Destroy(gone);
    });
    OnStep([&] {
        ++step;
        if (step == 5) global.player_pos_x = 1050;
        if (step == 15) global.player_pos_x = 600;
        live.push_back(instance_exists(kept).Int());
        if (step == 12) active = Real(of(zone)[ACTIVE]);
    });
    EXPECT_EQ(RunCatalogue(22), 0) << console;
    ASSERT_EQ(live.size(), 22u);
    EXPECT_EQ(live[0], 0);  // off from the first step
    EXPECT_EQ(live[19], 0); // still off at step 20 (950 pixels at step 11)
    EXPECT_EQ(live[20], 1); // on at the check of step 21
    EXPECT_EQ(active, 0);
    EXPECT_EQ(Times(console, "Deactivating instances."), 2u);
    EXPECT_EQ(Times(console, "Activating instances."), 2u);
    EXPECT_TRUE(NoErrors()) << console;
}

// Around the ship at (600, 400): position 6 (96 pixels to the right) inside both a block and an AI
// collider reports the block, position 9 (96 to the left) the AI collider, the rest are clear; without a
// ship nothing moves.
TEST_F(LevelLogicTest, AttackPositionsMarkWhatBlocksThem)
{
    for (bool ship : {true, false}) {
        Fresh();
        Value positions, block, turn, left;
        std::vector<double> clear;
        double px = 0, p6x = 0;
        OnCreate([&] {
            global.player_active = ship ? 1 : 0;
            global.player_pos_x = 600;
            global.player_pos_y = 400;
            block = instance_create(696, 400, obj_Blockout_Col_Parent);
            turn = instance_create(696, 400, obj_Ai_Turn);
            left = instance_create(504, 400, obj_Ai_Turn);
            positions = instance_create(0, 0, obj_Attack_Position);
        });
        OnStep([&] {
            if (++step != 1) return;
            px = Real(of(positions)[x]), p6x = Real(of(positions)[form_pos][6][0]);
            for (int i = 0; i < 12; ++i) clear.push_back(Real(of(positions)[pos_clear][i]));
        });
        EXPECT_EQ(RunCatalogue(1), 0) << console;
        ASSERT_EQ(clear.size(), 12u);
        for (int i = 0; i < 12; ++i) {
            double expected = !ship ? -4 : i == 6 ? block.Real() : i == 9 ? left.Real() : -4;
            EXPECT_EQ(clear[i], expected) << "position " << i;
        }
        EXPECT_EQ(px, ship ? 600 : 0);
        EXPECT_NEAR(p6x, ship ? 696 : 0, 1e-4);
        EXPECT_TRUE(NoErrors()) << console;
    }
}
