// Deciding whether the client library is used, loading it from the program folder, taking its interfaces,
// starting the services; the per-step pump and the shut-down.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "runner/core/Console.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamServices.h"
#include "runner/services/steam/SteamState.h"


namespace {

// String constants, since errorText holds a bare pointer and must stay readable after the library
// is closed.
const char* const kErrorLoading = "Error loading steam_api.dll";
const char* const kErrorFunctions = "Failed to find steam api functions";
const char* const kErrorInitSafe = "Steam must be running to play this game (SteamAPI_InitSafe() failed)";

// The text before the last slash or backslash of the executable's path.
std::string ProgramFolder()
{
    // "/opt/game/runner" gives "/opt/game", a bare "runner" gives ".", and "/runner" gives an
    // empty text, to which the callers add their own slash.
    const std::string& path = g_Services.steamSettings.programPath;
    size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string(".") : path.substr(0, cut);
}

// Runs before the library is loaded, as the client library can take the app id from this file when
// it starts. A failure is logged and the start goes on.
void WriteAppIdFile()
{
    std::string file = ProgramFolder() + "/steam_appid.txt";
    Console_Output("steamfile:%s\n", file.c_str());
    // Written on the runner's own account: never through a link, and never into a pipe or a device that would
    // hold the start waiting.
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat info {};
    // The check is made on the opened descriptor, so it judges the very file that will be written,
    // whatever happens to the path meanwhile.
    if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
        close(fd);
        fd = -1;
    }
    if (fd < 0) {
        Console_Output("Failed to open %s\n", file.c_str());
        return;
    }
    // Digits alone, without a line end; the truncating open leaves no digits of a longer earlier
    // id behind.
    dprintf(fd, "%d", g_Services.steamSettings.appId);
    close(fd);
}

// Goes on after a miss so that the console names every export not found; one miss is enough to
// fail the start. Names and slots share the index, so both must keep the same order.
bool Steam_LoadFunctions()
{
    bool ok = true;
    for (int i = 0; i < kSteamExportCount; ++i) {
        int error = 0;
        void* address = SteamLibrary_Find(g_Services.steam.module.handle, kSteamExportNames[i], &error);
        *SteamExports_Slot(g_Services.steam.exports, i) = address;
        if (!address) {
            Console_Output("ERROR: Failed to find function %s error %d\n", kSteamExportNames[i], error);
            g_Services.steam.lookupFailed = true;
            ok = false;
        }
    }
    return ok;
}

// Only the library beside the executable is loaded, by its full path: the system's search folders and the
// working folder are never tried.
bool LoadSteamLib()
{
    std::string path = ProgramFolder() + "/steam_api.dll";
    int error = 0;
    // The state owns the handle from here on; if a later step fails, ReleaseLibrary closes it.
    g_Services.steam.module = SteamModule(SteamLibrary_Open(path.c_str(), &error));
    if (!g_Services.steam.module.handle) {
        Console_Output("ERROR: Failed to load steam_api.dll error %d\n", error);
        g_Services.steam.errorText = kErrorLoading;
        return false;
    }
    if (!Steam_LoadFunctions()) {
        g_Services.steam.errorText = kErrorFunctions;
        return false;
    }
    return true;
}

