// The platform-service client library as the runner sees it: handle types, the callback object base that
// the library runs, the result records (each with its callback id), the interfaces and the exports.
// The runner and the tests' stand-in library both build against this header.
#pragma once
#include <cstdint>

using HSteamUser = int32_t;
using HSteamPipe = int32_t;
using SteamAPICall_t = uint64_t; // 0: no call was made
using SteamLeaderboard_t = uint64_t;
using SteamLeaderboardEntries_t = uint64_t;
using PublishedFileId_t = uint64_t;
using UGCHandle_t = uint64_t;
using UGCQueryHandle_t = uint64_t;
using UGCUpdateHandle_t = uint64_t;
using AppId_t = uint32_t;
using SteamId_t = uint64_t;

// A registered object the library runs inside SteamAPI_RunCallbacks: notices by callback id, call results by
// call handle. The library sets bit 0 of `flags` while the object is registered.
class CCallbackBase {
public:
    // Destruction does not unregister the object. The library keeps a plain pointer to it, so it
    // must be unregistered before its storage goes away.
    virtual ~CCallbackBase() = default;
    // The virtual operations in their order: run with the record, the I/O-failure flag and the call handle;
    // run with the record alone; the record's size.
    virtual void Run(void* record, bool ioFailure, SteamAPICall_t call) = 0;
    // The form for notices, which belong to no particular call and so have neither a failure flag
    // nor a handle. An override that declares just one Run hides the other overload for calls
    // through the derived type.
    virtual void Run(void* record) = 0;
    // The record arrives as void*, so this size and the callback id are what tie an object to one
    // record type. Both must describe the struct that Run casts to.
    virtual int GetCallbackSizeBytes() = 0;

    uint8_t flags = 0;
    // Registering a call result passes only the object and the call handle, unlike registering a
    // notice, so the object itself has to carry the id of the record it expects.
    int32_t callbackId = 0;
};
// Test this with a mask rather than by comparing the whole of flags, as other bits may be set too.
constexpr uint8_t kCallbackRegistered = 1;

