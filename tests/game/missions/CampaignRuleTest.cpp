// The pilot's rule checked: the world's fingerprint sees what game code writes and not what the pilot reads,
// and the first mission is not won with the ship's thrust cut or with its guns cut (the input never reaches
// the game); and each mission with a door puzzle is not won with the doors unable to open (DoorsCut.h). Each
// cut run has its control: the same sitting with the same limits and nothing cut, which must be won, so that
// the loss is the cut's and not the limits'.
#include "tests/game/harness/CatalogueHarness.h"

#include "runner/instance/RoomInstances.h"
#include "tests/game/missions/CampaignRun.h"
#include "tests/game/missions/MissionTasks.h"
#include "tests/game/missions/WorldGuard.h"

class WorldGuard : public CatalogueHarness {};

TEST_F(WorldGuard, SeesEveryKindOfWriteAndNoRead)
{
    using namespace kit;
    PhysicsWorld(10);
    Value a, b;
    OnCreate([&] {
        // Two bodies of the world (the hook's: dynamic, a plain Create).
        a = instance_create(300, 300, obj_Hook);
        b = instance_create(400, 300, obj_Hook);
    });
    int step = 0;
    bool checked = false;
    OnStep([&] {
        if (++step != 2) return;
        checked = true;
        const uint64_t start = pilot::WorldFingerprint();
        // Reading as the pilot reads changes nothing.
        CInstance* self = kit::g_Game.context.self;
        pilot::Real(self, "my_health");
        pilot::Variable(self, "target");
        pilot::GlobalReal("carried_object_id");
        pilot::ListedObjectives();
        pilot::BodyBox(self);
        pilot::BodyBox(Instance_FindById(a.Int()));
        EXPECT_EQ(pilot::WorldFingerprint(), start) << "a read changed the fingerprint";
        // Each kind of write does.
        const std::vector<std::pair<const char*, std::function<void()>>> writes = {
            {"an instance variable", [] { SetInstance("my_health", 3); }},
            {"a global", [] { SetGlobal("carried_object_id", 5); }},
            {"a position", [] { x = x + 1; }},
            {"an alarm", [] { kit::g_Game.context.self->SetAlarm(2, 7); }},
            {"an image scale", [] { image_xscale = 2; }},
            {"a depth", [] { depth = 7; }},
            {"a list", [] { ds_list_add(ds_list_create(), 1); }},
            {"a map", [] { ds_map_add(ds_map_create(), "k", 1); }},
            {"a force", [&] { WITH(a) { physics_apply_force(x, y, 40, 0); } }},
            {"a torque", [&] { WITH(a) { physics_apply_torque(30); } }},
            {"a mass", [&] { WITH(a) { physics_mass_properties(9, 0, 0, 2); } }},
            {"the gravity", [] { physics_world_gravity(0, 3); }},
            {"a sensor fixture bound", [&] {
                 Value fixture = physics_fixture_create();
                 physics_fixture_set_box_shape(fixture, 4, 4);
                 physics_fixture_set_sensor(fixture, true);
                 physics_fixture_bind(fixture, b);
             }},
            {"a joint", [&] { physics_joint_distance_create(a, b, 300, 300, 400, 300, false); }},
            {"the random generator reseeded", [] { random_set_seed(4321); }},
            {"the room speed", [] { room_speed = 12; }},
            {"a file written", [] {
                 Value file = file_text_open_write("guard.txt");
                 file_text_write_string(file, "seen");
                 file_text_close(file);
             }},
            {"an INI changed", [] {
                 ini_open("guard.ini");
                 ini_write_real("section", "key", 1);
             }},
            {"a room change", [] { room_goto(room); }},
        };
        for (const auto& [what, write] : writes) {
            const uint64_t before = pilot::WorldFingerprint();
            write();
            EXPECT_NE(pilot::WorldFingerprint(), before) << what << " was not seen";
        }
        ini_close();
    });
    RunCatalogue(3);
    // A run that ended before its second step would pass with nothing checked.
    EXPECT_TRUE(checked) << "the second step, where every check is made, never came (" << step << " steps)";
}

