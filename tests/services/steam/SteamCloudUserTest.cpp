// Cloud files and workshop publishing, workshop items, the user, the overlay and screenshots.
#include "tests/services/steam/SteamTestSupport.h"

namespace {

using SteamCloudUserTest = SteamTest;

// Builds a script array with the items at indexes 0, 1, 2 and so on. The items may mix strings and
// numbers, which the tag test relies on.
Val TagArray(std::initializer_list<Val> items)
{
    Val array;
    int32_t i = 0;
    for (const Val& item : items) Value_SetIndexed(&array.v, &item.v, i++);
    return array;
}

// The size given to steam_file_write can shorten the text but not lengthen it: 3 of "hello" stores
// "hel", while 100000 for "abc" stores 3 bytes.
TEST_F(SteamCloudUserTest, CloudFilesWriteReadAndNeverReadPastTheText)
{
    StartReady();
    EXPECT_EQ(Run("steam_file_read", {"missing.txt"}).text(), "");
    EXPECT_EQ(Printed(), "File read failed: file does not exist\n");

    EXPECT_EQ(Run("steam_file_write", {"a.txt", "hello", 3}).real(), 1);
    // Reading the call log also empties it, so each comparison in these tests covers the calls
    // since the previous one.
    EXPECT_EQ(steam_.Calls(), "FileForget a.txt\nFileWrite a.txt 3\nSetSyncPlatforms a.txt -1\n");
    EXPECT_EQ(Run("steam_file_read", {"a.txt"}).text(), "hel");
    EXPECT_EQ(Run("steam_file_write", {"b.txt", "abc", 100000}).real(), 1); // the size stops at the text's end
    int32_t size = 0;
    const char* stored = steam_.File("b.txt", &size);
    // The stored data is measured by its size, so the string is built from pointer and length and
    // not up to a terminator.
    EXPECT_EQ(std::string(stored, size_t(size)), "abc");
    EXPECT_EQ(Run("steam_file_size", {"b.txt"}).real(), 3);

    // The save area's copy of a local file wins over the program folder's.
    Put(save_ + "/local.txt", "from save");
    Put(game_ + "/local.txt", "from game");
    EXPECT_EQ(Run("steam_file_write_file", {"c.txt", "local.txt"}).real(), 1);
    EXPECT_EQ(Run("steam_file_read", {"c.txt"}).text(), "from save");
    EXPECT_EQ(Run("steam_file_write_file", {"d.txt", "none.txt"}).real(), 0);
    EXPECT_NE(Printed().find("Failed to find local file none.txt\n"), std::string::npos);
}

// A publish takes two callback passes: the first answers the file share and sends
// PublishWorkshopFile, the second answers that call. Until then another publish is refused with 0;
// afterwards a new one is accepted.
TEST_F(SteamCloudUserTest, PublishSharesTheFileThenPublishesOnce)
{
    StartReady();
    // A file that is not in remote storage fails at once and leaves no publish in progress, as the
    // accepted call after PutFile shows.
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "Title", "Text"}).real(), 0);
    EXPECT_EQ(Printed(), "Write file \"level.dat\" to remote storage first\n");
    steam_.PutFile("level.dat", "L", 1);
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "Title", "Text"}).real(), 1);
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "Title", "Text"}).real(), 0);
    EXPECT_NE(Printed().find("Workshop publish already in progress...\n"), std::string::npos);
    // One share in the log: the refused call must not share the file again, and an empty preview
    // name adds no share of its own.
    EXPECT_EQ(steam_.Calls(), "FileShare level.dat\n");
    Steam_RunCallbacks();
    EXPECT_EQ(steam_.Calls(), "PublishWorkshopFile level.dat [] 480 Title Text 0 -1 0\n");
    Steam_RunCallbacks();
    EXPECT_EQ(Printed(), "File share success\nworkshop publish success\n");
    EXPECT_TRUE(Events().empty()); // publishing posts no events
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "Title", "Text"}).real(), 1);
}

// Each failed share reports its own error, hence two messages for one publish. No
// PublishWorkshopFile follows, and the publish counts as ended, so the last call is accepted.
TEST_F(SteamCloudUserTest, FailedPreviewShareEndsThePublishWithoutPublishing)
{
    StartReady();
    steam_.PutFile("level.dat", "L", 1);
    steam_.PutFile("shot.png", "P", 1);
    steam_.SetShareResult(2);
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "shot.png", "T", "D"}).real(), 1);
    Steam_RunCallbacks();
    EXPECT_EQ(steam_.Calls(), "FileShare level.dat\nFileShare shot.png\n");
    EXPECT_EQ(Count(Printed(), "File share failed with error: 2\n"), 2u);
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "T", "D"}).real(), 1);
}

