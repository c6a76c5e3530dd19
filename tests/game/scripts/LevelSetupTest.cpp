// The level set-up on fixture objects at their own indices: the chosen ship at the spawn point with its
// health, view 0 at the ship and the size of the window, the control panel's HUD and the started music
// and clock.
#include "tests/game/harness/GameHarness.h"

#include <cmath>

#include "game/kit/Kit.h"

namespace {

// Prepares a physics room and the objects the level set-up works with, but creates no instances:
// the test places the spawn points, controller, ship choice, panel and music player itself before
// calling the script.
class LevelSetup : public GameHarness {
protected:
    void SetUp() override
    {
        GameHarness::SetUp();
        const std::pair<int, const char*> objects[] = {
            {obj_Objective_Controller, "obj_Objective_Controller"}, {obj_ControlPanel, "obj_ControlPanel"},
            {obj_Talking_Head, "obj_Talking_Head"}, {obj_Music_Player, "obj_Music_Player"}, {obj_Spawn, "obj_Spawn"},
            {obj_Player_Info, "obj_Player_Info"}, {obj_Player_Wasp, "obj_Player_Wasp"}, {obj_Player_Griffin, "obj_Player_Griffin"},
            {obj_Player_Hawk, "obj_Player_Hawk"}, {obj_Player_Falcon, "obj_Player_Falcon"}, {obj_Player_Hornet, "obj_Player_Hornet"},
            {obj_Player_Mosquito, "obj_Player_Mosquito"}, {obj_Player_Vulture, "obj_Player_Vulture"},
            {obj_Player_Raptor, "obj_Player_Raptor"}, {obj_Player_Kite, "obj_Player_Kite"},
        };
        for (const auto& [index, name] : objects) FixtureObject(index, name);
        // The Wasp has a body, so that its rotation can be read back.
        FixtureSprite(0, 16, 16, 8, 8);
        // The loop above registered the Wasp by name alone; this definition adds the sprite and
        // the physics body that phy_rotation is read from.
        datafile::ObjectDef wasp;
        wasp.name = "obj_Player_Wasp";
        wasp.sprite = 0;
        wasp.usesPhysics = true;
        wasp.points = {{0, 0}, {4, 0}}; // a circle of radius 4
        FixtureObject(obj_Player_Wasp, wasp);
        FixtureRoom([](datafile::RoomDef& room) {
            // The Wasp's body needs a room with physics, and without gravity nothing pulls it away
            // from the spawn point.
            room.physics = true;
            room.gravityY = 0;
        });
    }
};

std::string Text(const Value& v) { return v.Text(); }

TEST_F(LevelSetup, EveryShipOfTheTableStartsAtTheSpawnPointWithItsHealth)
{
    // The choice is a double because fractions are cut off: 1.7 gives the Griffin, as 1 does.
    // Health and its maximum are separate since ships 1 and 6 start below full, at 300 of 350 and
    // 300 of 400. Choices 9 and 14 give a Wasp with 300, while 15 and -1 fall back to the plain
    // one with 100.
    struct Case {
        double choice;
        int object, health, maxHealth;
    } cases[] = {
        {0, obj_Player_Wasp, 100, 100},     {1, obj_Player_Griffin, 300, 350}, {1.7, obj_Player_Griffin, 300, 350},
        {2, obj_Player_Hawk, 300, 300},     {3, obj_Player_Falcon, 250, 250},  {4, obj_Player_Hornet, 350, 350},
        {5, obj_Player_Mosquito, 250, 250}, {6, obj_Player_Vulture, 300, 400}, {7, obj_Player_Raptor, 500, 500},
        {8, obj_Player_Kite, 100, 100},     {9, obj_Player_Wasp, 300, 300},    {14, obj_Player_Wasp, 300, 300},
        {15, obj_Player_Wasp, 100, 100},    {-1, obj_Player_Wasp, 100, 100},
    };
    std::vector<std::string> ships;
    std::string state, panel, view, back, borders, rotation;
    double window = 0;
    // Records the calls for the count and order checked at the end, so it has to be set before
    // Run().
    SpyOn("event_user");
    Drawing(); // the game's window: the view borders are parts of its size
    OnCreate([&] {
        // These sizes come back as the size of view 0 and of its port, while the borders follow
        // the real window, which may differ.
        global.window_width = 1280;
        global.window_height = 720;
        Value first = instance_create(10, 10, obj_Spawn);
        of(first)[start_rotation] = 45; // the ship turns as the first spawn, not as the one used
        Value used = instance_create(200, 300, obj_Spawn);
        of(used)[start_rotation] = 90;
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        // This link picks the spawn point; the ship is expected at 200,300 and not at the first
        // spawn's 10,10.
        of(controller)[spawn_Point] = used;
        Value info = instance_create(0, 0, obj_Player_Info);
        Value cp = instance_create(0, 0, obj_ControlPanel);
        instance_create(0, 0, obj_Music_Player);
        // The set-up runs once per case in the same room, and each run replaces global.new_player,
        // health and global.Max_Health, so they are turned into text before the next one.
        for (const Case& c : cases) {
            of(info)[player_Ship] = c.choice;
            CallScript("setup_Level");
            Value ship = global.new_player;
            ships.push_back(Text(of(ship)[object_index]) + " " + Text(of(ship)[x]) + "," + Text(of(ship)[y]) + " " +
                            Text(health) + "/" + Text(global.Max_Health));
            if (c.choice == 0) rotation = Text(of(ship)[phy_rotation]);
        }
        // The death camera brings the player back through get_player_ship alone.
        of(info)[player_Ship] = 7;
        // The last case left health at 100 of 100, so reading 500/500 afterwards shows that
        // get_player_ship sets the health itself, as well as placing the ship at the coordinates
        // passed.
        Value revived = CallScript("get_player_ship", {50, 60});
        back = Text(of(revived)[object_index]) + " " + Text(of(revived)[x]) + "," + Text(of(revived)[y]) + " " + Text(health) +
               "/" + Text(global.Max_Health);
        // Four parts split by bars: the spawn variable, four flags run together, the talking
        // head's object and position, and the id of the spawn point used. Ids are not known
        // beforehand, so the first and last parts are compared with each other.
        state = Text(spawn) + "|" + Text(global.IN_MISSION) + Text(global.levelObjective) + Text(global.player_alive) +
                Text(global.game_running) + "|" + Text(of(global.talking_Head)[object_index]) + " " +
                Text(of(global.talking_Head)[x]) + "," + Text(of(global.talking_Head)[y]) + "|" + Text(used);
        panel = Text(of(cp)[hud_ON]) + Text(of(cp)[hud_Control_Panel]) + Text(of(cp)[cross_fade_in]) +
                Text(of(cp)[is_Frontend]) + " " + Text(of(cp)[kit::vars::alarm][0]);
        window = window_get_width().Real();
        // The borders are 45 percent of the window on each axis: a window of 1280 by 720 would
        // give 576 and 324.
        borders = Text(std::nearbyint(window * 0.45)) + " " + Text(std::nearbyint(window_get_height().Real() * 0.45)); // held rounded
        view = Text(view_hborder[0]) + " " + Text(view_vborder[0]) + " " + Text(view_visible[0]) + " " + Text(view_xview[0]) +
               "," + Text(view_yview[0]) + " " + Text(view_wview[0]) + "x" + Text(view_hview[0]) + " " + Text(view_wport[0]) + "x" +
               Text(view_hport[0]) + " " + Text(view_enabled);
    });
    EXPECT_EQ(Run(), 0) << console;
    ASSERT_EQ(ships.size(), std::size(cases));
    for (size_t i = 0; i < ships.size(); ++i)
        EXPECT_EQ(ships[i], std::to_string(cases[i].object) + " 200,300 " + std::to_string(cases[i].health) + "/" +
                                std::to_string(cases[i].maxHealth))
            << "player_Ship " << cases[i].choice;
    // Takes the text after the last bar and the text before the first.
    EXPECT_EQ(state.substr(state.rfind('|') + 1), state.substr(0, state.find('|'))); // spawn is the spawn point used
    EXPECT_EQ(state.substr(state.find('|')), "|1211|" + std::to_string(obj_Talking_Head) + " -50,-50|" + state.substr(0, state.find('|')));
    EXPECT_EQ(back, std::to_string(obj_Player_Raptor) + " 50,60 500/500");
    // 45 belongs to the first spawn; the spawn point used has 90.
    EXPECT_EQ(rotation, "45");
    EXPECT_EQ(panel, "1110 6");
    // With a window of no size the expected borders would be 0 and prove nothing.
    EXPECT_GT(window, 0);
    EXPECT_EQ(view, borders + " 1 200,300 1280x720 1280x720 1");
    std::vector<std::string> users;
    for (const harness::SpiedCall& call : SpiedCalls()) users.push_back(call.args.empty() ? "" : call.args[0]);
    // Each setup_Level call raises two user events, 28 for the 14 cases; the lone get_player_ship
    // call adds none.
    ASSERT_EQ(users.size(), 2 * std::size(cases));
    // Order matters here: the first set-up raises event 1 before event 6.
    EXPECT_EQ(users[0], "1");
    EXPECT_EQ(users[1], "6");
}

} // namespace
