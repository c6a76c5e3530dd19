// A save slot whose header cannot be read, met by the front end's slot lists: the look at the slots neither
// sets it aside nor shows it as empty; continuing it asks about it with the rest of the slot, and a new
// campaign over it asks first, so that the slot's other files are never written over unasked.
#include "tests/game/frontend/FrontEndFixture.h"

#include "runner/dialogs/DialogBackend.h"

#include <fstream>
#include <iterator>
#include <map>

namespace damaged_slot {

// A player who answers every question with `answer`.
bool answer = false;
const DialogBackend kPlayer = {
    [](const char*, const char*) {},
    [](const char*, const char*) { return answer; },
    [](const char*, const char*, char*, size_t) { return true; },
    [](char*, char*, size_t) { return true; },
    [](bool, const char*, const char*, const char*, const char*, char*, size_t) { return false; },
};

// Every file of the folder with its bytes (the save's journal aside).
std::map<std::string, std::string> Folder(const std::filesystem::path& folder)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(".~", 0) == 0) continue; // the file layer's own
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

} // namespace damaged_slot

class DamagedSlotTest : public FrontEndTest {
protected:
    // Slot 2 saved whole as the game saves it, then its header cut short; the slot's folder.
    static std::filesystem::path SaveSlotTwoWithACutHeader()
    {
        using namespace kit;
        of(obj_ControlPanel)[save_slot] = 2;
        of(obj_ControlPanel)[campaign_current] = 1;
        of(obj_ControlPanel)[header_region_total] = 22;
        CallScript("save_game");
        std::filesystem::path folder = std::filesystem::path(Value(game_save_id).Text()) / "Campaign/2";
        std::filesystem::resize_file(folder / "camphead16.chd", 3);
        return folder;
    }
};

TEST_F(DamagedSlotTest, ANewCampaignOverASlotWithADamagedHeaderAsksFirst)
{
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Camp_Ceres, rm_Camp_Mars});
    SpyOn("show_message");
    SpyOn("show_question");
    std::map<std::string, std::string> saved, afterLook, afterNo, afterYes;
    std::string label, continueEntry;
    double available = -1;
    size_t boxes = 9, asked = 9;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        Dialog_SetBackendTestSeam(&damaged_slot::kPlayer);
        std::filesystem::path folder = SaveSlotTwoWithACutHeader();
        saved = damaged_slot::Folder(folder);
        Value main = instance_create(405, 167, obj_Main_Menu);
        continueEntry = Value(of(main)[fe::active][0]).Text();
        Value list = instance_create(405, 167, obj_Menu_Save_Slot_Select);
        label = Value(of(list)[fe::commas][2]).Text();
        available = Value(of(list)[fe::slot_available][2]).Real();
        afterLook = damaged_slot::Folder(folder);
        boxes = CallsOf("show_message").size();
        of(list)[fe::MODE] = Value(of(list)[fe::START]);
        of(list)[fe::camp_room] = rm_Camp_Mars;
        damaged_slot::answer = false;
        User(list, 2);
        afterNo = damaged_slot::Folder(folder);
        asked = CallsOf("show_question").size();
        damaged_slot::answer = true;
        User(list, 2);
        g_Core.pendingRoom = ROOM_NONE; // the new campaign's room change was only looked at
        afterYes = damaged_slot::Folder(folder);
        Dialog_SetBackendTestSeam(nullptr);
    });
    RunCatalogue(3);
    EXPECT_EQ(continueEntry, "1") << "a damaged header is a used slot";
    EXPECT_EQ(label, "Slot 2 - Damaged");
    EXPECT_EQ(available, 1);
    EXPECT_EQ(afterLook, saved) << "the look at the slots touches no file";
    EXPECT_EQ(boxes, 0u);
    EXPECT_EQ(afterNo, saved) << "no leaves the slot as it was";
    ASSERT_EQ(asked, 1u);
    EXPECT_NE(CallsOf("show_question")[0][0].find("camphead16.chd"), std::string::npos) << CallsOf("show_question")[0][0];
    EXPECT_EQ(afterYes["camphead16.chd.damaged"], saved["camphead16.chd"]) << "yes keeps the damaged header aside";
    EXPECT_EQ(afterYes["camphead16.chd"].size(), 6u) << "and the new campaign is saved";
    EXPECT_TRUE(NoErrors()) << console;
}

