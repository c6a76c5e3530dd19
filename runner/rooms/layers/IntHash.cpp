// CIntHash: Robin Hood insertion, bounded probing finds and backward-shift removal.
#include "runner/rooms/layers/IntHash.h"

#include <cstddef>
#include <utility>

// Maps int keys to pointers in one flat array whose size is a power of two, so a mask can replace
// the division. Asking for 100 gives 128 slots and a threshold of 102. Insertion keeps entries
// ordered by their distance from home, which lets a find stop early, and removal restores that
// order. Growth comes early enough that an empty slot is left, and the probe loops rely on it to
// end.
CIntHash::CIntHash(uint32_t capacity)
{
    uint32_t size = 8;
    while (size < capacity) size <<= 1;
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    threshold_ = uint32_t(float(size) * 0.8f);
}

uint32_t CIntHash::HashOf(int32_t key)
{
    // The top bit is dropped, so keys 5 and -2147483643 both hash to 6; only the key comparison
    // tells them apart.
    uint32_t hash = (uint32_t(key) + 1u) & 0x7FFFFFFFu;
    // 0x7FFFFFFF would share the empty mark with -1; it takes a hash of its own (keys are compared anyway).
    if (hash == 0 && key != -1) hash = 0x7FFFFFFFu;
    return hash;
}

void CIntHash::Place(int32_t key, void* value, uint32_t hash)
{
    uint32_t at = hash & mask_;
    uint32_t distance = 0;
    for (;;) {
        Slot& slot = slots_[at];
        if (slot.hash == 0) {
            slot = Slot{key, value, hash};
            ++count_;
            return;
        }
        // This test comes before the swap: once entries have been swapped, the loop carries a
        // displaced entry and not the caller's key.
        if (slot.hash == hash && slot.key == key) {
            slot.value = value;
            return;
        }
        uint32_t theirs = Distance(at, slot.hash);
        // An entry further from home takes the slot and the displaced one moves on. At distance 2
        // against an occupant at 0, the occupant leaves and tries the next slot with distance 1.
        if (theirs < distance) {
            std::swap(slot.key, key);
            std::swap(slot.value, value);
            std::swap(slot.hash, hash);
            distance = theirs;
        }
        at = (at + 1) & mask_;
        ++distance;
    }
}

void CIntHash::Grow()
{
    std::vector<Slot> old;
    old.swap(slots_);
    slots_.assign(old.size() * 2, Slot{});
    mask_ = uint32_t(slots_.size()) - 1;
    threshold_ = uint32_t(float(slots_.size()) * 0.8f);
    // Place counts each entry again, so the count must restart at 0.
    count_ = 0;
    for (const Slot& slot : old)
        if (slot.hash != 0) Place(slot.key, slot.value, slot.hash);
}

bool CIntHash::Insert(int32_t key, void* value)
{
    if (key == -1) return false;
    // Checked before the key is looked up, so replacing a value can grow the table too. With 128
    // slots, growth comes when 103 entries are already held.
    if (count_ > threshold_) Grow();
    Place(key, value, HashOf(key));
    return true;
}

int64_t CIntHash::SlotOf(int32_t key) const
{
    if (key == -1) return -1;
    uint32_t hash = HashOf(key);
    uint32_t at = hash & mask_;
    for (uint32_t steps = 0;; ++steps) {
        const Slot& slot = slots_[at];
        // Placement would have put the key ahead of an occupant closer to its home than this, so
        // the search can end without reaching an empty slot.
        if (slot.hash == 0 || steps > Distance(at, slot.hash)) return -1;
        if (slot.hash == hash && slot.key == key) return at;
        at = (at + 1) & mask_;
    }
}

void* CIntHash::Find(int32_t key) const
{
    int64_t at = SlotOf(key);
    return at < 0 ? nullptr : slots_[size_t(at)].value;
}

bool CIntHash::Remove(int32_t key)
{
    int64_t found = SlotOf(key);
    if (found < 0) return false;
    uint32_t at = uint32_t(found);
    for (;;) {
        uint32_t next = (at + 1) & mask_;
        const Slot& following = slots_[next];
        // Entries move back one slot until a gap or an entry already at home, which must not move
        // in front of its home slot. Simply emptying the found slot would cut off finds for the
        // entries behind it.
        if (following.hash == 0 || Distance(next, following.hash) == 0) break;
        slots_[at] = following;
        at = next;
    }
    slots_[at] = Slot{};
    --count_;
    return true;
}

void CIntHash::Clear()
{
    // The pointers are dropped, not freed; what they point to belongs to others.
    for (Slot& slot : slots_) slot = Slot{};
    count_ = 0;
}
