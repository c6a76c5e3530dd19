// The steam_* built-ins, registered by InitSteamFunctions. Each first tests Steam_IsInitialised and, when
// Steam is not running, calls nothing and answers its value for an unavailable Steam.
#pragma once
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"

// Runs Steam_Init, then registers every steam_* built-in whatever the outcome.
void InitSteamFunctions();

// A text argument for the library: an argument that is not a string gives "" rather than no text at all.
inline const char* Steam_ArgText(const ScriptValue* args, int index)
{
    const char* text = Arg_GetString(args, index);
    return text ? text : "";
}

#define STEAM_BUILTIN(name) void name([[maybe_unused]] ScriptValue& result, CInstance*, CInstance*, [[maybe_unused]] int argc, \
                                       [[maybe_unused]] ScriptValue* args)

// Statistics and achievements.
STEAM_BUILTIN(F_SteamSetAchievement);
STEAM_BUILTIN(F_SteamGetAchievement);
STEAM_BUILTIN(F_SteamClearAchievement);
STEAM_BUILTIN(F_SteamSetStatInt);
STEAM_BUILTIN(F_SteamSetStatFloat);
STEAM_BUILTIN(F_SteamSetStatAvgRate);
STEAM_BUILTIN(F_SteamGetStatInt);
STEAM_BUILTIN(F_SteamGetStatFloat);
STEAM_BUILTIN(F_SteamResetAllStats);
STEAM_BUILTIN(F_SteamResetAllStatsAchievements);
STEAM_BUILTIN(F_SteamStatsReady);

// Leaderboards.
STEAM_BUILTIN(F_SteamCreateLeaderboard);
STEAM_BUILTIN(F_SteamUploadScore);
STEAM_BUILTIN(F_SteamUploadScoreExt);
STEAM_BUILTIN(F_SteamUploadScoreBuffer);
STEAM_BUILTIN(F_SteamUploadScoreBufferExt);
STEAM_BUILTIN(F_SteamDownloadScores);
STEAM_BUILTIN(F_SteamDownloadScoresAroundUser);
STEAM_BUILTIN(F_SteamDownloadFriendsScores);

// Cloud files and workshop publishing.
STEAM_BUILTIN(F_SteamIsCloudEnabledForApp);
STEAM_BUILTIN(F_SteamIsCloudEnabledForAccount);
STEAM_BUILTIN(F_SteamGetQuotaTotal);
STEAM_BUILTIN(F_SteamGetQuotaFree);
STEAM_BUILTIN(F_SteamFileWrite);
STEAM_BUILTIN(F_SteamFileWriteFile);
STEAM_BUILTIN(F_SteamFileRead);
STEAM_BUILTIN(F_SteamFileExists);
STEAM_BUILTIN(F_SteamFileDelete);
STEAM_BUILTIN(F_SteamFilePersisted);
STEAM_BUILTIN(F_SteamFileSize);
STEAM_BUILTIN(F_SteamFileShare);
STEAM_BUILTIN(F_SteamPublishWorkshopFile);

// User, overlay, screenshots and languages.
STEAM_BUILTIN(F_SteamInitialised);
STEAM_BUILTIN(F_SteamIsUserLoggedOn);
STEAM_BUILTIN(F_SteamGetUserSteamId);
STEAM_BUILTIN(F_SteamGetUserAccountId);
STEAM_BUILTIN(F_SteamGetAppId);
STEAM_BUILTIN(F_SteamGetPersonaName);
STEAM_BUILTIN(F_SteamGetUserPersonaName);
STEAM_BUILTIN(F_SteamCurrentGameLanguage);
STEAM_BUILTIN(F_SteamAvailableLanguages);
STEAM_BUILTIN(F_SteamActivateOverlay);
STEAM_BUILTIN(F_SteamActivateOverlayBrowser);
STEAM_BUILTIN(F_SteamActivateOverlayUser);
STEAM_BUILTIN(F_SteamActivateOverlayStore);
STEAM_BUILTIN(F_SteamIsOverlayEnabled);
STEAM_BUILTIN(F_SteamIsOverlayActivated);
STEAM_BUILTIN(F_SteamIsScreenshotRequested);
STEAM_BUILTIN(F_SteamSendScreenshot);

// Workshop items.
STEAM_BUILTIN(F_SteamUgcDownload);
STEAM_BUILTIN(F_SteamUgcCreateItem);
STEAM_BUILTIN(F_SteamUgcStartItemUpdate);
STEAM_BUILTIN(F_SteamUgcSetItemTitle);
STEAM_BUILTIN(F_SteamUgcSetItemDescription);
STEAM_BUILTIN(F_SteamUgcSetItemVisibility);
STEAM_BUILTIN(F_SteamUgcSetItemTags);
STEAM_BUILTIN(F_SteamUgcSetItemContent);
STEAM_BUILTIN(F_SteamUgcSetItemPreview);
STEAM_BUILTIN(F_SteamUgcSubmitItemUpdate);
STEAM_BUILTIN(F_SteamUgcGetItemUpdateProgress);
STEAM_BUILTIN(F_SteamUgcSubscribeItem);
STEAM_BUILTIN(F_SteamUgcUnsubscribeItem);
STEAM_BUILTIN(F_SteamUgcNumSubscribedItems);
STEAM_BUILTIN(F_SteamUgcGetSubscribedItems);
STEAM_BUILTIN(F_SteamUgcGetItemInstallInfo);
STEAM_BUILTIN(F_SteamUgcGetItemUpdateInfo);
STEAM_BUILTIN(F_SteamUgcRequestItemDetails);
STEAM_BUILTIN(F_SteamUgcCreateQueryUser);
STEAM_BUILTIN(F_SteamUgcCreateQueryUserEx);
STEAM_BUILTIN(F_SteamUgcCreateQueryAll);
STEAM_BUILTIN(F_SteamUgcCreateQueryAllEx);
STEAM_BUILTIN(F_SteamUgcQuerySetCloudFilenameFilter);
STEAM_BUILTIN(F_SteamUgcQuerySetMatchAnyTag);
STEAM_BUILTIN(F_SteamUgcQuerySetSearchText);
STEAM_BUILTIN(F_SteamUgcQuerySetRankedByTrendDays);
STEAM_BUILTIN(F_SteamUgcQueryAddRequiredTag);
STEAM_BUILTIN(F_SteamUgcQueryAddExcludedTag);
STEAM_BUILTIN(F_SteamUgcQuerySetReturnLongDescription);
STEAM_BUILTIN(F_SteamUgcQuerySetReturnTotalOnly);
STEAM_BUILTIN(F_SteamUgcQuerySetAllowCachedResponse);
STEAM_BUILTIN(F_SteamUgcSendQuery);

// A 64-bit integer result.
void SteamValue_SetInt64(ScriptValue* value, int64_t number);
