// A game the system gives no save area (no HOME, no XDG_DATA_HOME): a new campaign plays on without saving,
// the player told once where the game would save and why it cannot, and no file call of the save fails
// into a runtime error.
#include "tests/game/frontend/FrontEndFixture.h"

#include <cstdlib>

namespace no_save_area {

// The variables of the environment a test changes, put back when it ends.
class KeptEnvironment {
public:
    explicit KeptEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const char* value = getenv(name);
            kept_.push_back({name, value != nullptr, value ? value : ""});
        }
    }
    ~KeptEnvironment()
    {
        for (const Kept& k : kept_) {
            if (k.set) setenv(k.name, k.value.c_str(), 1);
            else unsetenv(k.name);
        }
    }

private:
    struct Kept {
        const char* name;
        bool set;
        std::string value;
    };
    std::vector<Kept> kept_;
};

} // namespace no_save_area

class NoSaveAreaTest : public FrontEndTest {};

TEST_F(NoSaveAreaTest, ANewCampaignPlaysOnWithoutSavingAndSaysSoOnce)
{
    no_save_area::KeptEnvironment kept{"HOME", "XDG_DATA_HOME"};
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    Controllers();
    ShippedMenus();
    EmptyRooms({rm_Camp_Ceres, rm_Camp_Mars, rm_Cutscene});
    SpyOn("room_goto");
    std::string saveId = "?";
    OnCreate([] { TitleSettings(); });
    Steps([&](int step) {
        if (step != 2) return;
        using namespace kit;
        saveId = Value(game_save_id).Text();
        Value list = instance_create(405, 167, obj_Menu_Save_Slot_Select);
        of(list)[fe::MODE] = Value(of(list)[fe::START]);
        of(list)[fe::camp_room] = rm_Cutscene;
        User(list, 1);
        g_Core.pendingRoom = ROOM_NONE;
        CallScript("settings_ini_save");
    });
    RunCatalogue(3);
    EXPECT_EQ(saveId, "");
    EXPECT_FALSE(CallsOf("room_goto").empty()) << "the campaign goes on";
    const std::string told = "The game cannot save: it saves in $XDG_DATA_HOME/RezuzadVexa/ or, without that, in "
                             "$HOME/.local/share/RezuzadVexa/, and XDG_DATA_HOME is not set and HOME is not set. It "
                             "plays on without saving; start it with HOME (or XDG_DATA_HOME) naming a folder of yours "
                             "to save.";
    size_t first = console.find(told);
    EXPECT_NE(first, std::string::npos) << console;
    EXPECT_EQ(console.find(told, first + 1), std::string::npos) << "said once";
    EXPECT_TRUE(NoErrors()) << console;
    EXPECT_EQ(console.find("File is not opened"), std::string::npos) << console;
    EXPECT_EQ(console.find("unopened file"), std::string::npos) << console;
}
