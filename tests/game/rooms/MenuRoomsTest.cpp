// The menu, hub and ship set-up rooms on the game's own file: each placed button labelled and wired by its
// code, and the shop's room code showing the window from the room's corner.
#include "tests/game/rooms/EarlyRoomsFixture.h"

#include <tuple>

using namespace kit;
using namespace early_rooms;

namespace {

// A button as its code left it, keyed by its placed position.
using Button = std::tuple<std::string, double, double, double>; // label, value one, value two, sprite
using Buttons = std::map<std::pair<double, double>, Button>;

// Takes every placed instance of one object in the current room and files it under its start
// position, so the order in which the runner lists the instances does not matter. An object with
// no instance in the room gives an empty map, and of two buttons at one position the later
// replaces the earlier.
Buttons ReadButtons(int32_t object)
{
    Buttons out;
    for (int i = 0; i < instance_number(object).Int(); ++i) {
        Value b = instance_find(object, i);
        // The start position is where the instance was created, so a button that moves later keeps
        // the same key.
        std::pair<double, double> at{Value(of(b)[xstart]).Real(), Value(of(b)[ystart]).Real()};
        // Each object keeps its wiring in other variables, so the object picks which are read;
        // slots it does not fill get "" or 0, which lets one tuple type serve all five. The last
        // branch takes whatever object is not named above it and reads type and weapon.
        if (object == obj_Level_Select)
            out[at] = {"", Value(of(b)[level_num]).Real(), Value(of(b)[target_room]).Real(), Value(of(b)[sprite_index]).Real()};
        else if (object == obj_Hub_Button)
            out[at] = {Value(of(b)[text_Name]).Text(), Value(of(b)[this_room]).Real(), 0, 0};
        else if (object == obj_Chapter)
            out[at] = {Value(of(b)[draw_String]).Text(), 0, 0, 0};
        else if (object == obj_Ship_Select)
            out[at] = {Value(of(b)[text_Name]).Text(), Value(of(b)[my_ship]).Real(), 0, 0};
        else
            out[at] = {Value(of(b)[text_Name]).Text(), Value(of(b)[type]).Real(), Value(of(b)[weapon]).Real(), 0};
    }
    return out;
}

} // namespace

class MenuRooms : public GameHarness {};

