// Heavy water, the brain box and the rescued hostage: objectives from creation, one radio line at the
// first pick-up, leaks and the loss of the mission when the health runs out; and the ballast, delivered
// on a base with its hook point.
#include "tests/game/cargo/CargoFixture.h"

using namespace kit;

// For each of three cargo objects the test starts a fresh world, checks the lists straight after
// creation, then runs one script by step number: hooked at 2, freed at 5, hooked again at 7, radio
// queue read at 10, one wall hit a step from 11, loss read at 53. The order matters, as the queue
// has to be read after both pick-ups.
TEST_F(CargoTest, RescueCargoEnrolsSendsOneRadioLineAndLosesTheMissionAtZeroHealth)
{
    for (int object : {obj_Heavy_Water, obj_Brain_Box, obj_Hostage_New}) {
        // The cases share one test body, so the state and the console are reset before the spies
        // go on; the debris and blast counts below then belong to this cargo alone.
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        SpyOn("part_emitter_burst");
        SpyOn("audio_play_sound_on");
        Value cargo, comm, menu, hook;
        bool monitor = false, arrows = false, radar = false;
        double lines = 0, canTrigger = 1, lost = 0, tip = 0, pDist = 0;
        std::string line, speaker;
        int step = 0, hits = 0;
        OnCreate([&] {
            Stands();
            // The list must exist before the cargo is made, because its membership is read in this
            // same creation callback, before any step has run.
            global.blue_list = ds_list_create();
            comm = instance_create(0, 0, obj_Hud_LiveComm);
            of(comm)[text_data] = ds_queue_create();
            of(comm)[head_data] = ds_queue_create();
            menu = instance_create(0, 0, obj_Pause_Menu);
            // A start value other than the 5 expected at the end, so that the tip has to change
            // for the test to pass.
            of(menu)[current_tip] = 4;
            cargo = instance_create(300, 300, object);
            monitor = OnMonitor(cargo), arrows = OnArrows(cargo);
            radar = ds_list_find_index(global.blue_list, cargo) >= 0;
            pDist = Real(of(cargo)[p_dist]);
        });
        OnStep([&] {
            ++step;
            if (step == 2) hook = instance_create(300, 300, obj_Hook);
            if (step == 5) WITH(hook) { instance_destroy(); }
            // The second hook goes to where the cargo is now, since it may have moved from 300,
            // 300 after being let go.
            if (step == 7) hook = instance_create(Real(of(cargo)[x]), Real(of(cargo)[y]), obj_Hook); // again
            if (step == 10) {
                lines = ds_queue_size(of(comm)[text_data]).Real();
                line = ds_queue_head(of(comm)[text_data]).Text();
                speaker = ds_queue_head(of(comm)[head_data]).Text();
                canTrigger = Real(of(cargo)[CAN_TRIGGER]);
            }
            // One hit a step: the first at step 11, the fortieth at step 50. A cargo gone before
            // its fortieth hit would leave the count short, so the check for 40 also shows that it
            // was not lost early.
            if (step >= 11 && instance_exists(cargo) && hits < 40) {
                of(cargo)[CARRIED] = 1;
                of(cargo)[VULVERABLE] = 1;
                WITH(cargo) { event_perform(ev_collision, obj_Blockout_Col_Parent); }
                ++hits;
            }
            // Three steps after the last hit, which leaves time for what follows the loss.
            if (step == 53) lost = Real(of(obj_Objective_Controller)[player_lost]), tip = Real(of(menu)[current_tip]);
        });
        RunCatalogue(54);
        EXPECT_TRUE(monitor) << object;
        EXPECT_TRUE(arrows);
        EXPECT_TRUE(radar);
        EXPECT_EQ(pDist, object == obj_Heavy_Water ? 12 : object == obj_Brain_Box ? 16 : 19);
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(speaker, "Vexa");
        const std::vector<std::string> said{"Let's get this fuel back to the Zuvaz!", "Fuel hooked up, heading home!",
                                            "Cannister connected, set course for the Zuvaz.",
                                            "We have a fish on the line, let's get out of here.",
                                            "This fuel is ours, taking it back to base!",
                                            "Zuvaz, we have the fuel, heading back"};
        // Any one of the six lines will do; a failure prints the line that was queued.
        EXPECT_NE(std::find(said.begin(), said.end(), line), said.end()) << line;
        EXPECT_EQ(canTrigger, 0);
        EXPECT_EQ(hits, 40);
        EXPECT_EQ(lost, 1);
        EXPECT_EQ(tip, 5);
        size_t debris = 0, blasts = 0;
        for (const harness::SpiedCall& call : SpiedCalls()) {
            // The spy keeps arguments as text, hence the comparison with "9", the number of
            // particles in the burst.
            if (call.name == "part_emitter_burst" && call.args[3] == "9") ++debris;
            if (call.name == "audio_play_sound_on" && call.args[1] == std::to_string(snd_Fuel_Explosion)) ++blasts;
        }
        EXPECT_EQ(debris, 1u);
        EXPECT_EQ(blasts, 1u);
    }
}

TEST_F(CargoTest, BallastOnABaseGoesWithItsHookPointAndCountsForNothing)
{
    for (int object : {obj_Heavy_Crate, obj_Dead_Weight}) {
        harness::The() = harness::State{};
        console.clear();
        PhysicsWorld();
        Value point;
        double left = 1, points = 1, monitor = 0;
        int step = 0;
        OnCreate([&] {
            Stands();
            instance_create(400, 400, obj_Base);
            Value ballast = instance_create(407, 390, object);
            // Kept while the ballast exists, because its variables can't be read through it once
            // it has been delivered.
            point = of(ballast)[hook_point];
        });
        OnStep([&] {
            if (++step != 3) return;
            // Both start at 1 and are expected to be 0, so a run that never got to step 3 would
            // fail here.
            left = Count(object), points = instance_exists(point).Real();
            monitor = ds_list_size(of(obj_Objective_Controller)[objective_monitor_list]).Real();
        });
        RunCatalogue(4);
        EXPECT_EQ(left, 0) << object;
        EXPECT_EQ(points, 0);
        EXPECT_EQ(monitor, 0);
    }
}
