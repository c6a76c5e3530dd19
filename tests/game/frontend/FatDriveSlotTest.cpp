// A new campaign saved into a slot of a save area on a FAT drive, and continued from it: the slot's files
// are written there and read back as they were saved.
#include "tests/game/frontend/FrontEndFixture.h"

#include "tests/support/FatDrive.h"

class FatDriveSlotTest : public FrontEndTest {};

TEST_F(FatDriveSlotTest, ANewCampaignIsSavedOnAFatDriveAndContinuedFromIt)
{
    FatDrive drive(dir / "data"); // the harness's XDG_DATA_HOME
    if (!drive.Absent().empty()) GTEST_SKIP() << drive.Absent();
    ASSERT_TRUE(drive.Mounted()) << drive.Failed();
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Camp_Ceres, rm_Camp_Mars, rm_Cutscene});
    SpyOn("room_goto");
    std::string area;
    double easy = -1, total = -1;
    bool header = false;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        using namespace kit;
        if (step == 2) {
            area = Value(game_save_id).Text();
            Value list = instance_create(405, 167, obj_Menu_Save_Slot_Select);
            of(list)[fe::MODE] = Value(of(list)[fe::START]);
            of(list)[fe::camp_room] = rm_Cutscene;
            of(list)[fe::DIFF] = 1;
            User(list, 3);
            g_Core.pendingRoom = ROOM_NONE;
            header = std::filesystem::is_regular_file(area + "Campaign/3/camphead16.chd");
            // What a later load must bring back, changed in memory meanwhile.
            global.EASY_DIFF = 0;
            of(obj_ControlPanel)[header_region_total] = 0;
            Value again = instance_create(405, 167, obj_Menu_Save_Slot_Select);
            of(again)[fe::MODE] = Value(of(again)[fe::CONTINUE]);
            User(again, 3);
            g_Core.pendingRoom = ROOM_NONE;
            easy = Value(global.EASY_DIFF).Real();
            total = Value(of(obj_ControlPanel)[header_region_total]).Real();
        }
    });
    RunCatalogue(3);
    EXPECT_TRUE(header) << area;
    EXPECT_EQ(easy, 1) << "the difficulty read back";
    EXPECT_EQ(total, 22) << "the header read back";
    ASSERT_GE(CallsOf("room_goto").size(), 2u);
    EXPECT_EQ(CallsOf("room_goto").back()[0], std::to_string(rm_Camp_Ceres)) << "continued to its map";
    EXPECT_EQ(console.find("Could not save"), std::string::npos) << console;
    EXPECT_TRUE(NoErrors()) << console;
}