TEST_F(DamagedSlotTest, ContinuingASlotWithADamagedHeaderAsksAboutIt)
{
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Camp_Ceres, rm_Camp_Mars});
    SpyOn("show_question");
    SpyOn("room_goto");
    std::map<std::string, std::string> saved, afterYes;
    std::string question, room;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        Dialog_SetBackendTestSeam(&damaged_slot::kPlayer);
        std::filesystem::path folder = SaveSlotTwoWithACutHeader();
        saved = damaged_slot::Folder(folder);
        Value list = instance_create(405, 167, obj_Menu_Save_Slot_Select);
        of(list)[fe::MODE] = Value(of(list)[fe::CONTINUE]);
        damaged_slot::answer = true;
        User(list, 2);
        g_Core.pendingRoom = ROOM_NONE;
        if (!CallsOf("show_question").empty()) question = CallsOf("show_question")[0][0];
        if (!CallsOf("room_goto").empty()) room = CallsOf("room_goto").back()[0];
        afterYes = damaged_slot::Folder(folder);
        Dialog_SetBackendTestSeam(nullptr);
    });
    RunCatalogue(3);
    EXPECT_NE(question.find("camphead16.chd"), std::string::npos) << question;
    EXPECT_EQ(room, std::to_string(rm_Camp_Ceres)) << "a header that names no campaign reads as the first one's";
    EXPECT_EQ(afterYes["camphead16.chd.damaged"], saved["camphead16.chd"]);
    EXPECT_EQ(afterYes["regown16.cmp"], saved["regown16.cmp"]);
    EXPECT_TRUE(NoErrors()) << console;
}

// A header whose campaign byte is damaged (a bit flipped: 0 reads as 4) names no campaign the game knows: the
// slot is listed as damaged, not as a used slot of no name; continuing it says why and touches nothing, and a
// new campaign over it asks first.
TEST_F(DamagedSlotTest, ASlotOfAnUnknownCampaignIsListedAsDamagedAndContinuingItSaysWhy)
{
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Camp_Ceres, rm_Camp_Mars});
    SpyOn("show_message");
    SpyOn("show_question");
    SpyOn("room_goto");
    std::map<std::string, std::string> saved, afterContinue;
    std::string label, told;
    double available = -1;
    size_t rooms = 9, asked = 9;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        using namespace kit;
        Dialog_SetBackendTestSeam(&damaged_slot::kPlayer);
        of(obj_ControlPanel)[save_slot] = 2;
        of(obj_ControlPanel)[campaign_current] = 0;
        of(obj_ControlPanel)[header_region_total] = 22;
        CallScript("save_game");
        std::filesystem::path folder = std::filesystem::path(Value(game_save_id).Text()) / "Campaign/2";
        std::string header = damaged_slot::Folder(folder)["camphead16.chd"];
        header[0] = char(header[0] ^ 4);
        std::ofstream(folder / "camphead16.chd", std::ios::binary) << header;
        saved = damaged_slot::Folder(folder);
        Value list = instance_create(405, 167, obj_Menu_Save_Slot_Select);
        label = Value(of(list)[fe::commas][2]).Text();
        available = Value(of(list)[fe::slot_available][2]).Real();
        of(list)[fe::MODE] = Value(of(list)[fe::CONTINUE]);
        User(list, 2);
        g_Core.pendingRoom = ROOM_NONE;
        if (!CallsOf("show_message").empty()) told = CallsOf("show_message")[0][0];
        rooms = CallsOf("room_goto").size();
        afterContinue = damaged_slot::Folder(folder);
        of(list)[fe::MODE] = Value(of(list)[fe::START]);
        of(list)[fe::camp_room] = rm_Camp_Mars;
        damaged_slot::answer = false;
        User(list, 2);
        asked = CallsOf("show_question").size();
        Dialog_SetBackendTestSeam(nullptr);
    });
    RunCatalogue(3);
    EXPECT_EQ(label, "Slot 2 - Damaged");
    EXPECT_EQ(available, 0);
    EXPECT_NE(told.find("cannot be continued"), std::string::npos) << told;
    EXPECT_NE(told.find("names campaign 4"), std::string::npos) << told;
    EXPECT_NE(told.find("camphead16.chd"), std::string::npos) << told;
    EXPECT_EQ(rooms, 0u) << "the menu stays";
    EXPECT_EQ(afterContinue, saved) << "nothing is touched";
    EXPECT_EQ(asked, 1u) << "a new campaign over it asks first";
    EXPECT_TRUE(NoErrors()) << console;
}