namespace {
// A cut run's control: the sitting `setup` describes with nothing cut, which must be won, or the cut run would
// be lost whatever was cut. At the campaign's own limits it is the campaign's own sitting of the mission
// (CampaignPlay), from the same save: where this build has kept that sitting as won (ctest runs each cut row
// after it), its win is the control's, a second flight of the same sitting being the same flight. This build
// is the data file, the test program and the pilot's sources, each as the kept win was stamped with: a win
// an older pilot or program flew is no control of this one. Else the control is flown here, kept apart from
// the campaign's runs.
bool CutControlIsWon(pilot::CampaignRunner& runner, size_t index, pilot::SessionSetup setup)
{
    const pilot::CampaignMission mission = pilot::CampaignInOrder().at(index);
    const pilot::SessionSetup campaigns;
    const bool campaignsOwn = setup.seed < 0 && !setup.develop && setup.stallLimit == campaigns.stallLimit &&
                              setup.frameLimit == campaigns.frameLimit;
    const std::filesystem::path kept = pilot::KeepOf(mission, index).After();
    if (campaignsOwn && pilot::KeptWinStands(kept, pilot::BuildStamp::ThisBuild())) {
        std::printf("control, nothing cut: the campaign's own sitting of %s, won in this build (%s)\n",
                    mission.name.c_str(), kept.parent_path().c_str());
        return true;
    }
    // Each cut's own, kept apart: the cuts' runs go side by side.
    setup.apart = std::string(setup.cut.thrust ? "thrust" : setup.cut.guns ? "guns" : "doors") + "-cut-control";
    setup.cut = pilot::Cut{};
    pilot::FlownMission control = runner.Fly(index, setup);
    std::vector<std::string> problems = pilot::WinProblems(control);
    std::printf("control, nothing cut: %s after %d frames (%s)\n", problems.empty() ? "won" : "not won",
                control.result.frames, control.result.stuck.c_str());
    EXPECT_TRUE(problems.empty()) << control.mission.name << " is not won with nothing cut, at the same limits: "
                                  << problems.front()
                                  << "\nlast task: " << (control.result.taskLog.empty() ? "" : control.result.taskLog.back());
    return problems.empty();
}
// The cut run itself, flown without the world's fingerprint around the pilot's turns (a fifth of its time): it
// must be lost, and a pilot that wrote the game's state could only win it, which fails the test all the same.
// Its control, a win, is held to the fingerprint as every sitting of the campaign is.
pilot::FlownMission FlyCut(pilot::CampaignRunner& runner, size_t index, pilot::SessionSetup setup)
{
    setup.guard = false;
    return runner.Fly(index, setup);
}
} // namespace

class CampaignRule : public pilot::CampaignHarness, public ::testing::WithParamInterface<pilot::Cut> {};

TEST_P(CampaignRule, TheFirstMissionIsNotWonWithTheControlCut)
{
#ifdef VEXA_MISSIONS_FIRST_ONLY
    GTEST_SKIP() << "flown in the optimised build only";
#endif
    pilot::CampaignRunner runner(Harness());
    pilot::SessionSetup setup = pilot::SessionOptions();
    setup.cut = GetParam();
    // At the campaign's own limits, under which the control is won.
    if (!CutControlIsWon(runner, 0, setup)) return;
    pilot::FlownMission run = FlyCut(runner, 0, setup);
    std::printf("%s cut: %s after %d frames (%s)\n", setup.cut.thrust ? "thrust" : "guns", run.result.won ? "won" : "not won",
                run.result.frames, run.result.stuck.c_str());
    // A sitting that never reached the mission would be "not won" whatever was cut.
    EXPECT_FALSE(run.result.missionRooms.empty()) << run.mission.name << " was never entered: " << run.result.stuck;
    EXPECT_FALSE(run.result.won) << run.mission.name << " was won with the " << (setup.cut.thrust ? "thrust" : "guns") << " cut";
}

INSTANTIATE_TEST_SUITE_P(Cuts, CampaignRule, ::testing::Values(pilot::Cut{true, false}, pilot::Cut{false, true}),
                         [](const ::testing::TestParamInfo<pilot::Cut>& info) { return info.param.thrust ? "Thrust" : "Guns"; });

// The missions whose rooms open a door from a puzzle, in the campaign's order, each with the puzzle its doors
// hold: with the doors unable to open (a door placed open opens once, as the room starts it), each must be lost. A mission
// joins once its room's layout stands the doors across the way (before that they bar nothing, and the
// mission is won all the same).
struct DoorPuzzle {
    const char* mission; // the first room
    const char* puzzle;
};

