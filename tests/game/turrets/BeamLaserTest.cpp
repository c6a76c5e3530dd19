// The beam laser turret: held fire switches the beam on for six steps of every twelve; while it is on, the
// first enemy on each 48-pixel segment from the turret gains 0.2 damage a segment and throws sparks there,
// the beam stops at the end of the segment that meets a wall, and with two turrets every beam is walked
// in each turret's Step.
#include "tests/game/turrets/GameObjectRoom.h"

void rux_Object_obj_Player_Turret_Beam_Laser_Draw_0(CInstance* self, CInstance* other);

namespace {

class BeamLaser : public GameObjectRoom {
protected:
    void SetUp() override
    {
        GameObjectRoom::SetUp();
        StandIn(obj_Drone_Tank, {}); // an enemy whose End Step would take the damage the tests read
    }
    // The level's particle systems and spark types, as a mission room's set-up makes them.
    static void Particles()
    {
        CallScript("setup_Particle_Systems");
        CallScript("setup_particle_spark");
    }
    // How many of the segments from x0 to the right, 48 pixels each, up to x0 + 1200, meet [left, right].
    static int SegmentsMeeting(double x0, double left, double right, int last = 25)
    {
        int n = 0;
        for (int i = 1; i <= last; ++i)
            if (x0 + 48 * (i - 1) <= right && x0 + 48 * i >= left) ++n;
        return n;
    }
};

TEST_F(BeamLaser, TheBeamHitsEachSegmentsFirstEnemyUpToTheWallForHalfOfEachCycle)
{
    Value turret, near, onWall, far, wall;
    std::vector<double> beamOn, nearDamage, onWallDamage, farDamage, beamEnd;
    double nearLeft = 0, nearRight = 0, onWallLeft = 0, onWallRight = 0, wallLeft = 0, wallRight = 0;
    size_t bursts = 0;
    SpyOn("part_emitter_burst");
    OnCreate([&] {
        NewProfile();
        Particles();
        global.player_pos_x = 1000;
        global.player_pos_y = 1500;
        turret = instance_create(1000, 1500, obj_Player_Turret_Beam_Laser);
        near = instance_create(1210, 1496, obj_Drone_Tank);
        onWall = instance_create(1520, 1496, obj_Drone_Tank); // just behind the wall's face, on its segment
        far = instance_create(1800, 1496, obj_Drone_Tank);
        wall = instance_create(1500, 1500, obj_Blockout_Col_Parent);
        of(near)[my_damage] = 0;
        of(onWall)[my_damage] = 0;
        of(far)[my_damage] = 0;
    });
    OnStep([&] {
        if (beamOn.empty()) {
            nearLeft = Builtin(near, "bbox_left"), nearRight = Builtin(near, "bbox_right");
            onWallLeft = Builtin(onWall, "bbox_left"), onWallRight = Builtin(onWall, "bbox_right");
            wallLeft = Builtin(wall, "bbox_left"), wallRight = Builtin(wall, "bbox_right");
        }
        beamOn.push_back(Value(of(turret)[BEAM_ON]).Real());
        nearDamage.push_back(Value(of(near)[my_damage]).Real());
        onWallDamage.push_back(Value(of(onWall)[my_damage]).Real());
        farDamage.push_back(Value(of(far)[my_damage]).Real());
        beamEnd.push_back(Value(of(turret)[beam_p_x]).Real());
        bursts = SpiedCalls().size();
        of(turret)[gun_target_Angle] = 90;
        of(turret)[FIRE] = 1;
    });
    EXPECT_EQ(RunRoom(30), 0) << console;
    ASSERT_EQ(beamOn.size(), 30u);
    ASSERT_LT(nearRight, wallLeft);

    // Commanded in frame 1, the cycles start in frames 2, 14, 26: on for six Steps, off for six.
    for (int f = 2; f <= 30; ++f) {
        int phase = (f - 2) % 12;
        EXPECT_EQ(beamOn[f - 1], phase < 6 ? 1 : 0) << "frame " << f;
    }
    const int k = SegmentsMeeting(1000, nearLeft, nearRight);
    ASSERT_GT(k, 0);
    // The wall's segment ends the walk: the beam is drawn to its end point, at most 48 pixels past the
    // wall's near face; while the beam is off it reaches its full 1248 pixels from the ship.
    int wallSegment = 1;
    while (1000 + 48 * wallSegment < wallLeft) ++wallSegment;
    for (int f = 2; f <= 30; ++f) {
        double expected = beamOn[f - 1] > 0.5 ? 1000 + 48 * wallSegment : 2248;
        EXPECT_NEAR(beamEnd[f - 1], expected, 1e-6) << "frame " << f;
    }
    // Every Step with the beam on so far (frames 2-7, 14-19, 26-30) walked it once.
    int onSteps = 0;
    for (int f = 2; f <= 30; ++f) onSteps += beamOn[f - 1] > 0.5;
    EXPECT_NEAR(nearDamage.back(), 0.2 * k * onSteps, 1e-9);
    EXPECT_EQ(farDamage.back(), 0); // behind the wall
    // The wall's own segment is tested for enemies before the cut, so one standing just behind the wall
    // on that segment is hit there; the segments after it are not walked.
    ASSERT_GT(onWallLeft, wallLeft);
    ASSERT_LE(onWallLeft, 1000 + 48 * wallSegment);
    EXPECT_NEAR(onWallDamage.back(), 0.2 * onSteps, 1e-9);
    EXPECT_EQ(bursts, size_t((k + 1) * onSteps));
}

TEST_F(BeamLaser, TwoTurretsWalkEachOthersBeamsSoEveryBeamHitsTwiceAStep)
{
    for (int turrets : {1, 2}) {
        SCOPED_TRACE(turrets);
        std::vector<Value> lasers;
        Value enemy;
        std::vector<double> damage;
        double left = 0, right = 0;
        OnCreate([&] {
            NewProfile();
        Particles();
            global.player_pos_x = 1000;
            global.player_pos_y = 1500;
            lasers.clear();
            for (int i = 0; i < turrets; ++i) lasers.push_back(instance_create(1000, 1500, obj_Player_Turret_Beam_Laser));
            enemy = instance_create(1400, 1496, obj_Drone_Tank);
            of(enemy)[my_damage] = 0;
        });
        OnStep([&] {
            left = Builtin(enemy, "bbox_left"), right = Builtin(enemy, "bbox_right");
            damage.push_back(Value(of(enemy)[my_damage]).Real());
            for (const Value& laser : lasers) {
                of(laser)[gun_target_Angle] = 90;
                of(laser)[FIRE] = 1;
            }
        });
        EXPECT_EQ(RunRoom(6), 0) << console;
        ASSERT_EQ(damage.size(), 6u);
        // A step in the middle of the first cycle, with every beam on for the whole of it.
        double step = damage[4] - damage[3];
        EXPECT_NEAR(step, 0.2 * SegmentsMeeting(1000, left, right) * turrets * turrets, 1e-9);
    }
}

TEST_F(BeamLaser, WithTheGunOffNoCycleStartsAndTheCommandWaits)
{
    Value turret;
    std::vector<double> fire, on;
    int frame = 0;
    OnCreate([&] {
        NewProfile();
        Particles();
        global.P_GUN_ON = 0;
        global.player_pos_x = 1000;
        global.player_pos_y = 1500;
        turret = instance_create(1000, 1500, obj_Player_Turret_Beam_Laser);
    });
    OnStep([&] {
        ++frame;
        fire.push_back(Value(of(turret)[FIRE]).Real());
        on.push_back(Value(of(turret)[BEAM_ON]).Real());
        if (frame == 1) of(turret)[FIRE] = 1;
        if (frame == 4) global.P_GUN_ON = 1;
    });
    EXPECT_EQ(RunRoom(6), 0) << console;
    ASSERT_EQ(fire.size(), 6u);
    EXPECT_EQ(fire[3], 1);
    EXPECT_EQ(on[3], 0);
    EXPECT_EQ(on[4], 1); // the waiting command started a cycle in frame 5's Step
    EXPECT_EQ(fire[4], 0);
}

TEST_F(BeamLaser, TheBeamIsDrawnAsThreeLinesWideAndFaintToNarrowAndBright)
{
    Value turret;
    std::vector<std::string> calls;
    SpyOn("draw_line_width");
    SpyOn("draw_set_alpha");
    SpyOn("draw_set_colour");
    OnCreate([&] {
        // Lines need the graphics device the harness lacks: the spy only records them.
        harness::The().originals["draw_line_width"] = nullptr;
        NewProfile();
        Particles();
        global.player_pos_x = 1000;
        global.player_pos_y = 1500;
        turret = instance_create(1000, 1500, obj_Player_Turret_Beam_Laser);
        of(turret)[FIRE] = 1;
    });
    OnStep([&] {
        if (!calls.empty() || !Value(of(turret)[BEAM_ON])) return;
        harness::The().calls.clear();
        RunEvent(rux_Object_obj_Player_Turret_Beam_Laser_Draw_0, turret);
        for (const harness::SpiedCall& call : SpiedCalls()) {
            std::string line = call.name;
            for (const std::string& arg : call.args) line += " " + arg;
            calls.push_back(line);
        }
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    // Aimed up, the beam runs its full 1248 pixels up from the ship.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "draw_set_alpha 0.30", "draw_set_colour 255", "draw_line_width 1000 1500 1000 252 7",
                         "draw_set_alpha 1", "draw_set_colour 18687", "draw_line_width 1000 1500 1000 252 3",
                         "draw_set_colour 44799", "draw_line_width 1000 1500 1000 252 1"}));
}

} // namespace
