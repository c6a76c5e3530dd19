// Images for sprites and backgrounds fetched from an http or https address: a GET whose completion decodes
// the bytes into the asset and delivers the image-loaded event (Other 60).
#pragma once

struct SpriteUrlRequest;

// What the completion needs besides the record: the asset's request and which table it belongs to.
struct AssetUrlDownload {
    SpriteUrlRequest* request;
    bool background;
    ~AssetUrlDownload(); // frees the request through its table
};

// Starts the GET for the request (the HTTP layer owns the request from then on); false when none started.
bool Http_AssetUrlGet(const char* url, SpriteUrlRequest* request, bool background);
