// JSON text to and from maps and lists: a JSON object is a map, an array a list, and a nested one is held
// as its index marked as map or list.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"

// The JSON text of the map; false (text unchanged) when the index names no map.
bool Json_EncodeDsMap(int32_t map, std::string* text);
// Parses the text as it stands: -1 when it is not a JSON object. A map index below 0 makes a new map and
// returns its index; otherwise the members join that map and the result is -1.
int32_t Json_DecodeDsMap(const char* text, int32_t map);
// json_decode: a text that is not an object is wrapped as the member "default" first; a non-text value
// becomes the text of its number with two decimals. A new map, or -1.
int32_t Json_DecodeValue(const ScriptValue* value);
