// Services of the data structures for the rest of the runner: making and filling lists and maps, result maps.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// A new empty map (4,096 buckets) or list at a picked index.
int32_t DS_CreateMap();
int32_t DS_CreateList();
// Empties the map or list; an invalid index reports the missing-structure error.
void DS_ClearMap(int32_t index);
void DS_ClearList(int32_t index);

// Add a string key with a value as ds_map_add does: an existing key keeps its value; a bad index is reported.
void DS_MapAddInt(int32_t map, const char* key, int32_t value);
void DS_MapAddReal(int32_t map, const char* key, double value);
void DS_MapAddInt64(int32_t map, const char* key, int64_t value);
void DS_MapAddString(int32_t map, const char* key, const char* value);
// The list index stored marked as a list ("Invalid list index for value" when it names no list).
void DS_MapAddListIndex(int32_t map, const char* key, int32_t list);
// On a map the caller has just made (not validated): true when the key was new.
bool DS_MapInsertReal(int32_t map, const char* key, double value);
bool DS_MapInsertString(int32_t map, const char* key, const char* value);
void DS_ListAddInt64(int32_t list, int64_t value);
// Appends the map index marked as a map; a bad list index is reported and marks nothing.
void DS_ListAddMap(int32_t list, int32_t map);

// A new map from n entries, each a key text, a real and a value text or null (passed as const char*,
// double, const char*); the value text wins over the real; a repeated key keeps its first value.
int32_t DS_CreateMapFromList(int32_t n, ...);
// Destroys a map as ds_map_destroy does (its checks and messages).
void DS_DestroyMap(int32_t index);

// The queue built-ins for runner code; negative indices do nothing (size 0).
void DS_QueueDequeue(int32_t queue, ScriptValue* out);
int32_t DS_QueueSize(int32_t queue);
