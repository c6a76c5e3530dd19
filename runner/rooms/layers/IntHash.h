// CIntHash: an int-keyed hash of pointers, open addressing with Robin Hood placement and backward-shift
// removal. A slot's hash is (key + 1) & 0x7FFFFFFF and 0 marks an empty slot, so the key -1 is never stored;
// a find compares keys, not hashes alone.
#pragma once
#include <cstdint>
#include <vector>

class CIntHash {
public:
    explicit CIntHash(uint32_t capacity = 128);

    // False (nothing stored) for the key -1; an existing key has its value replaced.
    bool Insert(int32_t key, void* value);
    void* Find(int32_t key) const;
    // False when the key is not there.
    bool Remove(int32_t key);
    // Empties every slot; the capacity stays.
    void Clear();

    uint32_t Count() const { return count_; }
    uint32_t Capacity() const { return uint32_t(slots_.size()); }

private:
    struct Slot {
        int32_t key = 0;
        void* value = nullptr;
        uint32_t hash = 0;
    };
    static uint32_t HashOf(int32_t key);
    uint32_t Distance(uint32_t slot, uint32_t hash) const { return (Capacity() + slot - (hash & mask_)) & mask_; }
    int64_t SlotOf(int32_t key) const;
    void Grow();
    void Place(int32_t key, void* value, uint32_t hash);

    std::vector<Slot> slots_;
    uint32_t count_ = 0, mask_ = 0, threshold_ = 0;
};
