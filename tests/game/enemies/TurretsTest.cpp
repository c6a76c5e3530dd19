// The ground turret and its variants, the shield emitters and the miner guns: firing rhythms, arcs,
// banked damage and death, shields raised and dropped, and armour that swallows hits.
#include "tests/game/enemies/EnemyRoom.h"

#include <cmath>
#include <map>

namespace {

// Each test sets a scene in an OnCreate callback, pokes and samples it from an OnStep callback,
// and then lets RunRoom play a fixed number of frames. The callbacks capture the test's locals by
// reference, so the expectations after RunRoom read what the frames left there. Frame counters are
// raised at the top of the step callback, which makes the first step frame 1. Signals go in by
// setting an alarm to 1, damage by writing my_damage, and bullets are counted once by overwriting
// their bullet_damage with -1.
class Turrets : public EnemyRoom {};

// Frames at which new instances of the object appeared, each marked by its bullet_damage.
void NoteShots(int32_t object, int frame, std::vector<int>& shots)
{
    WITH(object)
    {
        // A negative bullet_damage is the mark of a bullet already noted. Two bullets that appear
        // together add the same frame twice, so a double shot would show up in the list.
        if (Value(bullet_damage).Real() < 0) continue;
        shots.push_back(frame);
        bullet_damage = -1;
    }
}

// The large turret with its animations: switched on, it opens, and from the end of "open" it fires its
// bursts on engaged steps 0, 30, 60, then a cycle of 161 steps later.
TEST_F(Turrets, SwitchedOnAGroundTurretOpensAndFiresItsBurstsFromTheEndOfOpen)
{
    Drawing();
    Value turret;
    std::vector<int> shots;
    int frame = 0, opened = -1;
    OnCreate([&] {
        Level(true, 1000, 700); // 300 pixels above
        turret = instance_create(1000, 1000, obj_Ground_Turret_Large);
        of(turret)[AM_ON] = 0;
        // An alarm set to 1 runs out at the next countdown, so the switch-on goes through the
        // turret's own alarm event.
        of(turret)[kit::vars::alarm][10] = 1;
    });
    OnStep([&] {
        ++frame;
        // Latches the first frame on which CAN_FIRE is seen. If it never comes, opened stays -1
        // and the upper bound below becomes 0, which no shot can meet because frames start at 1.
        if (opened < 0 && Value(of(turret)[CAN_FIRE]) > 0.5) opened = frame;
        NoteShots(obj_Ai_Bullet_Plasma, frame, shots);
    });
    // The run must reach 221 steps past the first shot, yet end before the third cycle would begin
    // at 2 * 161 = 322.
    EXPECT_EQ(RunRoom(290), 0) << console;
    EXPECT_EQ(Times(console, "Gun turned on"), 1u);
    ASSERT_FALSE(shots.empty());
    EXPECT_GE(shots[0], opened);
    EXPECT_LE(shots[0], opened + 1);
    // Times are counted from the first shot, so the length of the opening animation does not
    // matter. The second cycle is the first moved by 161: 30 becomes 191 and 60 becomes 221.
    std::vector<int> after;
    for (int shot : shots) after.push_back(shot - shots[0]);
    EXPECT_EQ(after, (std::vector<int>{0, 30, 60, 161, 191, 221}));
}

// The variants, open from the start: their values, their one hit point and barrel, and their rhythms.
TEST_F(Turrets, TheTurretVariantsChangeValuesHitPointAndBarrelOnly)
{
    struct Case {
        int32_t turret, bullet;
        // barsFull is health times hbar_inc. The large and wide turrets reach 42, while the last
        // two keep the large one's 42 / 22 for each point, so 4 health gives about 7.64 and 6
        // about 11.45.
        double x, health, barsFull;
        int32_t hitPoint, barrel;
        // Steps counted from the first shot. Three bursts go with a cycle of 161 steps, two bursts
        // with a cycle of 81, as in 0, 30, 81, 111, 162.
        std::vector<int> shots;
    } cases[] = {
        {obj_Ground_Turret_Large, obj_Ai_Bullet_Plasma, 1000, 22, 42, obj_Hit_Point_Oval_16, obj_Turret_Plasma_Barrel, {0, 30, 60, 161}},
        {obj_Ground_Turret_Wide, obj_Ai_Bullet_Cannon, 800, 14, 42, obj_Hit_Point_32, obj_Turret_Gun_Barrel, {0, 30, 81, 111, 162}},
        {obj_Space_Turret_Gun, obj_Ai_Bullet_Plasma, 1200, 4, 4 * 42.0 / 22, obj_Hit_Point_24, obj_Turret_Plasma_Barrel, {0, 30, 81, 111, 162}},
        {obj_Turret_Space_Plasma, obj_Ai_Bullet_Plasma, 1400, 6, 6 * 42.0 / 22, obj_Hit_Point_24, obj_Turret_Plasma_Barrel, {0, 30, 60, 161}},
    };
    std::map<int32_t, Value> turrets;
    std::map<int32_t, std::vector<int>> shots;
    std::map<int32_t, double> health, bars, hitPoints, hitPointKind, barrelKind;
    int frame = 0;
    OnCreate([&] {
        // The outer turrets at 800 and 1400 see the ship 300 across and 250 up, about 390.5 pixels
        // away. That is within the 400 the range test expects of the large turret, so moving the
        // ship outwards could silence them.
        Level(true, 1100, 750);
        for (const Case& c : cases) {
            Value t = instance_create(c.x, 1000, c.turret);
            of(t)[CAN_FIRE] = 1; // as at the end of "open"
            turrets[c.turret] = t;
            health[c.turret] = Value(of(t)[my_health]).Real();
            bars[c.turret] = Value(of(t)[my_health]).Real() * Value(of(t)[hbar_inc]).Real();
            hitPointKind[c.turret] = Value(of(of(t)[hit_point])[object_index]).Real();
            barrelKind[c.turret] = Value(of(of(t)[barrel])[object_index]).Real();
            double n = 0;
            // The turrets share the room, so hit points are filtered by parent; otherwise the
            // later turrets would also count those of the earlier ones.
            WITH(obj_Hit_Point_Parent) { n += Value(parent) == t ? 1 : 0; }
            hitPoints[c.turret] = n;
        }
    });
    OnStep([&] {
        ++frame;
        for (int32_t bullet : {obj_Ai_Bullet_Plasma, obj_Ai_Bullet_Cannon}) {
            WITH(bullet)
            {
                if (Value(bullet_damage).Real() < 0) continue;
                bullet_damage = -1;
                // Several turrets fire the same plasma bullet, so a shot is credited to the turret
                // nearest in x. This works because the turrets stand 200 apart and a bullet is
                // judged on the first frame it is seen, before it has flown far.
                const Case* nearest = &cases[0];
                for (const Case& c : cases)
                    if (std::fabs(Value(x).Real() - c.x) < std::fabs(Value(x).Real() - nearest->x)) nearest = &c;
                if (nearest->bullet == bullet) shots[nearest->turret].push_back(frame);
            }
        }
    });
    // 170 frames take in step 162 but end before the next bursts at 191 and 192, which would
    // lengthen the expected lists.
    EXPECT_EQ(RunRoom(170), 0) << console;
    for (const Case& c : cases) {
        EXPECT_EQ(health[c.turret], c.health) << c.turret;
        EXPECT_NEAR(bars[c.turret], c.barsFull, 1e-9) << c.turret;
        EXPECT_EQ(hitPoints[c.turret], 1) << c.turret;
        EXPECT_EQ(hitPointKind[c.turret], c.hitPoint) << c.turret;
        EXPECT_EQ(barrelKind[c.turret], c.barrel) << c.turret;
        std::vector<int> after;
        // For a turret that never fired the loop has no turns, so front() is not called on an
        // empty list and the comparison below reports the difference.
        for (int shot : shots[c.turret]) after.push_back(shot - shots[c.turret].front());
        EXPECT_EQ(after, c.shots) << c.turret;
    }
}

// All turrets share one ship at (1500, 1500), and each is placed so that the ship lies at the
// wanted offset from it.
TEST_F(Turrets, TheArcIsTheOpenHalfPlaneInFrontAndTheRangeIncludesItsEnd)
{
    struct Case {
        // y grows downwards, so dy -300 is above. At angle 0 the front is up and at 270 it is to
        // the right. A ship exactly on the dividing line, such as (300, 0) at angle 0, is outside
        // the arc, while (10, 300) at 270 is just inside. Distance 400 is in range and 401 is not.
        double angle, dx, dy, inArc, inRange; // the ship seen from the turret
    } cases[] = {
        {0, 0, -300, 1, 1},    {0, 300, 0, 0, 1},    {0, -300, 0, 0, 1},   {0, 0, 300, 0, 1},
        {0, 0, -400, 1, 1},    {0, 0, -401, 1, 0},   {270, 300, 10, 1, 1}, {270, 10, 300, 1, 1},
        {270, -300, 10, 0, 1}, {270, 0, -300, 0, 1},
    };
    std::vector<Value> turrets;
    std::vector<double> arc, range;
    OnCreate([&] {
        Level(true, 1500, 1500);
        for (const Case& c : cases) {
            // Subtracting the offset puts the turret on the far side: (0, -400) gives a turret at
            // (1500, 1900), with the ship 400 above it.
            Value t = instance_create(1500 - c.dx, 1500 - c.dy, obj_Ground_Turret_Large);
            of(t)[image_angle] = c.angle;
            turrets.push_back(t);
        }
    });
    OnStep([&] {
        arc.clear();
        range.clear();
        for (const Value& t : turrets) {
            arc.push_back(Value(of(t)[PLAYER_IN_ARC]).Real());
            range.push_back(Value(of(t)[PLAYER_IN_RANGE]).Real());
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    ASSERT_EQ(arc.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(arc[i], cases[i].inArc) << i;
        EXPECT_EQ(range[i], cases[i].inRange) << i;
    }
}

// The two hits add up to the full health exactly: 22 - 15 leaves 7, and the second hit of 7 brings
// it to 0. A lost or doubled hit, or the 50 on the body being counted, would change one of the
// sampled values.
TEST_F(Turrets, DamageOnTheHitPointIsBankedWhileClosedAndKillsOnEngaging)
{
    Value turret, theBarrel, hitPoint;
    int frame = 0;
    // The -1 marks a value that was never sampled, so a frame that did not run cannot pass for a
    // real 0.
    double closedHealth = -1, banked = -1, engagedHealth = -1, alive = -1, state = -1, parts = -1, lostPlasma = -1;
    OnCreate([&] {
        Level(true, 1000, 700);
        turret = instance_create(1000, 1000, obj_Ground_Turret_Large);
        of(turret)[AM_ON] = 0;
        // The handles are taken while the parts exist, so that their removal can still be asked
        // about after the turret has died.
        theBarrel = of(turret)[barrel];
        hitPoint = of(turret)[hit_point];
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) {
            of(hitPoint)[my_damage] = 15;
            of(turret)[my_damage] = 50; // on the body: worth nothing
        }
        // Three steps after the hit the closed turret still has full health and holds the 15 in
        // child_damage. Only then is it switched on, and two steps later the banked damage has
        // been taken off.
        if (frame == 4) {
            closedHealth = Value(of(turret)[my_health]).Real();
            banked = Value(of(turret)[child_damage]).Real();
            of(turret)[kit::vars::alarm][10] = 1;
        }
        if (frame == 6) {
            engagedHealth = Value(of(turret)[my_health]).Real();
            of(hitPoint)[my_damage] = 7;
        }
        if (frame == 9) {
            alive = Value(of(turret)[ALIVE]).Real();
            state = Value(of(turret)[STATE]).Real();
            // Barrel counts 1 and hit point 2, so a failing value tells which part is left: 3
            // means both.
            parts = (instance_exists(theBarrel) ? 1 : 0) + (instance_exists(hitPoint) ? 2 : 0);
            lostPlasma = instance_exists(turret) ? 1 : 0;
        }
    });
    EXPECT_EQ(RunRoom(10), 0) << console;
    EXPECT_EQ(closedHealth, 22);
    EXPECT_EQ(banked, 15);
    EXPECT_EQ(engagedHealth, 7);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(parts, 0);
    EXPECT_EQ(lostPlasma, 1); // the turret stays as a wreck
}

// A security eye sends the switch-on signal again to a turret that has died: the wreck stays closed and
// dead (no state change, so no health bar) and fires nothing, for the turret and its wide child.
TEST_F(Turrets, AWreckSwitchedOnAgainStaysAWreckAndNeverFires)
{
    struct Case {
        int32_t turret, bullet;
        double x;
    } cases[] = {{obj_Ground_Turret_Large, obj_Ai_Bullet_Plasma, 1000},
                 {obj_Ground_Turret_Wide, obj_Ai_Bullet_Cannon, 1200}};
    Drawing();
    std::map<int32_t, Value> turrets;
    std::map<int32_t, int> shotsAfterDeath;
    std::map<int32_t, std::vector<double>> seen; // STATE, AM_ON, ALIVE at the end
    int frame = 0;
    OnCreate([&] {
        Level(true, 1100, 700); // in range and in front of both
        for (const Case& c : cases) {
            turrets[c.turret] = instance_create(c.x, 1000, c.turret);
            of(turrets[c.turret])[CAN_FIRE] = 1;
        }
    });
    OnStep([&] {
        ++frame;
        for (const Case& c : cases) {
            Value t = turrets[c.turret];
            if (frame == 3) of(t)[my_health] = 0; // dies in its next Step
            // Counting comes before the clearing on the next line, so a late bullet is counted
            // once and then removed. Bullets present on frame 5 are cleared without being counted.
            if (frame > 5) WITH(c.bullet) { ++shotsAfterDeath[c.turret]; }
            if (frame >= 5) WITH(c.bullet) { instance_destroy(); } // the shots of its life go
            // The signal is sent twice, soon after death and again much later, with 90 steps left
            // after the second for a burst to show itself.
            if (frame == 6 || frame == 60) of(t)[kit::vars::alarm][10] = 1;
            // Overwritten on each step, so what remains is the state of the last frame.
            seen[c.turret] = {Value(of(t)[STATE]).Real(), Value(of(t)[AM_ON]).Real(), Value(of(t)[ALIVE]).Real()};
        }
    });
    EXPECT_EQ(RunRoom(150), 0) << console;
    EXPECT_EQ(Times(console, "Gun turned on"), 0u);
    for (const Case& c : cases) {
        EXPECT_EQ(seen[c.turret], (std::vector<double>{2, 0, 0})) << c.turret;
        EXPECT_EQ(shotsAfterDeath[c.turret], 0) << c.turret;
    }
}

// Alarm 9 raises and alarm 10 drops. The first emitter stacks: a second raise gives two shields
// and a drop takes one away. The second emitter holds at most one, and dropping it twice does not
// stop a later raise.
TEST_F(Turrets, ShieldEmittersRaiseAndDropTheirShieldsByTheirOwnRules)
{
    struct Case {
        const char* name;
        int32_t emitter;
        bool offAtStart;
        std::vector<int> signals; // alarm numbers sent one after another, two steps apart
        double first, shields;    // shields standing at the first step and at the end
    } cases[] = {
        {"first emitter", obj_Turret_Emitter, false, {}, 1, 1},
        {"first emitter switched off", obj_Turret_Emitter, true, {}, 0, 0},
        {"first emitter raised twice", obj_Turret_Emitter, false, {9}, 1, 2},
        {"first emitter raised twice, dropped", obj_Turret_Emitter, false, {9, 10}, 1, 1},
        {"first emitter dropped", obj_Turret_Emitter, false, {10}, 1, 0},
        {"first emitter dropped without a shield", obj_Turret_Emitter, true, {10}, 0, 0},
        {"second emitter", obj_Turret_Emitter_2, false, {}, 1, 1},
        {"second emitter raised twice", obj_Turret_Emitter_2, false, {9}, 1, 1},
        {"second emitter dropped twice, raised", obj_Turret_Emitter_2, false, {10, 10, 9}, 1, 1},
        {"second emitter dropped", obj_Turret_Emitter_2, false, {10}, 1, 0},
    };
    std::vector<Value> emitters;
    std::vector<double> first, shields, hitPoints;
    int frame = 0;
    // The shields an emitter stands for are the ones at its place; each emitter stands apart.
    auto around = [](const Value& e, int32_t object) {
        double n = 0;
        // Emitters stand 250 pixels apart, so a distance below 1 ties a shield to its emitter
        // without relying on any link between them.
        WITH(object) { n += point_distance(x, y, of(e)[x], of(e)[y]) < 1 ? 1 : 0; }
        return n;
    };
    OnCreate([&] {
        Level(false);
        for (size_t i = 0; i < std::size(cases); ++i) {
            Value e = instance_create(200 + 250 * double(i), 1000, cases[i].emitter);
            // AM_ON is cleared after the emitter has been created, so an expected count of 0 also
            // requires that creation itself raises no shield.
            if (cases[i].offAtStart) of(e)[AM_ON] = 0;
            emitters.push_back(e);
        }
    });
    OnStep([&] {
        ++frame;
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Value& e = emitters[i];
            double standing = around(e, obj_Turret_Shield) + around(e, obj_Turret_Shield_2);
            // Taken before the first signal goes out below, so it shows what the emitter does by
            // itself.
            if (frame == 1) first.push_back(standing);
            // Signals leave on odd frames: frame 1 sends number 0, frame 3 number 1, frame 5
            // number 2. The longest list is thus sent by frame 5 and has time to settle before the
            // count on frame 10.
            size_t n = size_t(frame / 2);
            if (frame % 2 == 1 && n < cases[i].signals.size()) of(e)[kit::vars::alarm][cases[i].signals[n]] = 1;
            if (frame == 10) {
                shields.push_back(standing);
                hitPoints.push_back(around(e, obj_Turret_Shield_Hit_Point) + around(e, obj_Turret_Shield_Hit_Point_2));
            }
        }
    });
    EXPECT_EQ(RunRoom(10), 0) << console;
    // shields is filled on frame 10 and first on frame 1, so this size check covers the indexing
    // of both lists.
    ASSERT_EQ(shields.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(first[i], cases[i].first) << cases[i].name;
        EXPECT_EQ(shields[i], cases[i].shields) << cases[i].name;
        // Hit points must match shields in number, so a dropped shield may not leave its hit point
        // behind.
        EXPECT_EQ(hitPoints[i], cases[i].shields) << cases[i].name;
    }
}

TEST_F(Turrets, AStruckShieldFlashesUpAndFadesWithoutLimit)
{
    Drawing();
    Value emitter, theShield;
    int frame = 0;
    std::vector<double> alphas;
    double angle = -1, hitPointAngle = -1;
    OnCreate([&] {
        Level(false);
        emitter = instance_create(1000, 1000, obj_Turret_Emitter);
        // Turned after creation, before the first step. The shield is expected to take this angle
        // over, while its hit point stays at 0.
        of(emitter)[image_angle] = 180;
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) {
            theShield = of(emitter)[shield];
            angle = Value(of(theShield)[image_angle]).Real();
            hitPointAngle = Value(of(of(theShield)[hit_point])[image_angle]).Real();
            of(of(theShield)[hit_point])[my_damage] = 1;
        }
        // The hit of frame 1 shows as full alpha on frame 3. Frames 3 to 9 give seven samples,
        // each 0.2 lower, and the last at -0.2 shows that the fade does not stop at zero.
        if (frame >= 3) alphas.push_back(Value(of(theShield)[image_alpha]).Real()); // as the last frame drew it
    });
    EXPECT_EQ(RunRoom(9), 0) << console;
    EXPECT_EQ(angle, 180);
    EXPECT_EQ(hitPointAngle, 0);
    std::vector<double> expected = {1, 0.8, 0.6, 0.4, 0.2, 0, -0.2};
    ASSERT_EQ(alphas.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(alphas[i], expected[i], 1e-6) << i;
}

TEST_F(Turrets, MinerGunsFireTwiceACycleAndArmourSwallowsHits)
{
    struct Case {
        int32_t gun;
        // These are frames of the run, not steps from the first shot. Both guns fire 15 frames
        // apart, and the first one repeats after 100: 36 becomes 136 and 51 becomes 151.
        std::vector<int> shots;
    } cases[] = {
        {obj_Miner_Ground_Turret, {36, 51, 136, 151}},
        {obj_Miner_Turret, {71, 86}},
    };
    for (const Case& c : cases) {
        // The guns run one after the other in a fresh state. Without clearing the console, the
        // second gun's count of the reset line would include the first gun's.
        harness::The() = harness::State{};
        console.clear();
        std::vector<int> shots;
        int frame = 0;
        OnCreate([&] {
            Level(true, 1000, 800);
            instance_create(1000, 1000, c.gun);
        });
        OnStep([&] {
            ++frame;
            NoteShots(obj_Drone_Bullet, frame, shots);
        });
        EXPECT_EQ(RunRoom(160), 0) << console;
        EXPECT_EQ(shots, c.shots) << c.gun;
        EXPECT_EQ(Times(console, "T: End of firing pattern, resetting."), 1u) << c.gun;
    }
}

TEST_F(Turrets, AMinerGunIsHurtOnlyWhileOpenAndTheDroneGunLeavesItsWreck)
{
    struct Case {
        int32_t gun;
        // The frames follow the firing times of the test above: 10 and 20 come before the first
        // shots at 36 and 71, while 40 and 80 fall between a gun's two shots.
        int closedFrame, openFrame; // engaged steps at which the armour is closed, then open
        double wrecks;
    } cases[] = {
        {obj_Miner_Ground_Turret, 10, 40, 0},
        {obj_Miner_Turret, 20, 80, 1},
    };
    for (const Case& c : cases) {
        harness::The() = harness::State{};
        console.clear();
        Value gun;
        int frame = 0;
        double afterClosed = -1, alive = -1, wrecks = -1;
        OnCreate([&] {
            Level(true, 1000, 800);
            gun = instance_create(1000, 1000, c.gun);
        });
        OnStep([&] {
            ++frame;
            // A hit of 5 exceeds the 2 health the gun is expected to keep, so it would kill if the
            // armour let it through. The later hit of 2 is just enough.
            if (frame == c.closedFrame) of(gun)[my_damage] = 5;
            if (frame == c.closedFrame + 1) afterClosed = Value(of(gun)[my_health]).Real();
            if (frame == c.openFrame) of(gun)[my_damage] = 2;
            if (frame == c.openFrame + 1) {
                // Looked at one frame after the hit, so the gun must be gone, and its wreck in
                // place where one is due, within a single step.
                alive = instance_exists(gun) ? 1 : 0;
                wrecks = Count(obj_Miner_Turret_Destroyed);
            }
        });
        EXPECT_EQ(RunRoom(c.openFrame + 2), 0) << console;
        EXPECT_EQ(afterClosed, 2) << c.gun;
        EXPECT_EQ(alive, 0) << c.gun;
        EXPECT_EQ(wrecks, c.wrecks) << c.gun;
        EXPECT_EQ(Times(console, "Drone Turret dead"), 1u) << c.gun;
    }
}

} // namespace
