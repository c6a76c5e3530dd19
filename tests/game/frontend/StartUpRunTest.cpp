// The built game file from its first room: the splash rooms' timing and sound, the title room's screen and
// hidden main menu, the menu's coming on two steps after a release, the settings defaults when no settings
// file exists, and a return to the title room that leaves one of each persistent controller.
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

namespace {

struct Boot {
    std::vector<int32_t> rooms; // the room at each frame's end
    int frontEndFrame = 0, releaseFrame = 0, menuOnFrame = 0, leftFrame = 0, backFrame = 0;
    double titleX = -1, titleY = -1, menus = -1, menuX = -1, menuY = -1, menuOnAtEntry = -1;
    std::map<int32_t, double> controllers; // object -> instances after the return
    double lang = 0, langList = 0, shake = -1, rumble = -1, restrict = -1, pad = -1, mars = -1, full = -1, steam = -1;
    std::string langText, listText;
};
Boot* g_boot = nullptr;

void BootFrame()
{
    using namespace kit;
    Boot& b = *g_boot;
    if (b.rooms.empty()) harness::InstallSpies();
    int32_t room = Room_CurrentIndex();
    b.rooms.push_back(room);
    int frame = int(b.rooms.size());
    if (frame > 400) g_Process.run.run = false;
    if (room == FrontEnd && !b.frontEndFrame) {
        b.frontEndFrame = frame;
        Value title = instance_find(obj_Start_Menu, 0);
        b.titleX = Value(of(title)[x]).Real();
        b.titleY = Value(of(title)[y]).Real();
        b.menus = Value(instance_number(obj_Main_Menu)).Real();
        Value menu = instance_find(obj_Main_Menu, 0);
        b.menuX = Value(of(menu)[x]).Real();
        b.menuY = Value(of(menu)[y]).Real();
        b.menuOnAtEntry = Value(of(menu)[AM_ON]).Real();
        b.langText = Value(global.LANG).Text();
        b.listText = "";
        for (int i = 0; i < 9; ++i) b.listText += Value(global.lang_list[i]).Text() + ",";
        b.shake = Value(global.CAN_SHAKE_ON).Real();
        b.rumble = Value(global.RUMBLE_ON).Real();
        b.restrict = Value(global.RESTRICT_MOUSE_POS).Real();
        b.pad = Value(global.USE_GAMEPAD).Real();
        b.mars = Value(global.CAN_MARS).Real();
        b.full = Value(global.FULLSCREEN).Real();
        b.steam = Value(global.STEAM_ON).Real();
    }
    if (!b.frontEndFrame) return;
    int since = frame - b.frontEndFrame;
    if (since == 5) IO_OnMouseDown(1, 20, 20);
    if (since == 6) {
        IO_OnMouseUp(1, 20, 20);
        b.releaseFrame = frame + 1; // the release is seen in the next step
    }
    if (b.releaseFrame && !b.menuOnFrame && frame >= b.releaseFrame && instance_exists(obj_Main_Menu) &&
        Value(of(instance_find(obj_Main_Menu, 0))[AM_ON]) == 1)
        b.menuOnFrame = frame;
    if (since == 20) {
        b.leftFrame = frame;
        g_Core.pendingRoom = rm_Success;
    }
    if (b.leftFrame && room == rm_Success && !b.backFrame) {
        b.backFrame = frame;
        g_Core.pendingRoom = FrontEnd;
    }
    if (b.backFrame && frame == b.backFrame + 3) {
        for (int32_t object : {obj_Player_Info, obj_ControlPanel, obj_Objective_Controller, obj_Score_Keeper, obj_Music_Player,
                               obj_Message_Handler, obj_Achievement_Monitor})
            b.controllers[object] = Value(instance_number(object)).Real();
        g_Process.run.run = false;
    }
}

} // namespace

class StartUpRun : public GameHarness {};

TEST_F(StartUpRun, BootsThroughTheSplashRoomsToTheTitleAndItsMainMenu)
{
    Boot boot;
    g_boot = &boot;
    g_MainLoopTestSeam.frameEnd = BootFrame;
    SpyOn("audio_play_sound");
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_boot = nullptr;

    // Room 0 until its tenth step goes to room 1, whose splash holds still for a second (30 steps) and then
    // starts its animation with the splash sound. (The step at which each room is first seen at its end.)
    auto firstOf = [&](int32_t room) { return int(std::find(boot.rooms.begin(), boot.rooms.end(), room) - boot.rooms.begin()) + 1; };
    EXPECT_EQ(firstOf(0), 1);
    EXPECT_EQ(firstOf(rm_Splash), 10);
    EXPECT_EQ(std::count(boot.rooms.begin(), boot.rooms.end(), rm_Legal), 0);
    std::vector<std::vector<std::string>> sounds;
    for (const harness::SpiedCall& call : SpiedCalls())
        if (call.name == "audio_play_sound") sounds.push_back(call.args);
    int splashes = 0;
    for (const auto& args : sounds) splashes += args == std::vector<std::string>{"121", "100", "0"};
    EXPECT_EQ(splashes, 1);
    ASSERT_GT(boot.frontEndFrame, firstOf(rm_Splash) + 30);

    // The title at the top centre of the view, its main menu hidden below and left of it.
    EXPECT_EQ(boot.titleX, 640);
    EXPECT_EQ(boot.titleY, 0);
    EXPECT_EQ(boot.menus, 1);
    EXPECT_EQ(boot.menuX, 405);
    EXPECT_EQ(boot.menuY, 167);
    EXPECT_EQ(boot.menuOnAtEntry, 0);
    EXPECT_EQ(boot.menuOnFrame - boot.releaseFrame, 2);

    // No settings file: the defaults of the start-up rooms.
    EXPECT_NE(console.find("Failed to load ini file."), std::string::npos);
    EXPECT_EQ(boot.langText, "EN");
    EXPECT_EQ(boot.listText, "EN,FR,DH,SP,IT,XX,XX,XX,XX,");
    EXPECT_EQ(boot.shake, 1);
    EXPECT_EQ(boot.rumble, 1);
    EXPECT_EQ(boot.restrict, 1);
    EXPECT_EQ(boot.pad, 0);
    EXPECT_EQ(boot.mars, 0);
    EXPECT_EQ(boot.full, 0);
    EXPECT_EQ(boot.steam, 0);

    // Back in the title room: one of each persistent controller, and the title music once per entry.
    ASSERT_GT(boot.backFrame, 0);
    for (const auto& [object, count] : boot.controllers) EXPECT_EQ(count, 1) << object;
    EXPECT_EQ(boot.controllers.size(), 7u);
    int titles = 0;
    for (const auto& args : sounds) titles += !args.empty() && args[0] == std::to_string(msc_Title);
    EXPECT_EQ(titles, 2);
    for (const char* error : {"ERROR", "Error:", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}