// A share the library made no call for never answers: the publish waits only for the other, then ends
// unpublished, and no answer is left over to count for the next publish.
TEST_F(SteamCloudUserTest, ShareWithoutACallEndsThePublishOnceTheOtherHasAnswered)
{
    StartReady();
    steam_.PutFile("level.dat", "L", 1);
    steam_.PutFile("shot.png", "P", 1);
    // The first share still gets a real handle; the ones after it get zero until
    // SetZeroHandles(false) below.
    steam_.SetZeroHandlesAfter(1); // the preview's share makes no call
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "shot.png", "T", "D"}).real(), 1);
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "T", "D"}).real(), 0); // still waiting
    Steam_RunCallbacks();
    // The second pass would bring out a publish sent by the first one. The log still holds just
    // the two shares.
    Steam_RunCallbacks();
    EXPECT_EQ(steam_.Calls(), "FileShare level.dat\nFileShare shot.png\n");
    EXPECT_NE(Printed().find("Workshop publish already in progress...\n"), std::string::npos);

    // With no share made at all the publish is over at once.
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "T", "D"}).real(), 1);
    // Zero handles are still in force, so neither of these calls has a share to wait for. That the
    // second returns 1 and not 0 shows that the first did not stay in progress.
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "", "T", "D"}).real(), 1);
    steam_.SetZeroHandles(false);
    EXPECT_EQ(Run("steam_publish_workshop_file", {"level.dat", "shot.png", "T", "D"}).real(), 1);
    Steam_RunCallbacks();
    Steam_RunCallbacks();
    // With real handles again, one pass answers both shares and the next one the publish. Exactly
    // one PublishWorkshopFile means that no answer from the earlier attempts was counted towards
    // this one.
    EXPECT_EQ(Count(steam_.Calls(), "PublishWorkshopFile "), 1u);
    EXPECT_TRUE(g_Services.steam.liveResults.empty());
}

TEST_F(SteamCloudUserTest, WorkshopItemsTagsNoticesAndDownloads)
{
    StartReady();
    // Entries that are not strings are skipped, so "red", 3, "blue" becomes red,blue. An array
    // with no string in it gives 0.
    EXPECT_EQ(Run("steam_ugc_set_item_tags", {Val::Int64(5000), TagArray({"red", 3, "blue"})}).real(), 1);
    EXPECT_EQ(steam_.Calls(), "SetItemTags 5000 red,blue\n");
    EXPECT_EQ(Run("steam_ugc_set_item_tags", {Val::Int64(5000), TagArray({1, 2})}).real(), 0);

    steam_.Send(RemoteStoragePublishedFileSubscribed_t{77, 999}); // another app's item
    steam_.Send(RemoteStoragePublishedFileSubscribed_t{78, 480});
    Steam_RunCallbacks();
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_type"].text(), "ugc_item_subscribed");
    // Item ids are 64 bits wide, while a real holds whole numbers exactly only up to 2^53, so the
    // id has to arrive as an int64.
    EXPECT_EQ(events[0]["published_file_id"].kind(), VALUE_INT64);
    EXPECT_EQ(events[0]["published_file_id"].v.i64, 78);
    EXPECT_EQ(Printed(), "Steam UGC - an item was subscribed (78)\n");

    // The destination is resolved in the save area; a name that climbs out of it is refused.
    double id = Run("steam_ugc_download", {Val::Int64(31), "pack/item.bin"}).real();
    EXPECT_EQ(steam_.Calls(), "UGCDownloadToLocation 31 " + save_ + "/pack/item.bin 0\n");
    // The refusal comes before the library is called: the log stays empty and the pass below posts
    // one event, for the first download.
    EXPECT_EQ(Run("steam_ugc_download", {Val::Int64(31), "../../../etc/passwd"}).real(), -1);
    EXPECT_EQ(steam_.Calls(), "");
    Steam_RunCallbacks();
    events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["id"].real(), id);
    // The event gives the destination as the script wrote it, not the resolved path that the
    // library received.
    EXPECT_EQ(events[0]["dest_filename"].text(), "pack/item.bin");
    EXPECT_EQ(events[0]["original_filename"].text(), "original.bin");
}

