// The "entries" text of a leaderboard download.
#include <cstdio>
#include <string>

#include "platform/steam/SteamApi.h"
#include "runner/core/Hashing.h"
#include "runner/services/steam/SteamLeaderboards.h"

// Writes the JSON text for downloaded leaderboard entries by hand: each name goes through the
// escaper, and an entry's detail words, if any, are added as Base64 text.
std::string Steam_EscapeJsonText(const char* text)
{
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        // Unsigned, so the bytes of multi-byte UTF-8 characters count as 128 and up and are copied
        // unchanged; as negative values they would pass the control-character test below.
        unsigned char c = static_cast<unsigned char>(*p);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out;
}

std::string Leaderboards_EntriesJson(int32_t count, const LeaderboardEntry_t* entries, const int32_t (*details)[65],
                                     const char* const* names)
{
    std::string json = "{\n\"entries\": [\n";
    for (int32_t i = 0; i < count; ++i) {
        const LeaderboardEntry_t& e = entries[i];
        std::string name = Steam_EscapeJsonText(names[i]);
        int32_t words = details[i][0];
        char numbers[64];
        json += "{ \"name\":\"" + name + "\" , ";
        std::snprintf(numbers, sizeof numbers, "\"score\":%d , \"rank\":%d", e.score, e.globalRank);
        json += numbers;
        if (words > 0) {
            size_t bytes = static_cast<size_t>(words) * 4;
            // Each started group of 3 bytes becomes 4 characters, plus one for the terminator: 2
            // words are 8 bytes, so 4 * 3 + 1 = 13.
            std::string data(4 * ((bytes + 2) / 3) + 1, '\0');
            Base64_Encode(&details[i][1], bytes, data.data()); // the words as little-endian bytes
            // Drops the terminator, which would otherwise end up inside the JSON text.
            data.resize(data.find('\0'));
            json += ", \"data\":\"" + data + "\" }";
        } else {
            json += " }";
        }
        json += i + 1 < count ? ",\n" : "\n";
    }
    json += "]}";
    return json;
}
