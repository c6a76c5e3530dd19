// Workshop start-up, notices and request results.
#include "runner/services/steam/SteamUgc.h"

#include <cstring>
#include <vector>

#include "runner/core/Console.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSServices.h"
#include "runner/files/AllowList.h"
#include "runner/files/FileNames.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamCallbacks.h"
#include "runner/services/steam/SteamEvents.h"
#include "runner/services/steam/SteamServices.h"
#include "runner/services/steam/SteamState.h"

struct CUGCCallbacks {
    CCallback<CUGCCallbacks, RemoteStoragePublishedFileSubscribed_t> subscribed{this, &CUGCCallbacks::OnSubscribed};
    CCallback<CUGCCallbacks, RemoteStoragePublishedFileUnsubscribed_t> unsubscribed{this, &CUGCCallbacks::OnUnsubscribed};
    CCallback<CUGCCallbacks, ItemInstalled_t> installed{this, &CUGCCallbacks::OnInstalled};

    static bool ForThisApp(AppId_t app) { return app == Steam_AppId(); }
    void OnSubscribed(RemoteStoragePublishedFileSubscribed_t* r)
    {
        if (!ForThisApp(r->app)) return;
        Console_Output("Steam UGC - an item was subscribed (%ld)\n", long(uint32_t(r->file)));
        SteamEvent("ugc_item_subscribed").Int64("published_file_id", int64_t(r->file)).Post();
    }
    void OnUnsubscribed(RemoteStoragePublishedFileUnsubscribed_t* r)
    {
        if (!ForThisApp(r->app)) return;
        Console_Output("Steam UGC - an item was unsubscribed (%ld)\n", long(uint32_t(r->file)));
        SteamEvent("ugc_item_unsubscribed").Int64("published_file_id", int64_t(r->file)).Post();
    }
    void OnInstalled(ItemInstalled_t* r)
    {
        if (!ForThisApp(r->app)) return;
        Console_Output("SteamUGC - an item was installed (%x)\n", unsigned(uint32_t(r->file)));
        Steam_AllowInstalledItem(r->file);
        SteamEvent("ugc_item_installed").Int64("published_file_id", int64_t(r->file)).Post();
    }
};

void Steam_UGC_Init()
{
    g_Services.steam.ugcCallbacks.reset(new CUGCCallbacks());
    CSteamInterfaces& s = Steam_Interfaces();
    if (Steam_LoggedOn()) Console_Output("Logged in steam user id %ld\n", long(uint32_t(s.user->GetSteamID())));
    if (!s.ugc) {
        Console_Output("SteamUGC is NULL, stopping init\n");
        return;
    }
    uint32_t count = s.ugc->GetNumSubscribedItems();
    Console_Output("Found %d subscribed items\n", int(count));
    if (count == 0) return;
    std::vector<PublishedFileId_t> files(count);
    uint32_t got = s.ugc->GetSubscribedItems(files.data(), count);
    for (uint32_t i = 0; i < got && i < count; ++i) Steam_AllowInstalledItem(files[i]);
}

void SteamRelease::operator()(CUGCCallbacks* object) const { delete object; }

void Steam_AllowWorkshopFolder(const char* path, uint32_t state)
{
    std::string folder = path ? path : "";
    if (state & kItemStateLegacy) {
        size_t cut = folder.find_last_of("/\\");
        folder = cut == std::string::npos ? std::string() : folder.substr(0, cut);
    }
    if (folder.empty()) return;
    if (AllowList_MatchPrefix(g_Files.writeAllowList, FileName_FullPath(folder.c_str()))) return;
    Console_Output("Adding Workshop Item to whitelist: %s\n", folder.c_str());
    AllowList_Add(g_Files.writeAllowList, folder.c_str(), true);
}

void Steam_AllowInstalledItem(PublishedFileId_t file)
{
    ISteamUGC* ugc = Steam_Interfaces().ugc;
    if (!ugc) return;
    uint32_t state = ugc->GetItemState(file);
    uint64_t size = 0;
    uint32_t stamp = 0;
    char folder[1024] = {};
    if (ugc->GetItemInstallInfo(file, &size, folder, sizeof folder, &stamp)) {
        folder[sizeof folder - 1] = '\0';
        Steam_AllowWorkshopFolder(folder, state);
    }
}

