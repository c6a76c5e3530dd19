// A stand-in client library for tests: the eleven exports over scripted state. Asynchronous calls queue
// their results, and SteamAPI_RunCallbacks delivers the results and notices queued before it started.
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/steam/SteamApi.h"
#include "tests/services/steam_double/SteamDoubleControl.h"

namespace {

// One delivery waiting for SteamAPI_RunCallbacks. Results and notices share the queue and so
// arrive in the order they were made. The record is held as bytes, because each kind has its own
// type.
struct Queued {
    // Picks the listeners of a notice. A result is matched by its handle instead.
    int32_t id;
    SteamAPICall_t handle; // 0 for notices
    std::vector<uint8_t> record;
    bool ioFailure;
};

struct Entry {
    LeaderboardEntry_t entry;
    // The score's extra words, kept beside the entry because the library hands them out through a
    // separate array.
    std::vector<int32_t> words;
};

struct Item {
    uint32_t state;
    // Empty means the item is not installed, and GetItemInstallInfo then refuses it.
    std::string folder;
};

// All that a test can script or observe is in this one struct, so SteamDouble_Reset can restore
// the defaults by a single assignment.
struct State {
    // failNext is used up by the next call that gets a handle, while zeroHandles stays on until it
    // is switched off or the state is reset.
    bool initSafe = true, loggedOn = true, storeAnswer = true, zeroHandles = false, failNext = false;
    int32_t zeroAfter = -1; // asynchronous calls still given a handle before they all give 0
    // Needs more than 32 bits, so a caller that cuts the id down gets a different user.
    uint64_t user = 0x180000001ull;
    uint32_t app = 480;
    int32_t shareResult = 1;
    uint32_t queryResults = 0;
    // Starts above 0, which is reserved: it marks a notice in the queue and a refused call to the
    // caller.
    uint64_t nextHandle = 100;
    std::map<std::string, int32_t> ints;
    std::map<std::string, float> floats;
    std::map<std::string, bool> achievements;
    std::map<std::string, uint64_t> boards;
    // Keyed by board handle, which also serves as the handle of a downloaded list.
    std::map<uint64_t, std::vector<Entry>> entries;
    std::map<uint64_t, std::string> personas;
    std::map<std::string, std::string> files;
    std::map<uint64_t, Item> items;
    std::vector<Queued> queue;
    // Several objects may listen for one notice id, whereas a result handle belongs to a single
    // object.
    std::multimap<int32_t, CCallbackBase*> callbacks;
    std::map<SteamAPICall_t, CCallbackBase*> results;
    std::string log;
};
State g;

// Declared apart from the definition to carry the format attribute, which makes the compiler check
// the arguments against the format.
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Adds one line to the log that tests compare literally, so any change to a format string here
// changes expected texts. A line is cut at 1023 characters.
void Log(const char* format, ...)
{
    char line[1024];
    va_list list;
    va_start(list, format);
    std::vsnprintf(line, sizeof line, format, list);
    va_end(list);
    g.log += line;
    g.log += '\n';
}

// Queues a copy of the record as the answer to an asynchronous call and returns its handle. The
// record must be plain data with a kCallbackId, since its raw bytes are stored.
template <class Record>
SteamAPICall_t Result(const Record& record)
{
    // Counts down before deciding. With 2, the first call leaves 1 and the second leaves 0, both
    // with handles; the third finds 0 and turns zeroHandles on. The counter ends at -1, which
    // means off.
    if (g.zeroAfter >= 0 && g.zeroAfter-- == 0) g.zeroHandles = true;
    // A refused call queues nothing and leaves failNext set for the next one that gets a handle.
    if (g.zeroHandles) return 0;
    SteamAPICall_t handle = g.nextHandle++;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    g.queue.push_back({Record::kCallbackId, handle, std::vector<uint8_t>(bytes, bytes + sizeof record), g.failNext});
    g.failNext = false;
    return handle;
}

// Cuts text that is too long and still terminates it, so it fits the fixed arrays in the records.
void Copy(char* out, size_t size, const std::string& text)
{
    std::snprintf(out, size, "%s", text.c_str());
}

class User final : public ISteamUser {
public:
    bool BLoggedOn() override { return g.loggedOn; }
    SteamId_t GetSteamID() override { return g.user; }
};
class Friends final : public ISteamFriends {
public:
    const char* GetPersonaName() override { return "Player One"; }
    const char* GetFriendPersonaName(SteamId_t user) override
    {
        // The lookup does not add the unknown user, which matters because RequestUserInformation
        // judges by presence in this table. The returned pointer lasts until the name is set again
        // or the state is reset.
        auto it = g.personas.find(user);
        return it == g.personas.end() ? "" : it->second.c_str();
    }
    // True for a user whose name is not known yet. No notice follows by itself; a test sets the
    // name and sends the notice when it wants the answer to arrive.
    bool RequestUserInformation(SteamId_t user, bool) override { return g.personas.count(user) == 0; }
    void ActivateGameOverlay(const char* dialog) override { Log("ActivateGameOverlay %s", dialog); }
    void ActivateGameOverlayToWebPage(const char* url) override { Log("ActivateGameOverlayToWebPage %s", url); }
    void ActivateGameOverlayToUser(const char* dialog, SteamId_t user) override
    {
        Log("ActivateGameOverlayToUser %s %llu", dialog, (unsigned long long)user);
    }
    void ActivateGameOverlayToStore(AppId_t app, int32_t flag) override { Log("ActivateGameOverlayToStore %u %d", app, flag); }
};
class Utils final : public ISteamUtils {
public:
    AppId_t GetAppID() override { return g.app; }
    bool IsOverlayEnabled() override { return true; }
};
class Apps final : public ISteamApps {
public:
    const char* GetCurrentGameLanguage() override { return "english"; }
    const char* GetAvailableGameLanguages() override { return "english,german"; }
};
class Stats final : public ISteamUserStats {
public:
    // Just logs the request. The matching UserStatsReceived_t has to be sent by the test, which
    // lets it look at the time before the values arrive.
    bool RequestCurrentStats() override
    {
        Log("RequestCurrentStats");
        return true;
    }
    // Integer and float stats are in separate tables, chosen by the pointer type. A name set as
    // one kind is unknown to the other, and an unknown name leaves the output untouched.
    bool GetStat(const char* name, int32_t* value) override
    {
        auto it = g.ints.find(name);
        if (it == g.ints.end()) return false;
        *value = it->second;
        return true;
    }
    bool GetStat(const char* name, float* value) override
    {
        auto it = g.floats.find(name);
        if (it == g.floats.end()) return false;
        *value = it->second;
        return true;
    }
    bool SetStat(const char* name, int32_t value) override
    {
        Log("SetStat int %s %d", name, value);
        g.ints[name] = value;
        return true;
    }
    bool SetStat(const char* name, float value) override
    {
        // Nine digits are enough to tell any two floats apart, so the log shows the exact value
        // received; 2.75 still prints as "2.75".
        Log("SetStat float %s %.9g", name, double(value));
        g.floats[name] = value;
        return true;
    }
    // Logged but not stored, so a later GetStat under this name does not see the rate.
    bool UpdateAvgRateStat(const char* name, float count, double length) override
    {
        Log("UpdateAvgRateStat %s %.9g %.17g", name, double(count), length);
        return true;
    }
    // Succeeds for any name: the map adds an unknown one as false.
    bool GetAchievement(const char* name, bool* achieved) override
    {
        *achieved = g.achievements[name];
        return true;
    }
    bool SetAchievement(const char* name) override
    {
        Log("SetAchievement %s", name);
        g.achievements[name] = true;
        return true;
    }
    bool ClearAchievement(const char* name) override
    {
        Log("ClearAchievement %s", name);
        g.achievements[name] = false;
        return true;
    }
    // Reports the scripted answer and queues no UserStatsStored_t; a test sends that itself.
    bool StoreStats() override
    {
        Log("StoreStats");
        return g.storeAnswer;
    }
    // The tables keep their values; what a test can see of a reset is the log line.
    bool ResetAllStats(bool both) override
    {
        Log("ResetAllStats %d", both ? 1 : 0);
        return true;
    }
    SteamAPICall_t FindOrCreateLeaderboard(const char* name, int32_t sort, int32_t display) override
    {
        Log("FindOrCreateLeaderboard %s %d %d", name, sort, display);
        // A new board gets 900 plus the number of boards so far: 900 for the first, 901 for the
        // second. The right side is evaluated before the name is inserted, so the new board does
        // not count itself. A known name keeps its handle.
        if (!g.boards.count(name)) g.boards[name] = 900 + g.boards.size();
        return Result(LeaderboardFindResult_t{g.boards[name], 1});
    }
    SteamAPICall_t FindLeaderboard(const char* name) override
    {
        Log("FindLeaderboard %s", name);
        auto it = g.boards.find(name);
        // An unknown board is still answered through the queue, with handle 0 and the found mark
        // 0, rather than by refusing the call.
        return Result(LeaderboardFindResult_t{it == g.boards.end() ? 0 : it->second, uint8_t(it != g.boards.end())});
    }
    const char* GetLeaderboardName(SteamLeaderboard_t board) override
    {
        for (auto& [name, handle] : g.boards)
            if (handle == board) return name.c_str();
        return "";
    }
    // The type and range are logged but not applied: the result reports all entries of the board.
    // The board handle is repeated as the list handle, which GetDownloadedLeaderboardEntry uses as
    // its key.
    SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t board, int32_t type, int32_t start, int32_t end) override
    {
        Log("DownloadLeaderboardEntries %llu %d %d %d", (unsigned long long)board, type, start, end);
        return Result(LeaderboardScoresDownloaded_t{board, board, int32_t(g.entries[board].size())});
    }
    bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int32_t index, LeaderboardEntry_t* entry,
                                       int32_t* details, int32_t maxDetails) override
    {
        auto& list = g.entries[entries];
        if (index < 0 || size_t(index) >= list.size()) return false;
        *entry = list[size_t(index)].entry;
        // Copies at most maxDetails words. The entry's own count is not lowered, so it can be
        // larger than what was written to `details`.
        for (size_t i = 0; i < list[size_t(index)].words.size() && int32_t(i) < maxDetails; ++i)
            details[i] = list[size_t(index)].words[i];
        return true;
    }
    SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t board, int32_t method, int32_t score, const int32_t* details,
                                          int32_t count) override
    {
        std::string words;
        // Writes each word as eight hex digits, so 1 and 255 log as " 00000001 000000ff". With the
        // space and the terminator that takes 10 of the 16 characters.
        for (int32_t i = 0; i < count; ++i) {
            char word[16];
            std::snprintf(word, sizeof word, " %08x", uint32_t(details[i]));
            words += word;
        }
        Log("UploadLeaderboardScore %llu %d %d %d%s", (unsigned long long)board, method, score, count, words.c_str());
        // The board and score are echoed and the rest is fixed. The entries stay as they were, so
        // a later download does not show this score.
        return Result(LeaderboardScoreUploaded_t{1, board, score, 1, 1, 2});
    }
};
class Storage final : public ISteamRemoteStorage {
public:
    bool FileWrite(const char* name, const void* data, int32_t size) override
    {
        Log("FileWrite %s %d", name, size);
        // The size sets the length, so data with zero bytes inside is stored whole.
        g.files[name] = std::string(static_cast<const char*>(data), size_t(size));
        return true;
    }
    int32_t FileRead(const char* name, void* data, int32_t size) override
    {
        auto it = g.files.find(name);
        if (it == g.files.end()) return 0;
        // Copies the smaller of the buffer and the file: 3 bytes of a 5-byte file into a buffer of
        // 3. No terminator is added.
        int32_t n = std::min(size, int32_t(it->second.size()));
        std::memcpy(data, it->second.data(), size_t(n));
        return n;
    }
    // The file stays in the table, so it still counts as existing and persisted afterwards.
    bool FileForget(const char* name) override
    {
        Log("FileForget %s", name);
        return true;
    }
    // False when there was nothing to delete.
    bool FileDelete(const char* name) override { return g.files.erase(name) > 0; }
    SteamAPICall_t FileShare(const char* name) override
    {
        Log("FileShare %s", name);
        // The result code comes from SetShareResult, so a test can deliver a failed share as a
        // normal answer. A transport failure is scripted through FailNextResult instead.
        return Result(RemoteStorageFileShareResult_t{g.shareResult, 77});
    }
    bool SetSyncPlatforms(const char* name, int32_t platforms) override
    {
        Log("SetSyncPlatforms %s %d", name, platforms);
        return true;
    }
    bool FileExists(const char* name) override { return g.files.count(name) > 0; }
    bool FilePersisted(const char* name) override { return g.files.count(name) > 0; }
    // A file that does not exist and an empty one both give 0; FileExists tells them apart.
    int32_t GetFileSize(const char* name) override
    {
        auto it = g.files.find(name);
        return it == g.files.end() ? 0 : int32_t(it->second.size());
    }
    bool GetQuota(uint64_t* total, uint64_t* available) override
    {
        *total = 1000;
        *available = 600;
        return true;
    }
    bool IsCloudEnabledForAccount() override { return true; }
    bool IsCloudEnabledForApp() override { return true; }
    SteamAPICall_t UGCDownloadToLocation(UGCHandle_t content, const char* location, uint32_t priority) override
    {
        Log("UGCDownloadToLocation %llu %s %u", (unsigned long long)content, location, priority);
        // Zeroed first, so the fields not set below hold 0 and not stray bytes once the record is
        // copied. Nothing is written at `location`.
        RemoteStorageDownloadUGCResult_t r{};
        r.result = 1;
        r.file = content;
        r.app = g.app;
        Copy(r.fileName, sizeof r.fileName, "original.bin");
        return Result(r);
    }
    SteamAPICall_t PublishWorkshopFile(const char* file, const char* preview, AppId_t app, const char* title,
                                       const char* description, int32_t visibility, const SteamParamStringArray_t* tags,
                                       int32_t type) override
    {
        // A count of -1 in the log means no tag list was passed, as opposed to an empty list with
        // count 0.
        Log("PublishWorkshopFile %s [%s] %u %s %s %d %d %d", file, preview, app, title, description, visibility,
            tags ? tags->count : -1, type);
        return Result(RemoteStoragePublishFileResult_t{1, 555, 0});
    }
};
class Screenshots final : public ISteamScreenshots {
public:
    void HookScreenshots(bool hook) override { Log("HookScreenshots %d", hook ? 1 : 0); }
    uint32_t AddScreenshotToLibrary(const char* file, const char*, int32_t width, int32_t height) override
    {
        Log("AddScreenshotToLibrary %s %d %d", file, width, height);
        // Larger than a signed 32-bit integer can hold, so a caller that treats the handle as
        // signed gets a negative number.
        return 0x80000001u;
    }
};
class Ugc final : public ISteamUGC {
public:
    UGCQueryHandle_t CreateQueryUserUGCRequest(uint32_t account, int32_t list, int32_t match, int32_t sort, AppId_t creator,
                                               AppId_t consumer, uint32_t page) override
    {
        Log("CreateQueryUserUGCRequest %u %d %d %d %u %u %u", account, list, match, sort, creator, consumer, page);
        // Queries by user give 4000 and queries over all items 4001, so the handle in later log
        // lines shows which kind was created.
        return 4000;
    }
    UGCQueryHandle_t CreateQueryAllUGCRequest(int32_t type, int32_t match, AppId_t creator, AppId_t consumer,
                                              uint32_t page) override
    {
        Log("CreateQueryAllUGCRequest %d %d %u %u %u", type, match, creator, consumer, page);
        return 4001;
    }
    SteamAPICall_t SendQueryUGCRequest(UGCQueryHandle_t query) override
    {
        Log("SendQueryUGCRequest %llu", (unsigned long long)query);
        // The two counts differ on purpose of telling them apart: with three results scripted they
        // are 3 and 13.
        return Result(SteamUGCQueryCompleted_t{query, 1, g.queryResults, g.queryResults + 10, 1});
    }
    // Item 6000 + index, owned by the user; the last index fails.
    bool GetQueryUGCResult(UGCQueryHandle_t, uint32_t index, SteamUGCDetails_t* details) override
    {
        // With three results, indexes 0 and 1 succeed and 2 is refused. With one result or none,
        // every index is refused.
        if (index + 1 >= g.queryResults) return false;
        details->file = 6000 + index;
        details->result = 1;
        details->consumerApp = g.app;
        Copy(details->title, sizeof details->title, "Item " + std::to_string(index));
        Copy(details->tags, sizeof details->tags, "red,blue");
        details->owner = g.user;
        details->score = 0.75f;
        // Just the second item is banned, so at least three scripted results are needed to see it.
        details->banned = index == 1;
        return true;
    }
    bool ReleaseQueryUGCRequest(UGCQueryHandle_t query) override
    {
        Log("ReleaseQueryUGCRequest %llu", (unsigned long long)query);
        return true;
    }
    // This and the other query settings accept any value and leave no trace in the log.
    bool AddRequiredTag(UGCQueryHandle_t, const char*) override { return true; }
    bool AddExcludedTag(UGCQueryHandle_t, const char*) override { return true; }
    bool SetReturnLongDescription(UGCQueryHandle_t, bool) override { return true; }
    bool SetReturnTotalOnly(UGCQueryHandle_t, bool) override { return true; }
    bool SetAllowCachedResponse(UGCQueryHandle_t, uint32_t) override { return true; }
    bool SetCloudFileNameFilter(UGCQueryHandle_t, const char*) override { return true; }
    bool SetMatchAnyTag(UGCQueryHandle_t, bool) override { return true; }
    bool SetSearchText(UGCQueryHandle_t, const char*) override { return true; }
    bool SetRankedByTrendDays(UGCQueryHandle_t, uint32_t) override { return true; }
    SteamAPICall_t RequestUGCDetails(PublishedFileId_t file, uint32_t) override
    {
        // Zeroed first, so the details not filled in below read as 0 or empty text.
        SteamUGCRequestUGCDetailsResult_t r{};
        r.details.file = file;
        r.details.result = 1;
        Copy(r.details.title, sizeof r.details.title, "An item");
        return Result(r);
    }
    SteamAPICall_t CreateItem(AppId_t app, int32_t type) override
    {
        Log("CreateItem %u %d", app, type);
        return Result(CreateItemResult_t{1, 321, 1});
    }
    UGCUpdateHandle_t StartItemUpdate(AppId_t, PublishedFileId_t) override { return 5000; }
    bool SetItemTitle(UGCUpdateHandle_t, const char*) override { return true; }
    bool SetItemDescription(UGCUpdateHandle_t, const char*) override { return true; }
    bool SetItemVisibility(UGCUpdateHandle_t, int32_t) override { return true; }
    bool SetItemTags(UGCUpdateHandle_t update, const SteamParamStringArray_t* tags) override
    {
        std::string list;
        // The comma goes before each tag but the first, so "red" and "blue" log as "red,blue".
        // Unlike PublishWorkshopFile, this needs a tag list that is not null.
        for (int32_t i = 0; i < tags->count; ++i) list += std::string(i ? "," : "") + tags->strings[i];
        Log("SetItemTags %llu %s", (unsigned long long)update, list.c_str());
        return true;
    }
    bool SetItemContent(UGCUpdateHandle_t, const char* folder) override
    {
        Log("SetItemContent %s", folder);
        return true;
    }
    bool SetItemPreview(UGCUpdateHandle_t, const char* file) override
    {
        Log("SetItemPreview %s", file);
        return true;
    }
    SteamAPICall_t SubmitItemUpdate(UGCUpdateHandle_t, const char*) override { return Result(SubmitItemUpdateResult_t{1, 0}); }
    int32_t GetItemUpdateProgress(UGCUpdateHandle_t, uint64_t* processed, uint64_t* total) override
    {
        *processed = 10;
        *total = 40;
        return 3;
    }
    SteamAPICall_t SubscribeItem(PublishedFileId_t file) override
    {
        return Result(RemoteStorageSubscribePublishedFileResult_t{1, file});
    }
    SteamAPICall_t UnsubscribeItem(PublishedFileId_t file) override
    {
        return Result(RemoteStorageUnsubscribePublishedFileResult_t{1, file});
    }
    uint32_t GetNumSubscribedItems() override { return uint32_t(g.items.size()); }
    uint32_t GetSubscribedItems(PublishedFileId_t* files, uint32_t max) override
    {
        uint32_t n = 0;
        // The map is ordered, so ids come out ascending whatever the order they were added in.
        // With room for one and items 7 and 9, the caller gets 7 and a return of 1.
        for (auto& [id, item] : g.items)
            if (n < max) files[n++] = id;
        return n;
    }
    // The count is checked first because indexing would add the unknown item, and
    // GetNumSubscribedItems would then count it.
    uint32_t GetItemState(PublishedFileId_t file) override { return g.items.count(file) ? g.items[file].state : 0; }
    bool GetItemInstallInfo(PublishedFileId_t file, uint64_t* size, char* folder, uint32_t folderSize, uint32_t* stamp) override
    {
        auto it = g.items.find(file);
        // Both an unknown item and one without a folder count as not installed, and the outputs
        // are left as they were.
        if (it == g.items.end() || it->second.folder.empty()) return false;
        *size = 1234;
        *stamp = 1;
        std::snprintf(folder, folderSize, "%s", it->second.folder.c_str());
        return true;
    }
    bool GetItemDownloadInfo(PublishedFileId_t file, uint64_t* downloaded, uint64_t* total) override
    {
        *downloaded = 5;
        *total = 9;
        // The numbers are written for unknown items too, so the return value is what tells whether
        // they mean anything.
        return g.items.count(file) > 0;
    }
};

