// Map container over its bucket hash table.
#include "runner/ds/DSMap.h"

#include "runner/core/MemoryManager.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSState.h"
#include "runner/ds/DSStorage.h"
#include "runner/ds/ValueCompare.h"

namespace {

// Stores copies of keys and values in hash buckets, each a doubly linked chain, with a bitmap of
// the buckets in use. The masked hash picks the bucket, and FindNode searches its chain for the
// lookups, additions and deletions by key; InsertCopy files an entry without that search. Chains,
// bitmap and count have to change together, because walks visit only the buckets whose bit is set.
// If the table cannot be allocated, the map acts as empty: lookups find nothing and inserts are
// dropped.
HashTable* HashTable_Create(int32_t buckets)
{
    auto* table = static_cast<HashTable*>(MEMORY_ALLOC(sizeof(HashTable), true));
    if (!table) return nullptr;
    table->buckets = static_cast<HashBucket*>(MEMORY_ALLOC(sizeof(HashBucket) * static_cast<size_t>(buckets), true));
    // One bit per bucket, rounded up to whole words: 4096 buckets take 64 words, 65 take 2.
    table->used = static_cast<uint64_t*>(MEMORY_ALLOC(sizeof(uint64_t) * ((static_cast<size_t>(buckets) + 63) / 64), true));
    if (!table->buckets || !table->used) {
        if (table->buckets) MemoryManager_Free(table->buckets);
        if (table->used) MemoryManager_Free(table->used);
        MemoryManager_Free(table);
        return nullptr;
    }
    // With 4096 buckets the mask 4095 keeps the low 12 bits, so hash 5000 lands in bucket 904.
    // Count, chains and bitmap are not written here; they have to come zeroed from the allocation.
    table->mask = buckets - 1;
    return table;
}

MapEntry* MapEntry_Create(const ScriptValue* key, const ScriptValue* value)
{
    auto* entry = static_cast<MapEntry*>(MEMORY_ALLOC(sizeof(MapEntry), true));
    if (!entry) return nullptr;
    // Both fields become valid values before Value_Assign writes over them.
    entry->key = Value_MakeUndefined();
    entry->value = Value_MakeUndefined();
    Value_Assign(&entry->key, key);
    Value_Assign(&entry->value, value);
    return entry;
}

void MapEntry_Delete(MapEntry* entry)
{
    Value_Free(&entry->key);
    Value_Free(&entry->value);
    MemoryManager_Free(entry);
}

} // namespace

CDS_Map::CDS_Map() { table_ = HashTable_Create(DS_MAP_DEFAULT_BUCKETS); }

CDS_Map::~CDS_Map() { Destroy(); }

void CDS_Map::Create(int32_t n)
{
    if (n < 1) n = DS_MAP_DEFAULT_BUCKETS;
    // Drops the old entries as Clear does, including the lists and maps that marked values name.
    Destroy();
    table_ = HashTable_Create(n);
}

HashNode* CDS_Map::FindNode(const ScriptValue* key, uint32_t hash) const
{
    if (!table_) return nullptr;
    for (HashNode* n = table_->buckets[hash & static_cast<uint32_t>(table_->mask)].first; n; n = n->next)
        if (n->hash == hash && Value_Compare(&n->entry->key, key, g_DS.settings.precision) == 0) return n;
    return nullptr;
}

void CDS_Map::InsertCopy(uint32_t hash, const ScriptValue* key, const ScriptValue* value)
{
    if (!table_) return;
    // Entry and node are both allocated before the chain is touched, so a failure leaves the map
    // as it was.
    MapEntry* entry = MapEntry_Create(key, value);
    if (!entry) return;
    auto* node = static_cast<HashNode*>(MEMORY_ALLOC(sizeof(HashNode), true));
    if (!node) {
        MapEntry_Delete(entry);
        return;
    }
    node->hash = hash;
    node->entry = entry;
    const uint32_t b = hash & static_cast<uint32_t>(table_->mask);
    HashBucket& bucket = table_->buckets[b];
    // Bucket 70 is bit 6 of word 1. Setting a bit that is already set does no harm.
    table_->used[b / 64] |= uint64_t(1) << (b % 64);
    // New nodes go to the tail, which keeps each chain in insertion order for the walks.
    node->previous = bucket.last;
    if (bucket.last) bucket.last->next = node;
    else bucket.first = node;
    bucket.last = node;
    ++table_->count;
}

