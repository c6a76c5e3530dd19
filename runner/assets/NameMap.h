// CNameMap: the sprite-name lookup, an open-addressing map from a name to a sprite index with Robin Hood
// placement, keyed by the 31-bit MurmurHash3 of the name (a hash of 0 marks an empty slot).
#pragma once
#include <cstdint>
#include <vector>

class CNameMap {
public:
    explicit CNameMap(int32_t capacity = 128) { Init(capacity); }

    void Init(int32_t capacity);
    void Insert(const char* key, int32_t value);
    // The value of the key's hash; -1 when absent. Texts are not compared: equal hashes are one key.
    int32_t Find(const char* key) const;
    void Remove(const char* key);

    int32_t Capacity() const { return capacity_; }
    int32_t Count() const { return count_; }
    static int32_t Hash(const char* key);

private:
    struct Slot {
        const char* key = nullptr;
        int32_t value = 0;
        int32_t hash = 0;
    };
    int32_t Distance(int32_t slot, int32_t hash) const { return (slot + capacity_ - (hash & mask_)) & mask_; }
    int32_t SlotOf(int32_t hash) const;
    void Grow();
    int32_t capacity_ = 0, count_ = 0, mask_ = 0, threshold_ = 0;
    std::vector<Slot> slots_;
};