// Result records.
struct UserStatsReceived_t {
    // The id selects the struct a void* record is cast to, so each id must stay paired with its
    // own layout. A wrong pairing compiles without complaint and reads the wrong fields.
    static constexpr int kCallbackId = 1101;
    // This is 64 bits wide while AppId_t has 32, so widen the app id for a comparison instead of
    // narrowing this value.
    uint64_t gameId;
    int32_t result;
};
struct UserStatsStored_t {
    static constexpr int kCallbackId = 1102;
    uint64_t gameId;
    int32_t result;
};
struct UserAchievementStored_t {
    static constexpr int kCallbackId = 1103;
    uint64_t gameId;
    // The text lies inside the record, which is valid only while the callback runs. Copy it if it
    // is needed later.
    char name[128];
};
struct LeaderboardFindResult_t {
    static constexpr int kCallbackId = 1104;
    SteamLeaderboard_t board;
    // A call can complete without an I/O failure and still find no board, so check this before
    // using the board handle.
    uint8_t found;
};
struct LeaderboardScoresDownloaded_t {
    static constexpr int kCallbackId = 1105;
    SteamLeaderboard_t board;
    SteamLeaderboardEntries_t entries;
    // The number of entries behind the handle. Valid indices for GetDownloadedLeaderboardEntry run
    // from 0 to count - 1, and a count of 0 leaves nothing to read.
    int32_t count;
};
struct LeaderboardScoreUploaded_t {
    static constexpr int kCallbackId = 1106;
    uint8_t success;
    // Where uint64_t aligns to 8 bytes, seven padding bytes follow success and board starts at
    // offset 8. Changing field order or types moves the later fields for whoever fills the record.
    SteamLeaderboard_t board;
    int32_t score;
    // Separate from success: an upload can succeed and leave the stored score as it was, for
    // instance when a keep-best upload does not beat the old score.
    uint8_t scoreChanged;
    int32_t newRank;
    int32_t previousRank;
};
struct LeaderboardEntry_t {
    SteamId_t user;
    int32_t globalRank;
    int32_t score;
    // This can exceed the number of words copied out, since the caller's maxDetails limits the
    // copy. Read no more than the smaller of the two.
    int32_t details; // detail words the entry holds
    UGCHandle_t ugc;
};
struct RemoteStorageFileShareResult_t {
    static constexpr int kCallbackId = 1307;
    int32_t result;
    // Names the shared content, not a published item. UGCHandle_t and PublishedFileId_t are both
    // aliases of uint64_t, so the compiler will not catch one passed as the other.
    UGCHandle_t file;
};
struct RemoteStoragePublishFileResult_t {
    static constexpr int kCallbackId = 1309;
    int32_t result;
    PublishedFileId_t file;
    uint8_t legalAgreementRequired;
};
struct RemoteStorageSubscribePublishedFileResult_t {
    static constexpr int kCallbackId = 1313;
    int32_t result;
    PublishedFileId_t file;
};
struct RemoteStorageUnsubscribePublishedFileResult_t {
    static constexpr int kCallbackId = 1315;
    int32_t result;
    PublishedFileId_t file;
};
struct RemoteStorageDownloadUGCResult_t {
    static constexpr int kCallbackId = 1317;
    int32_t result;
    UGCHandle_t file;
    AppId_t app;
    // The byte size of the downloaded content. It is a signed 32-bit value, so check it before
    // turning it into an unsigned buffer size.
    int32_t size;
    char fileName[260];
    SteamId_t owner;
};
struct RemoteStoragePublishedFileSubscribed_t {
    // A notice rather than a call result: it reports a subscription whether or not this process
    // asked for it, so match it by app and file instead of by call handle.
    static constexpr int kCallbackId = 1321;
    PublishedFileId_t file;
    AppId_t app;
};
struct RemoteStoragePublishedFileUnsubscribed_t {
    static constexpr int kCallbackId = 1322;
    PublishedFileId_t file;
    AppId_t app;
};
struct ItemInstalled_t {
    static constexpr int kCallbackId = 3405;
    AppId_t app;
    PublishedFileId_t file;
};
// One workshop item as a query or a details request gives it.
struct SteamUGCDetails_t {
    PublishedFileId_t file;
    // The outcome for this one item, apart from the result of the query that returned it. Check
    // both before using the other fields.
    int32_t result;
    int32_t fileType;
    AppId_t creatorApp;
    AppId_t consumerApp;
    char title[129];
    // With this and the other inline arrays the struct is over 9,000 bytes, so copying it by
    // value, or keeping many on the stack, is costly.
    char description[8000];
    SteamId_t owner;
    uint32_t timeCreated;
    uint32_t timeUpdated;
    uint32_t timeAddedToUserList;
    int32_t visibility;
    bool banned;
    bool acceptedForUse;
    // When this is set the tags text is incomplete, so a tag missing from it may still be on the
    // item.
    bool tagsTruncated;
    // One text holding the whole tag list, separated by commas, so it has to be split before
    // single tags are compared.
    char tags[1025];
    UGCHandle_t fileHandle;
    UGCHandle_t previewHandle;
    char fileName[260];
    int32_t fileSize;
    int32_t previewFileSize;
    char url[256];
    uint32_t votesUp;
    uint32_t votesDown;
    float score;
    uint32_t numChildren;
};
struct SteamUGCQueryCompleted_t {
    static constexpr int kCallbackId = 3401;
    UGCQueryHandle_t query;
    int32_t result;
    // Results in this page, and the limit for GetQueryUGCResult's index. totalMatching counts
    // across pages: with 50 to a page and 120 matches, page 3 has 20 results while totalMatching
    // stays 120.
    uint32_t numResults;
    uint32_t totalMatching;
    uint8_t cached;
};
struct SteamUGCRequestUGCDetailsResult_t {
    static constexpr int kCallbackId = 3402;
    SteamUGCDetails_t details;
    uint8_t cached;
};
struct CreateItemResult_t {
    static constexpr int kCallbackId = 3403;
    int32_t result;
    PublishedFileId_t file;
    // Can be set even when the result is a success. The item then exists, but the user still has
    // to accept the workshop agreement before it can be seen by others.
    uint8_t legalAgreementRequired;
};
struct SubmitItemUpdateResult_t {
    static constexpr int kCallbackId = 3404;
    int32_t result;
    uint8_t legalAgreementRequired;
};
struct GameOverlayActivated_t {
    static constexpr int kCallbackId = 331;
    uint8_t active;
};
struct ScreenshotRequested_t {
    static constexpr int kCallbackId = 2302;
    uint8_t unused;
};

