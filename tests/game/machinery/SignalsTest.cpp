// The senders: laser trips, power nodes and vaults pass signals to their targets in queue order (passing
// over ids of no live instance); the barriers answer signals at the end of their running animation.
#include "tests/game/machinery/MachineRoom.h"

using namespace kit;

namespace {
void Move(const Value& ship, double px, double py)
{
    of(ship)[phy_position_x] = px;
    of(ship)[phy_position_y] = py;
}
} // namespace

// A ship entering a watching barrier's box trips it once; five steps later every target gets the signal
// of the barrier's colour, in queue order, unless an off signal came meanwhile; once-only barriers then
// switch off.
TEST_F(MachineTest, ALaserTripSignalsItsTargetsFiveStepsAfterTheShipEnters)
{
    struct Case {
        double red, once;
        bool offBetween;
        std::string signal;
        size_t trips;
        std::vector<double> steps; // of the first receiver's answers
    };
    for (const Case& c : {Case{0, 0, false, "on", 2, {11, 76}}, Case{1, 0, false, "off", 2, {11, 76}},
                          Case{0, 0, true, "on", 1, {}}, Case{0, 1, false, "on", 1, {11}}}) {
        Fresh();
        Value trip, ship, first, second, gone;
        std::string firstAnimation, afterSignals;
        OnCreate([&] {
            Level();
            ship = instance_create(100, 100, obj_Player);
            first = Receiver();
            gone = Receiver();
            second = Receiver();
            trip = instance_create(400, 300, obj_Laser_Trip);
            of(trip)[AM_RED] = c.red;
            of(trip)[TRIGGER_ONCE] = c.once;
            for (const Value& r : {first, gone, second}) ds_queue_enqueue(of(trip)[target], r);
            Destroy(gone);
        });
        OnStep([&] {
            ++step;
            // In at step 5, out at 7, in again at 70 (after the re-arm), out at 72.
            if (step == 5 || step == 70) Move(ship, 400, 300);
            if (step == 7 || step == 72) Move(ship, 100, 100);
            if (c.offBetween && step == 8) SignalAlarm(trip, 9, 1);
            if (step == 7) firstAnimation = Animation(trip);
        });
        ASSERT_EQ(RunCatalogue(80), 0) << console;
        EXPECT_EQ(Times(console, "Laser trip triggered"), c.trips) << c.red << c.once << c.offBetween;
        EXPECT_EQ(Signals(first, c.signal), c.steps);
        EXPECT_EQ(Signals(second, c.signal), c.steps);
        EXPECT_TRUE(Signals(first, c.signal == "on" ? "off" : "on").empty());
        // First before second in each step they are signalled.
        std::vector<double> order;
        for (const Answer& a : answers) order.push_back(a.instance == first.Real() ? 1 : 2);
        for (size_t i = 0; i + 1 < order.size(); i += 2) EXPECT_EQ(order[i], 1);
        EXPECT_EQ(firstAnimation, "pulse");
        EXPECT_EQ(Times(console, "draw laser ligtht at:450:300 - 350:300"), 1u) << console;
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A powered node gets its hit point a step after the room starts; 15 points of damage kill it, and its
// targets get the on signal in the next step, once; an unpowered node blinks and a power cell's off signal
// passes to its targets and meets its objective.
TEST_F(MachineTest, APowerNodeSignalsOnWhenItDiesAndOffWhenItIsPowered)
{
    for (bool powered : {true, false}) {
        Fresh();
        Value node, receiver;
        double hitPoint = -1, hitPointGone = -1, light = -1, dead = -1, health = 0;
        bool listed1 = false, listedAfter = true;
        std::string look;
        OnCreate([&] {
            Level();
            node = instance_create(400, 300, obj_Power);
            receiver = Receiver();
            ds_queue_enqueue(of(node)[target], receiver);
            if (!powered) {
                of(node)[HAS_POWER] = 0;
                of(node)[AM_OBJ] = 1;
            }
        });
        OnStep([&] {
            ++step;
            if (step == 2) {
                hitPoint = Real(instance_exists(of(node)[hit_point]));
                light = Real(instance_number(obj_Blink_Red));
                listed1 = Listed("monitor", node) && Listed("arrows", node);
                look = Animation(node);
            }
            if (powered && (step == 3 || step == 10)) of(node)[child_damage] = 15;
            if (!powered && step == 3) {
                // What a power cell does to the node.
                of(node)[HAS_POWER] = 1;
                of(node)[LIGHT_ON] = 0;
                WITH(obj_Blink_Red) { instance_destroy(); }
                SignalAlarm(node, 9, 1);
                SignalAlarm(node, 0, 1);
            }
            if (step == 13) health = Real(of(node)[my_health]);
            if (step == 6) {
                hitPointGone = Real(instance_exists(of(node)[hit_point]));
                dead = Real(of(node)[IS_DEAD]);
                listedAfter = Listed("monitor", node) || Listed("arrows", node);
            }
        });
        ASSERT_EQ(RunCatalogue(14), 0) << console;
        EXPECT_EQ(look, powered ? "on" : "no_power");
        EXPECT_EQ(light, powered ? 0 : 1);
        if (powered) {
            EXPECT_EQ(hitPoint, 1);
            EXPECT_EQ(hitPointGone, 0);
            EXPECT_EQ(dead, 1);
            // Damage given in step 3 is taken in step 4 (the node's Step comes first); its alarm 10 runs in
            // step 5 and the receiver, of a lower object index, answers in the next pass.
            EXPECT_EQ(Signals(receiver, "on"), (std::vector<double>{6}));
            EXPECT_TRUE(Signals(receiver, "off").empty());
            EXPECT_LT(health, 0) << "a second death signals nothing";
        } else {
            EXPECT_EQ(hitPoint, 0);
            EXPECT_TRUE(listed1);
            EXPECT_FALSE(listedAfter);
            // Powered in step 3, after the node's Step: its alarm 9 runs in step 4, the answer a pass later.
            EXPECT_EQ(Signals(receiver, "off"), (std::vector<double>{5}));
            EXPECT_TRUE(Signals(receiver, "on").empty());
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A vault swallows a cell brought to the point 24 pixels above it, lets the hook go, meets its objective,
// and a step later sends the off signal; a cell elsewhere, or a second one, is left alone.
TEST_F(MachineTest, APowerVaultSwitchesOnWhenACellReachesItsSocket)
{
    struct Case {
        double cellY;
        bool delivered;
    };
    for (const Case& c : {Case{276, true}, Case{200, false}}) {
        Fresh();
        Value vault, cell, second, receiver;
        double amOn = -1, cellThere = -1, carrying = -1, detach = -1, secondThere = -1;
        bool listed = true;
        std::string look;
        OnCreate([&] {
            Level();
            cell = instance_create(400, c.cellY, obj_Power_Unit);
            vault = instance_create(400, 300, obj_Power_Vault);
            of(vault)[AM_OBJ] = 1;
            receiver = Receiver();
            ds_queue_enqueue(of(vault)[target], receiver);
        });
        OnStep([&] {
            ++step;
            if (step == 2) {
                amOn = Real(of(vault)[AM_ON]);
                cellThere = Real(instance_exists(cell));
                carrying = Real(global.player_carrying);
                detach = Real(global.player_detach);
                listed = Listed("monitor", vault) || Listed("arrows", vault);
                look = Animation(vault);
                if (c.delivered) second = instance_create(400, 276, obj_Power_Unit);
            }
            if (step == 5 && c.delivered) secondThere = Real(instance_exists(second));
        });
        ASSERT_EQ(RunCatalogue(6), 0) << console;
        EXPECT_EQ(amOn, c.delivered);
        EXPECT_EQ(cellThere, !c.delivered);
        EXPECT_EQ(carrying, c.delivered ? 0 : 1);
        EXPECT_EQ(detach, c.delivered ? 1 : 0);
        EXPECT_EQ(listed, !c.delivered);
        EXPECT_EQ(look, c.delivered ? "on" : "idle_off");
        // The vault's alarm 9 runs in step 2; the receiver, of a lower object index, answers in the next pass.
        EXPECT_EQ(Signals(receiver, "off"), c.delivered ? std::vector<double>{3} : std::vector<double>{});
        if (c.delivered) {
            EXPECT_EQ(secondThere, 1);
        }
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The shield barrier raises itself at the room's start; its piece's box is blocked in the grid at the end
// of the first "on" loop; the off signal takes the piece out of the world and frees that box at once.
TEST_F(MachineTest, AShieldBarrierDropsItsPieceAndFreesItsBoxOnTheOffSignal)
{
    Value barrier, piece;
    double blockedBefore = -1, blockedAfter = -1, freed = -1, pieceActive = -1, state = -1;
    std::string after;
    OnCreate([&] {
        Level();
        barrier = instance_create(400, 300, obj_Shield_Barrier);
        piece = of(barrier)[col_Shield];
    });
    OnStep([&] {
        ++step;
        if (step == 29) blockedBefore = Cell(400, 300);
        if (step == 31) {
            blockedAfter = Cell(400, 300);
            SignalAlarm(barrier, 9, 1);
        }
        if (step == 33) {
            freed = Cell(400, 300);
            pieceActive = Real(instance_exists(piece));
            state = Real(of(barrier)[STATE]);
        }
        if (step == 62) after = Animation(barrier);
    });
    ASSERT_EQ(RunCatalogue(63), 0) << console;
    EXPECT_EQ(blockedBefore, 0);
    EXPECT_EQ(blockedAfter, -1);
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(pieceActive, 0);
    EXPECT_EQ(state, 0);
    EXPECT_EQ(after, "turn_off");
    EXPECT_TRUE(NoErrors()) << console;
}

// The switched barrier turns at the end of its running animation, on the last signal: on then off within
// one loop moves nothing; an off signal while "turn_off" runs goes straight into "turn_on".
TEST_F(MachineTest, ASwitchedBarrierFollowsTheLastSignalAtItsAnimationsEnd)
{
    struct Case {
        std::vector<std::pair<int, int>> signals; // (step, alarm)
        std::vector<std::string> animations;      // at steps 35, 65, 95
    };
    for (const Case& c : {Case{{{5, 10}}, {"turn_off", "off", "off"}}, Case{{{5, 10}, {10, 9}}, {"on", "on", "on"}},
                          Case{{{5, 10}, {40, 9}}, {"turn_off", "turn_on", "on"}}}) {
        Fresh();
        Value barrier;
        std::vector<std::string> seen;
        OnCreate([&] {
            Level();
            barrier = instance_create(400, 300, obj_Barrier);
            // No room places a barrier and its object names no sprite: a skeleton with its four animations.
            of(barrier)[sprite_index] = spr_Barrier_Shield;
            WITH(barrier) { skeleton_animation_set("on"); }
        });
        OnStep([&] {
            ++step;
            for (auto [at, n] : c.signals)
                if (step == at) SignalAlarm(barrier, n, 1);
            if (step == 35 || step == 65 || step == 95) seen.push_back(Animation(barrier));
        });
        ASSERT_EQ(RunCatalogue(96), 0) << console;
        EXPECT_EQ(seen, c.animations);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// Signals sent to an empty vault pass straight through to its targets; its look and AM_ON stay, and an off
// signal removes an objective vault from both lists without powering it.
TEST_F(MachineTest, SignalsToAPowerVaultPassStraightThrough)
{
    Value vault, receiver;
    double amOn = -1;
    bool listed = true;
    std::string look;
    OnCreate([&] {
        Level();
        vault = instance_create(400, 300, obj_Power_Vault);
        of(vault)[AM_OBJ] = 1;
        receiver = Receiver();
        ds_queue_enqueue(of(vault)[target], receiver);
    });
    OnStep([&] {
        ++step;
        if (step == 2) SignalAlarm(vault, 10, 1);
        if (step == 5) SignalAlarm(vault, 9, 1);
        if (step == 8) {
            amOn = Real(of(vault)[AM_ON]);
            listed = Listed("monitor", vault) || Listed("arrows", vault);
            look = Animation(vault);
        }
    });
    ASSERT_EQ(RunCatalogue(9), 0) << console;
    EXPECT_EQ(Signals(receiver, "on"), (std::vector<double>{4}));
    EXPECT_EQ(Signals(receiver, "off"), (std::vector<double>{7}));
    EXPECT_EQ(amOn, 0);
    EXPECT_FALSE(listed);
    EXPECT_EQ(look, "idle_off");
    EXPECT_TRUE(NoErrors()) << console;
}

// Drawn, the shield barrier turns "dir_bone" to the room's facing at every pose, and its piece follows the
// shield bone.
TEST_F(MachineTest, AShieldBarrierTurnsItsDirectionBoneToItsFacingWhenDrawn)
{
    Drawing();
    Value barrier;
    double angle = -1, pieceX = 0, pieceY = 0, boneX = 1, boneY = 1;
    OnCreate([&] {
        Level();
        barrier = instance_create(400, 300, obj_Shield_Barrier);
        of(barrier)[face_dir] = 270;
    });
    OnStep([&] {
        if (++step != 4) return;
        WITH(barrier)
        {
            Value map = ds_map_create();
            skeleton_bone_state_get("dir_bone", map);
            angle = Real(ds_map_find_value(map, "angle"));
            ds_map_clear(map);
            skeleton_bone_state_get("Shield_Barrier", map);
            boneX = 400 + Real(ds_map_find_value(map, "worldX"));
            boneY = 300 + Real(ds_map_find_value(map, "worldY"));
            ds_map_destroy(map);
        }
        pieceX = Real(of(of(barrier)[col_Shield])[phy_position_x]);
        pieceY = Real(of(of(barrier)[col_Shield])[phy_position_y]);
    });
    ASSERT_EQ(RunCatalogue(5), 0) << console;
    EXPECT_EQ(angle, 270);
    // The shield bone does not move in the authored skeleton, so the last pose's place is the piece's.
    EXPECT_NE(boneY, 300);
    EXPECT_NEAR(pieceX, boneX, 1e-3);
    EXPECT_NEAR(pieceY, boneY, 1e-3);
    EXPECT_TRUE(NoErrors()) << console;
}


// Drawn, the shield barrier shows its glowing shield while it is up and nothing of it once it has dropped:
// the glow's pixels are counted in the barrier's drawing, up, while "turn_off" plays and in "off".
TEST_F(MachineTest, AShieldBarrierStopsShowingItsShieldOnceItHasDropped)
{
    DrawingFilled();
    Value barrier;
    std::vector<std::string> attachments;
    std::vector<int> glow;
    OnCreate([&] {
        Level();
        barrier = instance_create(200, 200, obj_Shield_Barrier);
        of(barrier)[face_dir] = 270;
    });
    // The pixels of the shield's light blue in the barrier drawn alone into a surface of its own.
    auto glowing = [&] {
        Value s = surface_create(400, 400);
        surface_set_target(s);
        draw_clear(0);
        WITH(barrier) { draw_self(); }
        surface_reset_target();
        int n = 0;
        for (int px = 0; px < 400; px += 4)
            for (int py = 0; py < 400; py += 4) {
                int32_t c = int32_t(Real(surface_getpixel(s, px, py)));
                int r = c & 255, g = (c >> 8) & 255, b = (c >> 16) & 255;
                n += b > 200 && g > 150 && r < 160;
            }
        surface_free(s);
        return n;
    };
    OnStep([&] {
        ++step;
        if (step == 40) SignalAlarm(barrier, 9, 1);
        if (step == 20 || step == 70 || step == 100 || step == 125) {
            WITH(barrier) { attachments.push_back(Value(skeleton_attachment_get("shield")).Text()); }
            attachments.back() += "/" + Animation(barrier);
            glow.push_back(glowing());
        }
    });
    ASSERT_EQ(RunCatalogue(126), 0) << console;
    EXPECT_EQ(attachments, (std::vector<std::string>{"shield/on", "shield/turn_off", "/off", "/off"}));
    ASSERT_EQ(glow.size(), 4u);
    EXPECT_GT(glow[0], 20) << ::testing::PrintToString(glow);
    EXPECT_EQ(glow[2], 0);
    EXPECT_EQ(glow[3], 0);
    EXPECT_TRUE(NoErrors()) << console;
}
