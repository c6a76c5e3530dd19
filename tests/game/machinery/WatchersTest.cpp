// The watchers: the security eye's cone and its alarm, its answer to signals, and the check base's
// landing watch.
#include "tests/game/machinery/MachineRoom.h"

#include <cmath>

using namespace kit;

// The cone: within scan_range of the origin (inclusive) and within scan_angle of the eye's direction, the
// bounds inclusive, with a cone past 360 degrees catching small directions.
TEST_F(MachineTest, TheSecurityEyeSeesTheShipInRangeAndInsideItsCone)
{
    struct Case {
        double eyeAngle, direction, distance;
        bool seen;
    };
    const std::vector<Case> cases = {
        {90, 90, 100, true},  {90, 115, 145, true}, {90, 116, 100, false}, {90, 90, 146, false},
        {350, 10, 100, true}, {10, 350, 100, false}, {10, 0, 100, true},
    };
    std::vector<Value> eyes;
    std::vector<double> inZone, found;
    OnCreate([&] {
        Level();
        for (size_t i = 0; i < cases.size(); ++i) {
            // Head-less the eye keeps its direction (its angle + 90 from Create) unless set; the eyes stand apart
            // so that the ship is in range of one at a time.
            Value eye = instance_create(200 + 300 * double(i % 4), 150 + 400 * double(i / 4), obj_Security_Eye);
            of(eye)[eye_angle] = cases[i].eyeAngle;
            eyes.push_back(eye);
        }
    });
    OnStep([&] {
        ++step;
        // One eye at a time: the ship stands where the eye under test sees it or not.
        size_t i = size_t(step - 1);
        if (i > 0 && i <= cases.size()) {
            inZone.push_back(Real(of(eyes[i - 1])[PLAYER_IN_ZONE]));
            found.push_back(Real(of(eyes[i - 1])[FOUND]));
        }
        if (i < cases.size()) {
            const Case& c = cases[i];
            double ex = Real(of(eyes[i])[x]), ey = Real(of(eyes[i])[y]);
            global.player_pos_x = ex + c.distance * std::cos(c.direction * M_PI / 180);
            global.player_pos_y = ey - c.distance * std::sin(c.direction * M_PI / 180);
        } else {
            global.player_pos_x = -5000;
        }
    });
    ASSERT_EQ(RunCatalogue(int(cases.size()) + 2), 0) << console;
    ASSERT_EQ(inZone.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(inZone[i], cases[i].seen) << i;
        EXPECT_EQ(found[i], cases[i].seen) << i;
    }
    EXPECT_TRUE(NoErrors()) << console;
}

