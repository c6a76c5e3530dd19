// Workshop items: the notices of subscribed and installed items, the request results as Steam events,
// and the allow-listing of installed items' folders.
#pragma once
#include <cstdint>
#include <string>

#include "platform/steam/SteamApi.h"

// The request data each workshop handler keeps.
struct UgcRequestData {
    int32_t requestId = 0;
    std::string destination; // downloads: the name game code passed
};

void Steam_OnItemCreated(CreateItemResult_t* r, bool ioFailure, UgcRequestData& data);
void Steam_OnItemUpdated(SubmitItemUpdateResult_t* r, bool ioFailure, UgcRequestData& data);
void Steam_OnItemSubscribeResult(RemoteStorageSubscribePublishedFileResult_t* r, bool ioFailure, UgcRequestData& data);
void Steam_OnItemUnsubscribeResult(RemoteStorageUnsubscribePublishedFileResult_t* r, bool ioFailure, UgcRequestData& data);
void Steam_OnItemDetails(SteamUGCRequestUGCDetailsResult_t* r, bool ioFailure, UgcRequestData& data);
void Steam_OnUGCQueryCompleted(SteamUGCQueryCompleted_t* r, bool ioFailure, UgcRequestData& data);
void Steam_OnUGCDownloaded(RemoteStorageDownloadUGCResult_t* r, bool ioFailure, UgcRequestData& data);

// Adds the item's keys to the map, in their order.
void Steam_FillItemDetails(const SteamUGCDetails_t& details, int32_t map);
// Makes an installed item's folder writable (the folder of its file for a legacy item).
void Steam_AllowWorkshopFolder(const char* path, uint32_t state);
void Steam_AllowInstalledItem(PublishedFileId_t file);

constexpr uint32_t kItemStateLegacy = 2, kItemStateInstalled = 4, kItemStateNeedsUpdate = 8,
                   kItemStateDownloading = 16, kItemStateDownloadPending = 32;
