// The sprite table: sprites by index with a parallel table of names, the SPRT chunk loader, lookup by name,
// and the back-ends of the built-ins that add, replace, copy and delete sprites at run time.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/assets/AssetChunk.h"

class CSprite;

using SpriteChunk = AssetChunk;

// Reads the SPRT chunk into the (emptied) table; false when the list or a record lies outside the file.
bool Sprite_Load(const SpriteChunk& chunk);
void Sprite_FreeAll();
void Sprite_Shutdown();
// Own textures and frame entries of every sprite held as bitmaps (graphics start-up).
void Sprite_InitTextures();

int32_t Sprite_Count();
bool Sprite_Exists(int32_t index);
CSprite* Sprite_Get(int32_t index);
const char* Sprite_GetName(int32_t index);
int32_t Sprite_Find(const char* name);

int32_t Sprite_Add(const char* path, int32_t frames, bool precise, bool removeBackground, bool smooth, bool preload,
                   int32_t xOrigin, int32_t yOrigin);
int32_t Sprite_AddAlpha(const char* path, int32_t frames, bool precise, bool preload, int32_t xOrigin, int32_t yOrigin);
bool Sprite_Replace(int32_t index, const char* path, int32_t frames, bool precise, bool removeBackground, bool smooth,
                    bool preload, int32_t xOrigin, int32_t yOrigin);
bool Sprite_ReplaceAlpha(int32_t index, const char* path, int32_t frames, bool precise, bool preload, int32_t xOrigin,
                         int32_t yOrigin);
int32_t Sprite_AddEmpty();
int32_t Sprite_Duplicate(int32_t index);
bool Sprite_Assign(int32_t destination, int32_t source);
bool Sprite_Delete(int32_t index);

// A download of an image for a sprite or background: the request record the HTTP layer keeps.
struct SpriteUrlRequest {
    int32_t index = 0, frames = 1, xOrigin = 0, yOrigin = 0;
    int32_t flags = 0; // bit 0 precise, 1 remove background, 2 smooth, 3 preload
};
// Starts an asynchronous GET of the address for the request (the HTTP layer installs it; null: none starts).
extern bool (*g_AssetUrlGet)(const char* url, SpriteUrlRequest* request, bool background);
// Completion on the main thread: decodes the bytes into the request's sprite when the status is 200. The
// event's values come back through `out`; the result is the asynchronous event subtype (60).
struct AssetUrlResult {
    int32_t id = 0, httpStatus = 0, status = 0;
};
int32_t Sprite_AddUrlDone(const SpriteUrlRequest& request, const char* url, int32_t httpStatus, const uint8_t* bytes,
                          size_t size, AssetUrlResult* out);
void Sprite_AddUrlFree(SpriteUrlRequest* request);
