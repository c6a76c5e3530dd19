// Start-up decisions, loading the library from the program folder, failures and shut-down.
#include "tests/services/steam/SteamTestSupport.h"

namespace {

using SteamStartupTest = SteamTest;

TEST_F(SteamStartupTest, AppIdZeroWritesNothingAndPrintsNothing)
{
    InstallDouble();
    // SetUp has already put 480 here, so the zero has to be set before InitSteamFunctions reads
    // the settings.
    g_Services.steamSettings.appId = 0;
    InitSteamFunctions();
    EXPECT_EQ(Printed(), "");
    EXPECT_FALSE(std::filesystem::exists(bin_ + "/steam_appid.txt"));
    EXPECT_EQ(steam_.Calls(), "");
    // Run fails the test for a name that is not registered, so these two lines also show that the
    // built-ins exist. The plain question answers 0, while a built-in that needs Steam answers -1.
    EXPECT_EQ(Run("steam_initialised").real(), 0);
    EXPECT_EQ(Run("steam_get_achievement", {"A"}).real(), -1);
}

// Without the library every built-in is still there, in registration order with its argument count and
// flag 0, answers for an unavailable Steam, and calls nothing.
TEST_F(SteamStartupTest, BuiltinsWithoutTheLibraryGiveTheirUnavailableValues)
{
    g_Services.steamSettings.appId = 0;
    InitSteamFunctions();
    // The kind counts as much as the number: -1 as a real and -1 as a 64-bit integer are separate
    // answers, and a swap between them must fail.
    enum Answer { MINUS_ONE, ZERO, EMPTY_TEXT, INT64_MINUS_ONE, UNDEFINED };
    struct Case {
        const char* name;
        int32_t arguments;
        Answer answer;
    };
    // Row order is part of the check, because the loop expects consecutive numbers. A new built-in
    // needs its row at the place where it is registered, or every row after it fails too.
    const Case cases[] = {
        {"steam_activate_overlay", 1, MINUS_ONE},
        {"steam_is_overlay_enabled", 0, MINUS_ONE},
        {"steam_is_overlay_activated", 0, MINUS_ONE},
        {"steam_get_persona_name", 0, EMPTY_TEXT},
        {"steam_initialised", 0, ZERO},

        {"steam_is_cloud_enabled_for_app", 0, MINUS_ONE},
        {"steam_is_cloud_enabled_for_account", 0, MINUS_ONE},
        {"steam_file_persisted", 1, MINUS_ONE},
        {"steam_get_quota_total", 0, MINUS_ONE},
        {"steam_get_quota_free", 0, MINUS_ONE},
        {"steam_file_write", 3, MINUS_ONE},
        {"steam_file_write_file", 2, MINUS_ONE},
        {"steam_file_read", 1, EMPTY_TEXT},
        {"steam_file_delete", 1, MINUS_ONE},
        {"steam_file_exists", 1, MINUS_ONE},
        {"steam_file_size", 1, MINUS_ONE},
        {"steam_file_share", 1, MINUS_ONE},
        {"steam_publish_workshop_file", 4, MINUS_ONE},

        {"steam_is_screenshot_requested", 0, MINUS_ONE},
        {"steam_send_screenshot", 3, MINUS_ONE},
        {"steam_is_user_logged_on", 0, MINUS_ONE},
        {"steam_get_user_steam_id", 0, INT64_MINUS_ONE},
        {"steam_current_game_language", 1, EMPTY_TEXT},
        {"steam_available_languages", 1, EMPTY_TEXT},
        {"steam_activate_overlay_browser", 1, ZERO},
        {"steam_activate_overlay_user", 2, ZERO},
        {"steam_activate_overlay_store", 1, ZERO},
        {"steam_get_user_persona_name", 1, ZERO},

        {"steam_set_achievement", 1, MINUS_ONE},
        {"steam_get_achievement", 1, MINUS_ONE},
        {"steam_clear_achievement", 1, MINUS_ONE},
        {"steam_set_stat_int", 2, MINUS_ONE},
        {"steam_set_stat_float", 2, MINUS_ONE},
        {"steam_set_stat_avg_rate", 3, MINUS_ONE},
        {"steam_get_stat_int", 1, MINUS_ONE},
        {"steam_get_stat_float", 1, MINUS_ONE},
        {"steam_get_stat_avg_rate", 1, MINUS_ONE},
        {"steam_reset_all_stats", 0, UNDEFINED},
        {"steam_reset_all_stats_achievements", 0, UNDEFINED},
        {"steam_stats_ready", 0, MINUS_ONE},

        {"steam_create_leaderboard", 3, MINUS_ONE},
        {"steam_upload_score", 2, MINUS_ONE},
        {"steam_download_scores_around_user", 3, MINUS_ONE},
        {"steam_download_scores", 3, MINUS_ONE},
        {"steam_download_friends_scores", 1, MINUS_ONE},
        {"steam_upload_score_buffer", 3, MINUS_ONE},
        {"steam_upload_score_ext", 3, MINUS_ONE},
        {"steam_upload_score_buffer_ext", 4, MINUS_ONE},

        {"steam_get_app_id", 0, MINUS_ONE},
        {"steam_get_user_account_id", 0, MINUS_ONE},

        {"steam_ugc_download", 2, MINUS_ONE},
        {"steam_ugc_create_item", 2, MINUS_ONE},
        {"steam_ugc_start_item_update", 2, UNDEFINED},
        {"steam_ugc_set_item_title", 2, MINUS_ONE},
        {"steam_ugc_set_item_description", 2, MINUS_ONE},
        {"steam_ugc_set_item_visibility", 2, MINUS_ONE},
        {"steam_ugc_set_item_tags", 2, MINUS_ONE},
        {"steam_ugc_set_item_content", 2, MINUS_ONE},
        {"steam_ugc_set_item_preview", 2, MINUS_ONE},
        {"steam_ugc_submit_item_update", 2, MINUS_ONE},
        {"steam_ugc_get_item_update_progress", 2, MINUS_ONE},
        {"steam_ugc_subscribe_item", 1, MINUS_ONE},
        {"steam_ugc_unsubscribe_item", 1, MINUS_ONE},
        {"steam_ugc_num_subscribed_items", 0, MINUS_ONE},
        {"steam_ugc_get_subscribed_items", 1, MINUS_ONE},
        {"steam_ugc_get_item_install_info", 2, MINUS_ONE},
        {"steam_ugc_get_item_update_info", 2, MINUS_ONE},
        {"steam_ugc_request_item_details", 2, MINUS_ONE},
        {"steam_ugc_create_query_user", 4, INT64_MINUS_ONE},
        {"steam_ugc_create_query_user_ex", 7, INT64_MINUS_ONE},
        {"steam_ugc_create_query_all", 3, INT64_MINUS_ONE},
        {"steam_ugc_create_query_all_ex", 5, INT64_MINUS_ONE},
        {"steam_ugc_query_set_cloud_filename_filter", 2, MINUS_ONE},
        {"steam_ugc_query_set_match_any_tag", 2, MINUS_ONE},
        {"steam_ugc_query_set_search_text", 2, MINUS_ONE},
        {"steam_ugc_query_set_ranked_by_trend_days", 2, MINUS_ONE},
        {"steam_ugc_query_add_required_tag", 2, MINUS_ONE},
        {"steam_ugc_query_add_excluded_tag", 2, MINUS_ONE},
        {"steam_ugc_query_set_return_long_description", 2, MINUS_ONE},
        {"steam_ugc_query_set_return_total_only", 2, MINUS_ONE},
        {"steam_ugc_query_set_allow_cached_response", 2, MINUS_ONE},
        {"steam_ugc_send_query", 1, MINUS_ONE},
    };
    // Numbers are counted from wherever the first name landed, so the table does not depend on the
    // registry starting at a fixed number.
    int32_t first = -1;
    ASSERT_TRUE(Code_Function_Find(cases[0].name, &first));
    int32_t at = first;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int32_t number = -1, arguments = -1;
        // The starting values are ones no row expects (-1, -1 and 9), so a lookup that leaves an
        // output unwritten cannot pass by accident.
        uint8_t flag = 9;
        ASSERT_TRUE(Code_Function_Find(c.name, &number));
        // The null pointers stand for outputs not wanted here; the second of them is the function
        // pointer that Find asks for.
        ASSERT_TRUE(Code_Function_GetInfo(number, nullptr, nullptr, &arguments, &flag));
        EXPECT_EQ(number, at++); // registered one after the other, in this order
        EXPECT_EQ(arguments, c.arguments);
        EXPECT_EQ(flag, 0);
        // Each built-in gets the same seven arguments, enough for the longest row,
        // steam_ugc_create_query_user_ex. The unavailable answer may not depend on what they hold,
        // so text where an id belongs does no harm.
        Val result = Run(c.name, {"a", 2, 3, 4, 5, 6, 7});
        switch (c.answer) {
        // Both answers are reals and differ just in value, so they share the kind check and choose
        // 0 or -1 afterwards.
        case MINUS_ONE:
        case ZERO:
            ASSERT_EQ(result.kind(), VALUE_REAL);
            EXPECT_EQ(result.real(), c.answer == ZERO ? 0 : -1);
            break;
        case EMPTY_TEXT:
            ASSERT_EQ(result.kind(), VALUE_STRING);
            EXPECT_EQ(result.text(), "");
            break;
        case INT64_MINUS_ONE:
            // The kind is asserted before the union member is read, since i64 means something only
            // for a 64-bit value.
            ASSERT_EQ(result.kind(), VALUE_INT64);
            EXPECT_EQ(result.v.i64, -1);
            break;
        case UNDEFINED: EXPECT_EQ(result.kind(), VALUE_UNDEFINED); break;
        }
    }
    // After the loop `at` is one past the number of the last row, which equals the count when the
    // last row is also the last registration.
    EXPECT_EQ(Code_Function_Count(), at); // nothing else is registered
    // Asynchronous built-ins were among those called, so an empty request list shows that none of
    // them left a record behind.
    EXPECT_EQ(Async_FirstRequest(), nullptr);
    EXPECT_EQ(Printed(), "");
}

