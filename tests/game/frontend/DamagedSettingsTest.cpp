// The settings, campaign and profile files damaged: a value the game cannot use is said once (the settings
// are read twice at a start), the game keeps its own value for it and takes the rest, and the file as it
// was is kept aside when the game next writes it, at the moment and in the form it always writes it.
#include "tests/game/frontend/FrontEndFixture.h"

#include <fstream>
#include <iterator>

namespace damaged_settings {

std::string Bytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string("<missing>");
}

struct Case {
    const char* name;
    const char* file; // below the save area
    const char* bytes;
    std::vector<const char*> said; // what the word to the player names
    std::function<void()> read, write;
    std::function<void(std::string* faults)> check; // after the reads
};

} // namespace damaged_settings

class DamagedSettingsTest : public FrontEndTest {};

TEST_F(DamagedSettingsTest, ADamagedValueIsSaidOnceAndTheFileKeptAsideAtItsNextWrite)
{
    using namespace kit;
    using damaged_settings::Case;
    const std::vector<Case> cases = {
        {"the settings file", "settings/cv_settings.ini",
         "[settings]\r\nfullscreen=\"abc\"\r\n[camera]\r\ncam shake=\"7\"\r\n[controls]\r\nrumble=\"0\"\r\n",
         {"cv_settings.ini holds values the game cannot use: fullscreen \"abc\", cam shake \"7\"",
          "kept as", "cv_settings.ini.damaged"},
         [] {
             CallScript("settings_ini_load");
             CallScript("settings_ini_load"); // rm_Legal reads it again
         },
         [] { CallScript("settings_ini_save"); },
         [](std::string* faults) {
             if (!(global.CAN_SHAKE_ON == 1)) *faults += " cam shake not the game's own;";
             if (!(global.FULLSCREEN == 0)) *faults += " fullscreen not the game's own;";
             if (!(global.RUMBLE_ON == 0)) *faults += " the good rumble value not taken;";
         }},
        {"the campaign file", "camp16.ini", "[campaign]\r\ncampaign current=\"5\"\r\ncurrent=\"0.000000\"\r\n",
         {"camp16.ini holds values the game cannot use: campaign current \"5\"", "camp16.ini.damaged"},
         [] { CallScript("camp_ini_load"); },
         [] { CallScript("camp_ini_save"); },
         [](std::string* faults) {
             if (!(global.CAMPAIGN_LIVE == 0)) *faults += " CAMPAIGN_LIVE not kept;";
         }},
        {"the profile file cut", "save_data.ini", "[level]\r\nnu",
         {"save_data.ini holds values the game cannot use: no level", "save_data.ini.damaged"},
         [] { instance_create(0, 0, obj_Player_Info); },
         [] { Perform(Value(instance_find(obj_Player_Info, 0)), ev_other, ev_game_end); },
         [](std::string* faults) {
             if (!(global.unlocked_level == 1)) *faults += " the level not 1;";
         }},
    };
    Controllers();
    SpyOn("show_message");
    OnCreate([] { TitleSettings(); });
    std::vector<std::string> faults;
    Steps([&](int step) {
        if (step != 2) return;
        std::filesystem::path area = Value(game_save_id).Text();
        for (const Case& c : cases) {
            std::string label = std::string(c.name) + ":";
            std::filesystem::path path = area / c.file;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << c.bytes;
            global.CAN_SHAKE_ON = 1;
            global.FULLSCREEN = 0;
            global.RUMBLE_ON = 1;
            global.CAMPAIGN_LIVE = 0;
            size_t before = CallsOf("show_message").size();
            c.read();
            std::vector<std::vector<std::string>> told = CallsOf("show_message");
            if (told.size() != before + 1) label += " said " + std::to_string(told.size() - before) + " times;";
            for (const char* part : c.said)
                if (told.size() == before + 1 && told.back()[0].find(part) == std::string::npos)
                    label += " the word lacks '" + std::string(part) + "' (" + told.back()[0] + ");";
            c.check(&label);
            if (damaged_settings::Bytes(path) != c.bytes) label += " the file changed before its write;";
            c.write();
            if (damaged_settings::Bytes(path.string() + ".damaged") != c.bytes) label += " the file was not kept aside;";
            if (damaged_settings::Bytes(path) == "<missing>") label += " the file was not written;";
            if (label != std::string(c.name) + ":") faults.push_back(label);
        }
    });
    RunCatalogue(3);
    EXPECT_EQ(faults, std::vector<std::string>{});
}
