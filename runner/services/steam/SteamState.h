// The state of the platform-service client layer: start-up, the library's exports and interfaces, and the
// state of each service (statistics, leaderboards, cloud publishing, workshop, user and screenshots).
#pragma once
#include <cstdint>
#include <string>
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

// The area's fields; SteamState below adds what letting them go does.
struct SteamFields {
    bool initialised = false; // g_bSteamInitialised
    bool startFailed = false;
    const char* errorText = nullptr;
    void* module = nullptr;
    SteamExports exports;
    bool lookupFailed = false;
    CSteamInterfaces* interfaces = nullptr;

    // Every one-shot call-result handler still alive, freed at shut-down.
    std::vector<SteamCallResult*> liveResults;

    // Statistics.
    UserStatCallbacks* statCallbacks = nullptr;
    bool statsReceived = false;
    bool changePending = false;

    // Leaderboards.
    std::vector<CLeaderboardRecord> boards;
    CLeaderboardPendingOp* pending = nullptr;
    int32_t postId = 1;

    // Cloud publishing.
    RemoteStorageCallbacks* publishResult = nullptr;
    bool publishInProgress = false;
    bool shareFailed = false;
    int32_t sharesPending = 0;
    std::string publishFile, publishPreview, publishTitle, publishDescription;

    // Workshop notices, overlay and screenshots.
    CUGCCallbacks* ugcCallbacks = nullptr;
    CSteamFriendsCallbacks* friendsCallbacks = nullptr;
    ScreenshotCallbacks* screenshotCallbacks = nullptr;
};

// Assigning `g_Services.steam` fresh first shuts a running client library down (its handlers and interfaces
// freed) and releases a library still loaded, then takes the fresh fields: what the shut-down has freed, and
// the failed flags, as at the start.
struct SteamState : SteamFields {
    SteamState() = default;
    SteamState& operator=(SteamState&& fresh) noexcept;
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
