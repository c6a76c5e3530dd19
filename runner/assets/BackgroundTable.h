// The background table: backgrounds by index with their names, the BGND chunk loader and the back-ends of
// the background built-ins.
#pragma once
#include <cstddef>
#include <cstdint>

#include "runner/assets/AssetChunk.h"

class CBackground;
struct SpriteUrlRequest;
struct AssetUrlResult;

using BackgroundChunk = AssetChunk;

bool Background_Load(const BackgroundChunk& chunk);
void Background_InitTextures();
void Background_Shutdown();
void Background_DeleteAll();

int32_t Background_Count();
bool Background_Exists(int32_t index);
CBackground* Background_Get(int32_t index);
const char* Background_GetName(int32_t index);
int32_t Background_Find(const char* name);

int32_t Background_Add(const char* path, bool removeBackground, bool smooth, bool preload);
int32_t Background_AddAlpha(const char* path, bool preload);
bool Background_Replace(int32_t index, const char* path, bool removeBackground, bool smooth, bool preload);
bool Background_ReplaceAlpha(int32_t index, const char* path, bool preload);
int32_t Background_AddEmpty();
int32_t Background_Duplicate(int32_t index);
bool Background_Assign(int32_t destination, int32_t source);
bool Background_Delete(int32_t index);

// Download completion (the request's flags: bit 0 remove background, 1 smooth, 2 preload); the event subtype 60.
int32_t Background_AddUrlDone(const SpriteUrlRequest& request, const char* url, int32_t httpStatus, const uint8_t* bytes,
                              size_t size, AssetUrlResult* out);
void Background_AddUrlFree(SpriteUrlRequest* request);