// These objects hold no data of their own; answers that can change come from g. One of each is
// enough, and a reset need not touch them.
User g_user;
Friends g_friends;
Utils g_utils;
Apps g_apps;
Stats g_stats;
Storage g_storage;
Screenshots g_screenshots;
Ugc g_ugc;
// Its address stands for interfaces that have no class here. It makes the getters return something
// other than null, but nothing may be called through it.
int g_opaque;

// Hands out the interface objects. User, pipe and version text are ignored, so a request for any
// version gets the same object.
class Client final : public ISteamClient {
public:
    ISteamUser* GetISteamUser(HSteamUser, HSteamPipe, const char*) override { return &g_user; }
    ISteamFriends* GetISteamFriends(HSteamUser, HSteamPipe, const char*) override { return &g_friends; }
    ISteamUtils* GetISteamUtils(HSteamPipe, const char*) override { return &g_utils; }
    void* GetISteamMatchmaking(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamMatchmakingServers(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    ISteamUserStats* GetISteamUserStats(HSteamUser, HSteamPipe, const char*) override { return &g_stats; }
    ISteamApps* GetISteamApps(HSteamUser, HSteamPipe, const char*) override { return &g_apps; }
    void* GetISteamNetworking(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    ISteamRemoteStorage* GetISteamRemoteStorage(HSteamUser, HSteamPipe, const char*) override { return &g_storage; }
    ISteamScreenshots* GetISteamScreenshots(HSteamUser, HSteamPipe, const char*) override { return &g_screenshots; }
    void* GetISteamHTTP(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamUnifiedMessages(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamController(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    ISteamUGC* GetISteamUGC(HSteamUser, HSteamPipe, const char*) override { return &g_ugc; }
    void* GetISteamAppList(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamMusic(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamMusicRemote(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamHTMLSurface(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamInventory(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    void* GetISteamVideo(HSteamUser, HSteamPipe, const char*) override { return &g_opaque; }
    // Calls the hook at once, so it must not be null. The start-up test looks for this text in the
    // console.
    void SetWarningMessageHook(SteamWarningHook hook) override { hook(1, "double: warning hook installed\n"); }
};
Client g_client;

} // namespace

extern "C" {

// Refuses every time, so a start can succeed through SteamAPI_InitSafe alone. The visibility
// attribute keeps the export findable by name even in a build that hides symbols by default.
__attribute__((visibility("default"))) bool SteamAPI_Init() { return false; }
__attribute__((visibility("default"))) bool SteamAPI_InitSafe()
{
    Log("InitSafe");
    return g.initSafe;
}
__attribute__((visibility("default"))) ISteamClient* SteamClient() { return &g_client; }
__attribute__((visibility("default"))) void SteamAPI_RunCallbacks()
{
    std::vector<Queued> now;
    // Taking the queue away first means that whatever a callback starts waits for the next pass,
    // and that adding to g.queue cannot disturb the loop.
    now.swap(g.queue);
    for (Queued& q : now) {
        if (q.handle == 0) {
            auto range = g.callbacks.equal_range(q.id);
            // The listeners are copied out before any of them runs, because a callback may
            // register or unregister objects and so invalidate the iterators.
            std::vector<CCallbackBase*> objects;
            for (auto it = range.first; it != range.second; ++it) objects.push_back(it->second);
            for (CCallbackBase* object : objects) object->Run(q.record.data());
            continue;
        }
        auto it = g.results.find(q.handle);
        if (it == g.results.end()) continue; // nobody waits for it
        CCallbackBase* object = it->second;
        // The registration is removed and the flag cleared before Run, so the object can register
        // for a new call from inside its callback without that being wiped out afterwards.
        g.results.erase(it);
        object->flags &= uint8_t(~kCallbackRegistered);
        object->Run(q.record.data(), q.ioFailure, q.handle);
    }
}
// User and pipe get different numbers, 1 and 2.
__attribute__((visibility("default"))) HSteamUser SteamAPI_GetHSteamUser() { return 1; }
__attribute__((visibility("default"))) HSteamPipe SteamAPI_GetHSteamPipe() { return 2; }
__attribute__((visibility("default"))) void SteamAPI_RegisterCallback(CCallbackBase* object, int32_t id)
{
    object->flags |= kCallbackRegistered;
    g.callbacks.emplace(id, object);
}
// Removes the object under every id it was registered for; erase returns the next position, so the
// loop does not step past an entry.
__attribute__((visibility("default"))) void SteamAPI_UnregisterCallback(CCallbackBase* object)
{
    for (auto it = g.callbacks.begin(); it != g.callbacks.end();)
        it = it->second == object ? g.callbacks.erase(it) : std::next(it);
    object->flags &= uint8_t(~kCallbackRegistered);
}
#ifndef STEAM_DOUBLE_PARTIAL
// Logs and nothing more: callbacks and waiting results stay in the tables, so a test can count
// what the runner failed to unregister beforehand.
__attribute__((visibility("default"))) void SteamAPI_Shutdown() { Log("Shutdown"); }
__attribute__((visibility("default"))) void SteamAPI_RegisterCallResult(CCallbackBase* object, SteamAPICall_t handle)
{
    object->flags |= kCallbackRegistered;
    // A second object registered for the same handle takes the place of the first.
    g.results[handle] = object;
}
#endif
__attribute__((visibility("default"))) void SteamAPI_UnregisterCallResult(CCallbackBase* object, SteamAPICall_t handle)
{
    auto it = g.results.find(handle);
    // Removes the handle just if it still belongs to this object, so another object's wait is not
    // cancelled. The flag is cleared either way.
    if (it != g.results.end() && it->second == object) g.results.erase(it);
    object->flags &= uint8_t(~kCallbackRegistered);
}

// Forgets registrations without clearing the flags in the objects, so it belongs before a start
// and not in the middle of one.
__attribute__((visibility("default"))) void SteamDouble_Reset() { g = State(); }
__attribute__((visibility("default"))) void SteamDouble_SetInitSafe(bool ok) { g.initSafe = ok; }
__attribute__((visibility("default"))) void SteamDouble_SetLoggedOn(bool on) { g.loggedOn = on; }
__attribute__((visibility("default"))) void SteamDouble_SetUser(uint64_t id) { g.user = id; }
__attribute__((visibility("default"))) void SteamDouble_SetAppId(uint32_t app) { g.app = app; }
__attribute__((visibility("default"))) void SteamDouble_SetStoreAnswer(bool ok) { g.storeAnswer = ok; }
__attribute__((visibility("default"))) void SteamDouble_SetShareResult(int32_t code) { g.shareResult = code; }
__attribute__((visibility("default"))) void SteamDouble_SetQueryResults(uint32_t count) { g.queryResults = count; }
__attribute__((visibility("default"))) void SteamDouble_SetZeroHandles(bool zero) { g.zeroHandles = zero; }
// The number of calls still answered with a handle: 0 refuses the very next one, and -1 switches
// the countdown off.
__attribute__((visibility("default"))) void SteamDouble_SetZeroHandlesAfter(int32_t calls) { g.zeroAfter = calls; }
__attribute__((visibility("default"))) void SteamDouble_FailNextResult() { g.failNext = true; }
__attribute__((visibility("default"))) void SteamDouble_SetStat(const char* name, int32_t value) { g.ints[name] = value; }
__attribute__((visibility("default"))) void SteamDouble_AddBoard(const char* name, uint64_t handle) { g.boards[name] = handle; }
__attribute__((visibility("default"))) void SteamDouble_AddEntry(uint64_t board, uint64_t user, int32_t rank, int32_t score,
                                                                 const int32_t* words, int32_t count)
{
    // The words are copied, so the caller's array may go. Entries are served in the order they
    // were added, not by rank.
    Entry e{LeaderboardEntry_t{user, rank, score, count, 0}, std::vector<int32_t>(words, words + count)};
    g.entries[board].push_back(e);
}
__attribute__((visibility("default"))) void SteamDouble_SetPersona(uint64_t user, const char* name) { g.personas[user] = name; }
__attribute__((visibility("default"))) void SteamDouble_PutFile(const char* name, const char* data, int32_t size)
{
    g.files[name] = std::string(data, size_t(size));
}
// The pointer leads into the stored file and lasts until that file is written again, deleted or
// reset. For an unknown name the result is null and `size` is left unset.
__attribute__((visibility("default"))) const char* SteamDouble_File(const char* name, int32_t* size)
{
    auto it = g.files.find(name);
    if (it == g.files.end()) return nullptr;
    *size = int32_t(it->second.size());
    return it->second.data();
}
__attribute__((visibility("default"))) void SteamDouble_SetItem(uint64_t file, uint32_t state, const char* folder)
{
    // A null folder is stored as empty text, which stands for an item that is not installed.
    // Setting the same id again replaces the item.
    g.items[file] = Item{state, folder ? folder : ""};
}
__attribute__((visibility("default"))) void SteamDouble_Notice(int32_t id, const void* record, int32_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(record);
    // Handle 0 is what makes RunCallbacks treat this as a notice and look up its listeners by id.
    g.queue.push_back({id, 0, std::vector<uint8_t>(bytes, bytes + size), false});
}
// Runs every waiting object that is not registered for `handle`, but passes it that foreign
// handle, and returns how many ran. An object has to compare handles itself and ignore the call;
// its registration stays.
__attribute__((visibility("default"))) int32_t SteamDouble_RunStray(uint64_t handle)
{
    // Zeros serve for all objects, since each of them expects a different record type.
    std::vector<uint8_t> record(16384, 0);
    std::vector<CCallbackBase*> objects;
    for (auto& [h, object] : g.results)
        if (h != handle) objects.push_back(object);
    for (CCallbackBase* object : objects) object->Run(record.data(), false, handle);
    return int32_t(objects.size());
}
__attribute__((visibility("default"))) int32_t SteamDouble_RegisteredCallResults() { return int32_t(g.results.size()); }
__attribute__((visibility("default"))) int32_t SteamDouble_RegisteredCallbacks() { return int32_t(g.callbacks.size()); }
// The pointer holds until the next logged call or ClearLog, so a caller that wants to keep the
// text copies it.
__attribute__((visibility("default"))) const char* SteamDouble_Log() { return g.log.c_str(); }
__attribute__((visibility("default"))) void SteamDouble_ClearLog() { g.log.clear(); }
}