// One run visits all four rooms, the callback copies what each holds, and the comparisons come
// after the run, when those rooms are gone.
TEST_F(MenuRooms, EachPlacedButtonIsLabelledAndWiredByItsCode)
{
    // Keyed by room first: all five objects are read in every room, and the checks below pick the
    // pairs that matter. A room that was never read would give an empty map, which no expected
    // table equals.
    std::map<int32_t, Buttons> levels, hubs, chapters, ships, gear;
    std::vector<double> shopView;
    double shopVictory = -1;
    Tour tour;
    tour.rooms = {rm_level_select, rm_Hub, rm_Ship_Setup, rm_Shop};
    // The frame number is ignored, so a second read of a room simply replaces the first.
    tour.read = [&](int32_t room, int) {
        levels[room] = ReadButtons(obj_Level_Select);
        hubs[room] = ReadButtons(obj_Hub_Button);
        chapters[room] = ReadButtons(obj_Chapter);
        ships[room] = ReadButtons(obj_Ship_Select);
        gear[room] = ReadButtons(obj_Select_Button);
        if (room == rm_Shop) {
            // The order is visible, x, y, width and height in the room, port width and height,
            // then the room's own view switch; the expected vector below repeats it.
            shopView = {Value(view_visible[0]).Real(), Value(view_xview[0]).Real(), Value(view_yview[0]).Real(),
                        Value(view_wview[0]).Real(), Value(view_hview[0]).Real(), Value(view_wport[0]).Real(),
                        Value(view_hport[0]).Real(), Value(view_enabled).Real()};
            shopVictory = Value(of(obj_Objective_Controller)[victory_Check]).Real();
        }
    };
    // The pointer leads to a local, so it is set just before the run and cleared right after.
    g_tour = &tour;
    g_MainLoopTestSeam.frameEnd = TourFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_tour = nullptr;
    ASSERT_EQ(tour.visited.size(), 4u) << console.substr(0, 3000);

    const double ast = spr_Level_Select_Asteroids, cer = spr_Level_Select_Ceres, moon = spr_Level_Select_Moon;
    // Each entry is position, then label, level number, target room and sprite. The numbers do not
    // follow the layout: the bottom row holds 22 at x 64 and 19 at x 160, and two buttons share -1
    // but lead to different rooms.
    const Buttons expectedLevels = {
        {{64, 112}, {"", 1, rm_Briefing, ast}}, {{144, 112}, {"", 2, rm_Briefing, cer}},
        {{224, 112}, {"", 3, rm_Briefing, ast}}, {{304, 112}, {"", 4, rm_Briefing, spr_Level_Select_Mars}},
        {{384, 112}, {"", 5, rm_Briefing, ast}}, {{464, 112}, {"", 6, rm_Briefing, cer}},
        {{544, 112}, {"", 7, rm_Briefing, cer}}, {{64, 256}, {"", 8, rm_Briefing, cer}},
        {{144, 256}, {"", 9, rm_Briefing, ast}}, {{224, 256}, {"", 10, rm_Briefing, cer}},
        {{304, 256}, {"", 11, rm_Briefing, cer}}, {{384, 256}, {"", 12, rm_Briefing, spr_Level_Select_Ceres_Deep}},
        {{464, 256}, {"", 13, rm_Briefing, cer}}, {{544, 256}, {"", 14, rm_Briefing, ast}},
        {{64, 336}, {"", 15, rm_Briefing, cer}}, {{144, 336}, {"", 16, rm_Briefing, spr_Level_Select_Phobos}},
        {{224, 336}, {"", 17, rm_Briefing, cer}}, {{304, 336}, {"", 18, rm_Briefing, spr_Level_Select_Boss}},
        {{656, 368}, {"", -1, art_Mars, moon}}, {{736, 368}, {"", -1, rm_Briefing, moon}},
        {{64, 576}, {"", 22, rm_One, spr_Level_Select_Earth}}, {{160, 576}, {"", 19, rm_Moon_1, moon}}};
    // Whole maps are compared, so a missing, extra or shifted button fails as surely as a wrong
    // value.
    EXPECT_EQ(levels[rm_level_select], expectedLevels);
    EXPECT_EQ(chapters[rm_level_select],
              (Buttons{{{32, 16}, {"Prologue", 0, 0, 0}}, {{32, 176}, {"Chapter 1", 0, 0, 0}}}));
    EXPECT_EQ(hubs[rm_level_select], (Buttons{{{112, 416}, {"<< Go Back", rm_Hub, 0, 0}}}));
    // For hub buttons the first value is the room the button names, here four different ones.
    EXPECT_EQ(hubs[rm_Hub], (Buttons{{{200, 744}, {"Ship Setup", rm_Ship_Setup, 0, 0}},
                                     {{392, 736}, {"Briefing", rm_level_select, 0, 0}},
                                     {{632, 752}, {"<< Go Back", FrontEnd, 0, 0}},
                                     {{864, 752}, {"Bar", rm_Bar, 0, 0}}}));
    EXPECT_EQ(hubs[rm_Ship_Setup], (Buttons{{{1952, 208}, {"<< Done", rm_Hub, 0, 0}}}));
    // The ship numbers do not follow the order on screen: the first column runs 0, 4, 8, 2, 3, 7,
    // and no button carries 6.
    EXPECT_EQ(ships[rm_Ship_Setup],
              (Buttons{{{-304, -304}, {"Wasp", 0, 0, 0}}, {{-304, -232}, {"Hornet", 4, 0, 0}},
                       {{-304, -160}, {"Kite", 8, 0, 0}}, {{-304, -88}, {"Hawk", 2, 0, 0}},
                       {{-304, -16}, {"Falcon", 3, 0, 0}}, {{-304, 56}, {"Raptor", 7, 0, 0}},
                       {{-120, -304}, {"Mosquito", 5, 0, 0}}, {{-120, -232}, {"Griffin", 1, 0, 0}}}));
    // The first value is the type and the second the weapon within it: 0 for the guns at x 1736, 1
    // for those at x 1904, 2 for the shield. The guns go from 0 straight to 2, so a weapon number
    // is not a row number.
    EXPECT_EQ(gear[rm_Ship_Setup],
              (Buttons{{{1736, -192}, {"Machine Gun", 0, 0, 0}}, {{1736, -144}, {"Pulse Laser", 0, 2, 0}},
                       {{1736, -96}, {"Shotgun", 0, 3, 0}}, {{1736, -48}, {"Beam Laser", 0, 4, 0}},
                       {{1736, 0}, {"Lightning", 0, 5, 0}}, {{1736, 48}, {"Plasma", 0, 6, 0}},
                       {{1736, 128}, {"Shield", 2, 0, 0}}, {{1904, -192}, {"Small Bomb", 1, 0, 0}},
                       {{1904, -144}, {"Missile", 1, 1, 0}}, {{1904, -96}, {"Cluster Bomb", 1, 2, 0}},
                       {{1904, -48}, {"Large Bomb", 1, 3, 0}}, {{1904, 0}, {"Mini Rockets", 1, 4, 0}}}));
    // The shop shows the window's 1280 x 720 from the room's corner, and stops the victory check.
    EXPECT_EQ(shopView, (std::vector<double>{1, 0, 0, 1280, 720, 1280, 720, 1}));
    EXPECT_EQ(shopVictory, 0);
    ExpectNoRuntimeErrors(console);
}