// A ship seen for one step: the alarm raised in the next step (movers learn where the ship is), the beam
// blue from then on, and scan_time steps after the sighting the targets are switched off (unless the room
// turned that off), the warning gone.
TEST_F(MachineTest, TheSecurityEyesAlarmEndsScanTimeStepsAfterTheLastSighting)
{
    for (double triggersOff : {1.0, 0.0}) {
        Fresh();
        StandIn(obj_Ai_Mover_Mk2, {});
        Value eye, receiver, mover;
        double known = -1, foundAfter = -1;
        std::string beam2, beam3;
        OnCreate([&] {
            Level();
            global.player_pos_x = -5000;
            global.player_pos_y = 0;
            eye = instance_create(400, 300, obj_Security_Eye);
            of(eye)[TRIGGERS_OFF] = triggersOff;
            receiver = Receiver();
            ds_queue_enqueue(of(eye)[target], receiver);
            mover = instance_create(50, 50, obj_Ai_Mover_Mk2);
            of(mover)[LOS_TO_PLAYER] = 1;
            of(mover)[PLAYER_POSITION_KNOWN] = 0;
        });
        OnStep([&] {
            ++step;
            // The eye runs its Step before the harness: it sees the ship in step 2 only, straight up from
            // its origin (its direction at angle 0).
            global.player_pos_x = step == 1 ? 400 : -5000;
            global.player_pos_y = step == 1 ? 250 : 0;
            if (step == 2) {
                Value beam = of(eye)[scan_line];
                WITH(beam) { beam2 = skeleton_skin_get().String(); }
            }
            if (step == 3) {
                Value beam = of(eye)[scan_line];
                WITH(beam) { beam3 = skeleton_skin_get().String(); }
                known = Real(of(mover)[PLAYER_POSITION_KNOWN]);
            }
            if (step == 244) foundAfter = Real(of(eye)[FOUND]);
        });
        ASSERT_EQ(RunCatalogue(245), 0) << console;
        EXPECT_EQ(known, 1);
        EXPECT_EQ(beam2, "Red");
        EXPECT_EQ(beam3, "Blue");
        EXPECT_EQ(foundAfter, 0);
        // Alarm 1 runs 240 steps after the sighting; the receiver's alarm 9 comes later in the same pass.
        EXPECT_EQ(Signals(receiver, "off"), triggersOff == 1 ? std::vector<double>{242} : std::vector<double>{});
        EXPECT_TRUE(Signals(receiver, "on").empty()) << "no room lets an eye switch its targets on";
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The on signal closes the eye and removes its beam; the off signal opens it with a new one.
TEST_F(MachineTest, TheSecurityEyeClosesOnTheOnSignalAndOpensOnTheOffSignal)
{
    Value eye;
    double beams3 = -1, on3 = -1, beams6 = -1, on6 = -1;
    std::string closed, open;
    OnCreate([&] {
        Level();
        global.player_pos_x = -5000;
        eye = instance_create(400, 300, obj_Security_Eye);
    });
    OnStep([&] {
        ++step;
        if (step == 1) SignalAlarm(eye, 10, 1);
        if (step == 3) {
            beams3 = Real(instance_number(obj_Scan_Line));
            on3 = Real(of(eye)[AM_ON]);
            closed = Animation(eye);
            SignalAlarm(eye, 9, 1);
        }
        if (step == 6) {
            beams6 = Real(instance_number(obj_Scan_Line));
            on6 = Real(of(eye)[AM_ON]);
            open = Animation(eye);
        }
    });
    ASSERT_EQ(RunCatalogue(7), 0) << console;
    EXPECT_EQ(beams3, 0);
    EXPECT_EQ(on3, 0);
    EXPECT_EQ(closed, "eye_closed_idle");
    EXPECT_EQ(beams6, 1);
    EXPECT_EQ(on6, 1);
    EXPECT_EQ(open, "eye_open_idle");
    EXPECT_TRUE(NoErrors()) << console;
}

// The player's base is met after three watch steps of a ship resting on its deck once a gate has switched
// it on; a base that is off, or a ship drifting 0.2 pixel or more, never completes it.
TEST_F(MachineTest, TheCheckBaseIsMetWhenTheShipRestsOnItsDeckAfterItIsSwitchedOn)
{
    struct Case {
        bool switchedOn;
        double drift; // pixels a step
        bool ally;
        bool landed;
    };
    for (const Case& c : {Case{true, 0, false, true}, Case{false, 0, false, false}, Case{true, 0.15, false, false},
                          Case{true, 0, true, true}}) {
        Fresh();
        Value base, ship;
        double sprite = -1, landed = -1;
        bool monitor = false, arrows = false;
        OnCreate([&] {
            Level();
            ship = instance_create(100, 100, obj_Player);
            base = instance_create(400, 300, obj_Check_Base);
            of(base)[AM_OBJ] = 1;
            of(base)[is_ally] = c.ally;
        });
        OnStep([&] {
            ++step;
            if (step == 1) sprite = Real(of(base)[sprite_index]);
            if (step == 2 && c.switchedOn) SignalAlarm(base, 10, 1);
            if (step >= 4) {
                of(ship)[phy_position_x] = 400 + c.drift * step;
                of(ship)[phy_position_y] = 292;
            }
            if (step == 11) {
                landed = Real(of(base)[player_landed]);
                monitor = Listed("monitor", base);
                arrows = Listed("arrows", base);
            }
        });
        ASSERT_EQ(RunCatalogue(12), 0) << console;
        EXPECT_EQ(landed, c.landed) << c.switchedOn << c.drift << c.ally;
        EXPECT_EQ(monitor, !c.landed);
        EXPECT_EQ(arrows, !c.landed);
        EXPECT_EQ(Times(console, "Landing base activated"), c.switchedOn ? 1u : 0u);
        EXPECT_EQ(sprite, c.ally ? spr_Check_Base_Red : spr_Check_Base);
        EXPECT_TRUE(NoErrors()) << console;
    }
}
