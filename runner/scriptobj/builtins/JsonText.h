// The text half of JSON.parse: the tokener over a text of known length, with its error and the offset
// where it stopped, nesting refused past JSON_MAX_DEPTH, and only an object accepted at the top.
#pragma once
#include <cstddef>

struct json_object;

enum class JsonParseStatus {
    Parsed,        // *out holds the object (the caller releases it)
    Error,         // the tokener failed, the text ended early, or the top level is not an object
    TrailingText,  // a complete value followed by more than white space; *offset is where the tokener stopped
};

JsonParseStatus Json_ParseObjectText(const char* text, size_t length, json_object** out, int* offset);
