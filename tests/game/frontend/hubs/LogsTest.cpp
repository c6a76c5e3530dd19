// The mission logs: the log file's texts by story, the heading, description and medals of the entry under
// the pointer, the wrapping list, the replay through the briefing room and the way back.
#include "tests/game/frontend/hubs/HubsFixture.h"

namespace {

// Log lines: story digit, entry digit, list text, title, description; each line's end as given.
std::string Log(const std::string& end)
{
    return "0,0,Race,Title A,First description." + end + "0,1,Tunnels,Title B,Second description." + end +
           "0,2,Course,Title C,Third description." + end + "1,0,Refuel,Title D,Fourth description." + end;
}

} // namespace

// The file's texts: the heading is the list text, the description loses the line's last character, with
// line ends of either kind (the runner reads a line without its end); an entry line the file lost is an
// empty entry, said once; without a file story 0 has one empty entry.
TEST_F(HubsTest, LogsReadTheLogFileByStory)
{
    struct Case {
        const char* file; // nullptr: none
        std::vector<double> sizes;
        std::string heading, description, second; // second: entry 1 of story 0 as listed
    };
    const std::string crlf = Log("\r\n"), lf = Log("\n");
    const size_t second = lf.find('\n') + 1;
    const std::string secondLost = lf.substr(0, second) + lf.substr(lf.find('\n', second) + 1); // an empty row
    const std::vector<Case> cases = {
        {crlf.c_str(), {3, 1, 0}, "Race", "First description", "Tunnels"},
        {lf.c_str(), {3, 1, 0}, "Race", "First description", "Tunnels"},
        {secondLost.c_str(), {3, 1, 0}, "Race", "First description", ""},
        {nullptr, {1, 0, 0}, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? "file" : "none");
        std::filesystem::remove(dir / "VexaMissionLog.csv");
        if (c.file) WriteFile("VexaMissionLog.csv", c.file);
        kit::Value logs;
        std::vector<double> sizes;
        std::string heading, description, listed;
        double rows = -1;
        Setting(kMouse);
        more = [&] { logs = instance_create(640, 352, obj_Logs); };
        Steps([&](int step) {
            if (step != 3) return;
            for (int k = 0; k < 3; ++k) sizes.push_back(Value(of(logs)[hub::menu_size][k]).Real());
            heading = Text(logs, hub::mission_title);
            description = Text(logs, hub::description_text);
            rows = Value(array_length_1d(of(logs)[hub::but_lx])).Real();
            if (c.sizes[0] > 1) listed = Value(of(logs)[menu_list][0][1]).Text();
        });
        const char* lost = "VexaMissionLog.csv lost 1 entry lines: each is listed empty";
        size_t saidBefore = Said(lost); // the console goes on from case to case
        RunCatalogue(3);
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(heading, c.heading);
        EXPECT_EQ(description, c.description);
        EXPECT_EQ(rows, c.sizes[0]); // a row rectangle per entry of the story
        EXPECT_EQ(listed, c.second);
        EXPECT_EQ(Said(lost) - saidBefore, c.file == secondLost.c_str() ? 1u : 0u) << console;
        EXPECT_TRUE(NoErrors()) << console;
    }
}

// The medals of the entry under the pointer, each on its own: gold alone shows only the third.
TEST_F(HubsTest, LogsShowTheEntrysMedals)
{
    WriteFile("VexaMissionLog.csv", Log("\n"));
    SpyOn("skeleton_attachment_set");
    kit::Value logs;
    Setting(kMouse);
    more = [&] {
        ds_map_add(of(controller)[hub::gold_Medal], "0_1", 1);
        ds_map_add(of(controller)[hub::bronze_Medal], "0_0", 1);
        logs = instance_create(640, 352, obj_Logs);
        of(logs)[hub::selected] = 1;
    };
    RunCatalogue(2);
    EXPECT_EQ(SlotWrites("Medal1").back(), "Medal10");
    EXPECT_EQ(SlotWrites("Medal2").back(), "Medal20");
    EXPECT_EQ(SlotWrites("Medal3").back(), "Medal31");
    EXPECT_EQ(SlotWrites("Back").back(), "Back_k");
}

// A run of the logs screen: keys pressed at steps, or a press on row 2 laid over the Select button at step
// 9; what is under the pointer at steps 3, 4, 10 and 11 (-9: the step's rest skipped by a room change),
// the room gone to and the mission handed to the briefing room.
struct LogCase {
    std::vector<std::pair<int, int>> keys; // (step, key)
    bool clickRowAndSelect;
    std::vector<double> selected;
    std::string room;
    double briefing;
};

