// The guided missile, the boarding pod and its dock point, the miner pod and its kinds, and the mine
// spawners: legs and strike, launch and boarding, shield and death, spawning under a limit; and what
// they rely on of the runner.
#include "tests/game/enemies/EnemyRoom.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <map>

namespace {

// Plays short rooms against the real game objects and checks what they leave behind. A test builds
// its scene in the Create callback, where Level comes first because it makes the mission and the
// lists the objects use, then changes and samples values in the Step callback, and compares them
// once RunRoom returns. The callbacks write into the test's locals by reference. Samples mostly
// start at a value no good run yields, such as -1, so a step that is never reached fails the check
// instead of passing unseen.
class Pods : public EnemyRoom {};

TEST_F(Pods, TheRunnerGivesAnEmptyPriorityQueuesMinimumAsZeroAndReadsOfAGoneInstanceAsNothing)
{
    double empty = -1, after = -1;
    bool read = false;
    // Starts at the expected value, so the check at the end still holds on a machine without an
    // audio context, where the model is never read back.
    ALint model = AL_EXPONENT_DISTANCE;
    OnCreate([&] {
        Level(false);
        Value q = ds_priority_create();
        empty = Value(ds_priority_delete_min(q)).Real();
        // Two entries share priority 3. Taking the minimum must give 7, the one added first, so
        // equal priorities come out in the order they went in.
        ds_priority_add(q, 7, 3);
        ds_priority_add(q, 8, 3);
        after = Value(ds_priority_delete_min(q)).Real();
        ds_priority_destroy(q);
        Value gone = instance_create(10, 20, obj_Dock_Point_Start);
        WITH(gone) { instance_destroy(); }
        Value seen = of(gone)[x]; // no error: the missile reads its target so
        // Writing to the destroyed instance has to be as harmless as reading from it. The flag on
        // the next line is set only if both statements let the Create callback go on.
        of(gone)[my_damage] = 20;
        read = true;
        (void)seen;
        audio_falloff_set_model(audio_falloff_exponent_distance); // as the radar sets it for every emitter
        if (alcGetCurrentContext()) model = alGetInteger(AL_DISTANCE_MODEL);
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(after, 7);
    EXPECT_TRUE(read);
    EXPECT_EQ(model, AL_EXPONENT_DISTANCE);
}

TEST_F(Pods, AMissileFliesItsThreeLegsAndStrikesItsTarget)
{
    StandIn(obj_Asteroid_Missile_Factory, {});
    StandIn(obj_Cap_Ship_Hit_Point, {});
    Value launcher, target, missile;
    double damage = -1, hasMissile = -1, gone = -1;
    int frame = 0;
    OnCreate([&] {
        Level(false);
        launcher = instance_create(300, 300, obj_Asteroid_Missile_Factory);
        of(launcher)[HAS_MISSILE] = 1;
        target = instance_create(900, 600, obj_Cap_Ship_Hit_Point);
        of(target)[my_damage] = 0;
        // Start, waypoint, attack point and target lie on one line at y 600, at x 300, 500, 700
        // and 900, which gives three stretches of 200 pixels.
        of(target)[attack_x] = 700;
        of(target)[attack_y] = 600;
        missile = instance_create(300, 600, obj_Asteroid_Missile);
        of(missile)[parent] = launcher;
        of(missile)[missile_target] = target;
        of(missile)[way_x] = 500;
        of(missile)[way_y] = 600;
    });
    OnStep([&] {
        ++frame;
        // Sampled once, in the first step that finds the missile gone. The gone < 0 test keeps
        // later steps from overwriting the frame and the two values taken with it.
        if (gone < 0 && !instance_exists(missile)) {
            gone = frame;
            damage = Value(of(target)[my_damage]).Real();
            hasMissile = Value(of(launcher)[HAS_MISSILE]).Real();
        }
    });
    EXPECT_EQ(RunRoom(330), 0) << console;
    for (const char* leg : {"Missile path 0 started", "Missile path 1 started", "Missile path 2 started"})
        EXPECT_EQ(Times(console, leg), 1u) << leg << "\n" << console;
    EXPECT_GT(gone, 0);
    EXPECT_EQ(damage, 20);
    // The flag was set to 1 on the launcher by hand, so 0 here shows that the missile cleared it
    // through its parent.
    EXPECT_EQ(hasMissile, 0);
}

// Targets are never destroyed in the game's rooms; one that goes all the same leaves the missile reading
// nothing of it, without an error.
TEST_F(Pods, AMissileWhoseTargetIsGoneFliesOnWithoutError)
{
    StandIn(obj_Cap_Ship_Hit_Point, {});
    Value target, missile;
    int frame = 0;
    OnCreate([&] {
        Level(false);
        target = instance_create(900, 600, obj_Cap_Ship_Hit_Point);
        missile = instance_create(300, 600, obj_Asteroid_Missile);
        of(missile)[missile_target] = target;
        of(missile)[way_x] = 400;
        of(missile)[way_y] = 600;
    });
    OnStep([&] {
        // The target goes in the second step, with the missile's run still ahead of it. The
        // remaining steps make the missile work with an id that no longer names an instance.
        if (++frame == 2) WITH(target) { instance_destroy(); }
    });
    EXPECT_EQ(RunRoom(120), 0) << console;
    EXPECT_EQ(Times(console, "Missile path 0 started"), 1u) << console;
}

TEST_F(Pods, AMissileWaitsForATargetAndStrandsWithoutAPath)
{
    Value waiting, stranded;
    double where = -1;
    OnCreate([&] {
        Level(false);
        // This one is given no missile_target and must do nothing. The other gets itself as
        // target, an instance sure to exist, so that it goes on to look for a path.
        waiting = instance_create(300, 300, obj_Asteroid_Missile);
        stranded = instance_create(300, 600, obj_Asteroid_Missile);
        of(stranded)[missile_target] = stranded;
        of(stranded)[way_x] = 5000; // outside the grid
        of(stranded)[way_y] = 600;
    });
    OnStep([&] { where = Value(of(stranded)[x]).Real(); });
    EXPECT_EQ(RunRoom(30), 0) << console;
    // The count covers both missiles over 30 steps: the stranded one tries once and does not retry
    // each step, and the waiting one does not try at all.
    EXPECT_EQ(Times(console, "Missile path 0 failed"), 1u) << console;
    EXPECT_EQ(Times(console, "started"), 0u);
    EXPECT_EQ(where, 300);
}

// The drone missile's waypoint and path are its own: shot down, it takes both with it; still flying when
// its room ends, its path goes (the waypoint goes with the room).
TEST_F(Pods, ADroneMissileTakesItsWaypointAndPathWithItAndItsPathWithItsRoom)
{
    for (bool shotDown : {true, false}) {
        SCOPED_TRACE(shotDown ? "shot down" : "room ended");
        // Each pass needs a new runner state and an empty log, or instances, paths and messages of
        // the first pass would show up in the second.
        harness::The() = harness::State{};
        console.clear();
        Value missile, waypoint, path;
        double flying = -1, pathAfter = -1, waypointsAfter = -1;
        int creates = 0, frame = 0;
        OnCreate([&] {
            // Restarting the room runs this callback a second time. That is the moment to ask
            // whether the path outlived its room, and returning here keeps a second level and
            // missile from being made and the saved ids from being replaced.
            if (++creates > 1) {
                pathAfter = Value(path_exists(path)).Real();
                return;
            }
            Level(true, 900, 600);
            missile = instance_create(300, 600, obj_Drone_Missile);
            waypoint = of(missile)[target_wp];
            path = of(missile)[my_path];
        });
        OnStep([&] {
            if (creates > 1) return;
            if (++frame == 2) {
                // Confirms that there is something to clean up: the missile is following its own
                // path and the waypoint exists. Without this, a missile that never made either
                // would pass the later checks.
                flying = Value(of(missile)[path_index]).Real() == Value(path).Real() && instance_exists(waypoint) > 0.5;
                if (shotDown) of(missile)[my_health] = 0;
                else room_restart();
            }
            // Reached only when the missile was shot down, two steps after its health went to 0.
            // After a restart the callback returns before counting, so waypointsAfter stays -1 and
            // is not checked for that pass.
            if (frame == 4) {
                pathAfter = Value(path_exists(path)).Real();
                waypointsAfter = Count(obj_WayPoint);
            }
        });
        EXPECT_EQ(RunRoom(shotDown ? 5 : 4), 0) << console;
        EXPECT_EQ(flying, 1);
        EXPECT_EQ(pathAfter, 0);
        if (shotDown) {
            EXPECT_EQ(waypointsAfter, 0);
        }
    }
}

TEST_F(Pods, ALaunchedBoardingPodCallsOnTheRadioAndDocksAtTheNearestDockPoint)
{
    StandIn(obj_Hud_LiveComm, {});
    Value pod, start, nearDock, farDock, comm;
    double state = -1, docked = -1, text = 0, radio = -1, chosen = -1;
    OnCreate([&] {
        Level(false);
        comm = instance_create(0, 0, obj_Hud_LiveComm);
        of(comm)[text_data] = ds_queue_create();
        of(comm)[head_data] = ds_queue_create();
        start = instance_create(600, 400, obj_Dock_Point_Start);
        nearDock = instance_create(600, 600, obj_Dock_Point);
        farDock = instance_create(1500, 600, obj_Dock_Point);
        pod = instance_create(400, 400, obj_Boarding_Pod);
        // The far dock is set on purpose as the wrong answer, so the near one at the end proves
        // that the pod chose for itself. From the start point at (600, 400) the near dock is 200
        // pixels away and the far one about 922.
        of(pod)[dock_target] = farDock;
        of(pod)[kit::vars::alarm][9] = 1;
    });
    OnStep([&] {
        // These samples are overwritten in every step, so the checks see the last of the 160. The
        // radio text is taken from the head of the queue, which nothing here empties, so it is the
        // first line sent.
        chosen = Value(of(pod)[dock_target]) == nearDock ? 1 : 0;
        state = Value(of(pod)[STATE]).Real();
        docked = Value(of(nearDock)[man_count]).Real();
        radio = Value(of(comm)[kit::vars::alarm][0]).Real();
        if (!ds_queue_empty(of(comm)[text_data])) {
            text = Value(ds_queue_head(of(comm)[text_data])) == "Launch detected" ? 1 : 0;
        }
    });
    EXPECT_EQ(RunRoom(160), 0) << console;
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(text, 1);
    EXPECT_EQ(state, 2);
    EXPECT_GE(docked, 1);
    (void)radio;
}

// Two pods on one dock point count once a check; the hundredth count loses the mission.
TEST_F(Pods, ADockPointCountsOncePerCheckAndTheHundredthCountLosesTheMission)
{
    Value dock;
    std::vector<double> counts;
    std::vector<int> changes;
    double lost = -1;
    int frame = 0;
    OnCreate([&] {
        Level(false);
        dock = instance_create(600, 600, obj_Dock_Point);
        // Starting at 98 puts the limit two checks away. If each pod counted separately, the
        // values would go from 98 straight to 100 and the list below would lack 99.
        of(dock)[man_count] = 98;
        instance_create(600, 600, obj_Boarding_Pod);
        instance_create(600, 600, obj_Boarding_Pod);
    });
    OnStep([&] {
        ++frame;
        double count = Value(of(dock)[man_count]).Real();
        // Notes a count only when it differs from the last one, with its frame at the same index
        // in changes. Entry 0 is the starting 98, so changes[2] - changes[1] is the time between
        // the two checks.
        if (counts.empty() || count != counts.back()) counts.push_back(count), changes.push_back(frame);
        if (frame == 63) lost = Value(of(obj_Objective_Controller)[player_lost]).Real();
    });
    EXPECT_EQ(RunRoom(63), 0) << console;
    EXPECT_EQ(counts, (std::vector<double>{98, 99, 100}));
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[2] - changes[1], 30); // once a second
    EXPECT_EQ(lost, 1);
}

TEST_F(Pods, ABoardingPodShotDownSignalsItsTargetsAndGoesOutOfTheWorld)
{
    StandIn(obj_Piston_Door, {{2, 9}});
    int signalled = 0;
    OnStandIn([&] { ++signalled; });
    Value pod;
    int frame = 0;
    double state = -1, drawHealth = -1;
    OnCreate([&] {
        Level(false);
        Value door = instance_create(0, 0, obj_Piston_Door);
        pod = instance_create(400, 400, obj_Boarding_Pod);
        ds_queue_enqueue(of(pod)[target], door);
        // The second entry names no instance. Working through the queue must pass over it without
        // an error and still signal the real door once.
        ds_queue_enqueue(of(pod)[target], 123456); // gone long ago
    });
    OnStep([&] {
        ++frame;
        if (frame == 1) of(pod)[my_damage] = 12;
        if (frame == 2) {
            state = Value(of(pod)[STATE]).Real();
            drawHealth = Value(of(pod)[DRAW_HEALTH]).Real();
            // The pod is still there in state 3, so the test removes it itself. The total of one
            // signal therefore covers both being shot down and being destroyed.
            WITH(pod) { instance_destroy(); }
        }
    });
    EXPECT_EQ(RunRoom(4), 0) << console;
    EXPECT_EQ(state, 3);
    EXPECT_EQ(drawHealth, 0);
    EXPECT_EQ(signalled, 1);
}

TEST_F(Pods, AMinerPodsShieldTakesTheFirstOfAHitAndEveryHitStartsADodge)
{
    struct Case {
        // A pod starts with 7 health and 7 shield power. A hit of 10 on a shielded pod leaves the
        // power at 7 - 10 = -3, and the 3 points left over take the health to 4 and set the flash.
        // A hit of 3 stays in the shield, giving power 4 and no flash, while without a shield it
        // comes straight off the health.
        double shield, free, hit, health, power, flash, dodging;
    } cases[] = {
        {1, 1, 10, 4, -3, 1, 1},
        {1, 1, 3, 7, 4, 0, 1},
        {0, 1, 3, 4, 7, 1, 1},
        {1, 0, 10, 7, 7, 0, 0}, // still in the cradle
    };
    std::vector<Value> pods;
    std::vector<std::vector<double>> seen; // health, shield power, flash, dodging
    int frame = 0;
    OnCreate([&] {
        Level(true, 1000, 400);
        for (size_t i = 0; i < std::size(cases); ++i) {
            Value pod = instance_create(700 + 200 * double(i), 1000, obj_Miner_Pod);
            of(pod)[FREE] = cases[i].free;
            of(pod)[HAS_SHIELD] = cases[i].shield;
            pods.push_back(pod);
        }
    });
    OnStep([&] {
        ++frame;
        for (size_t i = 0; i < pods.size(); ++i) {
            const Value& pod = pods[i];
            // The damage goes to the hit point, not the pod, so the handing on is tested too.
            // Reading in frame 3 leaves time for it to arrive.
            if (frame == 1) of(of(pod)[hit_point])[my_damage] = cases[i].hit;
            if (frame == 3)
                seen.push_back({Value(of(pod)[my_health]).Real(), Value(of(pod)[shield_power]).Real(),
                                Value(of(pod)[hit]).Real(), Value(of(pod)[DODGING]).Real()});
        }
    });
    EXPECT_EQ(RunRoom(3), 0) << console;
    ASSERT_EQ(seen.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(seen[i], (std::vector<double>{c.health, c.power, c.flash, c.dodging})) << i;
    }
}

// Without power shots a pod fires bursts of three shots ten steps apart and is ready again 60 steps after
// the third, firing in the next step.
TEST_F(Pods, AMinerPodFiresBurstsOfThreeAndReloadsForItsFireRate)
{
    std::vector<int> shots;
    int frame = 0;
    OnCreate([&] {
        Level(true, 1000, 600);
        Value pod = instance_create(1000, 1000, obj_Miner_Pod);
        // With power shots left on, the pod could fire something other than the plain bullets
        // counted below.
        of(pod)[HAS_POWER_SHOT] = 0;
        of(pod)[kit::vars::alarm][8] = 1;
    });
    OnStep([&] {
        ++frame;
        WITH(obj_Ai_Bullet)
        {
            // A bullet stays in the room for many steps, so each one is marked with a damage of -1
            // when it is first counted and skipped from then on.
            if (Value(bullet_damage).Real() < 0) continue;
            shots.push_back(frame);
            bullet_damage = -1;
        }
    });
    // Long enough for two whole bursts, the second ending 100 steps after the first shot, and too
    // short for a third, which would begin at 160.
    EXPECT_EQ(RunRoom(110), 0) << console;
    ASSERT_FALSE(shots.empty());
    std::vector<int> after;
    for (int shot : shots) after.push_back(shot - shots[0]);
    // The reload alarm, set by the third shot's alarm in the alarm pass, is lowered in that same pass.
    EXPECT_EQ(after, (std::vector<int>{0, 10, 20, 80, 90, 100}));
}

// A free pod asks its defend point for a slot, takes the point as its target, travels there on a grid path
// and holds once it is inside the point's radius.
TEST_F(Pods, AFreePodTakesASlotTravelsToItsDefendPointAndHolds)
{
    Value pod, point;
    std::vector<double> states;
    double slot = -2, distance = -1, radius = -1;
    OnCreate([&] {
        Level(true, 200, 200);
        point = instance_create(1500, 1500, obj_Ai_Defend_Point);
        // The pod starts 800 pixels straight above its point, so it has a real journey to make,
        // and the player's ship is far off in the other corner.
        pod = instance_create(1500, 700, obj_Miner_Pod);
        of(pod)[defend_point] = point;
        of(pod)[FREE] = 1;
    });
    OnStep([&] {
        double state = Value(of(pod)[STATE]).Real();
        if (states.empty() || state != states.back()) states.push_back(state);
        slot = Value(of(pod)[formation_position]).Real();
        distance = point_distance(of(pod)[x], of(pod)[y], of(point)[x], of(point)[y]).Real();
        radius = Value(of(point)[defend_radius]).Real();
    });
    EXPECT_EQ(RunRoom(140), 0) << console;
    EXPECT_GE(slot, 0);
    EXPECT_EQ(Times(console, "Assigning slot to waiting ai("), 1u) << console;
    // The defend point sets every pod back to choosing its target each time it looks for a new position
    // (every ten steps here): the pod takes the target again and goes on along its path.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states[0], 0);
    EXPECT_EQ(states[1], 1);
    // State 2 need only turn up somewhere in the list. It cannot be required as the last entry,
    // because the defend point keeps sending the pod back to choosing.
    EXPECT_NE(std::find(states.begin(), states.end(), 2), states.end()) << console;
    EXPECT_LT(distance, radius + 22);
}

TEST_F(Pods, AMinerPodDiesIntoItsWreckAndLeavesItsSpawnersList)
{
    Value pod, spawner;
    int frame = 0;
    double wrecks = -1, listed = -1, alive = -1;
    OnCreate([&] {
        Level(true, 1000, 400);
        spawner = instance_create(200, 200, obj_Mine_Spawner);
        // Switched off, so the spawner adds no pods of its own and the list holds just the one put
        // there by hand. The list entry and the pod's parent are both set, as the pod must find
        // its spawner to take itself off the list.
        of(spawner)[START_ON] = 0;
        pod = instance_create(1000, 1000, obj_Asteroid_Pod);
        ds_list_add(of(spawner)[spawn_List], pod);
        of(pod)[parent] = spawner;
        of(pod)[FREE] = 1;
    });
    OnStep([&] {
        ++frame;
        // Written to the pod itself, not to its hit point. Five points are more than the 2 health
        // that the table in the next test expects of this object.
        if (frame == 1) of(pod)[my_damage] = 5;
        if (frame == 2) {
            wrecks = Count(obj_Asteroid_Pod_Dead);
            listed = ds_list_size(of(spawner)[spawn_List]).Real();
            alive = Value(of(pod)[IS_ALIVE]).Real();
        }
    });
    EXPECT_EQ(RunRoom(2), 0) << console;
    EXPECT_EQ(wrecks, 1);
    EXPECT_EQ(listed, 0);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Times(console, "Drone Turret dead"), 1u);
}

TEST_F(Pods, ThePodKindsAndSpawnerKindsChangeOnlyTheirValues)
{
    struct Case {
        int32_t object;
        double skinMax, health, shield, speed, burst, power, flip;
        int32_t bullet;
    } cases[] = {
        {obj_Miner_Pod, 9, 7, 7, 5, 3, 1, 1, obj_Ai_Bullet},
        {obj_Brain_Drone_2, 5, 8, 7, 5, 3, 1, 1, obj_Drone_Bullet},
        {obj_Asteroid_Pod, 12, 2, 6, 5, 3, 1, 0, obj_Ai_Bullet},
        {obj_Minipod, 7, 3, 6, 5, 1, 0, 1, obj_Ai_Bullet},
        {obj_Armour_Pod, 7, 18, 10, 4, 3, 1, 1, obj_Ai_Bullet_Strong},
    };
    struct Seen {
        // The -1 for skin lets the first pod's value, even 0, replace it when the maximum is
        // taken.
        double skinMax = -1, health = -1, shield = -1, speed = -1, burst = -1, power = -1, flip = -1, bullet = -1;
    };
    std::map<int32_t, Seen> seen;
    double drones = -1, asteroids = -1;
    OnCreate([&] {
        Level(false);
        drones = Value(of(instance_create(0, 0, obj_Drone_Spawn_2))[spawn_type]).Real();
        asteroids = Value(of(instance_create(0, 0, obj_Ast_Pod_Spawner))[spawn_type]).Real();
        for (const Case& c : cases) {
            Seen& s = seen[c.object];
            // The skin is drawn at random, so forty pods are made and the highest one kept. The
            // other values are fixed for a kind and simply keep what the last pod had. All are
            // read straight after creation, before any step can change them.
            for (int i = 0; i < 40; ++i) {
                Value p = instance_create(1000, 1000, c.object);
                s.skinMax = std::max(s.skinMax, Value(of(p)[skin]).Real());
                s.health = Value(of(p)[my_health]).Real();
                s.shield = Value(of(p)[shield_power]).Real();
                s.speed = Value(of(p)[drone_speed]).Real();
                s.burst = Value(of(p)[burst_num]).Real();
                s.power = Value(of(p)[HAS_POWER_SHOT]).Real();
                s.flip = Value(of(p)[FLIP_CHECK]).Real();
                s.bullet = Value(of(p)[bullet_type]).Real();
            }
        }
    });
    EXPECT_EQ(RunRoom(1), 0) << console;
    for (const Case& c : cases) {
        const Seen& s = seen[c.object];
        EXPECT_LE(s.skinMax, c.skinMax) << c.object;
        // For the asteroid pod, with a top of 12, the highest skin seen must lie from 9 to 12. A
        // narrower range could fail by chance.
        EXPECT_GE(s.skinMax, c.skinMax - 3) << c.object; // forty draws reach near the top of the range
        EXPECT_EQ(s.health, c.health) << c.object;
        EXPECT_EQ(s.shield, c.shield) << c.object;
        EXPECT_EQ(s.speed, c.speed) << c.object;
        EXPECT_EQ(s.burst, c.burst) << c.object;
        EXPECT_EQ(s.power, c.power) << c.object;
        EXPECT_EQ(s.flip, c.flip) << c.object;
        EXPECT_EQ(s.bullet, c.bullet) << c.object;
    }
    EXPECT_EQ(drones, obj_Brain_Drone_2);
    EXPECT_EQ(asteroids, obj_Asteroid_Pod);
}

TEST_F(Pods, AMineSpawnerSpawnsAtOnceKeepsToItsLimitAndSwitchesOnItsDoors)
{
    Drawing();
    StandIn(obj_Piston_Door, {{2, 10}});
    int doors = 0;
    OnStandIn([&] { ++doors; });
    Value spawner;
    int frame = 0, firstSpawn = -1, most = 0;
    OnCreate([&] {
        Level(true, 1000, 400);
        Value point = instance_create(1500, 1500, obj_Ai_Defend_Point);
        spawner = instance_create(1000, 1000, obj_Mine_Spawner);
        of(spawner)[defend_point] = point;
        ds_queue_enqueue(of(spawner)[target], instance_create(0, 0, obj_Piston_Door));
    });
    OnStep([&] {
        ++frame;
        int pods = int(Count(obj_Miner_Pod));
        if (pods > 0 && firstSpawn < 0) firstSpawn = frame;
        // Keeps the highest number alive at one time. The log count of spawns is checked as well,
        // since a pod lost and replaced would raise that count but not this maximum.
        most = std::max(most, pods);
    });
    EXPECT_EQ(RunRoom(400), 0) << console;
    EXPECT_EQ(firstSpawn, 1);
    EXPECT_EQ(Times(console, "Spawning pod....."), 3u) << console;
    EXPECT_EQ(most, 3);
    // One signal to the door for each of the three spawns, so a spawner that has reached its limit
    // must leave its doors alone.
    EXPECT_EQ(doors, 3);
}

TEST_F(Pods, ASwitchedOffSpawnerWaitsForItsSwitchAndAFullOneForItsNextSwitch)
{
    Value spawner;
    int frame = 0, firstSpawn = -1;
    OnCreate([&] {
        Level(false);
        Value point = instance_create(1500, 1500, obj_Ai_Defend_Point);
        spawner = instance_create(1000, 1000, obj_Mine_Spawner);
        of(spawner)[defend_point] = point;
        // Set after the instance is made, so the spawner must read the switch later than its
        // Create. Otherwise it would spawn at once, as in the test before.
        of(spawner)[START_ON] = 0;
    });
    OnStep([&] {
        ++frame;
        if (frame == 10) of(spawner)[kit::vars::alarm][10] = 1;
        if (Count(obj_Miner_Pod) > 0 && firstSpawn < 0) firstSpawn = frame;
    });
    EXPECT_EQ(RunRoom(80), 0) << console;
    // Alarms run before the Step callback, so the alarm set to 1 in step 10 fires in step 11. The
    // first pod appears 45 steps later, in step 56, well inside the 80 steps run.
    EXPECT_EQ(firstSpawn, 11 + 45);
}

} // namespace
