// Sparse slot map: integer-keyed open addressing with Robin Hood displacement over cells that never move.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"

// Cells come from one shared pool of large blocks, so a slot keeps its address while its map grows.
ScriptValue* VarCell_Take();
void VarCell_Return(ScriptValue* cell);

class ObjectVarMap {
public:
    struct Entry {
        int32_t key;
        ScriptValue* value;
        int32_t hash; // 0: empty
    };

    explicit ObjectVarMap(int32_t capacity = 8) { Init(capacity); }
    ~ObjectVarMap();
    ObjectVarMap(const ObjectVarMap&) = delete;
    ObjectVarMap& operator=(const ObjectVarMap&) = delete;

    void Init(int32_t capacity);
    int32_t Find(int32_t key) const;
    ScriptValue* FindValue(int32_t key) const
    {
        int32_t at = Find(key);
        return at < 0 ? nullptr : entries_[at].value;
    }
    void Insert(int32_t key, ScriptValue* cell);
    void Grow();
    // The next occupied entry after position (start from -1); -1 at the end.
    int32_t Next(int32_t position) const;
    const Entry& At(int32_t position) const { return entries_[position]; }

    int32_t Count() const { return count_; }
    int32_t Capacity() const { return capacity_; }

    static int32_t HashOf(int32_t key) { return static_cast<int32_t>((static_cast<uint32_t>(key) + 1) & 0x7FFFFFFF); }

private:
    int32_t Distance(int32_t hash, int32_t slot) const { return (slot - (hash & mask_) + capacity_) & mask_; }
    void Place(int32_t key, ScriptValue* cell, int32_t hash);

    int32_t capacity_ = 0;
    int32_t count_ = 0;
    int32_t mask_ = 0;
    int32_t growThreshold_ = 0;
    Entry* entries_ = nullptr;
};
