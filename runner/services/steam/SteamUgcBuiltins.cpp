// The steam_ugc_* built-ins: items created, updated, subscribed, listed and downloaded; queries.
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/services/steam/SteamBuiltins.h"
#include "runner/services/steam/SteamCallbacks.h"
#include "runner/services/steam/SteamLocalFiles.h"
#include "runner/services/steam/SteamState.h"
#include "runner/services/steam/SteamUgc.h"

namespace {
ISteamUGC* Ugc() { return Steam_Interfaces().ugc; }
uint64_t U64(ScriptValue* args, int i) { return static_cast<uint64_t>(Arg_GetInt64(args, i)); }

// Takes a request id and binds the request's handler.
template <class Record>
double Request(SteamAPICall_t call, void (*handler)(Record*, bool, UgcRequestData&), std::string destination = {})
{
    UgcRequestData data;
    data.requestId = Async_TakeRequestId();
    data.destination = std::move(destination);
    int32_t id = data.requestId;
    Steam_Bind<Record, UgcRequestData>(call, handler, std::move(data));
    return id;
}

const char* const kUpdateStatus[] = {"Invalid", "PreparingConfig", "PreparingContent", "UploadingContent",
                                     "UploadingPreviewFile", "CommittingChanges"};
} // namespace

#define UGC_GUARD()                                                                                                    \
    if (!Steam_IsInitialised() || !Ugc()) return Value_SetReal(&result, -1)
#define UGC_QUERY_GUARD()                                                                                              \
    if (!Steam_IsInitialised() || !Ugc()) return SteamValue_SetInt64(&result, -1)
#define UGC_FLAG(call) Value_SetReal(&result, (call) ? 1 : 0)

