// The achievement cache: a queue of pending achievement and score posts kept in the save area
// ("playerachievementcache.dat"), pumped to the platform's service one entry at a time while it is available.
#pragma once
#include <cstdint>
#include <list>
#include <mutex>
#include <string>

struct AchievementCacheEntry {
    int32_t kind = 0;       // 1: integer value; 2 and 3: single-precision value
    std::string name;
    uint8_t value[4] = {};  // the 4 value bytes, little-endian as in the file
};

constexpr int32_t ACHIEVEMENT_CACHE_LIMIT = 2048; // adds stop once the count is above this
// The longest name an entry keeps (its 0 byte aside); a longer one is dropped at the add and ends a load.
constexpr size_t ACHIEVEMENT_CACHE_NAME_LIMIT = 1024;
// The largest file the queue can have written: every entry at the limits. A larger one is damaged.
constexpr size_t ACHIEVEMENT_CACHE_FILE_LIMIT = size_t(ACHIEVEMENT_CACHE_LIMIT + 1) * (ACHIEVEMENT_CACHE_NAME_LIMIT + 9);
constexpr int32_t ACHIEVEMENT_COOL_DOWN = 600;    // steps after a failed or unknown entry

enum AchievementSendState : int32_t {
    ACHIEVEMENT_IDLE = 0,
    ACHIEVEMENT_WAITING = 1,
    ACHIEVEMENT_DELIVERED = 2,
    ACHIEVEMENT_FAILED = 3,
    ACHIEVEMENT_COOLING = 4,
};

struct AchievementCacheState {
    std::list<AchievementCacheEntry> entries; // queue order
    bool available = false;                   // the platform's service is signed in; never set here
    int32_t sendState = ACHIEVEMENT_IDLE;
    std::list<AchievementCacheEntry>::iterator current; // valid while sendState is 1..3
    bool hasCurrent = false;
    int32_t coolDown = 0;
    std::mutex lock; // "comsachievementcache": the pump, and a back-end that answers a send

    // Assigning the cache fresh takes every field but the lock, under the lock (the shut-down saves first).
    AchievementCacheState() = default;
    AchievementCacheState& operator=(AchievementCacheState&& fresh) noexcept;
};

extern const char* const kAchievementCacheFile;

// Reads the file into an empty queue (records cut short end the load), then writes it back as read. At most
// the largest file the queue can fill is read: a larger one is damaged, and is rewritten even when no entry
// was read. A file that is a symbolic link is neither read nor written.
void AchievementCache_Load();
// The records of a file image appended to the queue, up to the first that does not fit or the queue's limit
// (no save).
void AchievementCache_ReadRecords(const uint8_t* bytes, int32_t size);
// Appends an entry unless the queue is full or the name too long, then saves; false when dropped.
bool AchievementCache_Add(int32_t kind, const char* name, const uint8_t value[4]);
// Writes every entry; an empty queue writes nothing and leaves the file as it is.
void AchievementCache_Save();
// One step of the sender (nothing while the service is unavailable or the queue is empty).
void AchievementCache_Pump();
// Every entry and the send state dropped (no file is touched).
void AchievementCache_Reset();
// The back-end's answer to the current send (2 delivered, 3 failed), taken under the lock.
void AchievementCache_Answer(int32_t state);
// Tests: what the last pump handed to the platform's send.
void AchievementCache_SetSendTestSeam(void (*send)(int32_t kind, const char* name, const uint8_t value[4]));
