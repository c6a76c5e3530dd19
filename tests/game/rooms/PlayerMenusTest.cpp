// The menus a player is offered, on the game's own file and its own text files, reached by the keys: the
// campaign menu gives the two campaigns and the way back, nothing else (no debug switch, no empty row, no
// intro on its own), and Up from its first row comes round to the way back.
#include "tests/game/harness/GameHarness.h"

#include "runner/rooms/RoomTable.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/rooms/PlayedInput.h"

namespace {

struct MenuWalk {
    PlayedInput input;
    int frame = 0, inRoom = 0, upPressedAt = -1;
    std::vector<std::string> labels;
    double afterUp = -1; // the entry chosen after Up from the first row
};
MenuWalk* g_menus = nullptr;

void MenuWalkFrame()
{
    using namespace kit;
    MenuWalk& w = *g_menus;
    if (++w.frame > 1500) g_Process.run.run = false;
    PlayedRelease(w.input);
    if (Room_CurrentIndex() != FrontEnd) return;
    ++w.inRoom;
    Value campaigns = PlayedMenuOn(obj_Menu_Campaign_Select);
    if (campaigns != noone) {
        if (w.labels.empty())
            for (int i = 0; i < Value(of(campaigns)[menu_size]).Int(); ++i)
                w.labels.push_back(Value(of(campaigns)[commas][i]).String());
        if (w.upPressedAt < 0) {
            PlayedKey(w.input, vk_up);
            w.upPressedAt = w.frame;
        } else if (w.frame > w.upPressedAt + 2) {
            w.afterUp = Value(of(campaigns)[selected]).Real() + Value(of(campaigns)[menu_offset]).Real();
            g_Process.run.run = false;
        }
        return;
    }
    if (w.inRoom == 10) PlayedClick(w.input, 640, 360);
    if (w.inRoom < 16 || w.inRoom % 4 != 0) return;
    Value main = PlayedMenuOn(obj_Main_Menu);
    if (main == noone) return;
    PlayedKey(w.input, Value(of(main)[selected]).Real() + Value(of(main)[menu_offset]).Real() == 1 ? vk_enter : vk_down);
}

} // namespace

class PlayerMenus : public GameHarness {};

TEST_F(PlayerMenus, TheCampaignMenuOffersTheTwoCampaignsAndTheWayBackOnly)
{
    Drawing();
    MenuWalk walk;
    g_menus = &walk;
    g_MainLoopTestSeam.frameEnd = MenuWalkFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_menus = nullptr;
    EXPECT_EQ(walk.labels, (std::vector<std::string>{"Ceres campaign", "Mars campaign", "Back"}));
    EXPECT_EQ(walk.afterUp, 2) << "Up from the first row wraps to the last, the way back";
}