TEST_F(SteamCloudUserTest, QueryWithoutResultsAndUpdateProgress)
{
    StartReady();
    Val query = Run("steam_ugc_create_query_all", {0, 1, 2});
    ASSERT_EQ(query.kind(), VALUE_INT64);
    EXPECT_EQ(steam_.Calls(), "CreateQueryAllUGCRequest 0 1 0 480 2\n");
    double id = Run("steam_ugc_send_query", {query}).real();
    Steam_RunCallbacks();
    // The query handle is released once its answer has been handled, even when there are no
    // results; otherwise each query would leave one behind in the library.
    EXPECT_EQ(steam_.Calls(), "SendQueryUGCRequest 4001\nReleaseQueryUGCRequest 4001\n");
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_type"].text(), "ugc_query");
    EXPECT_EQ(events[0]["id"].real(), id);
    EXPECT_EQ(events[0]["result"].real(), 1);
    // An answer without results has no results_list key at all, so a script must test for the key
    // before it uses the list.
    EXPECT_EQ(events[0].count("results_list"), 0u);

    Val map = Val(DS_CreateMap());
    EXPECT_EQ(Run("steam_ugc_get_item_update_progress", {Val::Int64(5000), map}).real(), 1);
    SteamEventMap progress = ReadMap(int32_t(map.real()));
    EXPECT_EQ(progress["status_code"].real(), 3);
    EXPECT_EQ(progress["status_string"].text(), "UploadingContent");
    EXPECT_EQ(progress["bytes_processed"].real(), 10);
    EXPECT_EQ(progress["bytes_total"].real(), 40);
}

// The results list goes with the event's map; the item maps it names stay until game code destroys them.
TEST_F(SteamCloudUserTest, QueryResultsAreItemMapsInAListOwnedByTheEvent)
{
    StartReady();
    steam_.SetQueryResults(3); // the third cannot be read
    Val query = Run("steam_ugc_create_query_user", {0, 1, 2, 1});
    // 2147483649 is 0x80000001. The top bit is set, so the id would turn negative if it passed
    // through a signed 32-bit number.
    EXPECT_EQ(steam_.Calls(), "CreateQueryUserUGCRequest 2147483649 0 1 2 0 480 1\n"); // the low 32 bits of the user's id
    double id = Run("steam_ugc_send_query", {query}).real();
    Steam_RunCallbacks();
    int32_t list = -1;
    std::vector<int32_t> items;
    // The list is destroyed together with the event's map, so it must be read inside this
    // callback. The item map indexes are copied out because those maps are still needed
    // afterwards.
    std::vector<SteamEventMap> events = Events([&](int32_t map) {
        list = int32_t(ReadMap(map)["results_list"].real());
        if (CDS_List* results = DS_GetList(list))
            for (int32_t i = 0; i < results->Size(); ++i) items.push_back(int32_t(results->GetItem(i)->real));
    });
    ASSERT_EQ(events.size(), 1u);
    SteamEventMap& event = events[0];
    EXPECT_EQ(event["event_type"].text(), "ugc_query");
    EXPECT_EQ(event["id"].real(), id);
    // This is the library's count, not the length of the list: it stays 3 although just two items
    // could be read.
    EXPECT_EQ(event["num_results"].real(), 3);
    EXPECT_EQ(event["total_matching"].real(), 13);
    EXPECT_EQ(event["cached_data"].real(), 1);
    EXPECT_EQ(event["ugc_query_handle"].v.i64, 4000);
    ASSERT_EQ(items.size(), 2u); // the unreadable third is left out
    EXPECT_NE(steam_.Calls().find("ReleaseQueryUGCRequest 4000\n"), std::string::npos);
    EXPECT_EQ(DS_GetList(list), nullptr); // gone with the event's map
    SteamEventMap item = ReadMap(items[1]);
    EXPECT_EQ(item["published_file_id"].v.i64, 6001);
    EXPECT_EQ(item["title"].text(), "Item 1");
    EXPECT_EQ(item["tags"].text(), "red,blue");
    EXPECT_EQ(item["consumer_app_id"].real(), 480);
    EXPECT_EQ(item["steam_id_owner"].v.i64, int64_t(0x180000001ull));
    // The account id is the low half of the owner's id, taken as unsigned: 0x180000001 gives
    // 0x80000001.
    EXPECT_EQ(item["account_id_owner"].real(), double(0x80000001u));
    EXPECT_EQ(item["banned"].real(), 1);
    EXPECT_EQ(item["score"].real(), 0.75);
    EXPECT_EQ(item.size(), 27u); // every key of an item's details
    // The item maps do not go with the event, so the test does the part of game code and destroys
    // them.
    DS_DestroyMap(items[0]);
    DS_DestroyMap(items[1]);

    // A details request with result 1 puts the same keys into its own event.
    double details = Run("steam_ugc_request_item_details", {Val::Int64(42), 60}).real();
    Steam_RunCallbacks();
    events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_type"].text(), "ugc_item_details");
    EXPECT_EQ(events[0]["id"].real(), details);
    EXPECT_EQ(events[0]["published_file_id"].v.i64, 42);
    EXPECT_EQ(events[0]["title"].text(), "An item");
    EXPECT_EQ(events[0].size(), 4u + 26u); // event_type, id, result, cached_data; "result" is shared
}

