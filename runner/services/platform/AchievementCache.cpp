// The achievement cache's queue, its file in the save area and the per-step sender.
#include "runner/services/platform/AchievementCache.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "runner/services/ServicesState.h"
#include "runner/core/Console.h"
#include "runner/files/LoadSave.h"
#include "runner/files/LoadSaveResolve.h"
#include "runner/files/PlainFile.h"

// Posts wait in a list, are copied to a file in the save area when the list changes, and leave it
// one at a time. AchievementCache_Add appends and saves; AchievementCache_Pump sends the head and
// then waits until AchievementCache_Answer changes sendState. Delivery removes the entry, while
// failure moves it to the back and starts a cool-down. AchievementCache_Load works on an empty
// queue and so belongs before the first add. The state lives in g_Services.achievements, whose
// lock the pump, the answer and the assignment take.
const char* const kAchievementCacheFile = "playerachievementcache.dat";

namespace {
void (*g_sendSeam)(int32_t, const char*, const uint8_t*) = nullptr; // kept: test seam

// This platform has no achievement service: a send goes nowhere and is never answered.
void PlatformSend(const AchievementCacheEntry& entry)
{
    // Runs with the cache lock held by the pump. The lock is not recursive, so the function called
    // here must not call AchievementCache_Answer on the same thread.
    if (g_sendSeam) g_sendSeam(entry.kind, entry.name.c_str(), entry.value);
}

// Called from the pump with the lock held. The erase invalidates the iterator passed in and
// cache.current with it, so hasCurrent is cleared at once and callers must not use either
// afterwards.
void Remove(std::list<AchievementCacheEntry>::iterator entry)
{
    g_Services.achievements.entries.erase(entry);
    g_Services.achievements.hasCurrent = false;
    AchievementCache_Save();
}
}

void AchievementCache_SetSendTestSeam(void (*send)(int32_t, const char*, const uint8_t*)) { g_sendSeam = send; }

// Written by hand because a std::mutex can be neither copied nor moved. A field added to the state
// must be added here too, or its old value survives a reset.
AchievementCacheState& AchievementCacheState::operator=(AchievementCacheState&& fresh) noexcept
{
    if (this == &fresh) return *this;
    // Takes the target's lock alone; the source is expected to be a temporary that no other thread
    // can see.
    std::lock_guard<std::mutex> hold(lock);
    // Moving a list keeps iterators to its elements valid, so a current taken from the source
    // still points at the same entry.
    entries = std::move(fresh.entries);
    available = fresh.available;
    sendState = fresh.sendState;
    current = fresh.current;
    hasCurrent = fresh.hasCurrent;
    coolDown = fresh.coolDown;
    return *this;
}

// The assignment takes the lock, so this must not be called while holding it. The availability
// flag falls back to false along with the rest.
void AchievementCache_Reset() { g_Services.achievements = AchievementCacheState{}; }

bool AchievementCache_Add(int32_t kind, const char* name, const uint8_t value[4])
{
    // The test is "above", so an add at 2048 entries still succeeds and the queue tops out at
    // 2049, the count the file limit is computed from.
    if (static_cast<int32_t>(g_Services.achievements.entries.size()) > ACHIEVEMENT_CACHE_LIMIT) return false;
    // The scan stops after 1025 bytes: a name of 1024 passes, and a longer one is refused without
    // reading to its end.
    if (name && strnlen(name, ACHIEVEMENT_CACHE_NAME_LIMIT + 1) > ACHIEVEMENT_CACHE_NAME_LIMIT) return false;
    AchievementCacheEntry entry;
    entry.kind = kind;
    entry.name = name ? name : "";
    std::memcpy(entry.value, value, 4);
    g_Services.achievements.entries.push_back(std::move(entry));
    AchievementCache_Save();
    return true;
}

namespace {
// The queue's file image; written even when empty only when asked to (a damaged file is replaced).
void WriteCache(bool evenWhenEmpty)
{
    std::vector<uint8_t> image;
    for (const AchievementCacheEntry& entry : g_Services.achievements.entries) {
        uint32_t kind = static_cast<uint32_t>(entry.kind);
        // The kind goes out low byte first whatever the machine's byte order: kind 2 becomes 02 00
        // 00 00.
        for (int i = 0; i < 4; ++i) image.push_back(uint8_t(kind >> (8 * i)));
        image.insert(image.end(), entry.name.begin(), entry.name.end());
        // The zero marks where the name ends for the reader. A record thus takes the name's length
        // plus 9 bytes, 12 for a three-letter name.
        image.push_back(0);
        image.insert(image.end(), entry.value, entry.value + 4);
    }
    if (image.empty() && !evenWhenEmpty) return;
    // The runner's own file is never written through a link: whatever it points at stays as it is.
    if (PlainFile_IsLink(LoadSave_SavePath(kAchievementCacheFile, false))) return;
    LoadSave_WriteSaveFile(kAchievementCacheFile, image.data(), static_cast<int32_t>(image.size()));
}
}

void AchievementCache_Save() { WriteCache(false); }

