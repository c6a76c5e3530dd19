// The state of the platform-service client layer: start-up, the library's exports and interfaces, and the
// state of each service (statistics, leaderboards, cloud publishing, workshop, user and screenshots).
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/steam/SteamLibrary.h"

// The shell hands these over before the registration step runs Steam_Init.
struct SteamSettings {
    int32_t appId = 0;       // the general information's app id; 0 or less: Steam is not used
    std::string programPath; // the executable's full path; the library and steam_appid.txt live beside it
};

// The interfaces in their field order (filled in the library's version order).
struct CSteamInterfaces {
    ISteamUser* user = nullptr;
    ISteamFriends* friends = nullptr;
    ISteamUtils* utils = nullptr;
    void* matchmaking = nullptr;
    ISteamUserStats* userStats = nullptr;
    ISteamApps* apps = nullptr;
    void* matchmakingServers = nullptr;
    void* networking = nullptr;
    ISteamRemoteStorage* remoteStorage = nullptr;
    ISteamScreenshots* screenshots = nullptr;
    void* http = nullptr;
    void* unifiedMessages = nullptr;
    void* controller = nullptr;
    ISteamUGC* ugc = nullptr;
    void* appList = nullptr;
    void* music = nullptr;
    void* musicRemote = nullptr;
    void* htmlSurface = nullptr;
    void* inventory = nullptr;
    void* video = nullptr;
};

class SteamCallResult;
struct UserStatCallbacks;
struct CSteamFriendsCallbacks;
struct ScreenshotCallbacks;
struct CUGCCallbacks;
class RemoteStorageCallbacks;
struct HTTP_REQ_CONTEXT;

constexpr size_t kLeaderboardNameSize = 128; // the text and its terminator

struct CLeaderboardRecord {
    uint64_t handle = 0;
    char name[kLeaderboardNameSize] = {};
    bool found = false;
    bool createRequested = false;
};

struct CLeaderboardPendingOp {
    char name[kLeaderboardNameSize] = {};
    bool isUpload = false;
    int32_t type = 0, score = 0, start = 0, end = 0;
    HTTP_REQ_CONTEXT* request = nullptr; // downloads only
    CLeaderboardPendingOp* next = nullptr;
    int32_t postId = 0;
    std::vector<int32_t> details;
};

// The owners of what a running client library holds. Each lets go of what it holds when it is assigned a
// fresh value or destroyed.
// - The notice and call-result objects unregister from the library as they are deleted (SteamRelease, whose
//   calls are defined beside each object's class).
struct SteamRelease {
    void operator()(UserStatCallbacks* object) const;
    void operator()(RemoteStorageCallbacks* object) const;
    void operator()(ScreenshotCallbacks* object) const;
    void operator()(CSteamFriendsCallbacks* object) const;
    void operator()(CUGCCallbacks* object) const;
};
template <class T> using SteamOwned = std::unique_ptr<T, SteamRelease>;

// - The queued leaderboard requests, newest first, deleted from the head (a queued download's request stays in
//   the request list, unanswered).
struct LeaderboardQueue {
    CLeaderboardPendingOp* head = nullptr;
    LeaderboardQueue() = default;
    LeaderboardQueue(LeaderboardQueue&& other) noexcept : head(std::exchange(other.head, nullptr)) {}
    LeaderboardQueue& operator=(LeaderboardQueue&& fresh) noexcept;
    ~LeaderboardQueue() { DeleteAll(); }
    void DeleteAll();
};

// - The one-shot call-result handlers still alive: each joins and leaves the list itself (SteamCallbacks.cpp);
//   the ones left when the list goes are deleted, the newest first.
struct LiveCallResults {
    std::vector<SteamCallResult*> list;
    LiveCallResults() = default;
    LiveCallResults(LiveCallResults&& other) noexcept : list(std::move(other.list)) { other.list.clear(); }
    LiveCallResults& operator=(LiveCallResults&& fresh) noexcept;
    ~LiveCallResults() { DeleteAll(); }
    void DeleteAll();
    bool empty() const { return list.empty(); }
    size_t size() const { return list.size(); }
};

// - The library's run, from a started SteamAPI_InitSafe: letting it go calls the library's shut-down.
struct SteamRun {
    SteamAPI_Shutdown_t shutdown = nullptr;
    SteamRun() = default;
    explicit SteamRun(SteamAPI_Shutdown_t end) : shutdown(end) {}
    SteamRun(SteamRun&& other) noexcept : shutdown(std::exchange(other.shutdown, nullptr)) {}
    SteamRun& operator=(SteamRun&& fresh) noexcept;
    ~SteamRun() { End(); }
    explicit operator bool() const { return shutdown != nullptr; }
    void End();
};

// - The loaded library, closed when let go.
struct SteamModule {
    void* handle = nullptr;
    SteamModule() = default;
    explicit SteamModule(void* opened) : handle(opened) {}
    SteamModule(SteamModule&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    SteamModule& operator=(SteamModule&& fresh) noexcept;
    ~SteamModule() { Close(); }
    void Close();
};

// The area's record. Its fields are declared in the order assigning a fresh record lets them go, which is
// the order the library needs: the statistics' notices and the leaderboard queue, the cloud publishing's
// handler, the screenshot, overlay and workshop notices, the call results still waiting (each of them
// unregisters through the exports, which are still the library's), then the library's shut-down, the
// interfaces and the library closed; the flags and texts go back to their start values beside them.
struct SteamState {
    bool startFailed = false;
    const char* errorText = nullptr;
    bool lookupFailed = false;

    // Statistics.
    SteamOwned<UserStatCallbacks> statCallbacks;
    bool statsReceived = false;
    bool changePending = false;

    // Leaderboards.
    LeaderboardQueue pending;
    std::vector<CLeaderboardRecord> boards;
    int32_t postId = 1;

    // Cloud publishing.
    SteamOwned<RemoteStorageCallbacks> publishResult;
    bool publishInProgress = false;
    bool shareFailed = false;
    int32_t sharesPending = 0;
    std::string publishFile, publishPreview, publishTitle, publishDescription;

    // Workshop notices, overlay and screenshots.
    SteamOwned<ScreenshotCallbacks> screenshotCallbacks;
    SteamOwned<CSteamFriendsCallbacks> friendsCallbacks;
    SteamOwned<CUGCCallbacks> ugcCallbacks;

    // Every one-shot call-result handler still alive.
    LiveCallResults liveResults;

    // The run (set while the library runs: Steam_IsInitialised), the interfaces, the library and its exports.
    SteamRun run;
    std::unique_ptr<CSteamInterfaces> interfaces;
    SteamModule module;
    SteamExports exports;

    SteamState() = default;
    SteamState(SteamState&&) noexcept = default;
    SteamState& operator=(SteamState&&) noexcept = default;
    // A library still loaded at the program's end is let go in the same order as by a fresh record, not in
    // the fields' reverse order (which would close the library before its handlers unregister).
    ~SteamState();
};

// Start-up (the registration step runs it), the per-step pump and shut-down.
void Steam_Init();
void Steam_RunCallbacks();
void Steam_Shutdown();
bool Steam_IsInitialised();
// The pass reset: a library still running is shut down, and the next pass may start it again.
void Steam_Reset();

// The interfaces (null when not filled or when Steam is not running).
CSteamInterfaces& Steam_Interfaces();
// GetAppID of the utilities interface, 0 without it.
uint32_t Steam_AppId();
bool Steam_LoggedOn();
