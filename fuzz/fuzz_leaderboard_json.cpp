// Fuzzes the "entries" text of a leaderboard download: whatever names, scores and detail words the
// entries carry, the text reads back as JSON (names of plain bytes must; others may be refused as text).
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/steam/SteamApi.h"
#include "runner/core/GameState.h"
#include "runner/ds/DSHandles.h"
#include "runner/services/steam/SteamLeaderboards.h"
#include "runner/formats/JsonConvert.h"

namespace {
int32_t Take32(const uint8_t*& at, const uint8_t* end)
{
    uint8_t word[4] = {};
    for (uint8_t& b : word)
        if (at < end) b = *at++;
    return int32_t(uint32_t(word[0]) | uint32_t(word[1]) << 8 | uint32_t(word[2]) << 16 | uint32_t(word[3]) << 24);
}
}

// Per entry: score, rank, a detail count byte (up to 64 words, then the words), and a name up to a zero
// byte (at most 128 bytes).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_Process.returnToCallerGame = true;
    const uint8_t *at = data, *end = data + size;
    std::vector<LeaderboardEntry_t> entries;
    std::vector<std::array<int32_t, 65>> details;
    std::vector<std::string> names;
    bool plain = true;
    while (at < end && entries.size() < 16) {
        LeaderboardEntry_t entry{};
        entry.score = Take32(at, end);
        entry.globalRank = Take32(at, end);
        std::array<int32_t, 65> words{};
        words[0] = at < end ? std::min<int32_t>(*at++, 64) : 0;
        for (int32_t i = 1; i <= words[0]; ++i) words[size_t(i)] = Take32(at, end);
        std::string name;
        while (at < end && *at && name.size() < 128) name += char(*at++);
        if (at < end) ++at;
        for (char c : name) plain = plain && static_cast<unsigned char>(c) < 0x80;
        entries.push_back(entry);
        details.push_back(words);
        names.push_back(name);
    }
    std::vector<const char*> pointers;
    for (const std::string& name : names) pointers.push_back(name.c_str());
    // The download keeps its detail words as rows of 65 (the count, then the words).
    const auto* rows = reinterpret_cast<const int32_t(*)[65]>(details.data());
    std::string json = Leaderboards_EntriesJson(int32_t(entries.size()), entries.data(), rows, pointers.data());
    if (Json_DecodeDsMap(json.c_str(), -1) < 0 && plain) std::abort();
    DS_ResetAll();
    return 0;
}