void AchievementCache_Load()
{
    // Loading appends, so a second load over a filled queue would duplicate its entries.
    if (!g_Services.achievements.entries.empty()) return;
    std::string path = LoadSave_SavePath(kAchievementCacheFile, false);
    if (path.empty()) return;
    std::vector<uint8_t> bytes;
    bool larger = false;
    PlainFileRefusal why = PlainFileRefusal::None;
    // A failed read returns before the write below, so the file stays as it was.
    if (!PlainFile_ReadAtMost(path, ACHIEVEMENT_CACHE_FILE_LIMIT, false, &bytes, &larger, &why)) {
        if (why == PlainFileRefusal::Link || why == PlainFileRefusal::NotPlain)
            Console_Output("The achievement cache %s is %s; it is neither read nor written\n", path.c_str(),
                           why == PlainFileRefusal::Link ? "a symbolic link" : "not a plain file");
        return;
    }
    AchievementCache_ReadRecords(bytes.data(), static_cast<int32_t>(bytes.size()));
    if (larger)
        Console_Output("The achievement cache %s is larger than the cache can hold; it is rewritten with the %d "
                       "entries read\n",
                       path.c_str(), static_cast<int32_t>(g_Services.achievements.entries.size()));
    // An oversized file is replaced even when no record could be read, leaving it empty. One
    // within the limit that yields no record is left alone.
    WriteCache(larger); // the file ends as the records read
}

void AchievementCache_ReadRecords(const uint8_t* bytes, int32_t size)
{
    // A record is the kind (4), the name and its zero, the value (4). One that does not fit ends the load,
    // and the records before it are what the rewritten file keeps.
    std::vector<AchievementCacheEntry> records;
    int32_t offset = 0;
    while (offset < size && int32_t(records.size()) <= ACHIEVEMENT_CACHE_LIMIT) {
        if (size - offset < 4) break;
        // Each byte is widened to unsigned before its shift, so a high top byte does not shift
        // into the sign of an int.
        int32_t kind = int32_t(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 |
                               uint32_t(bytes[offset + 2]) << 16 | uint32_t(bytes[offset + 3]) << 24);
        const uint8_t* name = bytes + offset + 4;
        // The search covers the bytes left or 1025, whichever is less, so it neither leaves the
        // buffer nor accepts a name above 1024. When the kind used up the last bytes the length is
        // 0 and nothing is found.
        const void* end = std::memchr(name, 0, std::min(size_t(size - offset - 4), ACHIEVEMENT_CACHE_NAME_LIMIT + 1));
        if (!end) break;
        int32_t nameLength = int32_t(static_cast<const uint8_t*>(end) - name);
        // The value's 4 bytes must remain after kind, name and zero. With 12 bytes left and a name
        // of 3, 12 - 4 - 3 - 1 leaves exactly 4 and the record is taken.
        if (size - offset - 4 - nameLength - 1 < 4) break;
        AchievementCacheEntry record;
        record.kind = kind;
        record.name.assign(reinterpret_cast<const char*>(name), size_t(nameLength));
        std::memcpy(record.value, name + nameLength + 1, 4);
        records.push_back(std::move(record));
        offset += nameLength + 9;
    }
    // Added as AchievementCache_Add would, without a save each.
    for (AchievementCacheEntry& record : records) {
        // The limit is tested again because the queue may already hold entries, which the count of
        // records read does not include.
        if (static_cast<int32_t>(g_Services.achievements.entries.size()) > ACHIEVEMENT_CACHE_LIMIT) break;
        g_Services.achievements.entries.push_back(std::move(record));
    }
}

void AchievementCache_Answer(int32_t state)
{
    std::lock_guard<std::mutex> hold(g_Services.achievements.lock);
    // An answer counts only while a send is outstanding; a late or repeated one is dropped and
    // cannot disturb the next entry.
    if (g_Services.achievements.sendState == ACHIEVEMENT_WAITING) g_Services.achievements.sendState = state;
}

void AchievementCache_Pump()
{
    AchievementCacheState& cache = g_Services.achievements;
    // Nothing moves while either condition holds, so a running cool-down also stands still.
    if (!cache.available || cache.entries.empty()) return;
    std::lock_guard<std::mutex> hold(cache.lock);
    switch (cache.sendState) {
    case ACHIEVEMENT_IDLE: {
        auto head = cache.entries.begin();
        cache.current = head;
        cache.hasCurrent = true;
        // Set before the send, so that an answer from another thread, which waits for the lock,
        // finds the waiting state and is accepted.
        cache.sendState = ACHIEVEMENT_WAITING;
        if (head->kind >= 1 && head->kind <= 3) {
            PlatformSend(*head);
        } else {
            // A kind outside 1 to 3 is dropped instead of sent, so it cannot block the entries
            // behind it.
            Remove(head);
            cache.coolDown = ACHIEVEMENT_COOL_DOWN;
            cache.sendState = ACHIEVEMENT_COOLING;
        }
        break;
    }
    // There is no timeout: the pump stays here until an answer arrives or the cache is reset.
    case ACHIEVEMENT_WAITING: break;
    case ACHIEVEMENT_DELIVERED:
        if (cache.hasCurrent) Remove(cache.current);
        // The next entry is sent by a later pump, not by this one.
        cache.sendState = ACHIEVEMENT_IDLE;
        break;
    case ACHIEVEMENT_FAILED:
        cache.coolDown = ACHIEVEMENT_COOL_DOWN;
        cache.sendState = ACHIEVEMENT_COOLING;
        if (cache.hasCurrent) {
            // Relinks the node without copying it: A, B, C with A failed becomes B, C, A, so one
            // failing entry does not hold up the others.
            cache.entries.splice(cache.entries.end(), cache.entries, cache.current);
            cache.hasCurrent = false;
        }
        AchievementCache_Save();
        break;
    case ACHIEVEMENT_COOLING:
        // From 600, six hundred pumps count down to 0, the next one returns to idle, and the one
        // after that sends.
        if (cache.coolDown > 0) --cache.coolDown;
        else cache.sendState = ACHIEVEMENT_IDLE;
        break;
    default: break;
    }
}
