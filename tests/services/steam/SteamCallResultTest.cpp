// How call results reach their handlers: zero handles, results under other handles, handlers freed.
#include "tests/services/steam/SteamTestSupport.h"

namespace {

using SteamCallResultTest = SteamTest;

// A zero handle means that the library made no call, so no answer can arrive and a handler kept
// waiting would stay for good. Neither a registration nor an entry in liveResults may remain.
TEST_F(SteamCallResultTest, ZeroHandleRegistersAndPostsNothing)
{
    StartReady();
    steam_.SetZeroHandles(true);
    Run("steam_ugc_subscribe_item", {Val::Int64(12)});
    Run("steam_ugc_create_item", {480, 0});
    EXPECT_EQ(steam_.RegisteredCallResults(), 0);
    EXPECT_TRUE(g_Services.steam.liveResults.empty()); // no result will come: the handlers are gone already
    Steam_RunCallbacks();
    EXPECT_TRUE(Events().empty());
}

TEST_F(SteamCallResultTest, ResultUnderAnotherHandleRunsNothing)
{
    StartReady();
    double id = Run("steam_ugc_subscribe_item", {Val::Int64(12)}).real();
    // The result comes under handle 12345, which is not the one the subscribe call waits for. The
    // handler must ignore it and stay in liveResults, so that the real result still finds it in
    // the pass below.
    EXPECT_EQ(steam_.RunStray(12345), 1);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(g_Services.steam.liveResults.size(), 1u);
    Steam_RunCallbacks();
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_type"].text(), "ugc_subscribe_item");
    EXPECT_EQ(events[0]["id"].real(), id);
    EXPECT_EQ(events[0]["result"].real(), 1);
    EXPECT_EQ(events[0]["published_file_id"].v.i64, 12);
    EXPECT_TRUE(g_Services.steam.liveResults.empty());
    EXPECT_EQ(steam_.RegisteredCallResults(), 0);
}

// An I/O failure still posts, with result 0; handlers still waiting at shut-down are freed.
TEST_F(SteamCallResultTest, IoFailurePostsResultZeroAndShutdownFreesWaitingHandlers)
{
    StartReady();
    steam_.FailNextResult();
    Run("steam_ugc_create_item", {480, 0});
    Steam_RunCallbacks();
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_type"].text(), "ugc_create_item");
    EXPECT_EQ(events[0]["result"].real(), 0);
    EXPECT_EQ(events[0]["legal_agreement_required"].real(), 1);

    // No callback pass follows these two requests, so both handlers are still waiting when
    // Steam_Shutdown runs. It must unregister them as well as empty liveResults, or the library
    // would keep pointers to freed handlers.
    Run("steam_ugc_send_query", {Val::Int64(4001)});
    Run("steam_download_scores", {"later", 1, 2});
    EXPECT_EQ(g_Services.steam.liveResults.size(), 2u);
    Steam_Shutdown();
    EXPECT_TRUE(g_Services.steam.liveResults.empty());
    EXPECT_EQ(steam_.RegisteredCallResults(), 0);
}

} // namespace
