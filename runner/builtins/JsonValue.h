// Script values to and from json-c values: the one conversion that json_encode, json_decode, secure map
// files and the script JSON object share, and the spaced text form they write.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"

struct json_object;

// Nesting deeper than this is refused: the reader fails on it and the writer writes null in its place.
constexpr int JSON_MAX_DEPTH = 32;

// One json-c scalar into a value: null gives undefined, a boolean the real 1 or 0, a double or an integer
// its real, a string a string. Objects and arrays leave `out` unchanged (false).
bool Json_ValueFromJson(json_object* json, ScriptValue* out);

// A value into a new json-c value: a ds_map or ds_list index (the kind word's marks) the object or array of
// that structure, a real a double, a string a string, a runtime array an array, undefined an empty object,
// int32 and int64 integers, a bool a boolean; every other kind null. A pointer is written as null: its
// address means nothing outside the process. A structure met again on its own path, or one past
// JSON_MAX_DEPTH, is null.
json_object* Json_ValueToJson(const ScriptValue* value);
// The JSON object of a ds_map; null when the index names no map.
json_object* Json_MapToJson(int32_t map);

// The spaced serialisation ("{ \"a\": 1.000000 }", "{ }"), reals with "%lf".
std::string Json_SpacedText(json_object* json);