void CDS_Map::RemoveNode(HashNode* node)
{
    const uint32_t b = node->hash & static_cast<uint32_t>(table_->mask);
    HashBucket& bucket = table_->buckets[b];
    if (node->previous) node->previous->next = node->next;
    else bucket.first = node->next;
    if (node->next) node->next->previous = node->previous;
    else bucket.last = node->previous;
    // The bit must go with the last node: FindNext reads the first entry of the bucket
    // NextUsedBucket returns without testing it for null.
    if (!bucket.first) table_->used[b / 64] &= ~(uint64_t(1) << (b % 64));
    MapEntry_Delete(node->entry);
    MemoryManager_Free(node);
    --table_->count;
}

MapEntry* CDS_Map::Find(const ScriptValue* key) const
{
    // The entry returned still belongs to the map and is gone once its key is removed.
    HashNode* node = FindNode(key, DS_HashKey(key));
    return node ? node->entry : nullptr;
}

bool CDS_Map::Add(const ScriptValue* key, const ScriptValue* value)
{
    uint32_t hash = DS_HashKey(key);
    // An existing key keeps its old value.
    if (FindNode(key, hash)) return false;
    InsertCopy(hash, key, value);
    return true;
}

bool CDS_Map::AddEntry(const char* key, double real, const char* valueText)
{
    ScriptValue k = Value_MakeUndefined();
    ScriptValue v = Value_MakeReal(real);
    Value_InitString(&k, key);
    // A text, when given, takes the place of the real.
    if (valueText) Value_InitString(&v, valueText);
    bool added = Add(&k, &v);
    // The map holds its own copies, so the temporaries are released whether or not the key was
    // added.
    Value_Free(&k);
    Value_Free(&v);
    return added;
}

// A key is the same key only when its hash and its comparison agree, so colliding keys keep their own entries.
void CDS_Map::Set(const ScriptValue* key, const ScriptValue* value, ScriptValue* previous)
{
    uint32_t hash = DS_HashKey(key);
    HashNode* node = FindNode(key, hash);
    if (node) {
        // The old value has to be saved before the assignments below overwrite it.
        if (previous) Value_Assign(previous, &node->entry->value);
        Value_Assign(&node->entry->key, key);
        Value_Assign(&node->entry->value, value);
        return;
    }
    // A new key has no old value, so previous receives the new one.
    if (previous) Value_Assign(previous, value);
    InsertCopy(hash, key, value);
}

bool CDS_Map::Replace(const ScriptValue* key, const ScriptValue* value)
{
    if (MapEntry* entry = Find(key)) {
        Value_Assign(&entry->value, value);
        return true;
    }
    // False means the key was absent, not that the value was refused: it is added here.
    Add(key, value);
    return false;
}

bool CDS_Map::Delete(const ScriptValue* key)
{
    HashNode* node = FindNode(key, DS_HashKey(key));
    if (!node) return false;
    RemoveNode(node);
    return true;
}

MapEntry* CDS_Map::FindFirst() const
{
    MapEntry* found = nullptr;
    ForEach([&](MapEntry* e) {
        found = e;
        return false;
    });
    return found;
}

MapEntry* CDS_Map::FindLast() const
{
    MapEntry* found = nullptr;
    // The visitor never stops the walk, so the cost grows with the number of entries.
    ForEach([&](MapEntry* e) {
        found = e;
        return true;
    });
    return found;
}

