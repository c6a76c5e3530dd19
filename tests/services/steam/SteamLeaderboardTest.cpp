// Leaderboards: look-ups shared by queued operations, buffer data, downloads and their "entries" text.
#include <cstring>

#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamLeaderboards.h"
#include "tests/services/steam/SteamTestSupport.h"

namespace {

using SteamLeaderboardTest = SteamTest;

// The first upload starts the look-up and the second finds it under way, so the log has a single
// FindLeaderboard. Both calls return their post ids at once, although nothing is sent until the
// board is found.
TEST_F(SteamLeaderboardTest, TwoUploadsToANewBoardShareOneLookUpAndTheSecondGoesFirst)
{
    StartReady();
    steam_.AddBoard("hi", 900);
    EXPECT_EQ(Run("steam_upload_score", {"hi", 10}).real(), 1);
    EXPECT_EQ(Run("steam_upload_score_ext", {"hi", 20, 1}).real(), 2);
    EXPECT_EQ(steam_.Calls(), "FindLeaderboard hi\n");
    Steam_RunCallbacks(); // found: the queue is sent, newest first, both keeping the best score
    EXPECT_EQ(steam_.Calls(), "UploadLeaderboardScore 900 1 20 0\nUploadLeaderboardScore 900 1 10 0\n");
    EXPECT_NE(Printed().find("found leaderboard: hi\nSending queued LB post: hi, 20 \nSending queued LB post: hi, 10 \n"),
              std::string::npos);
    // The number after the board handle is the upload method: 2 for this forced upload, 1 for the
    // queued ones above.
    EXPECT_EQ(Run("steam_upload_score_ext", {"hi", 30, 1}).real(), 3); // known now: sent at once, forced
    EXPECT_EQ(steam_.Calls(), "UploadLeaderboardScore 900 2 30 0\n");

    Steam_RunCallbacks();
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event_type"].text(), "leaderboard_upload");
    // Events follow the order of sending and not that of the calls, so post 2 comes first and post
    // 3 last.
    EXPECT_EQ(events[0]["post_id"].real(), 2);
    EXPECT_EQ(events[0]["score"].real(), 20);
    EXPECT_EQ(events[0]["lb_name"].text(), "hi");
    EXPECT_EQ(events[0]["success"].real(), 1);
    EXPECT_EQ(events[0]["updated"].real(), 1);
    EXPECT_EQ(events[2]["post_id"].real(), 3);
    EXPECT_TRUE(g_Services.steam.liveResults.empty());
}

TEST_F(SteamLeaderboardTest, BufferDataIsCutTo256BytesAndPaddedToWords)
{
    StartReady();
    steam_.AddBoard("hi", 900);
    Run("steam_create_leaderboard", {"hi", 1, 1});
    Run("steam_create_leaderboard", {"hi", 1, 1}); // still waiting: nothing sent
    Steam_RunCallbacks();
    EXPECT_EQ(steam_.Calls(), "FindOrCreateLeaderboard hi 1 1\n");

    int32_t big = Buffer_Create(400, BUFFER_FIXED, 1);
    // The buffer's position, not its size of 400, says how much to upload. 300 bytes are cut to
    // 256, which makes 64 words of four bytes.
    Buffer_Get(big)->position = 300;
    Run("steam_upload_score_buffer", {"hi", 5, big});
    EXPECT_NE(Printed().find("steam_upload_score_buffer: requested upload of 300 bytes was truncated to max of 256 bytes\n"),
              std::string::npos);
    // Searching backwards from position 0 compares just the start of the log; the 64 data words
    // after it are not checked.
    EXPECT_EQ(steam_.Calls().rfind("UploadLeaderboardScore 900 1 5 64 ", 0), 0u);

    int32_t small = Buffer_Create(16, BUFFER_FIXED, 1);
    const uint8_t bytes[] = {1, 2, 3, 4, 5, 6, 7};
    std::memcpy(Buffer_Get(small)->GetData(), bytes, sizeof bytes);
    // Five bytes need two words. 1, 2, 3, 4 become 04030201 with the lowest byte first, and the 5
    // is filled up with zeros to 00000005. The 6 and 7 lie past the position and must not slip
    // into the padding.
    Buffer_Get(small)->position = 5;
    Run("steam_upload_score_buffer_ext", {"hi", 6, small, 1});
    EXPECT_EQ(steam_.Calls(), "UploadLeaderboardScore 900 2 6 2 04030201 00000005\n");

    // An unknown buffer costs just the data: the score is still sent, with a word count of 0.
    Run("steam_upload_score_buffer", {"hi", 7, 99});
    EXPECT_EQ(Printed(), "buffer index 99 does not exist - no data will be uploaded\n");
    EXPECT_EQ(steam_.Calls(), "UploadLeaderboardScore 900 1 7 0\n");
}

// A queued download has a script waiting for its id, so it is answered with an event of status -1.
// The queued upload to the same board is dropped without one.
TEST_F(SteamLeaderboardTest, ABoardNotFoundFailsItsQueuedDownloadsAndDropsItsUploads)
{
    StartReady();
    double id = Run("steam_download_scores", {"none", 1, 10}).real();
    Run("steam_upload_score", {"none", 10});
    Steam_RunCallbacks();
    EXPECT_NE(Printed().find("Failed to find leaderboard \"none\"\n"), std::string::npos);
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 1u);
    SteamEventMap& e = events[0];
    EXPECT_EQ(e["event_type"].text(), "leaderboard_download");
    EXPECT_EQ(e["id"].real(), id);
    EXPECT_EQ(e["status"].real(), -1);
    // On failure lb_name and entries are reals and not strings, so a script has to look at status
    // before it reads them as text.
    EXPECT_EQ(e["lb_name"].kind(), VALUE_REAL);
    EXPECT_EQ(e["entries"].kind(), VALUE_REAL);
    EXPECT_EQ(e["entries"].real(), 0);
    EXPECT_EQ(e["num_entries"].real(), 0);
    EXPECT_TRUE(g_Services.steam.boards.empty()); // removed: the name may be looked up again
    EXPECT_EQ(g_Services.steam.pending.head, nullptr);
}

