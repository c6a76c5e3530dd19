// Fuzzes the achievement cache's file reader: whatever it keeps must write back as a prefix of the input.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "runner/services/ServicesState.h"
#include "runner/services/platform/AchievementCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    AchievementCache_Reset();
    AchievementCache_ReadRecords(data, static_cast<int32_t>(size));
    size_t offset = 0;
    for (const AchievementCacheEntry& entry : g_Services.achievements.entries) {
        size_t length = entry.name.size() + 9;
        if (offset + length > size || std::memcmp(data + offset + 4, entry.name.data(), entry.name.size()) != 0 ||
            data[offset + 4 + entry.name.size()] != 0)
            std::abort();
        offset += length;
    }
    AchievementCache_Reset();
    return 0;
}
