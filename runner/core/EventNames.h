// Display names of events and keys, as runtime-error reports show them. Formatted answers live in shared
// buffers until the next call of the same function; fixed answers are constant texts.
#pragma once
#include <cstdint>

const char* Event_Name(int32_t type, int32_t subtype);
const char* Event_KeyName(int32_t key);
const char* Event_MouseName(int32_t subtype);
const char* Event_OtherName(int32_t subtype);
const char* Event_AsyncName(int32_t subtype);