STEAM_BUILTIN(F_SteamUgcCreateItem)
{
    UGC_GUARD();
    SteamAPICall_t call = Ugc()->CreateItem(Arg_GetUInt32(args, 0), Arg_GetInt32(args, 1));
    Value_SetReal(&result, Request(call, Steam_OnItemCreated));
}
STEAM_BUILTIN(F_SteamUgcStartItemUpdate)
{
    if (!Steam_IsInitialised() || !Ugc()) return; // the result stays undefined
    SteamValue_SetInt64(&result, int64_t(Ugc()->StartItemUpdate(Arg_GetUInt32(args, 0), U64(args, 1))));
}
STEAM_BUILTIN(F_SteamUgcSetItemTitle) { UGC_GUARD(); UGC_FLAG(Ugc()->SetItemTitle(U64(args, 0), Steam_ArgText(args, 1))); }
STEAM_BUILTIN(F_SteamUgcSetItemDescription)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetItemDescription(U64(args, 0), Steam_ArgText(args, 1)));
}
STEAM_BUILTIN(F_SteamUgcSetItemVisibility)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetItemVisibility(U64(args, 0), Arg_GetInt32(args, 1)));
}
// The string items of the array's first row, in order; other items are skipped.
STEAM_BUILTIN(F_SteamUgcSetItemTags)
{
    UGC_GUARD();
    std::vector<const char*> tags;
    const ScriptValue& array = args[1];
    if (array.Kind() == VALUE_ARRAY && array.arr && array.arr->rowCount > 0) {
        const RefArrayRow& row = array.arr->rows[0];
        for (int32_t i = 0; i < row.length; ++i)
            if (row.items[i].Kind() == VALUE_STRING)
                if (const char* text = Value_GetStringText(&row.items[i])) tags.push_back(text);
    }
    if (tags.empty()) return Value_SetReal(&result, 0);
    SteamParamStringArray_t list{tags.data(), static_cast<int32_t>(tags.size())};
    UGC_FLAG(Ugc()->SetItemTags(U64(args, 0), &list));
}
STEAM_BUILTIN(F_SteamUgcSetItemContent)
{
    UGC_GUARD();
    std::string folder = Steam_FindLocalFolder(Arg_GetString(args, 1));
    if (folder.empty()) {
        Console_Output("ERROR:failed to find content directory %s\n", Steam_ArgText(args, 1));
        return Value_SetReal(&result, 0);
    }
    Console_Output("Found content directory: %s\n", folder.c_str());
    int outcome = Ugc()->SetItemContent(U64(args, 0), folder.c_str()) ? 1 : 0;
    Console_Output("SetItemContent result=%d\n", outcome);
    Value_SetReal(&result, outcome);
}
STEAM_BUILTIN(F_SteamUgcSetItemPreview)
{
    UGC_GUARD();
    std::string file = Steam_FindLocalFile(Arg_GetString(args, 1));
    if (file.empty()) {
        Console_Output("ERROR:failed to find preview file %s\n", Steam_ArgText(args, 1));
        return Value_SetReal(&result, 0);
    }
    Console_Output("found preview file: %s\n", file.c_str());
    int outcome = Ugc()->SetItemPreview(U64(args, 0), file.c_str()) ? 1 : 0;
    Console_Output("SetItemPreview result=%d\n", outcome);
    Value_SetReal(&result, outcome);
}
STEAM_BUILTIN(F_SteamUgcSubmitItemUpdate)
{
    UGC_GUARD();
    Value_SetReal(&result, Request(Ugc()->SubmitItemUpdate(U64(args, 0), Steam_ArgText(args, 1)), Steam_OnItemUpdated));
}
STEAM_BUILTIN(F_SteamUgcGetItemUpdateProgress)
{
    UGC_GUARD();
    uint64_t processed = 0, total = 0;
    int32_t status = Ugc()->GetItemUpdateProgress(U64(args, 0), &processed, &total);
    int32_t map = Arg_GetInt32(args, 1);
    if (map >= 0) {
        DS_ClearMap(map);
        DS_MapAddReal(map, "status_code", status);
        DS_MapAddString(map, "status_string", status >= 0 && status <= 5 ? kUpdateStatus[status] : "unknown");
        DS_MapAddReal(map, "bytes_processed", double(processed));
        DS_MapAddReal(map, "bytes_total", double(total));
    }
    Value_SetReal(&result, 1);
}
STEAM_BUILTIN(F_SteamUgcSubscribeItem)
{
    UGC_GUARD();
    Value_SetReal(&result, Request(Ugc()->SubscribeItem(U64(args, 0)), Steam_OnItemSubscribeResult));
}
STEAM_BUILTIN(F_SteamUgcUnsubscribeItem)
{
    UGC_GUARD();
    Value_SetReal(&result, Request(Ugc()->UnsubscribeItem(U64(args, 0)), Steam_OnItemUnsubscribeResult));
}
STEAM_BUILTIN(F_SteamUgcNumSubscribedItems)
{
    UGC_GUARD();
    Value_SetReal(&result, Ugc()->GetNumSubscribedItems());
}
STEAM_BUILTIN(F_SteamUgcGetSubscribedItems)
{
    UGC_GUARD();
    uint32_t count = Ugc()->GetNumSubscribedItems();
    int32_t list = Arg_GetInt32(args, 0);
    if (list < 0) return Value_SetReal(&result, 0);
    DS_ClearList(list);
    if (count == 0) return Value_SetReal(&result, 0);
    std::vector<PublishedFileId_t> files(count);
    uint32_t got = std::min(Ugc()->GetSubscribedItems(files.data(), count), count);
    for (uint32_t i = 0; i < got; ++i) DS_ListAddInt64(list, int64_t(files[i]));
    Value_SetReal(&result, got);
}
STEAM_BUILTIN(F_SteamUgcGetItemInstallInfo)
{
    UGC_GUARD();
    PublishedFileId_t file = U64(args, 0);
    uint32_t state = Ugc()->GetItemState(file);
    uint64_t size = 0;
    uint32_t stamp = 0;
    char folder[512] = {};
    bool ok = Ugc()->GetItemInstallInfo(file, &size, folder, sizeof folder, &stamp);
    folder[sizeof folder - 1] = '\0';
    int32_t map = Arg_GetInt32(args, 1);
    if (map >= 0) {
        DS_ClearMap(map);
        if (ok) {
            DS_MapAddReal(map, "size_on_disk", double(size));
            DS_MapAddReal(map, "legacy_item", state & kItemStateLegacy ? 1 : 0);
            DS_MapAddString(map, "folder", folder);
        }
    }
    if (!ok) return Value_SetReal(&result, 0);
    Steam_AllowWorkshopFolder(folder, state);
    Value_SetReal(&result, 1);
}
STEAM_BUILTIN(F_SteamUgcGetItemUpdateInfo)
{
    UGC_GUARD();
    PublishedFileId_t file = U64(args, 0);
    uint64_t downloaded = 0, total = 0;
    bool ok = Ugc()->GetItemDownloadInfo(file, &downloaded, &total);
    uint32_t state = Ugc()->GetItemState(file);
    int32_t map = Arg_GetInt32(args, 1);
    if (map >= 0) {
        DS_ClearMap(map);
        if (ok) {
            DS_MapAddReal(map, "needs_update", state & kItemStateNeedsUpdate ? 1 : 0);
            DS_MapAddReal(map, "is_downloading", state & kItemStateDownloading ? 1 : 0);
            DS_MapAddReal(map, "bytes_downloaded", double(downloaded));
            DS_MapAddReal(map, "bytes_total", double(total));
            DS_MapAddReal(map, "is_legacy", state & kItemStateLegacy ? 1 : 0);
            DS_MapAddReal(map, "is_download_pending", state & kItemStateDownloadPending ? 1 : 0);
            DS_MapAddReal(map, "is_installed", state & kItemStateInstalled ? 1 : 0);
        }
    }
    Value_SetReal(&result, ok ? 1 : 0);
}
STEAM_BUILTIN(F_SteamUgcRequestItemDetails)
{
    UGC_GUARD();
    Value_SetReal(&result, Request(Ugc()->RequestUGCDetails(U64(args, 0), Arg_GetUInt32(args, 1)), Steam_OnItemDetails));
}
STEAM_BUILTIN(F_SteamUgcCreateQueryUser)
{
    UGC_QUERY_GUARD();
    uint32_t account = Steam_Interfaces().user ? uint32_t(Steam_Interfaces().user->GetSteamID()) : 0;
    SteamValue_SetInt64(&result, int64_t(Ugc()->CreateQueryUserUGCRequest(account, Arg_GetInt32(args, 0), Arg_GetInt32(args, 1),
                                                                           Arg_GetInt32(args, 2), 0, Steam_AppId(),
                                                                           Arg_GetUInt32(args, 3))));
}
STEAM_BUILTIN(F_SteamUgcCreateQueryUserEx)
{
    UGC_QUERY_GUARD();
    SteamValue_SetInt64(&result, int64_t(Ugc()->CreateQueryUserUGCRequest(
                                     Arg_GetUInt32(args, 4), Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), Arg_GetInt32(args, 2),
                                     Arg_GetUInt32(args, 5), Arg_GetUInt32(args, 6), Arg_GetUInt32(args, 3))));
}
STEAM_BUILTIN(F_SteamUgcCreateQueryAll)
{
    UGC_QUERY_GUARD();
    SteamValue_SetInt64(&result, int64_t(Ugc()->CreateQueryAllUGCRequest(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), 0,
                                                                          Steam_AppId(), Arg_GetUInt32(args, 2))));
}
STEAM_BUILTIN(F_SteamUgcCreateQueryAllEx)
{
    UGC_QUERY_GUARD();
    SteamValue_SetInt64(&result, int64_t(Ugc()->CreateQueryAllUGCRequest(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1),
                                                                          Arg_GetUInt32(args, 3), Arg_GetUInt32(args, 4),
                                                                          Arg_GetUInt32(args, 2))));
}
STEAM_BUILTIN(F_SteamUgcQuerySetCloudFilenameFilter)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetCloudFileNameFilter(U64(args, 0), Steam_ArgText(args, 1)));
}
STEAM_BUILTIN(F_SteamUgcQuerySetMatchAnyTag)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetMatchAnyTag(U64(args, 0), Arg_GetInt32(args, 1) != 0));
}
STEAM_BUILTIN(F_SteamUgcQuerySetSearchText)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetSearchText(U64(args, 0), Steam_ArgText(args, 1)));
}
STEAM_BUILTIN(F_SteamUgcQuerySetRankedByTrendDays)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetRankedByTrendDays(U64(args, 0), Arg_GetUInt32(args, 1)));
}
STEAM_BUILTIN(F_SteamUgcQueryAddRequiredTag)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->AddRequiredTag(U64(args, 0), Steam_ArgText(args, 1)));
}
STEAM_BUILTIN(F_SteamUgcQueryAddExcludedTag)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->AddExcludedTag(U64(args, 0), Steam_ArgText(args, 1)));
}
STEAM_BUILTIN(F_SteamUgcQuerySetReturnLongDescription)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetReturnLongDescription(U64(args, 0), Arg_GetInt32(args, 1) != 0));
}
STEAM_BUILTIN(F_SteamUgcQuerySetReturnTotalOnly)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetReturnTotalOnly(U64(args, 0), Arg_GetInt32(args, 1) != 0));
}
STEAM_BUILTIN(F_SteamUgcQuerySetAllowCachedResponse)
{
    UGC_GUARD();
    UGC_FLAG(Ugc()->SetAllowCachedResponse(U64(args, 0), Arg_GetUInt32(args, 1)));
}
STEAM_BUILTIN(F_SteamUgcSendQuery)
{
    UGC_GUARD();
    Value_SetReal(&result, Request(Ugc()->SendQueryUGCRequest(U64(args, 0)), Steam_OnUGCQueryCompleted));
}
// The destination goes through the save-area resolver: a name that climbs out of the save area is refused.
STEAM_BUILTIN(F_SteamUgcDownload)
{
    if (!Steam_IsInitialised() || !Steam_Interfaces().remoteStorage) return Value_SetReal(&result, -1);
    const char* name = Arg_GetString(args, 1);
    std::string destination = Steam_DownloadDestination(name);
    if (destination.empty()) return Value_SetReal(&result, -1);
    SteamAPICall_t call = Steam_Interfaces().remoteStorage->UGCDownloadToLocation(U64(args, 0), destination.c_str(), 0);
    std::string kept = name ? std::string(name).substr(0, 1023) : std::string();
    Value_SetReal(&result, Request(call, Steam_OnUGCDownloaded, kept));
}
