// FlatIdMap: values by integer key (the running room's instances by id) in one flat table (open addressing
// with the entries of a run kept in order of their distance from home) that doubles as it fills, so a lookup stays a probe or two however many values there are and an insertion allocates
// nothing (instances made one after another stay next to each other in memory). It answers as a bucket
// hash of orderBuckets buckets does: a repeated key finds the value inserted first, and visiting
// or clearing goes bucket by bucket, each bucket in insertion order.
#pragma once
#include <algorithm>
#include <utility>
#include <cstdint>
#include <vector>

template <class T>
class FlatIdMap {
public:
    // orderBuckets: a power of two.
    explicit FlatIdMap(int32_t orderBuckets = 512) : orderMask_(orderBuckets - 1) { Reset(kStart); }
    ~FlatIdMap() { Clear(false); }
    FlatIdMap(const FlatIdMap&) = delete;
    FlatIdMap& operator=(const FlatIdMap&) = delete;

    void Insert(int32_t key, T* value)
    {
        if (!value) return;
        if (2 * (count_ + 1) > static_cast<int64_t>(slots_.size())) Grow();
        Place({value, key, serial_++});
        ++count_;
    }

    T* Find(int32_t key) const
    {
        uint32_t at = Home(key);
        for (uint32_t distance = 0;; ++distance, at = (at + 1) & mask_) {
            const Entry& entry = slots_[at];
            // A run holds its entries by distance from home: one nearer than this probe ends the search.
            if (!entry.value || Distance(entry, at) < distance) return nullptr;
            if (entry.key == key) return entry.value;
        }
    }

    // Removes the first entry with the key; with dispose the value is deleted too.
    bool DeleteWith(int32_t key, bool dispose)
    {
        uint32_t hole = Home(key);
        for (uint32_t distance = 0;; ++distance, hole = (hole + 1) & mask_) {
            const Entry& entry = slots_[hole];
            if (!entry.value || Distance(entry, hole) < distance) return false;
            if (entry.key == key) break;
        }
        T* value = slots_[hole].value;
        // The rest of the run moves back one slot, up to an entry at its home.
        for (uint32_t at = (hole + 1) & mask_; slots_[at].value && Distance(slots_[at], at) > 0; at = (at + 1) & mask_) {
            slots_[hole] = slots_[at];
            hole = at;
        }
        slots_[hole].value = nullptr;
        --count_;
        if (dispose) delete value;
        return true;
    }
    bool Delete(int32_t key) { return DeleteWith(key, false); }

    // Empties the map, the buckets from the last to the first; with dispose the values are deleted.
    void Clear(bool dispose)
    {
        std::vector<Entry> entries = Ordered();
        Reset(kStart);
        count_ = 0;
        if (!dispose) return;
        for (auto it = entries.rbegin(); it != entries.rend();) {
            // Buckets from the last, each in insertion order.
            auto begin = it;
            while (it != entries.rend() && Bucket(it->key) == Bucket(begin->key)) ++it;
            for (auto at = it.base(); at != begin.base(); ++at) delete at->value;
        }
    }

    // Every value in bucket order, each bucket in insertion order.
    template <class F>
    void ForEach(F&& visit) const
    {
        for (const Entry& entry : Ordered()) visit(entry.key, entry.value);
    }

    int32_t Count() const { return count_; }

private:
    static constexpr uint32_t kStart = 1024;
    struct Entry {
        T* value; // null: a free slot
        int32_t key;
        uint64_t serial;
    };

    uint32_t Home(int32_t key) const
    {
        // Consecutive keys take consecutive slots; the high bits folded in spread keys a power of two apart.
        uint32_t k = static_cast<uint32_t>(key);
        return (k ^ (k >> 11) ^ (k >> 22)) & mask_;
    }
    int32_t Bucket(int32_t key) const { return key & orderMask_; }

    uint32_t Distance(const Entry& entry, uint32_t at) const { return (at - Home(entry.key)) & mask_; }

    // An entry farther from its home takes the slot of one nearer to its own, which moves on; between
    // entries of one home (one key or keys sharing a slot) the older stays first.
    void Place(Entry entry)
    {
        uint32_t at = Home(entry.key);
        for (uint32_t distance = 0;; ++distance, at = (at + 1) & mask_) {
            Entry& slot = slots_[at];
            if (!slot.value) {
                slot = entry;
                return;
            }
            uint32_t held = Distance(slot, at);
            if (held < distance || (held == distance && slot.serial > entry.serial)) {
                std::swap(slot, entry);
                distance = held;
            }
        }
    }

    // The entries by bucket, each bucket in insertion order.
    std::vector<Entry> Ordered() const
    {
        std::vector<Entry> entries;
        entries.reserve(static_cast<size_t>(count_));
        for (const Entry& entry : slots_)
            if (entry.value) entries.push_back(entry);
        std::sort(entries.begin(), entries.end(), [this](const Entry& a, const Entry& b) {
            return Bucket(a.key) != Bucket(b.key) ? Bucket(a.key) < Bucket(b.key) : a.serial < b.serial;
        });
        return entries;
    }

    void Grow()
    {
        std::vector<Entry> entries;
        entries.reserve(static_cast<size_t>(count_));
        for (const Entry& entry : slots_)
            if (entry.value) entries.push_back(entry);
        // Placed again in insertion order, so entries of one key keep theirs.
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.serial < b.serial; });
        Reset(static_cast<uint32_t>(slots_.size()) * 2);
        for (const Entry& entry : entries) Place(entry);
    }

    void Reset(uint32_t size)
    {
        slots_.assign(size, Entry{nullptr, 0, 0});
        mask_ = size - 1;
    }

    std::vector<Entry> slots_;
    uint32_t mask_ = 0;
    int32_t count_ = 0;
    int32_t orderMask_;
    uint64_t serial_ = 0;
};