MapEntry* CDS_Map::FindNext(const ScriptValue* key) const
{
    // A text compares equal only to the same text, which hashes alike: its first match in the walk's order
    // is the first in its bucket's chain, and the entry after it follows in the chain or in the next bucket
    // used. That is the walk's answer without the walk (a whole map walked key by key stays linear).
    if (table_ && key->Kind() == VALUE_STRING && key->str) {
        HashNode* node = FindNode(key, DS_HashKey(key));
        if (!node) return nullptr;
        if (node->next) return node->next->entry;
        // Starting past the last bucket is allowed: NextUsedBucket then returns the bucket count,
        // which the next line turns into null.
        int32_t b = NextUsedBucket(static_cast<int32_t>(node->hash & static_cast<uint32_t>(table_->mask)) + 1);
        return b <= table_->mask ? table_->buckets[b].first->entry : nullptr;
    }
    // Other keys are matched by comparison alone, since a key equal within the precision may sit
    // in another bucket. The entry visited after the first match is the answer; a match on the
    // last entry leaves null.
    MapEntry* found = nullptr;
    bool matched = false;
    ForEach([&](MapEntry* e) {
        if (matched) {
            found = e;
            return false;
        }
        matched = Value_Compare(key, &e->key, g_DS.settings.precision) == 0;
        return true;
    });
    return found;
}

MapEntry* CDS_Map::FindPrevious(const ScriptValue* key) const
{
    // Null both when the key is the first entry and when it is not in the map.
    MapEntry* found = nullptr;
    MapEntry* last = nullptr;
    ForEach([&](MapEntry* e) {
        if (Value_Compare(key, &e->key, g_DS.settings.precision) == 0) {
            found = last;
            return false;
        }
        last = e;
        return true;
    });
    return found;
}

void CDS_Map::RemoveAll()
{
    if (!table_) return;
    // From the last bucket down, as far as the used ones go.
    for (size_t w = (size_t(table_->mask) + 1 + 63) / 64; w-- > 0;) {
        for (uint64_t bits = table_->used[w]; bits;) {
            // Takes the highest set bit: for bits 5 and 2 in word 1, bucket 69 goes first, then
            // 66.
            const int top = 63 - std::countl_zero(bits);
            bits &= ~(uint64_t(1) << top);
            HashBucket& bucket = table_->buckets[w * 64 + size_t(top)];
            for (HashNode* n = bucket.first; n;) {
                // Read before the node that holds it is freed.
                HashNode* next = n->next;
                MapEntry_Delete(n->entry);
                MemoryManager_Free(n);
                n = next;
            }
            bucket.first = bucket.last = nullptr;
        }
        table_->used[w] = 0;
    }
    table_->count = 0;
}

void CDS_Map::Copy(const CDS_Map* source)
{
    if (!source || source == this) return;
    // Marks are not followed here, so structures nested in the replaced entries stay in their
    // tables. A null source leaves the map untouched.
    RemoveAll();
    source->ForEach([&](MapEntry* e) {
        // The source's keys are already distinct and this map is empty, so no duplicate search is
        // needed.
        InsertCopy(DS_HashKey(&e->key), &e->key, &e->value);
        return true;
    });
}

void CDS_Map::Clear()
{
    if (clearing_) return; // a marked value names this map: it is already being emptied
    clearing_ = true;
    // Nested structures go in a pass of their own, and the nodes are freed only afterwards, so the
    // walk never steps through a freed node.
    ForEach([](MapEntry* e) {
        if (DS_IsMarked(&e->value)) {
            DS_DestroyNested(&e->value);
            // Strips the upper bits once the mark has been used, so RemoveAll releases the value
            // by its low 16 bits of kind.
            e->value.kind &= 0xFFFFu;
        }
        return true;
    });
    RemoveAll();
    clearing_ = false;
}

void CDS_Map::Destroy()
{
    Clear();
    if (!table_) return;
    RemoveAll();
    MemoryManager_Free(table_->buckets);
    MemoryManager_Free(table_->used);
    MemoryManager_Free(table_);
    // Makes a second Destroy do nothing, as when the destructor follows DS_Delete.
    table_ = nullptr;
}