// SetUp leaves the program folder empty and the app id at 480, so the start gets as far as loading
// and fails there.
TEST_F(SteamStartupTest, MissingLibraryFailsOnceAndTheGameRunsOn)
{
    InitSteamFunctions();
    // Printed empties the capture, so the text is taken once and searched several times.
    std::string printed = Printed();
    EXPECT_NE(printed.find("steamfile:" + bin_ + "/steam_appid.txt\n"), std::string::npos) << printed;
    // The text compared stops after "error " because what follows is the loader's own error, which
    // this test does not fix.
    EXPECT_NE(printed.find("ERROR: Failed to load steam_api.dll error "), std::string::npos) << printed;
    EXPECT_NE(printed.find("Failed LoadSteamLib() call: Error loading steam_api.dll\n"), std::string::npos);
    EXPECT_NE(printed.find("SteamInit failed: Error loading steam_api.dll\n"), std::string::npos);
    // The id file is written although the load fails; compare the zero app id, which leaves no
    // file.
    EXPECT_EQ(Get(bin_ + "/steam_appid.txt"), "480");
    EXPECT_EQ(Run("steam_initialised").real(), 0);

    // A failed start counts as the one attempt: the second call prints this single line and does
    // not try the load again, or the load errors would show up here as well.
    Steam_Init();
    EXPECT_EQ(Printed(), "Steam already initialised\n");
    Steam_Shutdown(); // nothing started: nothing to do
    EXPECT_EQ(Printed(), "");
}

