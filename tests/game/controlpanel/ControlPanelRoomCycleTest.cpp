// The mission controller's room start (HUD objects, weapon icons, pause flags) and room end (flags back
// to the front end's, radar lists, the mission timer closed, the console line and the room-time file).
#include "tests/game/controlpanel/ControlPanelFixture.h"

#include <fstream>
#include <sstream>

// Room 0 only sets the HUD switches. The controller builds the HUD in the room start of rooms 1
// and 2, and the first step in each of them counts the instances. The turret and flight sticks are
// asked for in both rooms, yet expected only in the one with touch controls.
TEST_F(ControlPanelTest, RoomStartCreatesTheHudThatTheScreensAskedFor)
{
    struct Case {
        int mobile, live;
        double pause, turret, flight, menu, liveComm, radar;
    };
    // Room 1: keyboard and mouse with the menu button; room 2: touch with every HUD object.
    const Case cases[] = {{0, 0, 1, 0, 0, 1, 0, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};
    FrontEnd(3);
    struct Seen {
        double pause = -1, turret = -1, flight = -1, menu = -1, liveComm = -1, radar = -1, stickAlarm = -1;
        bool idsKept = false;
    } seen[2];
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int in) {
        Value p = Panel();
        if (in == 0) {
            if (step == 1) {
                global.HUD_CREATE = 1;
                global.HC_MENU = 1;
                global.HC_TURRET = 1;
                global.HC_FLIGHT = 1;
                global.HC_LIVE = cases[0].live;
                global.MOBILE_CONTROLS = cases[0].mobile;
                // The switches have to be set before the change of room, because the next room's
                // start is what reads them.
                room_goto(1);
            }
            return;
        }
        Seen& s = seen[in - 1];
        // A count is never negative, so the -1 in pause marks a room not yet recorded. Later steps
        // would overwrite the record with a stick alarm that has run down further.
        if (s.pause >= 0) return;
        s.pause = Value(instance_number(obj_Pause_Menu)).Real();
        s.turret = Value(instance_number(obj_Hud_Thumb_Turret)).Real();
        s.flight = Value(instance_number(obj_Hud_Thumb_Flight)).Real();
        s.menu = Value(instance_number(obj_Hud_Menu)).Real();
        s.liveComm = Value(instance_number(obj_Hud_LiveComm)).Real();
        s.radar = Value(instance_number(obj_Radar)).Real();
        // The ids the controller keeps are compared with the instances found in the room. The
        // counts of one checked after the run make the first instance the only one.
        s.idsKept = Value(of(p)[pause_menu]) == instance_find(obj_Pause_Menu, 0) &&
                    Value(of(p)[hud_Radar]) == instance_find(obj_Radar, 0);
        // Room 1 has no stick, so hud_Turret is followed only where one was counted. The -1 left
        // in seen[0] is not checked.
        if (s.turret > 0) s.stickAlarm = Value(of(Value(of(p)[hud_Turret]))[kit::vars::alarm][0]).Real();
        if (in == 1) {
            global.HC_LIVE = cases[1].live;
            global.MOBILE_CONTROLS = cases[1].mobile;
            room_goto(2);
        }
    });
    RunCatalogue(6);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        EXPECT_EQ(seen[i].pause, c.pause);
        EXPECT_EQ(seen[i].turret, c.turret);
        EXPECT_EQ(seen[i].flight, c.flight);
        EXPECT_EQ(seen[i].menu, c.menu);
        EXPECT_EQ(seen[i].liveComm, c.liveComm);
        EXPECT_EQ(seen[i].radar, c.radar);
        EXPECT_TRUE(seen[i].idsKept);
    }
    // Two seconds at speed 60 (less one alarm pass once the stick handles its alarm 0).
    EXPECT_GE(seen[1].stickAlarm, 119);
    EXPECT_LE(seen[1].stickAlarm, 120);
    EXPECT_NE(console.find("&&&&& NOT creating HUD &&&&&"), std::string::npos); // the first room
}