// Start-up itself lists the subscribed items and allows their folders, so the item must be in the
// double before InitSteamFunctions runs. That is why the steps are spelled out here instead of
// calling StartReady.
TEST_F(SteamCloudUserTest, InstalledLegacyItemAllowsItsFolderOnce)
{
    InstallDouble();
    // The path of a legacy item names a file, not a folder. The folder that gets allowed is the
    // path without its last part, /workshop/5.
    steam_.SetItem(5, 2 | 4, (root_ + "/workshop/5/file.bin").c_str());
    InitSteamFunctions();
    std::string printed = Printed();
    EXPECT_NE(printed.find("Found 1 subscribed items\n"), std::string::npos);
    EXPECT_EQ(Count(printed, "Adding Workshop Item to whitelist: " + root_ + "/workshop/5\n"), 1u) << printed;
    Val map = Val(DS_CreateMap());
    EXPECT_EQ(Run("steam_ugc_get_item_install_info", {Val::Int64(5), map}).real(), 1);
    EXPECT_EQ(Printed(), ""); // already listed
    EXPECT_EQ(ReadMap(int32_t(map.real()))["legacy_item"].real(), 1);
    // The map still holds the details of item 5 from the call above. A failed look-up must empty
    // it, or a script would take the old values for those of item 6.
    EXPECT_EQ(Run("steam_ugc_get_item_install_info", {Val::Int64(6), map}).real(), 0);
    EXPECT_TRUE(ReadMap(int32_t(map.real())).empty());
}

TEST_F(SteamCloudUserTest, UserOverlayAndScreenshots)
{
    StartReady();
    // Index 5, Achievements, is the last one. Indexes on either side of the range give 0 and do
    // not reach the library.
    for (int index : {6, -1}) EXPECT_EQ(Run("steam_activate_overlay", {index}).real(), 0);
    EXPECT_EQ(steam_.Calls(), "");
    EXPECT_EQ(Run("steam_activate_overlay", {5}).real(), 1);
    EXPECT_EQ(steam_.Calls(), "ActivateGameOverlay Achievements\n");

    // Two requests before a read count as one: the first read answers 1 and clears the flag, the
    // second answers 0.
    steam_.Send(ScreenshotRequested_t{});
    steam_.Send(ScreenshotRequested_t{});
    Steam_RunCallbacks();
    EXPECT_EQ(Run("steam_is_screenshot_requested").real(), 1);
    EXPECT_EQ(Run("steam_is_screenshot_requested").real(), 0);

    EXPECT_EQ(Run("steam_send_screenshot", {"shot.png", 4, 3}).real(), -1);
    EXPECT_EQ(Printed(), "steam_send_screenshot: failed to find file shot.png\n");
    Put(save_ + "/shot.png", "png");
    // The library's screenshot handle comes back as an unsigned number, so a set top bit does not
    // make it look like the -1 that stands for failure.
    EXPECT_EQ(Run("steam_send_screenshot", {"shot.png", 4, 3}).real(), double(0x80000001u));
    EXPECT_EQ(steam_.Calls(), "AddScreenshotToLibrary " + save_ + "/shot.png 4 3\n");

    steam_.Send(GameOverlayActivated_t{1});
    Steam_RunCallbacks();
    EXPECT_EQ(Run("steam_is_overlay_activated").real(), 1);
    EXPECT_EQ(Printed(), "Steam overlay now active\n");

    // This id is above 2^53 and needs an int64 to stay exact. Its low 32 bits, 0xF0000001, are the
    // account id, which fits a real but must not be read as signed.
    steam_.SetUser(0x1000000F0000001ull);
    EXPECT_EQ(Run("steam_get_user_account_id").real(), double(0xF0000001u));
    EXPECT_EQ(Run("steam_get_user_steam_id").v.i64, int64_t(0x1000000F0000001ull));
    EXPECT_EQ(Run("steam_get_persona_name").text(), "Player One");
    EXPECT_EQ(Run("steam_get_app_id").real(), 480);
}

// The name of user 9 is already known, so its event is posted without a callback pass. User 10
// still gets an id of its own, a higher one, but no event yet.
TEST_F(SteamCloudUserTest, PersonaNameAtHandIsPostedForALaterPass)
{
    StartReady();
    steam_.SetPersona(9, "Nine");
    double id = Run("steam_get_user_persona_name", {Val::Int64(9)}).real();
    double unknown = Run("steam_get_user_persona_name", {Val::Int64(10)}).real();
    EXPECT_GT(unknown, id);
    std::vector<SteamEventMap> events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event_type"].text(), "user_persona_name");
    EXPECT_EQ(events[0]["id"].real(), id);
    EXPECT_EQ(events[0]["persona_name"].text(), "Nine");
    EXPECT_EQ(events[0]["steamid"].v.i64, 9);
}

} // namespace
