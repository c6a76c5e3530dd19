// The user, the client's languages, the overlay and its notices, and screenshots taken by game code.
#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamBuiltins.h"
#include "runner/services/steam/SteamCallbacks.h"
#include "runner/services/steam/SteamEvents.h"
#include "runner/services/steam/SteamLocalFiles.h"
#include "runner/services/steam/SteamServices.h"
#include "runner/services/steam/SteamState.h"

struct CSteamFriendsCallbacks {
    CCallback<CSteamFriendsCallbacks, GameOverlayActivated_t> overlay{this, &CSteamFriendsCallbacks::OnOverlayActivated};
    bool overlayActive = false;

    void OnOverlayActivated(GameOverlayActivated_t* r)
    {
        overlayActive = r->active != 0;
        Console_Output(overlayActive ? "Steam overlay now active\n" : "Steam overlay now inactive\n");
    }
};

struct ScreenshotCallbacks {
    CCallback<ScreenshotCallbacks, ScreenshotRequested_t> requested{this, &ScreenshotCallbacks::OnScreenshotRequested};
    bool screenshotRequested = false;

    void OnScreenshotRequested(ScreenshotRequested_t*) { screenshotRequested = true; }
};

void Steam_Screenshots_Init()
{
    g_Services.steam.screenshotCallbacks.reset(new ScreenshotCallbacks());
    if (ISteamScreenshots* s = Steam_Interfaces().screenshots) s->HookScreenshots(true);
}
void SteamRelease::operator()(ScreenshotCallbacks* object) const { delete object; }
void Steam_Friends_Init() { g_Services.steam.friendsCallbacks.reset(new CSteamFriendsCallbacks()); }
void SteamRelease::operator()(CSteamFriendsCallbacks* object) const { delete object; }

void SteamValue_SetInt64(ScriptValue* value, int64_t number)
{
    Value_Release(value);
    value->kind = VALUE_INT64;
    value->flags = 0;
    value->i64 = number;
}

namespace {
const char* const kOverlayDialogs[] = {"Friends", "Community", "Players", "Settings", "OfficialGameGroup", "Achievements"};

CSteamInterfaces& I() { return Steam_Interfaces(); }

void SetText(ScriptValue& result, const char* text) { Value_SetString(&result, text ? text : ""); }

double RequestPersonaName(SteamId_t user)
{
    ISteamFriends* friends = I().friends;
    int32_t id = Async_TakeRequestId();
    if (!friends || friends->RequestUserInformation(user, true)) return id; // the name has to be fetched first
    SteamEvent event("user_persona_name");
    event.Number("id", id).Text("persona_name", friends->GetFriendPersonaName(user));
    event.Int64("steamid", static_cast<int64_t>(user)).Post();
    return id;
}
} // namespace

STEAM_BUILTIN(F_SteamInitialised) { Value_SetReal(&result, Steam_IsInitialised() ? 1 : 0); }
STEAM_BUILTIN(F_SteamIsUserLoggedOn)
{
    Value_SetReal(&result, !Steam_IsInitialised() ? -1 : Steam_LoggedOn() ? 1 : 0);
}
STEAM_BUILTIN(F_SteamGetUserSteamId)
{
    if (!Steam_IsInitialised()) return SteamValue_SetInt64(&result, -1);
    SteamValue_SetInt64(&result, I().user ? static_cast<int64_t>(I().user->GetSteamID()) : 0);
}
STEAM_BUILTIN(F_SteamGetUserAccountId)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, I().user ? double(uint32_t(I().user->GetSteamID())) : 0);
}
STEAM_BUILTIN(F_SteamGetAppId)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, double(Steam_AppId()));
}
STEAM_BUILTIN(F_SteamGetPersonaName)
{
    if (!Steam_IsInitialised()) return SetText(result, "");
    SetText(result, I().friends ? I().friends->GetPersonaName() : "Unknown");
}
STEAM_BUILTIN(F_SteamGetUserPersonaName)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, 0);
    Value_SetReal(&result, RequestPersonaName(static_cast<SteamId_t>(Arg_GetInt64(args, 0))));
}
STEAM_BUILTIN(F_SteamCurrentGameLanguage)
{
    if (!Steam_IsInitialised()) return SetText(result, "");
    SetText(result, I().apps ? I().apps->GetCurrentGameLanguage() : "");
}
STEAM_BUILTIN(F_SteamAvailableLanguages)
{
    if (!Steam_IsInitialised()) return SetText(result, "");
    SetText(result, I().apps ? I().apps->GetAvailableGameLanguages() : "");
}
STEAM_BUILTIN(F_SteamActivateOverlay)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    int32_t index = Arg_GetInt32(args, 0);
    if (!I().friends || index < 0 || index > 5) return Value_SetReal(&result, 0);
    I().friends->ActivateGameOverlay(kOverlayDialogs[index]);
    Value_SetReal(&result, 1);
}
STEAM_BUILTIN(F_SteamActivateOverlayBrowser)
{
    if (!Steam_IsInitialised() || !I().friends) return Value_SetReal(&result, 0);
    const char* url = Arg_GetString(args, 0);
    I().friends->ActivateGameOverlayToWebPage(url ? url : "");
    Value_SetReal(&result, 1);
}
STEAM_BUILTIN(F_SteamActivateOverlayUser)
{
    if (!Steam_IsInitialised() || !I().friends) return Value_SetReal(&result, 0);
    const char* dialog = Arg_GetString(args, 0);
    I().friends->ActivateGameOverlayToUser(dialog ? dialog : "", static_cast<SteamId_t>(Arg_GetInt64(args, 1)));
    Value_SetReal(&result, 1);
}
STEAM_BUILTIN(F_SteamActivateOverlayStore)
{
    if (!Steam_IsInitialised() || !I().friends) return Value_SetReal(&result, 0);
    I().friends->ActivateGameOverlayToStore(static_cast<AppId_t>(Arg_GetInt32(args, 0)), 0);
    Value_SetReal(&result, 1);
}
STEAM_BUILTIN(F_SteamIsOverlayEnabled)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, I().utils && I().utils->IsOverlayEnabled() ? 1 : 0);
}
STEAM_BUILTIN(F_SteamIsOverlayActivated)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, g_Services.steam.friendsCallbacks && g_Services.steam.friendsCallbacks->overlayActive ? 1 : 0);
}
STEAM_BUILTIN(F_SteamIsScreenshotRequested)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ScreenshotCallbacks* s = g_Services.steam.screenshotCallbacks.get();
    bool requested = s && s->screenshotRequested;
    if (requested) s->screenshotRequested = false; // each request is reported once
    Value_SetReal(&result, requested ? 1 : 0);
}
STEAM_BUILTIN(F_SteamSendScreenshot)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    const char* file = Arg_GetString(args, 0);
    std::string path = Steam_FindLocalFile(file);
    if (path.empty() || !I().screenshots) {
        Console_Output("steam_send_screenshot: failed to find file %s\n", file ? file : "");
        return Value_SetReal(&result, -1);
    }
    uint32_t handle = I().screenshots->AddScreenshotToLibrary(path.c_str(), nullptr, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2));
    Value_SetReal(&result, double(handle));
}
