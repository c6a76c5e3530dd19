// Asset downloads: the HTTP request behind sprite_add and background_add of an address, and its event map.
#include "runner/services/http/AssetDownload.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/ds/DSServices.h"
#include "runner/services/ServicesState.h"
#include "runner/services/http/HttpRequests.h"

// Fetches an image for a sprite or background and hands the bytes to the matching table.
// Http_AssetUrlGet stores a download in g_Services.http.downloads and passes its raw pointer as
// the request's user data. Complete reads the request through that pointer and builds the event
// map; Cleanup then erases the list entry, which runs this destructor and frees the request.
AssetUrlDownload::~AssetUrlDownload()
{
    if (background) Background_AddUrlFree(request);
    else Sprite_AddUrlFree(request);
}

namespace {

void Forget(AssetUrlDownload* download)
{
    auto& downloads = g_Services.http.downloads;
    // The list owns the downloads through unique_ptr, so the raw address is the key and erasing
    // the match deletes the download. A pointer that is not in the list changes nothing.
    auto it = std::find_if(downloads.begin(), downloads.end(), [=](const auto& d) { return d.get() == download; });
    if (it != downloads.end()) downloads.erase(it);
}

int32_t Complete(HTTP_REQ_CONTEXT* r, void* user, int32_t* asyncLoad)
{
    auto* download = static_cast<AssetUrlDownload*>(user);
    const char* url = r->urlText ? r->urlText : "";
    // A download that got no body (refused, aborted) has no bytes to decode.
    const uint8_t* bytes = r->received > 0 ? r->data : nullptr;
    size_t size = r->received > 0 ? size_t(r->received) : 0;
    AssetUrlResult out;
    int32_t subtype = download->background
                          ? Background_AddUrlDone(*download->request, url, r->httpStatus, bytes, size, &out)
                          : Sprite_AddUrlDone(*download->request, url, r->httpStatus, bytes, size, &out);
    *asyncLoad = DS_CreateMapFromList(4, "filename", 0.0, url, "id", double(out.id), nullptr, "http_status",
                                      double(out.httpStatus), nullptr, "status", double(out.status), nullptr);
    return subtype;
}

void Cleanup(HTTP_REQ_CONTEXT* r)
{
    Forget(static_cast<AssetUrlDownload*>(r->userData));
    r->userData = nullptr;
}

} // namespace

bool Http_AssetUrlGet(const char* url, SpriteUrlRequest* request, bool background)
{
    if (!Http_UrlAllowed(url) || !request) return false;
    // Stored before the start so that the request can carry the object's address; growing the
    // vector moves the unique_ptr but not the download it points to.
    g_Services.http.downloads.emplace_back(new AssetUrlDownload{request, background});
    if (Http_Get(url, Complete, Cleanup, g_Services.http.downloads.back().get())) return true;
    g_Services.http.downloads.back()->request = nullptr; // the caller keeps a request that did not start
    g_Services.http.downloads.pop_back();
    return false;
}
