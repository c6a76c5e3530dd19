// Statistics and achievements: nothing before the values arrive, one store per step, retries, other games.
#include "tests/services/steam/SteamTestSupport.h"

namespace {

using SteamStatsTest = SteamTest;

// StartReady is avoided because it would deliver the statistics. Setters and getters answer 0
// here, not -1: Steam runs, but the values are not there yet.
TEST_F(SteamStatsTest, WritesBeforeTheStatsArriveGiveZeroAndAreNeverStored)
{
    InstallDouble();
    InitSteamFunctions();
    // Drops the calls and messages of the start, so that the empty log below speaks for the
    // built-ins alone.
    steam_.Calls();
    Printed();
    EXPECT_EQ(Run("steam_set_achievement", {"WIN"}).real(), 0);
    EXPECT_EQ(Run("steam_set_stat_int", {"kills", 3}).real(), 0);
    EXPECT_EQ(Run("steam_get_stat_int", {"kills"}).real(), 0);
    // A pass before the values arrive must not store anything either.
    Steam_RunCallbacks();
    steam_.Send(UserStatsReceived_t{480, 1});
    Steam_RunCallbacks();
    // The second pass after the arrival would bring out an early write that had been remembered
    // and stored late.
    Steam_RunCallbacks();
    EXPECT_EQ(steam_.Calls(), ""); // nothing set, nothing stored
    EXPECT_EQ(Printed(), "Received stats and achievements from Steam\n");
    EXPECT_EQ(Run("steam_stats_ready").real(), 1);
}

// Four changes fall between two passes. The first pass stores them together; the second finds
// nothing changed and must not store again, so the count stays 1.
TEST_F(SteamStatsTest, ChangesOfOneStepMakeOneStore)
{
    StartReady();
    EXPECT_EQ(Run("steam_set_achievement", {"A"}).real(), 1);
    EXPECT_EQ(Run("steam_set_achievement", {"B"}).real(), 1);
    EXPECT_EQ(Run("steam_set_stat_float", {"speed", 2.75}).real(), 1);
    EXPECT_EQ(Run("steam_set_stat_avg_rate", {"rate", 1.5, 60.25}).real(), 1);
    EXPECT_EQ(Run("steam_get_achievement", {"A"}).real(), 1);
    EXPECT_EQ(Run("steam_get_achievement", {"C"}).real(), 0);
    Steam_RunCallbacks();
    Steam_RunCallbacks();
    EXPECT_EQ(Count(Printed(), "StoreStats called\n"), 1u);
    // 2.75 reaches the library as a 32-bit float
    EXPECT_NE(steam_.Calls().find("SetStat float speed 2.75\nUpdateAvgRateStat rate 1.5 60.25\nStoreStats\n"),
              std::string::npos);
}

TEST_F(SteamStatsTest, IntegerStatsReadBackAndMissingOnesReadZero)
{
    StartReady();
    steam_.SetStat("kills", 41);
    EXPECT_EQ(Run("steam_get_stat_int", {"kills"}).real(), 41);
    EXPECT_EQ(Run("steam_set_stat_int", {"kills", 42}).real(), 1);
    EXPECT_EQ(Run("steam_get_stat_int", {"kills"}).real(), 42);
    EXPECT_EQ(Run("steam_get_stat_float", {"nothing"}).real(), 0);
}

// Passes one and two are refused, pass three is accepted and pass four has nothing left to store,
// which makes three calls. A fourth would mean the change was not cleared after success.
TEST_F(SteamStatsTest, RefusedStoreIsTriedAgainNextStep)
{
    StartReady();
    steam_.SetStoreAnswer(false);
    Run("steam_set_achievement", {"A"});
    Steam_RunCallbacks();
    Steam_RunCallbacks();
    steam_.SetStoreAnswer(true);
    Steam_RunCallbacks();
    Steam_RunCallbacks();
    EXPECT_EQ(Count(steam_.Calls(), "StoreStats\n"), 3u);
}

TEST_F(SteamStatsTest, StoredResultsAndOtherGamesRecords)
{
    StartReady();
    const std::pair<int32_t, const char*> stored[] = {
        {1, "StoreStats - success\n"}, {8, "StoreStats - some failed to validate\n"}, {2, "Error storing stats\n"}};
    // One notice per pass, because Printed must equal exactly one line for each code.
    for (auto [code, line] : stored) {
        steam_.Send(UserStatsStored_t{480, code});
        Steam_RunCallbacks();
        EXPECT_EQ(Printed(), line);
    }
    // The running game is 480, so records for 481 have to be dropped without a message, even
    // though they report success.
    steam_.Send(UserStatsStored_t{481, 1});
    steam_.Send(UserAchievementStored_t{481, "A"});
    Steam_RunCallbacks();
    EXPECT_EQ(Printed(), "");
    steam_.Send(UserAchievementStored_t{480, "A"});
    Steam_RunCallbacks();
    EXPECT_EQ(Printed(), "achievement store SUCCESS\n");
}

TEST_F(SteamStatsTest, AnotherGamesStatsDoNotMakeTheseReady)
{
    InstallDouble();
    InitSteamFunctions();
    Printed();
    // The first notice succeeds but belongs to another game; the second is for this game but
    // carries a failing code. Just the second prints, and neither makes the statistics ready.
    steam_.Send(UserStatsReceived_t{999, 1});
    steam_.Send(UserStatsReceived_t{480, 3});
    Steam_RunCallbacks();
    EXPECT_EQ(Printed(), "RequestStats - failed: 3\n");
    EXPECT_EQ(Run("steam_stats_ready").real(), 0);
}

TEST_F(SteamStatsTest, ResetsLeaveTheirResultUndefinedAndStoreNextStep)
{
    StartReady();
    EXPECT_EQ(Run("steam_reset_all_stats").kind(), VALUE_UNDEFINED);
    EXPECT_EQ(Run("steam_reset_all_stats_achievements").kind(), VALUE_UNDEFINED);
    Steam_RunCallbacks();
    // The 0 and the 1 tell the two resets apart: without and with the achievements. Both wait for
    // the next pass and share a single store.
    EXPECT_EQ(steam_.Calls(), "ResetAllStats 0\nResetAllStats 1\nStoreStats\n");
}

TEST_F(SteamStatsTest, ANameThatIsNotTextReachesTheLibraryAsEmptyText)
{
    StartReady();
    steam_.Calls();
    Run("steam_set_achievement", {Val()});
    Run("steam_get_achievement", {Val()});
    Run("steam_set_stat_int", {Val(), 3});
    Run("steam_get_stat_float", {Val()});
    std::string calls = steam_.Calls();
    EXPECT_NE(calls.find("SetAchievement \n"), std::string::npos) << calls;
    // The two spaces enclose the empty name: the log format is "SetStat int", the name, then the
    // value.
    EXPECT_NE(calls.find("SetStat int  3\n"), std::string::npos) << calls;
}

} // namespace