TEST_F(SteamLeaderboardTest, DownloadsDeliverTheEntriesAsJson)
{
    StartReady();
    steam_.AddBoard("hi", 900);
    steam_.AddBoard("empty", 901);
    // In little-endian memory this word is the bytes "abcd", whose base64 form is the YWJjZA==
    // expected below.
    const int32_t words[] = {0x64636261};
    steam_.AddEntry(900, 7, 1, 500, words, 1);
    steam_.AddEntry(900, 8, 2, 400, nullptr, 0);
    steam_.SetPersona(7, "Ann \"The\" \\Ace\\");
    steam_.SetPersona(8, "line\nbreak\x01");
    double first = Run("steam_download_scores", {"hi", 1, 10}).real();
    double second = Run("steam_download_friends_scores", {"empty"}).real();
    EXPECT_EQ(second, first + 1);
    Steam_RunCallbacks(); // both found, both sent
    Steam_RunCallbacks(); // both answered
    EXPECT_NE(Printed().find("got scores for lb:hi 2 entries\n"), std::string::npos);
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 2u);
    // Sorted by id, so that the checks do not depend on which download is answered first.
    std::map<double, SteamEventMap> byId;
    for (auto& e : events) byId[e["id"].real()] = e;
    SteamEventMap& full = byId[first];
    EXPECT_EQ(full["status"].real(), 0);
    EXPECT_EQ(full["lb_name"].text(), "hi");
    EXPECT_EQ(full["num_entries"].real(), 2);
    // A comma stands between entries but not after the last one, and an entry without data has no
    // "data" key. An empty board still gives a complete object, as checked below.
    EXPECT_EQ(full["entries"].text(), "{\n\"entries\": [\n"
                                      "{ \"name\":\"Ann \\\"The\\\" \\\\Ace\\\\\" , \"score\":500 , \"rank\":1, \"data\":\"YWJjZA==\" },\n"
                                      "{ \"name\":\"line\\nbreak\\u0001\" , \"score\":400 , \"rank\":2 }\n"
                                      "]}");
    EXPECT_EQ(byId[second]["entries"].text(), "{\n\"entries\": [\n]}");
    EXPECT_EQ(byId[second]["num_entries"].real(), 0);
}

TEST_F(SteamLeaderboardTest, ADownloadKeepsTheFirstHundredEntries)
{
    StartReady();
    steam_.AddBoard("many", 902);
    // The score is 1000 - rank, so entry 100 has 900. Finding it right before the closing bracket
    // shows that entry 101 was cut and that no comma was left behind.
    for (int32_t rank = 1; rank <= 101; ++rank) steam_.AddEntry(902, uint64_t(rank), rank, 1000 - rank, nullptr, 0);
    Run("steam_download_scores", {"many", 1, 101});
    Steam_RunCallbacks();
    Steam_RunCallbacks();
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["num_entries"].real(), 100);
    std::string entries = events[0]["entries"].text();
    EXPECT_EQ(Count(entries, "\"rank\":"), 100u);
    EXPECT_NE(entries.find("\"score\":900 , \"rank\":100 }\n]}"), std::string::npos);
}

TEST_F(SteamLeaderboardTest, LostLookUpIsRetriedAndNotLoggedOnIsRefused)
{
    StartReady();
    steam_.AddBoard("hi", 900);
    // This spoils the look-up's answer. The first pass sends the look-up again and keeps the
    // queued upload, the second finds the board and sends it.
    steam_.FailNextResult();
    Run("steam_upload_score", {"hi", 10});
    Steam_RunCallbacks();
    EXPECT_NE(Printed().find("IO Error finding leaderboard \"hi\" - retrying\n"), std::string::npos);
    EXPECT_EQ(steam_.Calls(), "FindLeaderboard hi\nFindLeaderboard hi\n");
    Steam_RunCallbacks();
    EXPECT_EQ(steam_.Calls(), "UploadLeaderboardScore 900 1 10 0\n");
    // Empties the captured text, so that the comparison at the end sees just the refusals.
    Printed();

    // Being logged off is refused even for "hi", which is already known. Upload and download
    // answer -1 in place of an id, while create answers 0.
    steam_.SetLoggedOn(false);
    EXPECT_EQ(Run("steam_upload_score", {"hi", 10}).real(), -1);
    EXPECT_EQ(Run("steam_download_scores", {"hi", 1, 2}).real(), -1);
    EXPECT_EQ(Run("steam_create_leaderboard", {"x", 1, 1}).real(), 0);
    EXPECT_EQ(Printed(), "Upload score failed: must be logged on\nDownload scores failed: must be logged on\n"
                         "Create leaderboard failed: must be logged on\n");
}

} // namespace
