// Start-up decisions, loading the library from the program folder, failures and shut-down.
#include "tests/services/steam/SteamTestSupport.h"

namespace {

using SteamStartupTest = SteamTest;

TEST_F(SteamStartupTest, AppIdZeroWritesNothingAndPrintsNothing)
{
    InstallDouble();
    g_SteamSettings.appId = 0;
    InitSteamFunctions();
    EXPECT_EQ(Printed(), "");
    EXPECT_FALSE(std::filesystem::exists(bin_ + "/steam_appid.txt"));
    EXPECT_EQ(steam_.Calls(), "");
    EXPECT_EQ(Run("steam_initialised").real(), 0);
    EXPECT_EQ(Run("steam_get_achievement", {"A"}).real(), -1);
}

// Without the library every built-in answers for an unavailable Steam, and calls nothing.
TEST_F(SteamStartupTest, BuiltinsWithoutTheLibraryGiveTheirUnavailableValues)
{
    g_SteamSettings.appId = 0;
    InitSteamFunctions();
    struct Case {
        const char* name;
        uint32_t kind;
        double real;
        const char* text;
    };
    const Case cases[] = {
        {"steam_activate_overlay", VALUE_REAL, -1, nullptr},
        {"steam_get_persona_name", VALUE_STRING, 0, ""},
        {"steam_initialised", VALUE_REAL, 0, nullptr},
        {"steam_file_write", VALUE_REAL, -1, nullptr},
        {"steam_file_read", VALUE_STRING, 0, ""},
        {"steam_get_user_steam_id", VALUE_INT64, -1, nullptr},
        {"steam_current_game_language", VALUE_STRING, 0, ""},
        {"steam_activate_overlay_store", VALUE_REAL, 0, nullptr},
        {"steam_get_user_persona_name", VALUE_REAL, 0, nullptr},
        {"steam_get_achievement", VALUE_REAL, -1, nullptr},
        {"steam_reset_all_stats", VALUE_UNDEFINED, 0, nullptr},
        {"steam_reset_all_stats_achievements", VALUE_UNDEFINED, 0, nullptr},
        {"steam_stats_ready", VALUE_REAL, -1, nullptr},
        {"steam_upload_score", VALUE_REAL, -1, nullptr},
        {"steam_ugc_start_item_update", VALUE_UNDEFINED, 0, nullptr},
        {"steam_ugc_create_query_user_ex", VALUE_INT64, -1, nullptr},
        {"steam_ugc_create_query_all", VALUE_INT64, -1, nullptr},
        {"steam_ugc_send_query", VALUE_REAL, -1, nullptr},
    };
    int32_t previous = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t number = -1;
        uint8_t flag = 9;
        ASSERT_TRUE(Code_Function_Find(c.name, &number));
        ASSERT_TRUE(Code_Function_GetInfo(number, nullptr, nullptr, nullptr, &flag));
        EXPECT_EQ(flag, 0);
        EXPECT_GT(number, previous); // registered in this order
        previous = number;
        Val result = Run(c.name, {Val(1), Val(2), Val(3), Val(4), Val(5), Val(6), Val(7)});
        ASSERT_EQ(result.kind(), c.kind);
        if (c.kind == VALUE_REAL) {
            EXPECT_EQ(result.real(), c.real);
        }
        if (c.kind == VALUE_INT64) {
            EXPECT_EQ(result.v.i64, -1);
        }
        if (c.text) {
            EXPECT_EQ(result.text(), c.text);
        }
    }
    EXPECT_EQ(Async_FirstRequest(), nullptr);
    EXPECT_EQ(Printed(), "");
}