// The app id file is the runner's own: a link in its place is not written through (the file it points at
// keeps its bytes), and the start goes on.
TEST_F(SteamStartupTest, AppIdFileIsNeverWrittenThroughALink)
{
    const std::string outside = root_ + "/outside.txt";
    Put(outside, "the user's own file");
    // The link sits exactly where the runner writes its id file and points out of the program
    // folder, so a plain open for writing would replace the text in outside.txt with "480".
    std::filesystem::create_symlink(outside, bin_ + "/steam_appid.txt");
    InitSteamFunctions();
    std::string printed = Printed();
    // The message names the path of the link, not that of its target.
    EXPECT_NE(printed.find("Failed to open " + bin_ + "/steam_appid.txt\n"), std::string::npos) << printed;
    EXPECT_EQ(Get(outside), "the user's own file");
    // The link is still a link, so it was neither followed nor replaced by a new file.
    EXPECT_TRUE(std::filesystem::is_symlink(bin_ + "/steam_appid.txt"));
    std::filesystem::remove(outside);
}

// A bare or relative program path never makes the loader search: a library in the working folder stays unused.
TEST_F(SteamStartupTest, LibraryLoadsOnlyFromTheProgramFolder)
{
    // The copy goes into work_ and not bin_, and steam_ is not opened. TearDown's Close then finds
    // a null module and does nothing.
    std::filesystem::copy_file(VEXA_STEAM_DOUBLE, work_ + "/steam_api.dll");
    // This replaces the full path from SetUp with a name that has no folder part, the case in
    // which a loader given just a file name would fall back to its search path.
    g_Services.steamSettings.programPath = "vexa";
    InitSteamFunctions();
    // The outcome is the same error as for an absent library, which shows that the copy in the
    // working folder was not picked up.
    EXPECT_NE(Printed().find("SteamInit failed: Error loading steam_api.dll\n"), std::string::npos);
    EXPECT_FALSE(Steam_IsInitialised());
}

