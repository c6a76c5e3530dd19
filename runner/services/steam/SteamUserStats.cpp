// Statistics and achievements: the current values asked for at start-up, the received and stored notices,
// and one store per step after any number of changes.
#include "runner/services/steam/SteamBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamCallbacks.h"
#include "runner/services/steam/SteamLeaderboards.h"
#include "runner/services/steam/SteamServices.h"
#include "runner/services/steam/SteamState.h"

struct UserStatCallbacks {
    // Constructed in this order: stored, achievement stored, received.
    CCallback<UserStatCallbacks, UserStatsStored_t> stored{this, &UserStatCallbacks::OnStored};
    CCallback<UserStatCallbacks, UserAchievementStored_t> achievementStored{this, &UserStatCallbacks::OnAchievementStored};
    CCallback<UserStatCallbacks, UserStatsReceived_t> received{this, &UserStatCallbacks::OnReceived};

    static bool ForThisGame(uint64_t gameId) { return gameId == uint64_t(Steam_AppId()); }
    void OnReceived(UserStatsReceived_t* r)
    {
        if (!ForThisGame(r->gameId)) return;
        if (r->result == 1) {
            Console_Output("Received stats and achievements from Steam\n");
            g_Services.steam.statsReceived = true;
        } else {
            Console_Output("RequestStats - failed: %d\n", r->result);
        }
    }
    void OnStored(UserStatsStored_t* r)
    {
        if (!ForThisGame(r->gameId)) return;
        if (r->result == 1) Console_Output("StoreStats - success\n");
        else if (r->result == 8) Console_Output("StoreStats - some failed to validate\n");
        else Console_Output("Error storing stats\n");
    }
    void OnAchievementStored(UserAchievementStored_t* r)
    {
        if (!ForThisGame(r->gameId)) return;
        Console_Output("achievement store SUCCESS\n");
    }
};

void Steam_UserStats_Init()
{
    g_Services.steam.statCallbacks.reset(new UserStatCallbacks());
    g_Services.steam.boards.clear();
    g_Services.steam.boards.reserve(64);
    g_Services.steam.statsReceived = false;
    g_Services.steam.changePending = false;
    if (ISteamUserStats* stats = Steam_Interfaces().userStats) (void)stats->RequestCurrentStats();
}

void Steam_UserStats_Step()
{
    if (!g_Services.steam.statsReceived || !g_Services.steam.changePending) return;
    ISteamUserStats* stats = Steam_Interfaces().userStats;
    if (!stats) return;
    Console_Output("StoreStats called\n");
    if (stats->StoreStats()) g_Services.steam.changePending = false;
}

void SteamRelease::operator()(UserStatCallbacks* object) const { delete object; }

namespace {
// The user-statistics interface when Steam runs and the values have arrived; null otherwise.
ISteamUserStats* ReadyStats() { return g_Services.steam.statsReceived ? Steam_Interfaces().userStats : nullptr; }

double Changed(bool accepted)
{
    if (accepted) g_Services.steam.changePending = true;
    return accepted ? 1 : 0;
}
} // namespace

STEAM_BUILTIN(F_SteamSetAchievement)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    Value_SetReal(&result, s ? Changed(s->SetAchievement(Steam_ArgText(args, 0))) : 0);
}
STEAM_BUILTIN(F_SteamGetAchievement)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    bool achieved = false;
    Value_SetReal(&result, s && s->GetAchievement(Steam_ArgText(args, 0), &achieved) && achieved ? 1 : 0);
}
STEAM_BUILTIN(F_SteamClearAchievement)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    Value_SetReal(&result, s ? Changed(s->ClearAchievement(Steam_ArgText(args, 0))) : 0);
}
STEAM_BUILTIN(F_SteamSetStatInt)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    Value_SetReal(&result, s ? Changed(s->SetStat(Steam_ArgText(args, 0), Arg_GetInt32(args, 1))) : 0);
}
STEAM_BUILTIN(F_SteamSetStatFloat)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    float value = static_cast<float>(Arg_GetReal(args, 1));
    Value_SetReal(&result, s ? Changed(s->SetStat(Steam_ArgText(args, 0), value)) : 0);
}
STEAM_BUILTIN(F_SteamSetStatAvgRate)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    float count = static_cast<float>(Arg_GetReal(args, 1));
    double length = Arg_GetReal(args, 2);
    Value_SetReal(&result, s ? Changed(s->UpdateAvgRateStat(Steam_ArgText(args, 0), count, length)) : 0);
}
STEAM_BUILTIN(F_SteamGetStatInt)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    int32_t value = 0;
    Value_SetReal(&result, s && s->GetStat(Steam_ArgText(args, 0), &value) ? value : 0);
}
STEAM_BUILTIN(F_SteamGetStatFloat) // also steam_get_stat_avg_rate
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    ISteamUserStats* s = ReadyStats();
    float value = 0;
    Value_SetReal(&result, s && s->GetStat(Steam_ArgText(args, 0), &value) ? double(value) : 0);
}
// The two resets leave their result undefined.
STEAM_BUILTIN(F_SteamResetAllStats)
{
    if (!Steam_IsInitialised()) return;
    if (ISteamUserStats* s = ReadyStats()) {
        (void)s->ResetAllStats(false);
        g_Services.steam.changePending = true;
    }
}
STEAM_BUILTIN(F_SteamResetAllStatsAchievements)
{
    if (!Steam_IsInitialised()) return;
    if (ISteamUserStats* s = ReadyStats()) {
        (void)s->ResetAllStats(true);
        g_Services.steam.changePending = true;
    }
}
STEAM_BUILTIN(F_SteamStatsReady)
{
    Value_SetReal(&result, !Steam_IsInitialised() ? -1 : g_Services.steam.statsReceived ? 1 : 0);
}