const DoorPuzzle kDoorPuzzles[] = {
    {"rm_Mar_2_a", "the laser trip opens the piston door up to the third range; each vault fed a power unit opens "
                   "its door or the hatch to the far range; in rm_Mar_2_b the trips and sockets open the doors of "
                   "the maze and each vault fed a cell the hall of the next"},
    {"rm_Cer_9_a", "the blue trip opens the tunnel to the first target's cave; each target shot opens the doors down "
                   "to the next; the last opens door 113255, the way home"},
    {"rm_Cer_3_a", "piston 113393 on its clock is the only way down to the first canister's cave"},
    {"rm_Cer_4_a", "the laser trip on the way down shuts the door in the tunnel's floor behind the ship; the way back "
                   "up from the hacking base, to the Centurion and with the chip, is through the shield the hack drops "
                   "and the door the vault fed a power unit opens"},
    {"rm_Cer_8_b", "the lower hall's hacking base opens the hatch up to the chamber with a touch zone; the vault fed a "
                   "power unit opens the piston doors before the den's and the pockets' touch zones"},
    {"rm_Cer_8_a", "the lower hall's hacking base opens the piston door across the diagonal to the chip store"},
    {"rm_Cer_6_c", "the hacking base's hack opens the hatch over the third vault's closet (the lever drops the "
                   "emitter's shield before the first)"},
    {"defence_1", "in rm_Cer_5_d the hacking base on the surface opens the piston door over the launch bay of the "
                  "pod that must be shot"},
    {"rm_Cer_6_a", "each power node shot drops the barrier of the guard post across the next carrier's tunnel"},
    {"rm_Cer_11_a", "the first observation post shot down opens the hatch down to the dispenser; the power source fed "
                    "a power unit opens the door down to the second post's chamber"},
    {"rm_Cer_7_a", "the hacking bases open the hatch into the tunnels and the piston door east; the east room's "
                   "power node opens the hatch down to the centurion's arena"},
    {"rm_Cer_3_b", "the power node shot holds piston 113876 open, the only way on to the dispenser; the vault fed a "
                   "power unit opens door 113905 over the first canister"},
    {"rm_Cer_4_b", "each power source shot drops the shield before a Command Centre's hall (or the way down to it)"},
    {"rm_Cer_12_e", "the reactor fed a canister drops the barriers of the three tunnels into the east, where the "
                    "drills are; the power node powered and shot down opens the piston door to the second drill"},
    {"rm_Cer_12_d", "the lever tipped over into its on zone opens the door up to the third vault's chamber"},
    {"defence_2", "in rm_Cer_11_b the power source in the lowest hall opens the hatch up to the middle hall's "
                  "launcher, and the one at that hall's east end the hatch up to the last"},
    {"rm_Cer_3_c", "each power node shot drops the shield or opens the piston door on the way to a canister"},
    {"rm_Cer_12_c", "the lever tipped over into its on zone opens the two doors down to the first reactor; the on "
                    "zone by the see-saw opens the hatch over the second reactor"},
    {"rm_Cer_12_b", "the wheel switch opens the west door and the hatches down to the computer's hall; the lever "
                    "opens the trap door down to the databank's hacking base"},
    {"rm_Cer_12_f", "the power node powered opens the two doors across the carrier's road to its pick-up zone"},
    {"rm_Cer_5_a", "the hacking base opens the door to the first guard post's generator; the vault fed a power unit "
                   "opens the two doors over the second's"},
    {"defence_3", "in rm_Cer_12_g each cave's lever opens the piston door or drops the barriers before the power "
                  "node that keeps an artillery piece's shield up"},
    {"rm_Cer_7_b", "the switch wheel turned until its trigger piece meets each reactor area's trigger opens that "
                   "area's piston door and lists its reactor, which then takes a uranium canister"},
    {"rm_Cer_10_a", "each core reactor fed a canister opens its piston door of the passage under the core, the only "
                    "way into the core's chamber (and drops the shields on its side); a cell in each vault opens the "
                    "piston door of its closet"},
    {"rm_Cer_12_a", "a power unit set on the unpowered node opens the hatch over the computer room"},
    {"rm_CPho_1", "the vault fed a power unit opens the gate across the carrier's tunnel before its stop zone; the blue "
                  "laser trip opens the door down to the dispenser"},
    {"rm_CPho_2", "the lever holds open the door to the last solar plant's generator"},
    {"rm_CPho_3", "the power node shot opens the door to the lower chamber's two headquarters"},
    {"rm_CPho_5", "the power node shot opens the door to the south-east complex and its comms building"},
};

void PrintTo(const DoorPuzzle& row, std::ostream* out) { *out << row.mission; }

class DoorsCutRule : public pilot::CampaignHarness, public ::testing::WithParamInterface<DoorPuzzle> {};

TEST_P(DoorsCutRule, TheMissionIsNotWonWithTheDoorsCut)
{
#ifdef VEXA_MISSIONS_FIRST_ONLY
    GTEST_SKIP() << "flown in the optimised build only";
#endif
    pilot::CampaignRunner runner(Harness());
    size_t index = runner.IndexOfName(GetParam().mission);
    ASSERT_LT(index, pilot::CampaignInOrder().size()) << GetParam().mission << " is no mission of the campaigns";
    // The sitting the campaign wins, from the save the mission before it left (ctest runs this after that
    // mission), with the doors cut.
    ASSERT_TRUE(runner.EnsureBefore(index)) << runner.why;
    pilot::SessionSetup setup = pilot::SessionOptions();
    setup.cut.doors = true;
    // At the campaign's own limits, under which the control is won: with a tighter stall limit most missions
    // stopped on the long way to their first objective, cut or not.
    if (!CutControlIsWon(runner, index, setup)) return;
    pilot::FlownMission run = FlyCut(runner, index, setup);
    std::printf("doors cut in %s (%s): %s after %d frames (%s)\n", GetParam().mission, GetParam().puzzle,
                run.result.won ? "won" : "not won", run.result.frames, run.result.stuck.c_str());
    EXPECT_FALSE(run.result.missionRooms.empty()) << GetParam().mission << " was never entered: " << run.result.stuck;
    EXPECT_FALSE(run.result.won) << GetParam().mission << " was won with its doors unable to open";
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorsCutRule, ::testing::ValuesIn(kDoorPuzzles),
                         [](const ::testing::TestParamInfo<DoorPuzzle>& info) { return std::string(info.param.mission); });
