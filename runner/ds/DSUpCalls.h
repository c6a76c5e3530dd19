// The data structures' one up-call table: what they reach of the file family above them (the JSON form
// of maps, which secure map files carry). Filled by the wiring step.
#pragma once
#include <cstdint>
#include <string>

struct DSUpCalls {
    // The JSON text of a map; false when the index names no map.
    bool (*encodeMapJson)(int32_t map, std::string* text) = nullptr;
    // A new map from JSON object text, or -1 when the text is not a JSON object.
    int32_t (*decodeMapJson)(const char* text) = nullptr;
};
extern DSUpCalls g_DSUpCalls;
