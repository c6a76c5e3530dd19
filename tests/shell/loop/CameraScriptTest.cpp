// A camera's update script runs each step on the cameras' own instance, which a room's start makes and its
// end destroys in the newer data format; in the older one views follow their targets and no script runs.
#include "tests/shell/loop/LoopGame.h"

#include "runner/graphics/view/Camera.h"
#include "runner/rooms/Room.h"
#include "tests/core/CallByName.h"

namespace {

class CameraScript : public LoopGame {
protected:
    // A room with view 0 shown whose creation code gives the view's camera the update script; the script
    // logs the instance it runs on, and the game ends after a few steps. The views update as a frame is
    // drawn, so the game draws (in a window of the offscreen driver).
    void MakeGame(int32_t frameClockSwitch)
    {
        windowed = true;
        general.frameClockSwitch = frameClockSwitch;
        int32_t update = ScriptCode(
            [this](CInstance* self, CInstance* other, ScriptValue*, int32_t, ScriptValue**) {
                bool own = self && self == other && self == g_CameraManager.ScriptInstance();
                log.push_back(own ? "update on the cameras' instance" : "update elsewhere");
            },
            "rux_Script_scr_CameraUpdate");
        datafile::ScriptDef script;
        script.name = "scr_CameraUpdate";
        script.codeIndex = update;
        scripts = {script};
        int32_t code = Code([this](CInstance*, CInstance*) {
            ScriptValue camera = CallBuiltinByName("view_get_camera", {Value_MakeReal(0)});
            ScriptValue set = CallBuiltinByName("camera_set_update_script", {camera, Value_MakeReal(0)});
            Value_Free(&set);
            log.push_back(g_CameraManager.ScriptInstance() ? "room has the instance" : "room has none");
        });
        int32_t step = Code([](CInstance*, CInstance*) {
            if (loopgame::RunState::frames >= 2) Builtin_GameEnd();
        });
        int32_t object = AddObject("obj_Ender", {{kStep, kStepNormal, step}});
        int32_t room = AddRoom("rm_view", {Placed(object, 100001)}, code);
        rooms[size_t(room)].flags = ROOM_FLAG_VIEWS_ENABLED;
        rooms[size_t(room)].views[0].visible = true;
    }
};

TEST_F(CameraScript, RunsOnTheCamerasInstanceWhileTheRoomRunsInTheNewerFormat)
{
    MakeGame(2);
    EXPECT_EQ(Run(), 0);
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[0], "room has the instance");
    for (size_t i = 1; i < log.size(); ++i) EXPECT_EQ(log[i], "update on the cameras' instance");
    EXPECT_EQ(g_CameraManager.ScriptInstance(), nullptr); // the room's end destroyed it
}

TEST_F(CameraScript, OlderFormatHasNoScriptInstance)
{
    MakeGame(1);
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"room has none"}));
}

} // namespace
