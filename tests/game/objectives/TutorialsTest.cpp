// The in-mission tutorial messages and the tutorial monitor: what brings a box up, what it reads, and the
// dismissal that un-pauses the game.
#include "tests/game/objectives/ObjectivesFixture.h"
#include "runner/input/InputState.h"

#include <filesystem>

using namespace kit;

namespace {

constexpr int32_t kSpace = 32;

} // namespace

// Touched by the ship, a plain message comes up at once: the game pauses, the ids of its queue get the off
// signal and it points at the ship; Space released before its first second is over does nothing, a
// release after it dismisses the box and un-pauses the game.
TEST_F(ObjectivesTest, ATouchedMessagePausesTheGameUntilSpaceIsReleased)
{
    Value message, ship, receiver;
    std::vector<double> paused, shown;
    double pointsAt = 0, circle = 1, menu = -1;
    OnCreate([&] {
        Stands();
        message = instance_create(400, 300, obj_IM_Tutorial_Msg);
        receiver = Receiver();
        ds_queue_enqueue(of(message)[target], receiver);
        ship = Ship(900, 300);
        global.PMENU = 1;
    });
    OnStep([&] {
        ++step;
        if (step == 2) MoveShip(ship, 400, 310);
        if (step == 6) IO_OnKeyDown(kSpace, false);
        if (step == 7) IO_OnKeyUp(kSpace);
        if (step == 36) IO_OnKeyDown(kSpace, false);
        if (step == 37) IO_OnKeyUp(kSpace);
        paused.push_back(Real(global.PAUSED));
        shown.push_back(Real(of(message)[MSG_ON]));
        if (step == 10) pointsAt = Real(of(message)[target_obj]), circle = Real(of(message)[DRAW_CIRCLE]);
        menu = Real(global.PMENU);
    });
    RunCatalogue(42);
    // Up from the contact (a step or two after the ship arrives), held over the early release.
    int up = 0;
    while (up < int(shown.size()) && shown[size_t(up)] == 0) ++up;
    ASSERT_LT(up, 6) << console.substr(0, 3000);
    for (int s = up; s < 36; ++s) {
        EXPECT_EQ(shown[size_t(s)], 1) << s;
        EXPECT_EQ(paused[size_t(s)], 1) << s;
    }
    EXPECT_EQ(shown.back(), 0);
    EXPECT_EQ(paused.back(), 0);
    EXPECT_EQ(menu, 0);
    EXPECT_EQ(pointsAt, Real(ship));
    EXPECT_EQ(circle, 0);
    EXPECT_EQ(Times(console, "########################################## Tutorial hit."), 1u); // once
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].alarm, 9);
}