void Steam_FillItemDetails(const SteamUGCDetails_t& d, int32_t map)
{
    auto text = [&](const char* key, const char* value, size_t size) {
        std::string kept(value, strnlen(value, size));
        DS_MapAddString(map, key, kept.c_str());
    };
    DS_MapAddInt64(map, "published_file_id", int64_t(d.file));
    DS_MapAddReal(map, "result", d.result);
    DS_MapAddReal(map, "file_type", d.fileType);
    DS_MapAddReal(map, "creator_app_id", d.creatorApp);
    DS_MapAddReal(map, "consumer_app_id", d.consumerApp);
    text("title", d.title, sizeof d.title);
    text("description", d.description, sizeof d.description);
    DS_MapAddInt64(map, "steam_id_owner", int64_t(d.owner));
    DS_MapAddReal(map, "time_created", d.timeCreated);
    DS_MapAddReal(map, "time_updated", d.timeUpdated);
    DS_MapAddReal(map, "time_added_to_user_list", d.timeAddedToUserList);
    DS_MapAddReal(map, "visibility", d.visibility);
    DS_MapAddReal(map, "banned", d.banned ? 1 : 0);
    DS_MapAddReal(map, "accepted_for_use", d.acceptedForUse ? 1 : 0);
    DS_MapAddReal(map, "tags_truncated", d.tagsTruncated ? 1 : 0);
    text("tags", d.tags, sizeof d.tags);
    DS_MapAddInt64(map, "handle_file", int64_t(d.fileHandle));
    DS_MapAddInt64(map, "handle_preview_file", int64_t(d.previewHandle));
    text("filename", d.fileName, sizeof d.fileName);
    DS_MapAddReal(map, "file_size", d.fileSize);
    DS_MapAddReal(map, "preview_file_size", d.previewFileSize);
    text("url", d.url, sizeof d.url);
    DS_MapAddReal(map, "votes_up", d.votesUp);
    DS_MapAddReal(map, "votes_down", d.votesDown);
    DS_MapAddReal(map, "score", double(d.score));
    DS_MapAddReal(map, "num_children", d.numChildren);
    DS_MapAddReal(map, "account_id_owner", double(uint32_t(d.owner)));
}

namespace {
double Code(int32_t result, bool ioFailure) { return ioFailure ? 0 : result; }
} // namespace

void Steam_OnItemCreated(CreateItemResult_t* r, bool ioFailure, UgcRequestData& data)
{
    SteamEvent e("ugc_create_item");
    e.Number("id", data.requestId).Number("result", Code(r->result, ioFailure));
    e.Number("legal_agreement_required", r->legalAgreementRequired).Int64("published_file_id", int64_t(r->file)).Post();
}

void Steam_OnItemUpdated(SubmitItemUpdateResult_t* r, bool ioFailure, UgcRequestData& data)
{
    SteamEvent e("ugc_update_item");
    e.Number("id", data.requestId).Number("result", Code(r->result, ioFailure));
    e.Number("legal_agreement_required", r->legalAgreementRequired).Post();
}

void Steam_OnItemSubscribeResult(RemoteStorageSubscribePublishedFileResult_t* r, bool ioFailure, UgcRequestData& data)
{
    SteamEvent e("ugc_subscribe_item");
    e.Number("id", data.requestId).Number("result", Code(r->result, ioFailure));
    e.Int64("published_file_id", int64_t(r->file)).Post();
}

void Steam_OnItemUnsubscribeResult(RemoteStorageUnsubscribePublishedFileResult_t* r, bool ioFailure, UgcRequestData& data)
{
    SteamEvent e("ugc_unsubscribe_item");
    e.Number("id", data.requestId).Number("result", Code(r->result, ioFailure));
    e.Int64("published_file_id", int64_t(r->file)).Post();
}

void Steam_OnItemDetails(SteamUGCRequestUGCDetailsResult_t* r, bool ioFailure, UgcRequestData& data)
{
    SteamEvent e("ugc_item_details");
    double result = Code(r->details.result, ioFailure);
    e.Number("id", data.requestId).Number("result", result).Number("cached_data", r->cached ? 1 : 0);
    if (result == 1) Steam_FillItemDetails(r->details, e.Map());
    e.Post();
}

void Steam_OnUGCQueryCompleted(SteamUGCQueryCompleted_t* r, bool ioFailure, UgcRequestData& data)
{
    SteamEvent e("ugc_query");
    double result = Code(r->result, ioFailure);
    e.Number("id", data.requestId).Number("result", result).Number("num_results", r->numResults);
    e.Number("total_matching", r->totalMatching).Int64("ugc_query_handle", int64_t(r->query));
    e.Number("cached_data", r->cached ? 1 : 0);
    ISteamUGC* ugc = Steam_Interfaces().ugc;
    if (result == 1 && r->numResults > 0 && ugc) {
        int32_t list = DS_CreateList();
        DS_MapAddListIndex(e.Map(), "results_list", list);
        for (uint32_t i = 0; i < r->numResults; ++i) {
            static SteamUGCDetails_t details; // kept: held only while a result is read (large: out of the stack)
            details = SteamUGCDetails_t{};
            if (!ugc->GetQueryUGCResult(r->query, i, &details)) continue;
            int32_t map = DS_CreateMap();
            Steam_FillItemDetails(details, map);
            // A plain number: the item maps outlive the event until game code destroys them.
            ScriptValue index = Value_MakeReal(map);
            if (CDS_List* items = DS_GetList(list)) items->Add(&index);
        }
    }
    if (ugc) (void)ugc->ReleaseQueryUGCRequest(r->query);
    e.Post();
}

void Steam_OnUGCDownloaded(RemoteStorageDownloadUGCResult_t* r, bool ioFailure, UgcRequestData& data)
{
    SteamEvent e("ugc_download");
    std::string original(r->fileName, strnlen(r->fileName, sizeof r->fileName));
    e.Number("id", data.requestId).Number("result", Code(r->result, ioFailure));
    e.Text("original_filename", original.c_str()).Text("dest_filename", data.destination.c_str());
    e.Int64("ugc_handle", int64_t(r->file)).Post();
}