// The partial build leaves out SteamAPI_Shutdown and SteamAPI_RegisterCallResult. Both have to be
// reported, so the loader must go on looking after the first failed lookup.
TEST_F(SteamStartupTest, TwoMissingExportsFailTheLoad)
{
    InstallDouble(true);
    InitSteamFunctions();
    std::string printed = Printed();
    // The exact count also shows that the other exports were found; one more lost name would make
    // it 3.
    EXPECT_EQ(Count(printed, "ERROR: Failed to find function "), 2u) << printed;
    EXPECT_NE(printed.find("ERROR: Failed to find function SteamAPI_Shutdown error "), std::string::npos);
    EXPECT_NE(printed.find("ERROR: Failed to find function SteamAPI_RegisterCallResult error "), std::string::npos);
    EXPECT_NE(printed.find("SteamInit failed: Failed to find steam api functions\n"), std::string::npos);
    EXPECT_EQ(steam_.Calls(), ""); // InitSafe was never called
    // The handle must be back to null after the failed load, so that nothing later takes the
    // library for loaded.
    EXPECT_EQ(g_Services.steam.module.handle, nullptr);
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
    // Statistics are the first service in the start order that the successful start prints, so its
    // line must be absent here.
    EXPECT_EQ(printed.find("Steam_UserStats_Init"), std::string::npos);
    EXPECT_EQ(steam_.RegisteredCallbacks(), 0);
    EXPECT_EQ(g_Services.steam.module.handle, nullptr);
    // Here -1 means that Steam is unavailable. A running Steam whose statistics have not arrived
    // gives 0 instead.
    EXPECT_EQ(Run("steam_stats_ready").real(), -1);
    Steam_Init();
    EXPECT_EQ(Printed(), "Steam already initialised\n");
}

