// Map container: values keyed by values in a bucket hash table; entries chain in insertion order per bucket.
#pragma once
#include <bit>
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSMarkValues.h"

struct MapEntry {
    ScriptValue key;
    ScriptValue value;
};

struct HashNode {
    HashNode* previous;
    HashNode* next;
    uint32_t hash;
    MapEntry* entry;
};

struct HashBucket {
    HashNode* first;
    HashNode* last;
};

struct HashTable {
    HashBucket* buckets;
    uint64_t* used; // a bit per bucket, set while it holds a node: walks skip the empty ones
    int32_t mask;
    int32_t count;
};

constexpr int32_t DS_MAP_DEFAULT_BUCKETS = 4096;

class CDS_Map {
public:
    CDS_Map();
    ~CDS_Map();
    CDS_Map(const CDS_Map&) = delete;
    CDS_Map& operator=(const CDS_Map&) = delete;

    // Remakes the table with n buckets (mask n - 1); a count below 1 gives the default table.
    void Create(int32_t n);
    int32_t Size() const { return table_ ? table_->count : 0; }
    bool Empty() const { return Size() == 0; }
    // The script-object collector's marking: every value the structure holds, to the visitor.
    void Mark(DSValueVisitor visit, void* user) const;
    int32_t BucketCount() const { return table_ ? table_->mask + 1 : 0; }
    MapEntry* Find(const ScriptValue* key) const;
    bool Exists(const ScriptValue* key) const { return Find(key) != nullptr; }
    bool Add(const ScriptValue* key, const ScriptValue* value);
    bool AddEntry(const char* key, double real, const char* valueText = nullptr);
    void Set(const ScriptValue* key, const ScriptValue* value, ScriptValue* previous = nullptr);
    bool Replace(const ScriptValue* key, const ScriptValue* value);
    bool Delete(const ScriptValue* key);
    MapEntry* FindFirst() const;
    MapEntry* FindLast() const;
    MapEntry* FindNext(const ScriptValue* key) const;
    MapEntry* FindPrevious(const ScriptValue* key) const;
    void Copy(const CDS_Map* source);
    // Destroys the lists and maps its marked values name, then removes every entry.
    void Clear();
    // Clear and free the table.
    void Destroy();
    std::string Write() const;
    bool Read(const char* text, bool legacy);
    // True while its Clear runs (a marked value naming it then leaves it alone).
    bool IsClearing() const { return clearing_; }

    // Walks every entry in iteration order; the visitor answers false to stop.
    template <typename F> void ForEach(F&& visit) const
    {
        if (!table_) return;
        for (int32_t b = NextUsedBucket(0); b <= table_->mask; b = NextUsedBucket(b + 1))
            for (HashNode* n = table_->buckets[b].first; n; n = n->next)
                if (!visit(n->entry)) return;
    }
    // Files an entry holding copies of key and value under the hash, with no duplicate check.
    void InsertCopy(uint32_t hash, const ScriptValue* key, const ScriptValue* value);
    // Removes every entry, releasing keys and values without following marks.
    void RemoveAll();

private:
    // The first bucket from that on which holds a node, or the bucket count.
    int32_t NextUsedBucket(int32_t from) const
    {
        const int32_t buckets = table_->mask + 1;
        if (from >= buckets) return buckets;
        const size_t words = (size_t(buckets) + 63) / 64;
        size_t w = size_t(from) / 64;
        uint64_t bits = table_->used[w] & (~uint64_t(0) << (from % 64));
        while (!bits) {
            if (++w == words) return buckets;
            bits = table_->used[w];
        }
        return static_cast<int32_t>(w * 64 + size_t(std::countr_zero(bits)));
    }
    HashNode* FindNode(const ScriptValue* key, uint32_t hash) const;
    void RemoveNode(HashNode* node);
    HashTable* table_ = nullptr;
    bool clearing_ = false;
};
