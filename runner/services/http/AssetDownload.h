// Images for sprites and backgrounds fetched from an http or https address: a GET whose completion decodes
// the bytes into the asset and delivers the image-loaded event (Other 60).
#pragma once

struct SpriteUrlRequest;

// Starts the GET for the request (the HTTP layer owns the request from then on); false when none started.
bool Http_AssetUrlGet(const char* url, SpriteUrlRequest* request, bool background);
// Frees the downloads whose records went without their cleanup (the HTTP reset, after the workers ended).
void AssetDownload_Reset();
