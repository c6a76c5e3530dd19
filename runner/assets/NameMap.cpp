// CNameMap: Robin Hood insertion, lookup by hash, backward-shift removal and doubling.
#include "runner/assets/NameMap.h"

#include "runner/core/Hashing.h"

// Maps names to integers in one open-addressed array where hash 0 marks a free slot. The home slot
// is hash & mask_, so the capacity must be a power of two. Insert keeps entries ordered by
// distance from home, which lets SlotOf stop early, and Remove closes gaps to keep that order.
int32_t CNameMap::Hash(const char* key) { return key ? int32_t(MurmurHash3_String(key) & 0x7FFFFFFFu) : 0; }

void CNameMap::Init(int32_t capacity)
{
    capacity_ = capacity;
    mask_ = capacity - 1;
    count_ = 0;
    // A capacity of 64 gives 51, so the table doubles before the 53rd entry goes in.
    threshold_ = int32_t(float(capacity) * 0.8f);
    slots_.assign(size_t(capacity), Slot{});
}

void CNameMap::Grow()
{
    std::vector<Slot> old;
    old.swap(slots_);
    Init(capacity_ * 2);
    for (const Slot& s : old)
        if (s.hash != 0) Insert(s.key, s.value);
}

void CNameMap::Insert(const char* key, int32_t value)
{
    if (count_ > threshold_) Grow();
    Slot carried{key, value, Hash(key)};
    int32_t slot = carried.hash & mask_, distance = 0;
    for (int32_t steps = 0; steps <= capacity_; ++steps) {
        Slot& resident = slots_[size_t(slot)];
        if (resident.hash == 0) {
            resident = carried;
            ++count_;
            return;
        }
        int32_t residentDistance = Distance(slot, resident.hash);
        if (residentDistance < distance) {
            // The entry nearer its home gives up the slot and is carried on instead.
            std::swap(resident, carried);
            distance = residentDistance;
        } else if (residentDistance == distance && resident.hash == carried.hash && resident.key == carried.key) {
            resident = carried;
            return;
        }
        slot = (slot + 1) & mask_;
        ++distance;
    }
}

int32_t CNameMap::SlotOf(int32_t hash) const
{
    int32_t slot = hash & mask_;
    for (int32_t steps = 0; steps < capacity_; ++steps) {
        const Slot& s = slots_[size_t(slot)];
        // A resident closer to home than the search has walked proves the hash absent, since
        // Insert would have displaced it.
        if (s.hash == 0 || Distance(slot, s.hash) < steps) return -1;
        if (s.hash == hash) return slot;
        slot = (slot + 1) & mask_;
    }
    return -1;
}

int32_t CNameMap::Find(const char* key) const
{
    int32_t slot = SlotOf(Hash(key));
    return slot < 0 ? -1 : slots_[size_t(slot)].value;
}

void CNameMap::Remove(const char* key)
{
    int32_t slot = SlotOf(Hash(key));
    if (slot < 0) return;
    for (;;) {
        int32_t next = (slot + 1) & mask_;
        const Slot& n = slots_[size_t(next)];
        // An entry already at home must not move back.
        if (n.hash == 0 || Distance(next, n.hash) == 0) break;
        slots_[size_t(slot)] = n;
        slot = next;
    }
    slots_[size_t(slot)] = Slot{};
    --count_;
}