TEST_F(SteamStartupTest, StartRegistersTheServicesAndShutdownUnregistersThem)
{
    InstallDouble();
    InitSteamFunctions();
    std::string printed = Printed();
    // The five lines are searched for as one piece, so their order is checked and nothing may be
    // printed between them.
    EXPECT_NE(printed.find("Steam - Steam_UserStats_Init()\nSteam - Steam_RemoteStorage_Init()\n"
                           "Steam - Steam_Screenshots_Init()\nSteam - Steam_Friends_Init()\nSteam - Steam_UGC_Init()\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find("double: warning hook installed\n"), std::string::npos);
    // There is no line break between "true" and "Steam_Init": two messages run together, and the
    // comparison depends on it.
    EXPECT_NE(printed.find("g_bSteamInitialised being set to trueSteam_Init\nLoadSteamLib and _steamInit both ok\n"),
              std::string::npos);
    EXPECT_EQ(steam_.RegisteredCallbacks(), 8); // three statistics, screenshot, overlay, three workshop notices
    EXPECT_EQ(Run("steam_initialised").real(), 1);
    EXPECT_EQ(Run("steam_stats_ready").real(), 0);
    // The whole log is compared, so one extra call to a logging function during the start would
    // fail here.
    EXPECT_EQ(steam_.Calls(), "InitSafe\nRequestCurrentStats\nHookScreenshots 1\n");

    Steam_Init();
    EXPECT_EQ(Printed(), "Steam already initialised\n");
    Steam_Shutdown();
    EXPECT_EQ(Printed(), "Steam_Shutdown\n");
    EXPECT_EQ(steam_.RegisteredCallbacks(), 0);
    EXPECT_EQ(steam_.Calls(), "Shutdown\n");
    EXPECT_EQ(Run("steam_initialised").real(), 0);
}

// The pass reset lets a running library go as the shut-down does, each round: the notices and the call
// results still waiting unregistered, the queued leaderboard request dropped, then the library's shut-down,
// once, and the library closed; the next pass starts it again.
TEST_F(SteamStartupTest, ThePassResetShutsARunningLibraryDownOnceAndTheNextPassStartsItAgain)
{
    // The second round shows that the reset leaves nothing behind that would block a new start,
    // such as the mark behind "Steam already initialised".
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // StartReady copies the library file again and opens it anew. Without this Close, Open
        // would overwrite the old handle and the library would stay loaded with one reference too
        // many.
        if (round > 0) steam_.Close();
        StartReady();
        Run("steam_download_scores", {"later", 1, 2}); // queued until its board is found
        Run("steam_ugc_send_query", {Val::Int64(4001)});
        ASSERT_NE(g_Services.steam.pending.head, nullptr);
        // The two are the search for the board and the workshop query. Both still wait because
        // Steam_RunCallbacks has not run since they were started.
        ASSERT_EQ(g_Services.steam.liveResults.size(), 2u);
        ASSERT_GT(steam_.RegisteredCallbacks(), 0);
        ASSERT_GT(steam_.RegisteredCallResults(), 0);
        // Both the log and the console are emptied, so that the exact comparisons below see what
        // the reset did and nothing earlier.
        steam_.Calls();
        Printed();

        Services_Reset();
        // Equality, not a search, is what proves "once": a second shut-down call would add another
        // line.
        EXPECT_EQ(steam_.Calls(), "Shutdown\n");
        EXPECT_EQ(Printed(), "Steam_Shutdown\n");
        EXPECT_EQ(steam_.RegisteredCallbacks(), 0);
        EXPECT_EQ(steam_.RegisteredCallResults(), 0);
        EXPECT_TRUE(g_Services.steam.liveResults.empty());
        EXPECT_EQ(g_Services.steam.pending.head, nullptr);
        EXPECT_EQ(g_Services.steam.interfaces, nullptr);
        EXPECT_EQ(g_Services.steam.module.handle, nullptr);
        EXPECT_FALSE(Steam_IsInitialised());
        Steam_Shutdown(); // nothing runs: nothing more to do
        EXPECT_EQ(steam_.Calls(), "");
    }
}

} // namespace
