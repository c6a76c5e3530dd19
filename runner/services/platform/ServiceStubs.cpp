// Built-ins of services this platform does not have: cloud saves, advertising, clickable overlays, social
// networks, analytics, phone tiles and a few more. They check what they are given and answer fixed results.
#include <cstring>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/files/LoadSave.h"
#include "runner/services/platform/PlatformBuiltins.h"

namespace {
const char* const kPhoneUnsupported = "Windows Phone functionality not supported on this platform\n";

PLATFORM_BUILTIN(F_NoEffect) {}
PLATFORM_BUILTIN(F_ReturnZero) { Value_SetReal(&result, 0); }
PLATFORM_BUILTIN(F_ReturnEmpty) { Value_SetString(&result, ""); }
PLATFORM_BUILTIN(F_ReadText) { (void)Arg_GetString(args, 0); }
PLATFORM_BUILTIN(F_ReadTexts)
{
    for (int i = 0; i < argc; ++i) (void)Arg_GetString(args, i);
}

// Cloud saves: the checks, then a request id the platform would answer under (it never does here).
bool CheckCloudSave(ScriptValue& result, int argc, ScriptValue* args)
{
    Value_SetReal(&result, 0);
    if (argc != 2) {
        Error_ReportRuntime("Illegal argument count", false);
        return false;
    }
    if (!PlatformArg_IsString(args[0]) && !PlatformArg_IsString(args[1])) {
        Error_ReportRuntime("Illegal argument type", false);
        return false;
    }
    return true;
}
PLATFORM_BUILTIN(F_CloudFileSave)
{
    if (!CheckCloudSave(result, argc, args)) return;
    const char* name = Arg_GetString(args, 0);
    (void)Arg_GetString(args, 1);
    std::vector<uint8_t> bytes;
    if (!name || !(LoadSave_ReadSaveBytes(name, &bytes) || LoadSave_ReadBundleBytes(name, &bytes))) {
        Console_Output("ERROR!!! :: Failed to open file: %s\n", name ? name : "");
        return;
    }
    Value_SetReal(&result, Async_PeekRequestId());
}
PLATFORM_BUILTIN(F_CloudStringSave)
{
    if (!CheckCloudSave(result, argc, args)) return;
    (void)Arg_GetString(args, 0);
    (void)Arg_GetString(args, 1);
    Value_SetReal(&result, Async_PeekRequestId());
}
PLATFORM_BUILTIN(F_CloudSynchronise) { Value_SetReal(&result, Async_PeekRequestId()); }

// Advertising slots run 0..4.
bool SlotOk(int32_t slot)
{
    if (slot >= 0 && slot <= 4) return true;
    Error_ReportRuntime("Illegal advertising slot number", false);
    return false;
}
PLATFORM_BUILTIN(F_AdsEnable)
{
    for (int i = 0; i < 3; ++i) (void)Arg_GetReal(args, i);
}
// Quenzel_DisableAds shares this and is registered without arguments: with none there is no slot to test.
PLATFORM_BUILTIN(F_AdsDisable)
{
    if (argc >= 1) SlotOk(Arg_GetInt32(args, 0));
}
PLATFORM_BUILTIN(F_AdsMove)
{
    (void)Arg_GetReal(args, 0);
    (void)Arg_GetReal(args, 1);
    SlotOk(Arg_GetInt32(args, 2));
}
PLATFORM_BUILTIN(F_AdsDisplaySize)
{
    Value_SetReal(&result, 0);
    SlotOk(Arg_GetInt32(args, 0));
}
PLATFORM_BUILTIN(F_AdsSetup) { (void)Arg_GetString(args, 0); }

PLATFORM_BUILTIN(F_FacebookStatus) { Value_SetString(&result, "IDLE"); }

// A name, then pairs of a parameter name (string) and a value (number); a trailing odd argument is ignored.
PLATFORM_BUILTIN(F_AnalyticsEventExt)
{
    (void)Arg_GetString(args, 0);
    int pairs = argc > 0 ? (argc - 1) / 2 : 0;
    for (int i = 0; i < pairs; ++i) {
        if (!PlatformArg_IsString(args[1 + 2 * i]) || !PlatformArg_IsNumber(args[2 + 2 * i])) {
            Error_Show("malformed analytics parameter must be string, number pair", false);
            return;
        }
    }
}

// Phone tiles: one string argument is "not supported", anything else the built-in's own usage line.
const char* const kTileUsage[] = {
    "incorrect arguments to winphone_tile_title( title )\n",
    "incorrect arguments to winphone_tile_back_title( title )\n",
    "incorrect arguments to winphone_tile_back_content( content )\n",
    "incorrect arguments to winphone_tile_back_content_wide( content )\n",
    "incorrect arguments to winphone_tile_front_image( filename )\n",
    "incorrect arguments to winphone_tile_front_image_small( filename )\n",
    "incorrect arguments to winphone_tile_front_image_wide( filename )\n",
    "incorrect arguments to winphone_tile_back_image( filename )\n",
    "incorrect arguments to winphone_tile_back_image_wide( filename )\n",
    "incorrect arguments to winphone_tile_icon_image( filename )\n",
    "incorrect arguments to winphone_tile_small_icon_image( filename )\n",
    "incorrect arguments to winphone_tile_small_background_image( filename )\n",
};
template <int N>
PLATFORM_BUILTIN(F_Tile)
{
    Value_SetReal(&result, 0);
    Console_Output("%s", argc == 1 && PlatformArg_IsString(args[0]) ? kPhoneUnsupported : kTileUsage[N]);
}
PLATFORM_BUILTIN(F_PhoneUnsupported) { Console_Output("%s", kPhoneUnsupported); }
PLATFORM_BUILTIN(F_PhoneUnsupportedZero)
{
    Value_SetReal(&result, 0);
    Console_Output("%s", kPhoneUnsupported);
}
PLATFORM_BUILTIN(F_TileCycleImages)
{
    Value_SetReal(&result, 0);
    if (argc >= 1 && argc <= 9 && PlatformArg_IsString(args[0])) {
        Console_Output("%s", kPhoneUnsupported);
        return;
    }
    Console_Output("incorrect arguments to winphone_tile_cycle_images( filename1, filename2, ... up to filename9 )\n");
    Error_ReportRuntime("Illegal argument count", false);
}

const BuiltinRegistration kStubs[] = {
    {"cloud_file_save", F_CloudFileSave, 2, 1},
    {"cloud_string_save", F_CloudStringSave, 2, 1},
    {"cloud_synchronise", F_CloudSynchronise, 0, 1},
    {"ads_enable", F_AdsEnable, 3, 0},
    {"ads_disable", F_AdsDisable, 1, 0},
    {"ads_move", F_AdsMove, 3, 0},
    {"ads_event", F_ReadText, 1, 0},
    {"ads_event_preload", F_ReadText, 1, 0},
    {"ads_get_display_width", F_AdsDisplaySize, 1, 0},
    {"ads_get_display_height", F_AdsDisplaySize, 1, 0},
    {"ads_interstitial_available", F_ReturnZero, 0, 0},
    {"ads_interstitial_display", F_ReturnZero, 0, 0},
    {"ads_engagement_available", F_ReturnZero, 1, 0},
    {"ads_engagement_active", F_ReturnZero, 1, 0},
    {"ads_engagement_launch", F_NoEffect, 1, 0},
    {"ads_setup", F_AdsSetup, 2, 0},
    {"ads_set_reward_callback", F_NoEffect, 1, 0},
    {"Quenzel_EnableAds", F_NoEffect, 5, 0},
    {"Quenzel_DisableAds", F_AdsDisable, 0, 0},
    {"shop_leave_rating", F_ReadTexts, 4, 0},
    {"Quenzel_LeaveRating", F_ReadTexts, 4, 0},
    {"clickable_add", F_NoEffect, 6, 0},
    {"clickable_add_ext", F_NoEffect, 8, 0},
    {"clickable_change", F_NoEffect, 4, 0},
    {"clickable_change_ext", F_NoEffect, 5, 0},
    {"clickable_delete", F_NoEffect, 1, 0},
    {"clickable_exists", F_NoEffect, 1, 0},
    {"clickable_set_style", F_NoEffect, 2, 0},
    {"facebook_init", F_ReturnZero, 0, 0},
    {"facebook_login", F_ReturnZero, 2, 0},
    {"facebook_status", F_FacebookStatus, 0, 0},
    {"facebook_graph_request", F_ReturnZero, 4, 0},
    {"facebook_dialog", F_ReturnZero, 3, 0},
    {"facebook_logout", F_ReturnZero, 0, 0},
    {"facebook_user_id", F_ReturnEmpty, 0, 0},
    {"facebook_accesstoken", F_ReturnEmpty, 0, 0},
    {"facebook_launch_offerwall", F_ReturnZero, 1, 0},
    {"facebook_post_message", F_ReturnZero, 7, 0},
    {"facebook_send_invite", F_ReturnZero, 5, 0},
    {"facebook_check_permission", F_ReturnZero, 1, 0},
    {"facebook_request_read_permissions", F_ReturnZero, 1, 0},
    {"facebook_request_publish_permissions", F_ReturnZero, 1, 0},
    {"analytics_event", F_ReadText, 1, 0},
    {"analytics_event_ext", F_AnalyticsEventExt, -1, 0},
    {"winphone_tile_title", F_Tile<0>, 1, 0},
    {"winphone_tile_back_title", F_Tile<1>, 1, 0},
    {"winphone_tile_back_content", F_Tile<2>, 1, 0},
    {"winphone_tile_back_content_wide", F_Tile<3>, 1, 0},
    {"winphone_tile_front_image", F_Tile<4>, 1, 0},
    {"winphone_tile_front_image_small", F_Tile<5>, 1, 0},
    {"winphone_tile_front_image_wide", F_Tile<6>, 1, 0},
    {"winphone_tile_back_image", F_Tile<7>, 1, 0},
    {"winphone_tile_back_image_wide", F_Tile<8>, 1, 0},
    {"winphone_tile_icon_image", F_Tile<9>, 1, 0},
    {"winphone_tile_small_icon_image", F_Tile<10>, 1, 0},
    {"winphone_tile_small_background_image", F_Tile<11>, 1, 0},
    {"winphone_tile_count", F_PhoneUnsupported, 1, 0},
    {"winphone_tile_background_color", F_PhoneUnsupported, 1, 0},
    {"winphone_tile_background_colour", F_PhoneUnsupported, 1, 0},
    {"winphone_tile_wide_content", F_PhoneUnsupportedZero, 2, 0},
    {"winphone_tile_cycle_images", F_TileCycleImages, -1, 0},
    {"glimmersetLogin", F_ReturnEmpty, 2, 0},
    {"glimmersetSave", F_ReturnEmpty, 2, 0},
    {"glimmersetLoad", F_ReturnEmpty, 1, 0},
    {"glimmersetIsLoggedIn", F_ReturnEmpty, 0, 0},
    {"glimmersetIsLoaded", F_ReturnEmpty, 0, 0},
    {"immersion_play_effect", F_NoEffect, 1, 0},
    {"immersion_stop", F_NoEffect, 0, 0},
    {"extension_stubfunc_real", F_ReturnZero, 0, 0},
    {"extension_stubfunc_string", F_ReturnEmpty, 0, 0},
    {"Quenzel_GetSessionKey", F_ReturnZero, 0, 0},
};
}

void Platform_RegisterStubs() { Code_Function_AddTable(kStubs); }
