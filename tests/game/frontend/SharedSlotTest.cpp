// The save slots and what they share: each slot's own files lie in a folder of its number, while the global
// save_slot stays 16 whichever slot is picked, so the campaign INI file and the records named after it (the
// secrets, medals and story files) are one set for all six slots.
#include "tests/game/frontend/FrontEndFixture.h"

namespace shared_slot {
inline ::kit::VariableName name_secret_file{"secret_file"}, name_medal_file{"medal_file"};
constexpr ::kit::InstanceVar secret_file{name_secret_file}, medal_file{name_medal_file};
} // namespace shared_slot

TEST_F(FrontEndTest, EachSlotKeepsItsOwnFolderAndAllShareTheSixteenFiles)
{
    Controllers();
    ShippedMenus();
    std::vector<double> ownHeaders, otherHeaders, slotAfter, used;
    double sharedIni = -1, slotIni = -1;
    std::string secretFile, medalFile;
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        for (int slot : {1, 4}) {
            // The slot picked as the menu picks it (an unused slot in continue mode does no more), then
            // saved as a new campaign saves it.
            Value menu = instance_create(405, 167, obj_Menu_Save_Slot_Select);
            of(menu)[fe::MODE] = of(menu)[fe::CONTINUE];
            User(menu, slot);
            CallScript("save_game");
            CallScript("camp_ini_save");
            slotAfter.push_back(Value(global.save_slot).Real());
            WITH(menu) { instance_destroy(); }
        }
        for (int slot : {1, 4}) {
            std::string folder = "Campaign/" + std::to_string(slot);
            ownHeaders.push_back(Value(file_exists(working_directory + folder + "/camphead16.chd")).Real());
            otherHeaders.push_back(Value(file_exists(working_directory + folder + "/camphead" + std::to_string(slot) + ".chd")).Real());
        }
        sharedIni = Value(file_exists("camp16.ini")).Real();
        slotIni = Value(file_exists("camp1.ini")).Real() + Value(file_exists("camp4.ini")).Real();
        // The slot list finds both slots used, each by its own header.
        Value list = instance_create(405, 167, obj_Menu_Save_Slot_Select);
        User(list, 15);
        for (int i = 0; i < 6; ++i) used.push_back(Value(of(list)[fe::slot_available][i]).Real());
        Value keeper = instance_create(0, 0, obj_Score_Keeper);
        secretFile = Value(of(keeper)[shared_slot::secret_file]).Text();
        medalFile = Value(of(global.objective_controller)[shared_slot::medal_file]).Text();
    });
    RunCatalogue(3);
    EXPECT_EQ(slotAfter, (std::vector<double>{16, 16}));
    EXPECT_EQ(ownHeaders, (std::vector<double>{1, 1}));
    EXPECT_EQ(otherHeaders, (std::vector<double>{0, 0}));
    EXPECT_EQ(sharedIni, 1);
    EXPECT_EQ(slotIni, 0);
    EXPECT_EQ(used, (std::vector<double>{0, 1, 0, 0, 1, 0}));
    EXPECT_EQ(secretFile, "sec_test16");
    EXPECT_EQ(medalFile, "test16");
    EXPECT_TRUE(NoErrors()) << console;
}