// Each getter in the library's version order; the first null ends the fill.
void Steam_GetInterfaces(CSteamInterfaces& s)
{
    ISteamClient* client = g_Services.steam.exports.client();
    // Without a client the fields stay null and the start still succeeds, so users of an interface
    // must test it.
    if (!client) return;
    HSteamUser u = g_Services.steam.exports.getUser();
    HSteamPipe p = g_Services.steam.exports.getPipe();
    // Stores what the getter gave, null included, and answers whether to go on. The chain of &&
    // stops at the first false: if the apps getter gives null, user to userStats stay filled,
    // while networking, remoteStorage and the rest remain null.
    auto take = [](auto* got, auto*& field) {
        field = got;
        return got != nullptr;
    };
    (void)(take(client->GetISteamUser(u, p, "SteamUser018"), s.user) &&
        take(client->GetISteamFriends(u, p, "SteamFriends015"), s.friends) &&
        take(client->GetISteamUtils(p, "SteamUtils007"), s.utils) &&
        take(client->GetISteamMatchmaking(u, p, "SteamMatchMaking009"), s.matchmaking) &&
        take(client->GetISteamMatchmakingServers(u, p, "SteamMatchMakingServers002"), s.matchmakingServers) &&
        take(client->GetISteamUserStats(u, p, "STEAMUSERSTATS_INTERFACE_VERSION011"), s.userStats) &&
        take(client->GetISteamApps(u, p, "STEAMAPPS_INTERFACE_VERSION007"), s.apps) &&
        take(client->GetISteamNetworking(u, p, "SteamNetworking005"), s.networking) &&
        take(client->GetISteamRemoteStorage(u, p, "STEAMREMOTESTORAGE_INTERFACE_VERSION013"), s.remoteStorage) &&
        take(client->GetISteamScreenshots(u, p, "STEAMSCREENSHOTS_INTERFACE_VERSION002"), s.screenshots) &&
        take(client->GetISteamHTTP(u, p, "STEAMHTTP_INTERFACE_VERSION002"), s.http) &&
        take(client->GetISteamUnifiedMessages(u, p, "STEAMUNIFIEDMESSAGES_INTERFACE_VERSION001"), s.unifiedMessages) &&
        take(client->GetISteamController(u, p, "SteamController003"), s.controller) &&
        take(client->GetISteamUGC(u, p, "STEAMUGC_INTERFACE_VERSION007"), s.ugc) &&
        take(client->GetISteamAppList(u, p, "STEAMAPPLIST_INTERFACE_VERSION001"), s.appList) &&
        take(client->GetISteamMusic(u, p, "STEAMMUSIC_INTERFACE_VERSION001"), s.music) &&
        take(client->GetISteamMusicRemote(u, p, "STEAMMUSICREMOTE_INTERFACE_VERSION001"), s.musicRemote) &&
        take(client->GetISteamHTMLSurface(u, p, "STEAMHTMLSURFACE_INTERFACE_VERSION_003"), s.htmlSurface) &&
        take(client->GetISteamInventory(u, p, "STEAMINVENTORY_INTERFACE_V001"), s.inventory) &&
        take(client->GetISteamVideo(u, p, "STEAMVIDEO_INTERFACE_V001"), s.video));
}

// Passed through "%s" so that a percent sign in the library's text is not read as a format.
void Steam_WarningHook(int32_t, const char* text) { Console_Output("%s", text ? text : ""); }

bool Steam_StartLibrary()
{
    Console_Output("Steam - SteamAPI_InitSafe\n");
    if (!g_Services.steam.exports.initSafe()) {
        Console_Output("SteamAPI_InitSafe() failed\n");
        g_Services.steam.errorText = kErrorInitSafe;
        return false;
    }
    // Made before the services start, because they reach the library through Steam_Interfaces.
    g_Services.steam.interfaces = std::make_unique<CSteamInterfaces>();
    Steam_GetInterfaces(*g_Services.steam.interfaces);
    Console_Output("Steam - SteamClient()->SetWarningMessageHook()\n");
    if (ISteamClient* client = g_Services.steam.exports.client()) client->SetWarningMessageHook(Steam_WarningHook);

    Console_Output("Steam - Steam_UserStats_Init()\n");
    Steam_UserStats_Init();
    Console_Output("Steam - Steam_RemoteStorage_Init()\n");
    Steam_RemoteStorage_Init();
    Console_Output("Steam - Steam_Screenshots_Init()\n");
    Steam_Screenshots_Init();
    Console_Output("Steam - Steam_Friends_Init()\n");
    Steam_Friends_Init();
    Console_Output("Steam - Steam_UGC_Init()\n");
    Steam_UGC_Init();

    // Set last: until now Steam_IsInitialised is false, so the cloud builtins give their
    // fallbacks. From now on, letting the run go shuts the library down.
    g_Services.steam.run = SteamRun(g_Services.steam.exports.shutdown);
    Console_Output("g_bSteamInitialised being set to true");
    return true;
}

// For a failed start, when there is no run to end. Clearing the exports leaves no pointer into the
// closed library.
void ReleaseLibrary()
{
    g_Services.steam.module = SteamModule();
    g_Services.steam.exports = SteamExports();
}

} // namespace

