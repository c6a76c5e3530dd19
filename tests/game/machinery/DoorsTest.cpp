// The doors: the piston door's answer to signals (grid, AI re-plan, the animation chain and its sounds,
// the objective), the slide door's two grid lines, the retractable door family's lines, radar entries and
// sounds, and the pistons' rams, lines and dust.
#include "tests/game/machinery/MachineRoom.h"

using namespace kit;

namespace {
// Sounds started on the machine's emitter, as (step, sound) pairs, from the spied calls.
std::vector<double> SoundsOf(const std::vector<harness::SpiedCall>& calls, double sound)
{
    std::vector<double> n;
    for (const harness::SpiedCall& c : calls)
        if (c.name == "audio_play_sound_on" && c.args.size() > 1 && std::stod(c.args[1]) == sound) n.push_back(sound);
    return n;
}
} // namespace

// A door that starts open switches itself on in the first step: its box is freed, a mover on a path is
// stopped to plan again, the spawner checks again once; it opens at the end of its first closed loop,
// unless the game is paused.
TEST_F(MachineTest, APistonDoorThatStartsOpenOpensFromTheFirstStep)
{
    for (bool paused : {false, true}) {
        Fresh();
        SpyOn("audio_play_sound_on");
        Value door, moving, waiting;
        double state1 = -1, boxFree = -1, boxBlocked = -1, movingState = -1, waitingState = -1;
        std::string at29, at31;
        OnCreate([&] {
            Level();
            global.PAUSED = paused;
            mp_grid_add_rectangle(global.path_grid, 0, 0, 1279, 719);
            instance_create(0, 0, obj_Ai_Mover_Spawner);
            moving = instance_create(50, 50, obj_Ai_Mover);
            waiting = instance_create(50, 90, obj_Ai_Mover);
            for (const Value& m : {moving, waiting}) {
                of(m)[MOVE] = 1;
                of(m)[IDLE] = 0;
            }
            of(moving)[STATE] = 1;
            of(waiting)[STATE] = 2;
            door = instance_create(400, 300, obj_Piston_Door);
            of(door)[START_CLOSED] = 0;
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                state1 = Real(of(door)[STATE]);
                double left = Real(of(door)[bbox_left]), right = Real(of(door)[bbox_right]);
                double top = Real(of(door)[bbox_top]), bottom = Real(of(door)[bbox_bottom]);
                boxFree = Cell(left, top) == 0 && Cell(right, bottom) == 0 && Cell((left + right) / 2, (top + bottom) / 2) == 0;
                boxBlocked = Cell(left - kCell, top) == -1 && Cell(right + kCell, bottom) == -1;
                movingState = Real(of(moving)[STATE]);
                waitingState = Real(of(waiting)[STATE]);
            }
            if (step == 29) at29 = Animation(door);
            if (step == 31) at31 = Animation(door);
        });
        ASSERT_EQ(RunCatalogue(32), 0) << console;
        EXPECT_EQ(state1, 1);
        EXPECT_EQ(boxFree, 1);
        EXPECT_EQ(boxBlocked, 1);
        EXPECT_EQ(movingState, 0);
        EXPECT_EQ(waitingState, 2);
        EXPECT_EQ(Count("replan"), 1u);
        EXPECT_EQ(at29, "idle_close");
        EXPECT_EQ(at31, paused ? "idle_close" : "open");
        EXPECT_EQ(SoundsOf(SpiedCalls(), snd_Piston_Door_Open).size(), paused ? 0u : 1u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A door that starts open as an objective met by closing: the opening at the start does not meet it; the
// first "close" that ends does, and the door leaves the objective list a step later.
TEST_F(MachineTest, AnObjectivePistonDoorIsMetWhenItsFirstCloseEnds)
{
    Value door;
    std::vector<std::pair<int, bool>> listed;
    std::vector<std::string> animations;
    double objective = -1;
    OnCreate([&] {
        Level();
        door = instance_create(400, 300, obj_Piston_Door);
        of(door)[START_CLOSED] = 0;
        of(door)[AM_OBJ] = 1;
    });
    OnStep([&] {
        ++step;
        // The off signal while "open" runs: it runs to its end, then "close" follows.
        if (step == 40) SignalAlarm(door, 9, 1);
        if (step % 30 == 5 && step < 90) animations.push_back(Animation(door));
        if (step == 2 || step == 65 || step == 89 || step == 90) listed.push_back({step, Listed("monitor", door)});
        if (step == 90) objective = Real(of(door)[AM_OBJ]);
    });
    ASSERT_EQ(RunCatalogue(95), 0) << console;
    EXPECT_EQ(animations, (std::vector<std::string>{"idle_close", "open", "close"}));
    EXPECT_EQ(listed, (std::vector<std::pair<int, bool>>{{2, true}, {65, true}, {89, true}, {90, false}}));
    EXPECT_EQ(objective, 0);
    EXPECT_TRUE(NoErrors()) << console;
}

// The slide door marks the line of the side it moves to as the movement starts; a signal for the side it
// stands at changes nothing.
TEST_F(MachineTest, ASlideDoorMovesItsGridLineWithItsMovement)
{
    Value door;
    std::vector<std::string> lines;
    auto Line = [](double px, double py) { return Cell(px, py) == -1 ? "blocked" : "free"; };
    OnCreate([&] {
        Level();
        door = instance_create(400, 300, obj_Slide_Door);
    });
    OnStep([&] {
        ++step;
        if (step == 3) SignalAlarm(door, 9, 1);
        if (step == 5) SignalAlarm(door, 10, 1);
        // The left line runs up from the origin, the right one 128 pixels to the right of it.
        if (step == 2 || step == 29 || step == 32)
            lines.push_back(std::string(Line(400, 240)) + "/" + Line(528, 240) + "/" + Animation(door));
    });
    ASSERT_EQ(RunCatalogue(33), 0) << console;
    EXPECT_EQ(lines, (std::vector<std::string>{"blocked/free/idle_left", "blocked/free/idle_left", "free/blocked/move_right"}));
    EXPECT_EQ(Count("replan"), 0u) << "no spawner in the room";
    EXPECT_TRUE(NoErrors()) << console;
}

// The family's lines: blocked ten steps after the room starts, and after an on signal and the loop's end
// the first 112 pixels are free, the far 20 stay blocked; the panel is on the radar except a trap door's.
TEST_F(MachineTest, RetractableDoorsBlockTheirLineAndFreeMostOfItWhenOpen)
{
    struct Case {
        int32_t object;
        double direction; // of the line, from the door's angle 0
        int32_t panel;
    };
    for (const Case& c : {Case{obj_Retractable_Door_Left, 180, obj_Anim_Door_Col_Large},
                          Case{obj_Retractable_Door, 0, obj_Anim_Door_Col_Large},
                          Case{obj_Trap_Door, 180, obj_Anim_Col_Trap_Door}}) {
        Fresh();
        SpyOn("audio_play_sound_on");
        Value door;
        std::vector<std::string> seen;
        double sign = c.direction == 0 ? 1 : -1;
        auto At = [&](double d) { return Cell(400 + sign * d, 300) == -1 ? "b" : "f"; };
        auto Line = [&] { return std::string(At(0)) + At(100) + At(111) + At(122) + At(131) + At(140); };
        bool onRadar = false, panelRight = false;
        OnCreate([&] {
            Level();
            door = instance_create(400, 300, c.object);
        });
        OnStep([&] {
            ++step;
            if (step == 9 || step == 10 || step == 31) seen.push_back(Line());
            if (step == 12) SignalAlarm(door, 10, 1);
            if (step == 1) {
                Value panel = of(door)[col_Door];
                panelRight = Real(of(panel)[object_index]) == c.panel;
                onRadar = ds_list_find_index(global.radar_door_list, panel) >= 0;
            }
        });
        ASSERT_EQ(RunCatalogue(32), 0) << console;
        EXPECT_EQ(seen, (std::vector<std::string>{"ffffff", "bbbbbf", "fffbbf"})) << c.object;
        EXPECT_TRUE(panelRight);
        EXPECT_EQ(onRadar, c.object != obj_Trap_Door);
        EXPECT_EQ(SoundsOf(SpiedCalls(), snd_Retractable_Open).size(), 1u);
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The pistons: a ram of their own kind, a path marker, lines towards the ram's travel (down for an unturned
// piston) of the member's lengths, one dust burst in the first step and one after each close, a silent
// opening and the member's closing sound.
TEST_F(MachineTest, PistonsRamTheirLineAndSoundOnlyWhenClosing)
{
    struct Case {
        int32_t object;
        double blocked, freed;
        int32_t ram;
        double sound;
    };
    for (const Case& c : {Case{obj_Piston, 132, 112, obj_Anim_Col_Piston_Large, snd_Piston_Large_Close},
                          Case{obj_Piston_Tall_Thin, 200, 180, obj_Anim_Col_Piston_Thin, snd_Piston_Thin_Close}}) {
        Fresh();
        SpyOn("audio_play_sound_on");
        SpyOn("part_emitter_burst");
        Value piston;
        double ram = -1, marker = 0, particles = -1, soundOpen = 0, addX = 0, addY = 0, clrX = 0, clrY = 0;
        size_t burstsAtOpen = 0;
        OnCreate([&] {
            Level();
            piston = instance_create(400, 300, c.object);
        });
        OnStep([&] {
            ++step;
            if (step == 1) {
                ram = Real(of(of(piston)[col_Door])[object_index]);
                marker = Real(instance_exists(of(piston)[pf_tweak]));
                particles = Real(of(piston)[PARTICLES_ON]);
                soundOpen = Real(of(piston)[sound_open]);
                addX = Real(of(piston)[pf_add_x]), addY = Real(of(piston)[pf_add_y]);
                clrX = Real(of(piston)[pf_clr_x]), clrY = Real(of(piston)[pf_clr_y]);
            }
            if (step == 12) SignalAlarm(piston, 10, 1);
            if (step == 35) {
                SignalAlarm(piston, 9, 1);
                for (const harness::SpiedCall& call : SpiedCalls()) burstsAtOpen += call.name == "part_emitter_burst";
            }
        });
        ASSERT_EQ(RunCatalogue(92), 0) << console;
        EXPECT_EQ(ram, c.ram);
        EXPECT_EQ(marker, 1);
        EXPECT_EQ(particles, 0);
        EXPECT_EQ(soundOpen, -4);
        EXPECT_NEAR(addX, 400, 1e-9);
        EXPECT_NEAR(addY, 300 + c.blocked, 1e-9);
        EXPECT_NEAR(clrX, 400, 1e-9);
        EXPECT_NEAR(clrY, 300 + c.freed, 1e-9);
        EXPECT_EQ(burstsAtOpen, 2u) << "one burst of each dirt type, in the first step";
        EXPECT_EQ(SoundsOf(SpiedCalls(), snd_Retractable_Open).size(), 0u);
        EXPECT_EQ(SoundsOf(SpiedCalls(), c.sound).size(), 1u);
        size_t bursts = 0;
        for (const harness::SpiedCall& call : SpiedCalls()) bursts += call.name == "part_emitter_burst";
        EXPECT_EQ(bursts, 4u) << "and one more after the close";
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// A piston turned by 90 degrees by its room: its lines run towards angle 0 (to the right).
TEST_F(MachineTest, APistonsLinesTurnWithItsRoomRotation)
{
    PlaceObject(obj_Piston, 400, 300, 90);
    double addX = 0, addY = 0;
    OnCreate([&] { Level(); });
    OnStep([&] {
        if (++step != 1) return;
        Value piston = instance_find(obj_Piston, 0);
        addX = Real(of(piston)[pf_add_x]), addY = Real(of(piston)[pf_add_y]);
    });
    ASSERT_EQ(RunCatalogue(2), 0) << console;
    EXPECT_NEAR(addX, 532, 1e-9);
    EXPECT_NEAR(addY, 300, 1e-9);
    EXPECT_TRUE(NoErrors()) << console;
}