// The message's texts from its file under the language folder, each line from its third character, a line
// break after the fourth line or not; a file cut short has the lost lines empty, and a missing file leaves
// all four empty, each said once on the console.
TEST_F(ObjectivesTest, AMessageReadsItsFourTextsFromItsFile)
{
    struct Case {
        const char* file; // nullptr: no file
        std::vector<std::string> texts;
        const char* said; // the console's line about the text, or nullptr for none
    };
    const Case cases[] = {
        {"1 General\n2 Pad\n3 Keys\n4 Touch", {"General", "Pad", "Keys", "Touch"}, nullptr},
        {"1 General\n2 Pad\n3 Keys\n4 Touch\n", {"General", "Pad", "Keys", "Touch"}, nullptr},
        {"1 \nx\n3 Keys\n4 Touch", {"", "", "Keys", "Touch"}, nullptr},
        {"1 General\n2 Pad\n3 Keys\n", {"General", "Pad", "Keys", ""}, "has 3 of the 4 lines it is read for: the lost lines are empty"},
        {"", {"", "", "", ""}, "has 0 of the 4 lines it is read for: the lost lines are empty"},
        {nullptr, {"", "", "", ""}, "is missing or cannot be read: the lost lines are empty"},
    };
    for (const Case& c : cases) {
        Fresh();
        std::filesystem::create_directories(dir / "Localisation/EN/tutorial/mission");
        std::filesystem::remove(dir / "Localisation/EN/tutorial/mission/im_tut_9_9_9.txt");
        if (c.file) WriteFile("Localisation/EN/tutorial/mission/im_tut_9_9_9.txt", c.file);
        Value plain, activated;
        std::vector<std::string> read, readActivated;
        OnCreate([&] {
            Stands();
            plain = instance_create(400, 300, obj_IM_Tutorial_Msg);
            of(plain)[tut_file] = "im_tut_9_9_9";
            activated = instance_create(600, 300, obj_IM_Tutorial_Activated);
            of(activated)[tut_file] = "im_tut_9_9_9";
        });
        OnStep([&] {
            if (++step != 1) return;
            for (const Value& m : {plain, activated}) {
                std::vector<std::string>& out = m == plain ? read : readActivated;
                out = {Value(of(m)[message]).String(), Value(of(m)[message_g]).String(), Value(of(m)[message_k]).String(),
                       Value(of(m)[message_m]).String()};
            }
        });
        RunCatalogue(2);
        EXPECT_EQ(read, c.texts) << (c.file ? c.file : "no file");
        EXPECT_EQ(readActivated, c.texts);
        // Two messages read the file: one line says it.
        EXPECT_EQ(Said("im_tut_9_9_9.txt "), c.said ? 1u : 0u) << console;
        if (c.said) {
            EXPECT_EQ(Said(std::string("im_tut_9_9_9.txt ") + c.said), 1u) << console;
        }
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// A trigger (alarm 10 or 9) on an activated message switches its queue off at once and brings the box up
// delay_time steps later; a second trigger brings it up again. In a finished tutorial level it never shows,
// and a plain message there goes at room start, enabling the rockets when it is special.
TEST_F(ObjectivesTest, AnActivatedMessageComesUpItsDelayAfterEachTrigger)
{
    for (bool finished : {false, true}) {
        Fresh();
        Value activated, plain, receiver;
        std::vector<double> shown;
        double delay = 0, plainThere = -1, rockets = -1;
        OnCreate([&] {
            Stands();
            if (finished) {
                global.TUT_LEVEL = 1;
                global.tut_level_num = 2;
                global.IM_TUT_LEVEL[2] = 0;
            }
            activated = instance_create(400, 300, obj_IM_Tutorial_Activated);
            of(activated)[delay_time] = 10;
            receiver = Receiver();
            ds_queue_enqueue(of(activated)[target], receiver);
            plain = instance_create(600, 300, obj_IM_Tutorial_Msg);
            of(plain)[special] = 1;
            delay = 0;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                delay = Real(of(activated)[delay_time]);
                plainThere = Count(obj_IM_Tutorial_Msg);
                rockets = Real(global.P_ROCKET_ON);
                SignalAlarm(activated, 10, 1);
            }
            if (step == 40) {
                if (Real(of(activated)[MSG_ON]) == 1) SignalUser(activated, 0); // dismissed
                SignalAlarm(activated, 9, 1);
            }
            shown.push_back(Real(of(activated)[MSG_ON]));
        });
        RunCatalogue(60);
        EXPECT_EQ(delay, 10);
        if (!finished) {
            // Alarm 10 fires in step 2 and sets alarm 1 to 10, which that pass has passed: up in step 12.
            EXPECT_EQ(shown[10], 0);
            EXPECT_EQ(shown[11], 1);
            EXPECT_EQ(shown[39], 0); // dismissed in step 40
            // Alarm 9 fires in step 41: up in step 51.
            EXPECT_EQ(shown[49], 0);
            EXPECT_EQ(shown[50], 1);
            // The switch-offs at each trigger (the receiver's alarm 9, set to 1 in the message's alarm event).
            ASSERT_EQ(answers.size(), 2u);
            EXPECT_EQ(answers[0].step, 3);
            EXPECT_EQ(answers[1].step, 42);
            EXPECT_EQ(plainThere, 1);
            EXPECT_EQ(rockets, 0);
            EXPECT_EQ(Times(console, "########################################## Tutorial hit."), 2u);
        } else {
            for (double s : shown) EXPECT_EQ(s, 0);
            EXPECT_TRUE(answers.empty());
            EXPECT_EQ(plainThere, 0);
            EXPECT_EQ(rockets, 1);
        }
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// A message about a machine whose work is done by the time it would come up says nothing and does not
// pause the game (a barricade broken by stray fire before the last target fell, a power node shot from
// outside its chamber): a plain message still hands on its switch-offs and arms the rockets when it is
// special. A message about the same machine not yet done comes up as ever, and so does one about the ship.
TEST_F(ObjectivesTest, AMessageAboutAMachineAlreadyDoneDoesNotComeUp)
{
    enum Flag { kDestroyed, kIsDead, kAmOn, kState, kAlive };
    struct Case {
        int32_t object;
        Flag flag; // set on the machine to its done value, or the machine destroyed
        double done, notDone;
    };
    const Case cases[] = {
        {obj_Barricade_2, kIsDead, 1, 0}, {obj_Power, kIsDead, 1, 0},      {obj_Power_Vault, kAmOn, 1, 0},
        {obj_Shield_Barrier, kState, 0, 1}, {obj_Piston_Door, kState, 1, 0}, {obj_Baracade, kAlive, 0, 1},
        {obj_Power_Vault, kDestroyed, 0, 0},
    };
    auto set = [](const Value& machine, Flag flag, double value) {
        WITH(machine)
        {
            if (flag == kIsDead) IS_DEAD = value;
            if (flag == kAmOn) AM_ON = value;
            if (flag == kState) STATE = value;
            if (flag == kAlive) ALIVE = value;
            if (flag == kDestroyed) instance_destroy();
        }
    };
    for (const Case& c : cases)
        for (bool done : {false, true}) {
            Fresh();
            Value machine, plain, activated, ship, receiver;
            double plainShown = -1, activatedShown = -1, pausedAny = 0, rockets = -1;
            OnCreate([&] {
                Stands();
                global.P_ROCKET_ON = 0;
                global.radar_door_list = ds_list_create(); // the shield's place on the radar
                global.path_grid = mp_grid_create(0, 0, 64, 64, 32, 32); // the cells the door blocks
                machine = instance_create(700, 600, c.object);
                plain = instance_create(400, 300, obj_IM_Tutorial_Msg);
                of(plain)[target_obj] = machine;
                of(plain)[special] = 1;
                receiver = Receiver();
                ds_queue_enqueue(of(plain)[target], receiver);
                activated = instance_create(200, 300, obj_IM_Tutorial_Activated);
                of(activated)[target_obj] = machine;
                of(activated)[delay_time] = 5;
                ship = Ship(900, 300);
            });
            OnStep([&] {
                ++step;
                if (step == 1 && (done || c.flag != kDestroyed)) set(machine, c.flag, done ? c.done : c.notDone);
                if (step == 2) {
                    MoveShip(ship, 400, 310);
                    SignalAlarm(activated, 10, 1);
                }
                if (step == 12) {
                    plainShown = Real(of(plain)[MSG_ON]);
                    activatedShown = Real(of(activated)[MSG_ON]);
                    rockets = Real(global.P_ROCKET_ON);
                }
                pausedAny = std::max(pausedAny, Real(global.PAUSED));
            });
            RunCatalogue(14);
            std::string what = "object " + std::to_string(c.object) + (c.flag == kDestroyed ? " gone" : "") + (done ? " done" : " not done");
            EXPECT_EQ(plainShown, done ? 0 : 1) << what << "\n" << console.substr(0, 2000);
            EXPECT_EQ(activatedShown, done ? 0 : 1) << what;
            EXPECT_EQ(pausedAny, done ? 0 : 1) << what;
            EXPECT_EQ(rockets, 1) << what;
            ASSERT_GE(answers.size(), 1u) << what; // the plain message's switch-off, shown or not
            EXPECT_EQ(answers[0].alarm, 9) << what;
        }
}

// The monitor's three tips, each once: the hook's when the hook holds something, the damage one below 70 %
// of full health (not at exactly 70 %), the ammunition one when the ship's pod is empty; none while the
// tutorial tips are off.
TEST_F(ObjectivesTest, TheTutorialMonitorShowsEachTipOnce)
{
    struct Case {
        double useTutorial, carrying, health, bombs;
        int flag;              // the tip that comes up (-1: none)
        const char* keysText;  // its keyboard-and-mouse text
        const char* allText;   // its general text
    };
    const Case cases[] = {
        {1, 1, 100, 5, 0, "You've attached your grapple. You can release it at any time by pressing the 'S' key.", ""},
        {1, 0, 70, 5, -1, "", ""},
        {1, 0, 69.5, 5, 1, "",
         "Your ship is damaged, if you take too many hits you will exploded. You can land back on your base and get your ship repaired."},
        {1, 0, 100, 0, 2, "",
         "Bombs, Rockets, Missiles, they're all awesome until you run out. If you land back on your base you can get some more."},
        {0, 1, 10, 0, -1, "", ""},
    };
    for (const Case& c : cases) {
        Fresh();
        Value monitor, ship, pod;
        double shown = -1, paused = -1, flags[3] = {-1, -1, -1}, shownLater = -1;
        std::string keys, all;
        OnCreate([&] {
            Stands();
            of(obj_ControlPanel)[USE_TUTORIAL] = c.useTutorial;
            for (int i = 0; i < 3; ++i) global.IM_MONITOR[i] = 1;
            global.Max_Health = 100;
            health = c.health;
            ship = Ship(900, 300);
            pod = Receiver();
            of(pod)[bomb_count] = c.bombs;
            of(ship)[missile_pod] = pod;
            global.player_carrying = c.carrying;
            monitor = instance_create(400, 300, obj_IM_Tutorial_Monitor);
        });
        OnStep([&] {
            ++step;
            if (step == 2) {
                shown = Real(of(monitor)[MSG_ON]);
                paused = Real(global.PAUSED);
                for (int i = 0; i < 3; ++i) flags[i] = Real(global.IM_MONITOR[i]);
                keys = Value(of(monitor)[message_k]).String();
                all = Value(of(monitor)[message]).String();
                SignalUser(monitor, 0); // dismissed: the same situation shows nothing again
            }
            if (step == 4) shownLater = Real(of(monitor)[MSG_ON]);
        });
        RunCatalogue(5);
        EXPECT_EQ(shown, c.flag >= 0 ? 1 : 0) << c.flag;
        EXPECT_EQ(paused, c.flag >= 0 ? 1 : 0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(flags[i], i == c.flag ? 0 : 1) << i;
        EXPECT_EQ(keys, c.keysText);
        EXPECT_EQ(all, c.allText);
        EXPECT_EQ(shownLater, 0);
        EXPECT_TRUE(NoErrors()) << console.substr(0, 2000);
    }
}

// A ds_queue destroyed by the game is gone: the walks over copies of a target queue leave no queue behind.
TEST_F(ObjectivesTest, DestroyedQueuesAreGone)
{
    double before = -1, after = -1;
    OnCreate([&] {
        Value queue = ds_queue_create();
        ds_queue_enqueue(queue, 5);
        before = Real(ds_exists(queue, ds_type_queue));
        ds_queue_destroy(queue);
        after = Real(ds_exists(queue, ds_type_queue));
    });
    RunCatalogue(1);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0);
}