void Steam_Init()
{
    // A failed start is not tried again until Steam_Reset puts a fresh record in place.
    if (g_Services.steam.run || g_Services.steam.startFailed) {
        Console_Output("Steam already initialised\n");
        return;
    }
    // Not counted as a failure: startFailed stays false, and no file is written.
    if (g_Services.steamSettings.appId <= 0) return;
    WriteAppIdFile();
    Console_Output("Steam_Init\n");
    if (!LoadSteamLib()) {
        Console_Output("Failed LoadSteamLib() call: %s\n", g_Services.steam.errorText);
    } else {
        bool started = Steam_StartLibrary();
        Console_Output("Steam_Init\n");
        if (started) {
            Console_Output("LoadSteamLib and _steamInit both ok\n");
            return;
        }
    }
    // Reached from a failed load and a failed start alike. The error text and lookupFailed are
    // kept; the interfaces, library and exports are dropped.
    g_Services.steam.startFailed = true;
    if (g_Services.steam.errorText) Console_Output("SteamInit failed: %s\n", g_Services.steam.errorText);
    else Console_Output("SteamInit failed with no msg\n");
    g_Services.steam.interfaces.reset();
    ReleaseLibrary();
}

bool Steam_IsInitialised() { return bool(g_Services.steam.run); }

// Callers can test a field without first asking whether Steam runs. The empty record is shared, so
// nothing may be written through this reference.
CSteamInterfaces& Steam_Interfaces()
{
    static CSteamInterfaces none; // kept: the interfaces without a client library, all empty
    return g_Services.steam.interfaces ? *g_Services.steam.interfaces : none;
}

void Steam_RunCallbacks()
{
    if (!g_Services.steam.run) return;
    // Notices and call results are delivered inside this call, so OnPublishFileShared and
    // OnWorkshopPublished run here, ahead of the statistics step.
    g_Services.steam.exports.runCallbacks();
    Steam_UserStats_Step();
}

void Steam_Shutdown()
{
    if (!g_Services.steam.run) return;
    // A fresh record lets the handlers go, then the run (the library's shut-down), the interfaces and the
    // library; whether the last share failed stays readable.
    SteamState fresh;
    fresh.shareFailed = g_Services.steam.shareFailed;
    // The memberwise move does the release, field by field in declaration order, so reordering
    // SteamState's fields changes the shut-down. The emptied local has no run or module, and its
    // destructor does nothing more.
    g_Services.steam = std::move(fresh);
}

SteamState::~SteamState()
{
    // The test also ends the recursion: the temporary assigned here has neither run nor module, so
    // its own destructor does not make another.
    if (run || module.handle) *this = SteamState();
}

SteamRun& SteamRun::operator=(SteamRun&& fresh) noexcept
{
    if (this != &fresh) {
        // The old run ends before the new one is taken; the source is then left null, so its
        // destructor does not shut the library down a second time.
        End();
        shutdown = std::exchange(fresh.shutdown, nullptr);
    }
    return *this;
}

void SteamRun::End()
{
    // Cleared before the call, so a repeated End does nothing and Steam_IsInitialised is already
    // false during the shut-down.
    SteamAPI_Shutdown_t end = std::exchange(shutdown, nullptr);
    if (!end) return;
    Console_Output("Steam_Shutdown\n");
    end();
}

SteamModule& SteamModule::operator=(SteamModule&& fresh) noexcept
{
    // Without this test, moving an object onto itself would close its own library.
    if (this != &fresh) {
        Close();
        handle = std::exchange(fresh.handle, nullptr);
    }
    return *this;
}

void SteamModule::Close()
{
    if (void* opened = std::exchange(handle, nullptr)) SteamLibrary_Close(opened);
}

// Unlike Steam_Shutdown it also acts when nothing runs, clearing startFailed and shareFailed too.
void Steam_Reset() { g_Services.steam = SteamState{}; }

uint32_t Steam_AppId()
{
    ISteamUtils* utils = Steam_Interfaces().utils;
    return utils ? utils->GetAppID() : 0;
}

bool Steam_LoggedOn()
{
    ISteamUser* user = Steam_Interfaces().user;
    // False both without the interface and for a user who is offline; the share and publish calls
    // refuse to start on it.
    return user && user->BLoggedOn();
}
