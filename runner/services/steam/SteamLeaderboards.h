// Leaderboards named by text: the table of boards looked up so far and the queue of uploads and downloads
// waiting for their board's handle.
#pragma once
#include <cstdint>
#include <string>

// The "entries" text of a download: one object per entry, the names escaped for a JSON string.
std::string Leaderboards_EntriesJson(int32_t count, const struct LeaderboardEntry_t* entries,
                                     const int32_t (*details)[65], const char* const* names);
// Puts a backslash before each double quote and backslash, and writes control characters as escapes.
std::string Steam_EscapeJsonText(const char* text);