// A list of texts handed to the library (tags).
struct SteamParamStringArray_t {
    // The array and its texts are borrowed, so they must stay alive for the call that takes them.
    // For two tags, strings points to two char pointers and count is 2; no null entry is needed at
    // the end.
    const char** strings;
    int32_t count;
};

class ISteamUser {
public:
    virtual bool BLoggedOn() = 0;
    // The low 32 bits are the account number, which is what CreateQueryUserUGCRequest takes as
    // account.
    virtual SteamId_t GetSteamID() = 0;
};
class ISteamFriends {
public:
    virtual const char* GetPersonaName() = 0;
    virtual const char* GetFriendPersonaName(SteamId_t user) = 0;
    // True means the data was requested and will arrive later; false means it is already at hand,
    // so the name can be read at once. False is not an error here.
    virtual bool RequestUserInformation(SteamId_t user, bool nameOnly) = 0;
    virtual void ActivateGameOverlay(const char* dialog) = 0;
    virtual void ActivateGameOverlayToWebPage(const char* url) = 0;
    virtual void ActivateGameOverlayToUser(const char* dialog, SteamId_t user) = 0;
    virtual void ActivateGameOverlayToStore(AppId_t app, int32_t flag) = 0;
};
class ISteamUtils {
public:
    virtual AppId_t GetAppID() = 0;
    virtual bool IsOverlayEnabled() = 0;
};
class ISteamApps {
public:
    virtual const char* GetCurrentGameLanguage() = 0;
    virtual const char* GetAvailableGameLanguages() = 0;
};
class ISteamUserStats {
public:
    virtual bool RequestCurrentStats() = 0;
    // The pointer type picks the overload, and it must match the type the stat was defined with;
    // otherwise the call returns false.
    virtual bool GetStat(const char* name, int32_t* value) = 0;
    virtual bool GetStat(const char* name, float* value) = 0;
    virtual bool SetStat(const char* name, int32_t value) = 0;
    // A double argument is ambiguous between this and the int32_t overload, so pass 1.0f or a
    // cast, not 1.0.
    virtual bool SetStat(const char* name, float value) = 0;
    virtual bool UpdateAvgRateStat(const char* name, float count, double length) = 0;
    virtual bool GetAchievement(const char* name, bool* achieved) = 0;
    // Changes the local copy only. StoreStats sends it on, and its outcome comes back as
    // UserStatsStored_t.
    virtual bool SetAchievement(const char* name) = 0;
    virtual bool ClearAchievement(const char* name) = 0;
    virtual bool StoreStats() = 0;
    virtual bool ResetAllStats(bool achievementsToo) = 0;
    // Boards are used in steps: this call's LeaderboardFindResult_t gives the board handle, which
    // the download and upload calls need. A returned 0 means no call was made, so no result will
    // follow.
    virtual SteamAPICall_t FindOrCreateLeaderboard(const char* name, int32_t sortMethod, int32_t displayType) = 0;
    virtual SteamAPICall_t FindLeaderboard(const char* name) = 0;
    virtual const char* GetLeaderboardName(SteamLeaderboard_t board) = 0;
    virtual SteamAPICall_t DownloadLeaderboardEntries(SteamLeaderboard_t board, int32_t type, int32_t start,
                                                      int32_t end) = 0;
    // Reads from an already downloaded set, so it answers at once. At most maxDetails words are
    // written to details, which must have room for them.
    virtual bool GetDownloadedLeaderboardEntry(SteamLeaderboardEntries_t entries, int32_t index,
                                               LeaderboardEntry_t* entry, int32_t* details, int32_t maxDetails) = 0;
    virtual SteamAPICall_t UploadLeaderboardScore(SteamLeaderboard_t board, int32_t method, int32_t score,
                                                  const int32_t* details, int32_t detailCount) = 0;
};
class ISteamRemoteStorage {
public:
    virtual bool FileWrite(const char* name, const void* data, int32_t size) = 0;
    // Returns the number of bytes read, which can be less than size. Use that count, not the
    // buffer size, as the length of the data.
    virtual int32_t FileRead(const char* name, void* data, int32_t size) = 0;
    // Drops the file from the cloud but keeps the local copy, whereas FileDelete removes both.
    virtual bool FileForget(const char* name) = 0;
    virtual bool FileDelete(const char* name) = 0;
    virtual SteamAPICall_t FileShare(const char* name) = 0;
    virtual bool SetSyncPlatforms(const char* name, int32_t platforms) = 0;
    virtual bool FileExists(const char* name) = 0;
    virtual bool FilePersisted(const char* name) = 0;
    virtual int32_t GetFileSize(const char* name) = 0;
    virtual bool GetQuota(uint64_t* total, uint64_t* available) = 0;
    virtual bool IsCloudEnabledForAccount() = 0;
    virtual bool IsCloudEnabledForApp() = 0;
    // Finishes through RemoteStorageDownloadUGCResult_t; the returned handle shows only that the
    // download was asked for.
    virtual SteamAPICall_t UGCDownloadToLocation(UGCHandle_t content, const char* location, uint32_t priority) = 0;
    virtual SteamAPICall_t PublishWorkshopFile(const char* file, const char* preview, AppId_t app, const char* title,
                                               const char* description, int32_t visibility,
                                               const SteamParamStringArray_t* tags, int32_t fileType) = 0;
};
class ISteamScreenshots {
public:
    virtual void HookScreenshots(bool hook) = 0;
    virtual uint32_t AddScreenshotToLibrary(const char* file, const char* thumbnail, int32_t width, int32_t height) = 0;
};
class ISteamUGC {
public:
    // A query runs in order: create it, set its options, send it, read the results after
    // SteamUGCQueryCompleted_t, then release it. Pages count from 1.
    virtual UGCQueryHandle_t CreateQueryUserUGCRequest(uint32_t account, int32_t listType, int32_t matchType,
                                                       int32_t sortOrder, AppId_t creator, AppId_t consumer,
                                                       uint32_t page) = 0;
    virtual UGCQueryHandle_t CreateQueryAllUGCRequest(int32_t queryType, int32_t matchType, AppId_t creator,
                                                      AppId_t consumer, uint32_t page) = 0;
    virtual SteamAPICall_t SendQueryUGCRequest(UGCQueryHandle_t query) = 0;
    virtual bool GetQueryUGCResult(UGCQueryHandle_t query, uint32_t index, SteamUGCDetails_t* details) = 0;
    // Needed for each created query, including one that failed or was never sent. Results cannot
    // be read through the handle afterwards, so copy them first.
    virtual bool ReleaseQueryUGCRequest(UGCQueryHandle_t query) = 0;
    virtual bool AddRequiredTag(UGCQueryHandle_t query, const char* tag) = 0;
    virtual bool AddExcludedTag(UGCQueryHandle_t query, const char* tag) = 0;
    virtual bool SetReturnLongDescription(UGCQueryHandle_t query, bool on) = 0;
    virtual bool SetReturnTotalOnly(UGCQueryHandle_t query, bool on) = 0;
    virtual bool SetAllowCachedResponse(UGCQueryHandle_t query, uint32_t maxAgeSeconds) = 0;
    virtual bool SetCloudFileNameFilter(UGCQueryHandle_t query, const char* name) = 0;
    // Applies to the required tags: on, an item with one of them matches; off, it needs them all.
    virtual bool SetMatchAnyTag(UGCQueryHandle_t query, bool on) = 0;
    virtual bool SetSearchText(UGCQueryHandle_t query, const char* text) = 0;
    virtual bool SetRankedByTrendDays(UGCQueryHandle_t query, uint32_t days) = 0;
    virtual SteamAPICall_t RequestUGCDetails(PublishedFileId_t file, uint32_t maxAgeSeconds) = 0;
    virtual SteamAPICall_t CreateItem(AppId_t consumer, int32_t fileType) = 0;
    // Opens an update that the SetItem calls fill in and SubmitItemUpdate sends. Fields that are
    // not set keep their present values on the item.
    virtual UGCUpdateHandle_t StartItemUpdate(AppId_t consumer, PublishedFileId_t file) = 0;
    virtual bool SetItemTitle(UGCUpdateHandle_t update, const char* title) = 0;
    virtual bool SetItemDescription(UGCUpdateHandle_t update, const char* description) = 0;
    virtual bool SetItemVisibility(UGCUpdateHandle_t update, int32_t visibility) = 0;
    virtual bool SetItemTags(UGCUpdateHandle_t update, const SteamParamStringArray_t* tags) = 0;
    virtual bool SetItemContent(UGCUpdateHandle_t update, const char* folder) = 0;
    virtual bool SetItemPreview(UGCUpdateHandle_t update, const char* file) = 0;
    virtual SteamAPICall_t SubmitItemUpdate(UGCUpdateHandle_t update, const char* changeNote) = 0;
    // The return value is the stage of the update, and the two counts belong to that stage. Total
    // can be 0, so guard the division when showing a percentage.
    virtual int32_t GetItemUpdateProgress(UGCUpdateHandle_t update, uint64_t* processed, uint64_t* total) = 0;
    virtual SteamAPICall_t SubscribeItem(PublishedFileId_t file) = 0;
    virtual SteamAPICall_t UnsubscribeItem(PublishedFileId_t file) = 0;
    virtual uint32_t GetNumSubscribedItems() = 0;
    // Writes at most max ids and returns how many it wrote. Size the array with
    // GetNumSubscribedItems, but loop over the returned count.
    virtual uint32_t GetSubscribedItems(PublishedFileId_t* files, uint32_t max) = 0;
    // Returns a set of bits, several of which can be on together, so test them with a mask.
    virtual uint32_t GetItemState(PublishedFileId_t file) = 0;
    virtual bool GetItemInstallInfo(PublishedFileId_t file, uint64_t* size, char* folder, uint32_t folderSize,
                                    uint32_t* timeStamp) = 0;
    virtual bool GetItemDownloadInfo(PublishedFileId_t file, uint64_t* downloaded, uint64_t* total) = 0;
};