TEST_F(SteamStartupTest, MissingLibraryFailsOnceAndTheGameRunsOn)
{
    InitSteamFunctions();
    std::string printed = Printed();
    EXPECT_NE(printed.find("steamfile:" + bin_ + "/steam_appid.txt\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("ERROR: Failed to load steam_api.dll error "), std::string::npos) << printed;
    EXPECT_NE(printed.find("Failed LoadSteamLib() call: Error loading steam_api.dll\n"), std::string::npos);
    EXPECT_NE(printed.find("SteamInit failed: Error loading steam_api.dll\n"), std::string::npos);
    EXPECT_EQ(Get(bin_ + "/steam_appid.txt"), "480");
    EXPECT_EQ(Run("steam_initialised").real(), 0);

    Steam_Init();
    EXPECT_EQ(Printed(), "Steam already initialised\n");
    Steam_Shutdown(); // nothing started: nothing to do
    EXPECT_EQ(Printed(), "");
}

// A bare or relative program path never makes the loader search: a library in the working folder stays unused.
TEST_F(SteamStartupTest, LibraryLoadsOnlyFromTheProgramFolder)
{
    std::filesystem::copy_file(VEXA_STEAM_DOUBLE, work_ + "/steam_api.dll");
    g_SteamSettings.programPath = "vexa";
    InitSteamFunctions();
    EXPECT_NE(Printed().find("SteamInit failed: Error loading steam_api.dll\n"), std::string::npos);
    EXPECT_FALSE(Steam_IsInitialised());
}

TEST_F(SteamStartupTest, TwoMissingExportsFailTheLoad)
{
    InstallDouble(true);
    InitSteamFunctions();
    std::string printed = Printed();
    EXPECT_EQ(Count(printed, "ERROR: Failed to find function "), 2u) << printed;
    EXPECT_NE(printed.find("ERROR: Failed to find function SteamAPI_Shutdown error "), std::string::npos);
    EXPECT_NE(printed.find("ERROR: Failed to find function SteamAPI_RegisterCallResult error "), std::string::npos);
    EXPECT_NE(printed.find("SteamInit failed: Failed to find steam api functions\n"), std::string::npos);
    EXPECT_EQ(steam_.Calls(), ""); // InitSafe was never called
    EXPECT_EQ(g_Steam.module, nullptr);
}

TEST_F(SteamStartupTest, InitSafeFalseStartsNoServiceAndReleasesTheLibrary)
{
    InstallDouble();
    steam_.SetInitSafe(false);
    InitSteamFunctions();
    std::string printed = Printed();
    EXPECT_NE(printed.find("SteamAPI_InitSafe() failed\n"), std::string::npos);
    EXPECT_NE(printed.find("SteamInit failed: Steam must be running to play this game (SteamAPI_InitSafe() failed)\n"),
              std::string::npos);
    EXPECT_EQ(printed.find("Steam_UserStats_Init"), std::string::npos);
    EXPECT_EQ(steam_.RegisteredCallbacks(), 0);
    EXPECT_EQ(g_Steam.module, nullptr);
    EXPECT_EQ(Run("steam_stats_ready").real(), -1);
    Steam_Init();
    EXPECT_EQ(Printed(), "Steam already initialised\n");
}

TEST_F(SteamStartupTest, StartRegistersTheServicesAndShutdownUnregistersThem)
{
    InstallDouble();
    InitSteamFunctions();
    std::string printed = Printed();
    EXPECT_NE(printed.find("Steam - Steam_UserStats_Init()\nSteam - Steam_RemoteStorage_Init()\n"
                           "Steam - Steam_Screenshots_Init()\nSteam - Steam_Friends_Init()\nSteam - Steam_UGC_Init()\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("double: warning hook installed\n"), std::string::npos);
    EXPECT_NE(printed.find("g_bSteamInitialised being set to trueSteam_Init\nLoadSteamLib and _steamInit both ok\n"),
              std::string::npos);
    EXPECT_EQ(steam_.RegisteredCallbacks(), 8); // three statistics, screenshot, overlay, three workshop notices
    EXPECT_EQ(Run("steam_initialised").real(), 1);
    EXPECT_EQ(Run("steam_stats_ready").real(), 0);
    EXPECT_EQ(steam_.Calls(), "InitSafe\nRequestCurrentStats\nHookScreenshots 1\n");

    Steam_Init();
    EXPECT_EQ(Printed(), "Steam already initialised\n");
    Steam_Shutdown();
    EXPECT_EQ(Printed(), "Steam_Shutdown\n");
    EXPECT_EQ(steam_.RegisteredCallbacks(), 0);
    EXPECT_EQ(steam_.Calls(), "Shutdown\n");
    EXPECT_EQ(Run("steam_initialised").real(), 0);
}

} // namespace
