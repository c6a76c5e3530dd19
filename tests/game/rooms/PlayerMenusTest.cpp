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

// The pause screen's list, opened with the pause key in the first mission, reached by the road a new player
// takes: each entry's label, drawn from its row's text margin in the list's font, ends inside its button.
struct PauseListLook {
    PlayedInput input;
    int frame = 0, inRoom = 0;
    int32_t lastRoom = -1;
    std::vector<std::string> labels, overrunning;
};
PauseListLook* g_pauseList = nullptr;

void PauseListFrame()
{
    using namespace kit;
    PauseListLook& p = *g_pauseList;
    if (++p.frame > 4000) g_Process.run.run = false;
    PlayedRelease(p.input);
    int32_t room = Room_CurrentIndex();
    if (room != p.lastRoom) p.lastRoom = room, p.inRoom = 0;
    ++p.inRoom;
    if (room == FrontEnd) return PlayedNewCampaign(p.input, p.inRoom);
    if (room == rm_Cutscene && p.inRoom % 10 == 0) return PlayedClick(p.input, 640, 360);
    if (room == rm_Camp_Ceres && p.inRoom >= 10 && p.inRoom % 6 == 0) {
        if (!PlayedMissionPopUp(p.input)) PlayedFirstRegion(p.input);
        return;
    }
    if (room == rm_Main_Screen && p.inRoom % 10 == 0) return PlayedClick(p.input, 1136, 672); // the launch button
    if (room != rm_Mar_2_a || p.inRoom < 5) return;
    Value list = PlayedMenuOn(obj_InGame_Menu);
    if (list == noone) {
        // A tutorial message stands (Space takes it away), or the pause key.
        bool message = Value(global.PAUSED).Real() > 0.5 && Value(global.PMENU).Real() < 0.5;
        if (p.inRoom % 10 == 0) PlayedKey(p.input, message ? vk_space : vk_escape);
        return;
    }
    draw_set_font(of(list)[menu_font]);
    double inside = Value(of(list)[button_width]).Real() - 4 - 4; // the button is drawn from 4 pixels left of the list
    for (int i = 0; i < Value(of(list)[menu_size]).Int(); ++i) {
        Value label = of(list)[commas][i];
        p.labels.push_back(label.String());
        if (Value(of(list)[txt_buffer]).Real() + string_width(label).Real() > inside) p.overrunning.push_back(label.String());
    }
    g_Process.run.run = false;
}

} // namespace

class PlayerMenus : public GameHarness {};

TEST_F(PlayerMenus, ThePauseListsLabelsEndInsideTheirButtons)
{
    Drawing();
    PauseListLook look;
    g_pauseList = &look;
    g_MainLoopTestSeam.frameEnd = PauseListFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_pauseList = nullptr;
    ASSERT_EQ(look.labels.size(), 4u) << "the pause screen's list did not open";
    EXPECT_EQ(look.labels[3], "Save and quit (mission restarts)");
    EXPECT_TRUE(look.overrunning.empty()) << look.overrunning.front();
}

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