using SteamWarningHook = void (*)(int32_t severity, const char* text);

// The client object: one getter per interface by version text (null when the library has none). The
// interfaces the runner takes but never calls are opaque.
class ISteamClient {
public:
    // The version text must name the interface layout declared here, because calls go by position
    // in the virtual table. Check for null before the first use.
    virtual ISteamUser* GetISteamUser(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual ISteamFriends* GetISteamFriends(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    // Takes just the pipe, as this interface is not tied to a user.
    virtual ISteamUtils* GetISteamUtils(HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamMatchmaking(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamMatchmakingServers(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual ISteamUserStats* GetISteamUserStats(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual ISteamApps* GetISteamApps(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamNetworking(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual ISteamRemoteStorage* GetISteamRemoteStorage(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual ISteamScreenshots* GetISteamScreenshots(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamHTTP(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamUnifiedMessages(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamController(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual ISteamUGC* GetISteamUGC(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamAppList(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamMusic(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamMusicRemote(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamHTMLSurface(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamInventory(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    virtual void* GetISteamVideo(HSteamUser user, HSteamPipe pipe, const char* version) = 0;
    // The hook is a plain function pointer without a context argument, so a capturing lambda
    // cannot be passed and any state must be reached through globals.
    virtual void SetWarningMessageHook(SteamWarningHook hook) = 0;
};

// The exports, by their names in the library.
extern "C" {
using SteamAPI_Init_t = bool (*)();
using SteamAPI_InitSafe_t = bool (*)();
using SteamClient_t = ISteamClient* (*)();
using SteamAPI_RunCallbacks_t = void (*)();
using SteamAPI_Shutdown_t = void (*)();
using SteamAPI_GetHSteamUser_t = HSteamUser (*)();
using SteamAPI_GetHSteamPipe_t = HSteamPipe (*)();
using SteamAPI_RegisterCallback_t = void (*)(CCallbackBase* object, int32_t callbackId);
using SteamAPI_UnregisterCallback_t = void (*)(CCallbackBase* object);
using SteamAPI_RegisterCallResult_t = void (*)(CCallbackBase* object, SteamAPICall_t call);
using SteamAPI_UnregisterCallResult_t = void (*)(CCallbackBase* object, SteamAPICall_t call);
}