// The room start event is performed directly on the controller, so all the weapons go through in
// one step without a change of room. The profile's secondary_num is the input, the controller's
// three sprite variables are the result.
TEST_F(ControlPanelTest, RoomStartPicksTheSecondaryWeaponIcons)
{
    struct Case {
        int weapon, on, off, wait;
    };
    // The order matters. Weapon 2 follows the missile, so its bomb icons must have been set again
    // and cannot be left over from weapon 0. Weapon 7 keeps the cluster icons of 4 just before it;
    // placed after 3, it would have to expect the rocket icons.
    const Case cases[] = {
        {0, spr_Icon_Bomb_On, spr_Icon_Bomb_Off, spr_Icon_Bomb_Wait},
        {1, spr_Icon_Missile_On, spr_Icon_Missile_Off, spr_Icon_Missile_Wait},
        {2, spr_Icon_Bomb_On, spr_Icon_Bomb_Off, spr_Icon_Bomb_Wait},
        {3, spr_Icon_Rocket_On, spr_Icon_Rocket_Off, spr_Icon_Rockets_Wait},
        {4, spr_Icon_Cluster_On, spr_Icon_Cluster_Off, spr_Icon_Cluster_Wait},
        {7, spr_Icon_Cluster_On, spr_Icon_Cluster_Off, spr_Icon_Cluster_Wait}, // unknown: the last room's
    };
    FrontEnd();
    std::vector<std::string> failures;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int) {
        if (step != 1) return;
        Value p = Panel();
        for (const Case& c : cases) {
            of(obj_Player_Info)[secondary_num] = c.weapon;
            WITH(p) { event_perform(ev_other, ev_room_start); }
            if (Value(of(p)[on_sprite]) != c.on || Value(of(p)[off_sprite]) != c.off || Value(of(p)[wait_sprite]) != c.wait)
                failures.push_back("weapon " + std::to_string(c.weapon));
        }
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
}

namespace {

// Returns the text of the first room-time file found anywhere below dir, or an empty string if
// there is none. The second name covers file systems where a backslash is an ordinary character,
// so that the folder and the file make up one file name.
std::string RoomTimeFile(const std::filesystem::path& dir)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        if (entry.path().filename() == "roomtime.txt" || entry.path().filename() == "Debug\\roomtime.txt") {
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
    return "";
}

} // namespace