class LogsTest : public HubsTest {
protected:
    void Play(const LogCase& c)
    {
        size_t before = CallsOf("room_goto").size();
        kit::Value logs;
        std::vector<double> selected;
        double briefing = -1;
        Setting(kMouse);
        more = [&] { logs = instance_create(640, 352, obj_Logs); };
        Steps([&](int step) {
            briefing = Real(controller, hub::current_briefing);
            if (!instance_exists(logs)) return;
            if (step == 3 || step == 4 || step == 10 || step == 11) selected.push_back(Real(logs, hub::selected));
            for (auto [at, key] : c.keys)
                if (at == step) Press(key);
            if (c.clickRowAndSelect && step == 9) {
                of(logs)[hub::select_xl] = Value(of(logs)[hub::but_lx][2]);
                of(logs)[hub::select_yl] = Value(of(logs)[hub::but_ly][2]);
                of(logs)[hub::select_xr] = Value(of(logs)[hub::but_rx][2]);
                of(logs)[hub::select_yr] = Value(of(logs)[hub::but_ry][2]);
                ClickRoom(Value(of(logs)[hub::but_lx][2]).Real() + 3, Value(of(logs)[hub::but_ly][2]).Real() + 3);
            }
        });
        RunCatalogue(12);
        selected.resize(4, -9);
        EXPECT_EQ(selected, c.selected);
        std::vector<std::string> rooms = Rooms(before);
        EXPECT_EQ(rooms.empty() ? "" : rooms.back(), c.room);
        EXPECT_EQ(rooms.size(), c.room.empty() ? 0u : 1u);
        if (c.briefing > 0) {
            EXPECT_EQ(briefing, c.briefing);
        }
    }
    void SetUp() override
    {
        HubsTest::SetUp();
        SpyOn("room_goto");
        EmptyRooms({rm_Briefing, rm_Hub});
        PersistentHarness(); // the controller read in the room gone to
        WriteFile("VexaMissionLog.csv", Log("\n"));
    }
};

// The list wraps both ways; keys wait five steps after a move; replay names the entry's mission; back and
// replay together go to the hub only.
TEST_F(LogsTest, KeysWrapTheListAndReplayAnEntry)
{
    const std::vector<LogCase> cases = {
        // Up from row 0 wraps to 2; Down four steps later is ignored; Down at step 9 wraps to 0.
        {{{2, vk_up}, {6, vk_down}, {9, vk_down}}, false, {2, 2, 0, 0}, "", -1},
        // Down to row 1 and Enter after the delay: the replay of mission 2.
        {{{2, vk_down}, {9, vk_enter}}, false, {1, 1, 1, -9}, std::to_string(rm_Briefing), 2},
        // Backspace with Enter: the hub, and the replay never runs.
        {{{9, vk_enter}, {9, vk_backspace}}, false, {0, 0, -9, -9}, std::to_string(rm_Hub), -1},
    };
    for (const LogCase& c : cases) Play(c);
}

// A press inside row 2 and the Select button selects that row and replays it as mission 3.
TEST_F(LogsTest, APressOnARowAndSelectReplaysThatRow)
{
    Drawing(); // clicks in window pixels, the window open (ClickRoom)
    Play({{}, true, {0, 0, 2, -9}, std::to_string(rm_Briefing), 3});
}

// The pointer and glyphs: the pad's 16 and the keyboard's 32 pixels right of the pointer with both; the
// keyboard's alone at 16.
TEST_F(HubsTest, LogsDrawTheGlyphsOfTheControlScheme)
{
    Drawing();
    SpyOn("draw_sprite");
    for (int scheme : {kPad | kMouse, int(kMouse), int(kTouch)}) {
        size_t before = CallsOf("draw_sprite").size();
        kit::Value logs;
        double mx = 0;
        Setting(scheme);
        more = [&] { logs = instance_create(640, 352, obj_Logs); };
        Steps([&](int step) {
            if (step == 3) mx = Real(logs, hub::menu_x);
        });
        RunCatalogue(4);
        std::vector<std::vector<std::string>> sprites = CallsOf("draw_sprite");
        double pointer = -1, a = -1, e = -1;
        for (size_t i = before; i < sprites.size(); ++i) {
            if (sprites[i][0] == std::to_string(spr_Menu_Pointer)) pointer = std::stod(sprites[i][2]);
            if (sprites[i][0] == std::to_string(spr_Menu_A)) a = std::stod(sprites[i][2]);
            if (sprites[i][0] == std::to_string(spr_Menu_E)) e = std::stod(sprites[i][2]);
        }
        EXPECT_EQ(pointer, mx + 234);
        EXPECT_EQ(a, (scheme & kPad) ? mx + 250 : -1);
        EXPECT_EQ(e, (scheme & kMouse) ? mx + 234 + ((scheme & kPad) ? 32 : 16) : -1);
    }
}
