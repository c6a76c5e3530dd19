// Every mission room the front end offers, entered on the game's own file and read as a layout, must hold
// together as a level: nothing placed at the origin or outside the room, every door closing something off
// shut and letting the ship by open, every standing machine on something, nothing buried in the rock but
// what the design sets in it, nothing sealed off from the ship. A room's test lists all its faults at once.
// With VEXA_LEVEL_PICTURES naming a folder, each room's picture is written there too (`make levels` writes
// docs/levels).
#include "tests/game/levels/LayoutChecks.h"
#include "tests/game/levels/LevelPicture.h"
#include "tests/game/levels/LevelRooms.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace levels;

namespace {

// An instance of a room that a table below names, with why.
struct Named {
    const char* room;
    double id;
    const char* reason;
};

bool NamedIn(const std::vector<Named>& table, const std::string& room, double id)
{
    return std::any_of(table.begin(), table.end(), [&](const Named& n) { return room == n.room && id == n.id; });
}

// Placed instances whose place the design itself gives as (0, 0), each with why: none of the mission
// rooms has one (their instances at the origin were left there for want of a position).
const std::vector<Named> kAtTheOriginByDesign = {};

// Doors checked with others held shut, as the room plays them: each entry with why.
struct HeldShut {
    const char* room;
    DoorsHeldShut doors;
    const char* reason;
};
const std::vector<HeldShut> kDoorsHeldShut = {
    {"rm_Cer_9_a", {{113214, 113215, 113216, 113212, 113213, 113233}, {113255, 113221}},
     "until the last target goes, the way home is shut at both ends (door 113255 in its hall's ceiling, piston "
     "door 113221 by the home base): the targets' doors are the only way down"},
    {"rm_Cer_9_a", {{113255}, {113212, 113213}},
     "the last target shuts the double hatch over its hall as it opens door 113255: that door is then the only "
     "way out of the hall"},
    {"rm_Cer_3_c", {{117172, 117171}, {117169}},
     "until power node 117178 in the east cave is shot, shield 117169 keeps the short way home from it shut: "
     "shields 117172 and 117171 are the only way there"},
    {"rm_Cer_3_c", {{117169}, {}, true},
     "shield 117169 opens a short way home from the east cave beside the long way the ship came"},
    {"rm_Cer_3_c", {{117471}, {117484, 117168}},
     "the clock opens one of the two crushers' ways into the far cave as it shuts the other (piston 117484's), "
     "and until power node 117177 there is shot shield 117168 keeps the short way back from it shut"},
    {"rm_Cer_3_c", {{117484}, {117471, 117168}},
     "the clock opens one of the two crushers' ways into the far cave as it shuts the other (piston 117471's), "
     "and until power node 117177 there is shot shield 117168 keeps the short way back from it shut"},
    {"rm_Cer_3_c", {{117168}, {117471, 117484}},
     "shield 117168 opens a short way back from the far cave beside the crushers' way in: it is the way there "
     "with the crushers shut"},
    {"rm_Cer_9_a", {{113221}, {}, true},
     "piston door 113221, which the last target opens, is a short way home from the first target's cave beside "
     "the long way the ship came: it is the way between them only with the long way shut"},
};

std::vector<DoorsHeldShut> HeldShutIn(const std::string& room)
{
    std::vector<DoorsHeldShut> held;
    for (const HeldShut& h : kDoorsHeldShut)
        if (room == h.room) held.push_back(h.doors);
    return held;
}

std::vector<double> AtOriginIn(const std::string& room)
{
    std::vector<double> ids;
    for (const Named& a : kAtTheOriginByDesign)
        if (room == a.room) ids.push_back(a.id);
    return ids;
}

// Doors whose places the design gives so that they can close nothing off, each with why. The picture still
// marks them.
const std::vector<Named> kClosingNothingByDesign = {
    {"rm_Cer_7_b", 116916, "stacked 128 pixels over piston 116915, as the design places it: shut, its ram stands in the lower piston's housing"},
    {"rm_Cer_7_b", 116918, "stacked 128 pixels over piston 116917, as the design places it: shut, its ram stands in the lower piston's housing"},
    {"rm_Cer_12_a", 109642, "its on and off zones answer only a switch's marker, and the design places no switch in the room: nothing moves it"},
    {"rm_Cer_8_a", 118209, "the lower of two windows in its wall, its tick-tock giving the upper one's piston (118210) the opposite phase: one window always stands open"},
    {"rm_Cer_8_a", 118210, "the upper of two windows in its wall, opposite in phase to the lower one's piston (118209): one window always stands open"},
    {"rm_Cer_8_a", 118211, "the upper of two windows in its wall, opposite in phase to the lower one's piston (118212): one window always stands open"},
    {"rm_Cer_8_a", 118212, "the lower of two windows in its wall, opposite in phase to the upper one's piston (118211): one window always stands open"},
    {"rm_Cer_8_a", 118231, "it crosses the upper tunnel over the middle base, beyond which the design places nothing"},
    {"rm_Cer_11_a", 114751, "it meets piston 114752 across the crushers' shaft: alone it shuts half the shaft, and the pair over it stands opposite in phase"},
    {"rm_Cer_11_a", 114752, "it meets piston 114751 across the crushers' shaft: alone it shuts half the shaft, and the pair over it stands opposite in phase"},
    {"rm_Cer_11_a", 114753, "it meets piston 114754 across the crushers' shaft: alone it shuts half the shaft, and the pair under it stands opposite in phase"},
    {"rm_Cer_11_a", 114754, "it meets piston 114753 across the crushers' shaft: alone it shuts half the shaft, and the pair under it stands opposite in phase"},
    {"rm_Cer_4_a", 115493, "the way down from the central shaft, which the laser trip shuts behind the ship; door 115307, opened by power vault 115608, is the way back up between the same places"},
    {"rm_Cer_4_a", 115307, "the way back up to the central shaft, opened by power vault 115608; door 115493, which the laser trip shuts behind the ship, is the way down between the same places"},
};

// The things the design sets in the rock, with its words: each must only not be sealed in it (some of its
// picture meets open space).
struct SetInTheRock {
    const char* object;
    const char* words;
};
const std::vector<SetInTheRock> kSetInTheRock = {
    {"obj_Piston", "\"A piston is a wall-mounted ram that closes a passage\""},
    {"obj_Piston_Tall_Thin", "obj_Piston's fellow, told once with it: \"a wall-mounted ram that closes a passage\""},
    {"obj_Drill_Spawn_Left", "\"a spawn hatch in the form of a mining drill set into a rock wall\" that \"bursts out of the rock\""},
    {"obj_Drill_Spawn_Left_MarPho", "one of the \"four drill kinds\" of the drill \"set into a rock wall\""},
    {"obj_Drill_Spawner_Vert", "\"the vertical obj_Drill_Spawner_Vert\", one of the \"four drill kinds\" of the drill \"set into a rock wall\""},
    {"obj_Drill_Vert_MarPho", "one of the \"four drill kinds\" of the drill \"set into a rock wall\""},
    {"obj_Asteroid_Laser", "\"skeleton-animated laser emplacements set in the rock\""},
    {"obj_Asteroid_Laser_Large", "\"skeleton-animated laser emplacements set in the rock\""},
    {"obj_Vent", "\"a vent set into the rock of the Ceres and Mars mission rooms\""},
    {"obj_Rock_Dropper", "\"A rock dropper is a slab in the cave ceiling that the ship cannot pass\""},
};

std::vector<double> SetInTheRockIn(const Layout& layout)
{
    std::vector<double> ids;
    for (const Placed& p : layout.placed)
        for (const SetInTheRock& s : kSetInTheRock)
            if (p.name == s.object) ids.push_back(p.id);
    return ids;
}

// Whether the table lets the fault be: a door that closes nothing.
bool ByDesign(const std::string& room, const Fault& fault)
{
    return fault.check == Check::Doors && fault.what.rfind("closes nothing off", 0) == 0 &&
           NamedIn(kClosingNothingByDesign, room, fault.id);
}

void WritePicture(const Layout& layout, const std::vector<Fault>& faults)
{
    const char* folder = std::getenv("VEXA_LEVEL_PICTURES");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    std::vector<uint8_t> png = LevelPicture(layout, faults);
    std::ofstream out(std::filesystem::path(folder) / (layout.room + ".png"), std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    EXPECT_TRUE(out.good()) << "could not write the picture of " << layout.room << " in " << folder;
}

// Every room, or under the sanitizers the first two missions' first rooms.
std::vector<LevelRoom> RoomsVisited()
{
    std::vector<LevelRoom> rooms = LevelRooms();
#ifdef VEXA_LEVELS_FEW_ROOMS
    std::erase_if(rooms, [](const LevelRoom& r) { return r.name != "rm_Mar_2_a" && r.name != "rm_Cer_9_a"; });
#endif
    return rooms;
}

} // namespace

class LevelLayout : public LevelRoomsFixture, public ::testing::WithParamInterface<LevelRoom> {};

TEST_P(LevelLayout, HoldsTogether)
{
    const LevelRoom& room = GetParam();
    Layout layout = VisitRooms({room}).front();
    ASSERT_TRUE(layout.problems.empty()) << ::testing::PrintToString(layout.problems) << "\n" << console.substr(0, 3000);
    const std::vector<Fault> faults = CheckLayout(layout, AtOriginIn(room.name), HeldShutIn(room.name), SetInTheRockIn(layout));
    WritePicture(layout, faults);
    for (Check check : {Check::Placement, Check::Doors, Check::Standing, Check::Buried, Check::Sealed, Check::Stowed}) {
        std::string lines;
        for (const Fault& fault : faults)
            if (fault.check == check && !ByDesign(room.name, fault)) lines += "\n  " + Describe(fault);
        if (!lines.empty()) ADD_FAILURE() << room.name << " fails the " << CheckName(check) << " check:" << lines;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelLayout, ::testing::ValuesIn(RoomsVisited()),
                         [](const ::testing::TestParamInfo<LevelRoom>& info) { return info.param.name; });