// A won mission room with 81000 ms on the clock: the SUCCESS line, the time added to the mission's, the
// file line; the room end puts the flags back and clears the radar lists but the spawn list.
TEST_F(ControlPanelTest, LeavingAWonMissionRoomLogsItsTimeAndResetsTheFlags)
{
    FrontEnd(3);
    // Each starting value differs from the one expected at the end, such as tutLevel with 0
    // against -1 and pauseMenu with 0 against -4, so a snapshot that is never taken fails the
    // checks.
    struct Seen {
        double missionTime = -1, inMission = -1, hudOn = -1, frontend = -1, tutLevel = 0, camera = -1, red = -1, spawn = -1;
        double bomb = -1, offsetX = -1, pauseMenu = 0, timer = -1, screenClear = -1;
    } seen;
    // The two start unequal, so the comparison at the end fails if room 2 is never reached.
    double total = -1, expected = -2;
    Value handler;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int in) {
        Value p = Panel();
        if (step == 1) {
            handler = instance_create(0, 0, obj_Message_Handler);
            of(handler)[screen_clear] = 1;
            global.IN_MISSION = 1;
            global.MISSION_WIN = 1;
            of(p)[current_node] = 3;
            of(p)[total_time] = 81000;
            // With the timer off the room end takes total_time as it stands, which makes the first
            // result exact: 100 + 81000 = 81100.
            of(p)[TIMER_ON] = 0;
            of(p)[mission_time] = 100;
            // These values are the opposite of what the room end leaves, such as hud_ON 1 against
            // 0 and offset_x 9 against 0, so a missing reset shows.
            of(p)[hud_ON] = 1;
            of(p)[is_Frontend] = 0;
            of(p)[CAMERA_ON] = 1;
            of(p)[hud_Bomb_ON] = 0;
            of(p)[offset_x] = 9;
            of(p)[pause_menu] = 100050;
            ds_list_add(global.red_list, 1);
            ds_list_add(global.radar_spawn_list, 1);
            room_goto(1);
        } else if (in == 1 && seen.missionTime < 0) {
            // The braces fill Seen by position, so this list must keep the order of the
            // declaration; a swapped pair would still compile.
            seen = {Value(of(p)[mission_time]).Real(), Value(global.IN_MISSION).Real(), Value(of(p)[hud_ON]).Real(),
                    Value(of(p)[is_Frontend]).Real(), Value(global.tut_level_num).Real(), Value(of(p)[CAMERA_ON]).Real(),
                    Value(ds_list_size(global.red_list)).Real(), Value(ds_list_size(global.radar_spawn_list)).Real(),
                    Value(of(p)[hud_Bomb_ON]).Real(), Value(of(p)[offset_x]).Real(), Value(of(p)[pause_menu]).Real(),
                    Value(of(p)[TIMER_ON]).Real(), Value(of(handler)[screen_clear]).Real()};
            // The timer of the next room: started, paused for 4 seconds, left 85 seconds after its start.
            global.IN_MISSION = 1;
            // The start event takes a new start_time and zeroes pause_time, so both are changed
            // after it. Set earlier, the 4000 would be lost.
            WITH(p) { event_user(6); }
            // Moving the start back replaces the waiting: 85000 less the 4000 paused gives 81000,
            // plus whatever the clock advances before the room end.
            of(p)[start_time] = Value(of(p)[start_time]) - 85000;
            of(p)[pause_time] = 4000;
            room_goto(2);
        } else if (in == 2 && total < 0) {
            total = Value(of(p)[total_time]).Real();
            // Worked out from the controller's own start and end times, so the comparison is exact
            // although the real milliseconds differ from run to run.
            expected = Value(of(p)[end_time]).Real() - Value(of(p)[start_time]).Real() - 4000;
        }
    });
    RunCatalogue(4);
    EXPECT_EQ(seen.missionTime, 81100);
    EXPECT_EQ(seen.inMission, 0);
    EXPECT_EQ(seen.hudOn, 0);
    EXPECT_EQ(seen.frontend, 1);
    EXPECT_EQ(seen.tutLevel, -1);
    EXPECT_EQ(seen.camera, 0);
    EXPECT_EQ(seen.red, 0);
    EXPECT_EQ(seen.spawn, 1);
    EXPECT_EQ(seen.bomb, 1);
    EXPECT_EQ(seen.offsetX, 0);
    // -4 is GameMaker's noone: the id of the old room's menu must not be carried over.
    EXPECT_EQ(seen.pauseMenu, -4);
    EXPECT_EQ(seen.timer, 0);
    EXPECT_EQ(seen.screenClear, 0);
    EXPECT_NE(console.find("Room time for rm_Harness (SUCCESS): 81000 seconds"), std::string::npos) << console;
    EXPECT_GE(total, 81000);
    EXPECT_EQ(total, expected);
    // The cast drops the decimals that std::to_string gives a double: 81002 becomes "3:81002", not
    // "3:81002.000000".
    std::string second = "3:" + std::to_string(static_cast<long long>(total)) + "\r\n";
    EXPECT_EQ(RoomTimeFile(dir), "3:81000\r\n" + second);
    // The first room found a mission time already counted.
    EXPECT_NE(console.find("Mission time already set, should only happen in tutorial"), std::string::npos);
}

// Leaving a front-end room with no win: the FAILED line with the last time (0 at the start) and the
// mission time cleared; no file line outside missions.
TEST_F(ControlPanelTest, LeavingARoomWithoutAWinLogsAFailureAndClearsTheMissionTime)
{
    FrontEnd(2);
    double missionTime = -1;
    OnCreate([] { FrontEndSettings(); });
    Steps([&](int step, int in) {
        Value p = Panel();
        if (step == 1) {
            // MISSION_WIN is not set in this test, so the room end must clear this 5000 where a
            // win would add to it.
            of(p)[mission_time] = 5000;
            room_goto(1);
        } else if (in == 1 && missionTime < 0) {
            missionTime = Value(of(p)[mission_time]).Real();
        }
    });
    RunCatalogue(2);
    EXPECT_EQ(missionTime, 0);
    EXPECT_NE(console.find("Room time for rm_Harness (FAILED): 0 seconds"), std::string::npos) << console;
    EXPECT_EQ(RoomTimeFile(dir), "");
}
