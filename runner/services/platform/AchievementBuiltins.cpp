// Achievement, leaderboard and challenge built-ins: argument checks over a service this platform lacks.
#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/services/ServicesState.h"
#include "runner/services/platform/AchievementCache.h"
#include "runner/services/platform/PlatformBuiltins.h"

namespace {
// The shared checks of the posting built-ins; true when the values may go on to the service.
bool CheckPost(ScriptValue& result, int argc, ScriptValue* args)
{
    // The result is set to 0 before the checks, and the three callers never set it again. A
    // refused call and an accepted one therefore both leave the script with 0.
    Value_SetReal(&result, 0);
    // This check must come first: the type test below reads args[1], which exists only once the
    // count is known to be 2.
    if (argc != 2) {
        Error_ReportRuntime("Illegal argument count", false);
        return false;
    }
    // One wrong argument is enough for the report: the name must be a string and the value a
    // number. The caller then returns before it fetches either.
    if (!PlatformArg_IsString(args[0]) || !PlatformArg_IsNumber(args[1])) {
        Error_ReportRuntime("Illegal argument type", false);
        return false;
    }
    // Well-formed arguments still give false while the service flag is off. That refusal is
    // silent, unlike the two above, because an absent service is no mistake of the script.
    return g_Services.achievements.available;
}

// With an available service these hand name and value on; no service answers on this platform.
PLATFORM_BUILTIN(F_AchievementPost)
{
    if (!CheckPost(result, argc, args)) return;
    (void)Arg_GetString(args, 0);
    (void)Arg_GetFloat(args, 1);
}
PLATFORM_BUILTIN(F_AchievementIncrement)
{
    if (!CheckPost(result, argc, args)) return;
    (void)Arg_GetString(args, 0);
    (void)Arg_GetFloat(args, 1);
}
// Same path as the two posts above, except that the value is fetched as a 32-bit integer instead
// of a float.
PLATFORM_BUILTIN(F_AchievementPostScore)
{
    if (!CheckPost(result, argc, args)) return;
    (void)Arg_GetString(args, 0);
    (void)Arg_GetInt32(args, 1);
}
PLATFORM_BUILTIN(F_AchievementAvailable) { Value_SetReal(&result, g_Services.achievements.available ? 1 : 0); }
// Does not go through CheckPost, so the console line appears and the name is read whether or not
// the service flag is set.
PLATFORM_BUILTIN(F_AchievementEvent)
{
    Console_Output("Calling F_Quenzel_AchievementEvent\n");
    (void)Arg_GetString(args, 0);
    Value_SetReal(&result, 0);
}
// Leaves both the arguments and the result alone, so the script gets whatever value the result
// held when the call was made.
PLATFORM_BUILTIN(F_NoEffect) {}
PLATFORM_BUILTIN(F_ReturnZero) { Value_SetReal(&result, 0); }
PLATFORM_BUILTIN(F_ReturnEmpty) { Value_SetString(&result, ""); }
// Reads its texts (their type errors apply) and does nothing else.
PLATFORM_BUILTIN(F_ReadTexts)
{
    // Bounded by argc, so one function serves rows with one, two or three texts: with argc 3 it
    // fetches indices 0, 1 and 2, and with argc 0 nothing.
    for (int i = 0; i < argc; ++i) (void)Arg_GetString(args, i);
}
PLATFORM_BUILTIN(F_MapLeaderboard)
{
    (void)Arg_GetString(args, 0);
    (void)Arg_GetString(args, 1);
    // The third argument is optional: a call with two never touches args[2].
    if (argc > 2) (void)Arg_GetReal(args, 2);
}
// Reads both arguments without looking at argc, so it relies on being called with two.
PLATFORM_BUILTIN(F_SendResult)
{
    (void)Arg_GetString(args, 0);
    (void)Arg_GetReal(args, 1);
}

// Many names share a function, so a change to one body reaches several built-ins. F_ReadTexts, for
// example, stands behind achievement_map_achievement as well as openfeint_send_social.
const BuiltinRegistration kAchievements[] = {
    {"achievement_login", F_NoEffect, 0, 0},
    {"Quenzel_LoginAchievements", F_NoEffect, 0, 0},
    {"achievement_logout", F_NoEffect, 0, 0},
    {"Quenzel_LogoutAchievements", F_NoEffect, 0, 0},
    {"achievement_available", F_AchievementAvailable, 0, 0},
    {"Quenzel_AchievementsAvailable", F_AchievementAvailable, 0, 0},
    {"achievement_post", F_AchievementPost, 2, 0},
    {"Quenzel_PostAchievement", F_AchievementPost, 2, 0},
    {"achievement_increment", F_AchievementIncrement, 2, 0},
    {"achievement_post_score", F_AchievementPostScore, 2, 0},
    {"Quenzel_PostScore", F_AchievementPostScore, 2, 0},
    {"achievement_event", F_AchievementEvent, 1, 0},
    {"achievement_reset", F_NoEffect, 0, 0},
    {"achievement_show_achievements", F_NoEffect, 0, 0},
    {"achievement_show", F_NoEffect, 2, 0},
    {"achievement_show_leaderboards", F_NoEffect, 0, 0},
    {"achievement_load_friends", F_NoEffect, 0, 0},
    {"achievement_load_leaderboard", F_ReturnZero, 4, 0},
    {"achievement_get_pic", F_NoEffect, 1, 0},
    {"achievement_get_info", F_ReturnZero, 1, 0},
    {"achievement_load_progress", F_ReturnZero, 0, 0},
    {"achievement_send_challenge", F_ReturnZero, 5, 0},
    {"achievement_get_challenges", F_NoEffect, 0, 0},
    {"achievement_show_challenge_notifications", F_NoEffect, 3, 0},
    {"achievement_map_achievement", F_ReadTexts, 2, 0},
    {"Quenzel_OF_AddAchievement", F_ReadTexts, 2, 0},
    {"achievement_map_leaderboard", F_MapLeaderboard, 3, 0},
    {"Quenzel_OF_AddLeaderboard", F_MapLeaderboard, 3, 0},
    {"achievement_login_status", F_ReturnZero, 0, 0},
    {"Quenzel_OF_IsOnline", F_ReturnZero, 0, 0},
    {"openfeint_start", F_NoEffect, 0, 0},
    {"Quenzel_OF_StartDashboard", F_NoEffect, 0, 0},
    {"openfeint_send_challenge", F_ReadTexts, 3, 0},
    {"Quenzel_OF_SendChallenge", F_ReadTexts, 3, 0},
    {"openfeint_send_invite", F_ReadTexts, 1, 0},
    {"Quenzel_OF_SendInvite", F_ReadTexts, 1, 0},
    {"openfeint_send_social", F_ReadTexts, 3, 0},
    {"Quenzel_OF_SendSocial", F_ReadTexts, 3, 0},
    {"openfeint_set_url", F_ReadTexts, 1, 0},
    {"Quenzel_OF_SetURL", F_ReadTexts, 1, 0},
    {"openfeint_accept_challenge", F_ReturnEmpty, 0, 0},
    {"Quenzel_OF_AcceptChallenge", F_ReturnEmpty, 0, 0},
    {"openfeint_send_result", F_SendResult, 2, 0},
    {"Quenzel_OF_SendChallengeResult", F_SendResult, 2, 0},
};
}

// The functions and the table are local to this file, so this call is what makes them reachable by
// name.
void Platform_RegisterAchievements() { Code_Function_AddTable(kAchievements); }
