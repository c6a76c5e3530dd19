// Name-keyed variable lists: buckets, lookups and the process-wide free list of entries.
#include "runner/scriptobj/VariableList.h"

#include <cstring>
#include <memory>
#include <vector>

#include "runner/core/Hashing.h"
#include "runner/core/ValueConversion.h"
#include "runner/ds/DSState.h"
#include "runner/ds/ValueCompare.h"

namespace {
// Keeps keyed entries in 64 chains chosen by hash, with nodes drawn from one process-wide free
// list. A maker takes a node and sets its key and hash, Insert hangs it in a chain, and Remove or
// ReleaseAll gives it back. A node has one bucketNext, so it can be in one list at a time. The
// hash is the id itself, the CRC-32 of a name or Value_GetHash of a key, so an entry must be
// looked up the way it was made.
struct FreeList {
    CVariableListNode* head = nullptr;
    int32_t count = 0;
    bool unsetMarker = false;
};
FreeList g_Free; // kept: a cache of variable-list nodes

// The mask works because the bucket count is a power of two: ids 2, 66 and 130 all land in bucket
// 2.
uint32_t Bucket(uint32_t hash) { return hash & (VARIABLE_LIST_BUCKETS - 1); }

// Entries are made in blocks, so the entries of one object made together sit together in memory (the
// collector's walk over them then stays in few cache lines). Blocks live for the process, as the free list.
constexpr int32_t kBlockEntries = 64;
std::vector<std::unique_ptr<CVariableListNode[]>> g_Blocks; // kept: a cache of variable-list nodes

CVariableListNode* TakeNode()
{
    if (!g_Free.head) {
        g_Blocks.emplace_back(new CVariableListNode[kBlockEntries]);
        CVariableListNode* block = g_Blocks.back().get();
        // Pushed from last to first, so the block is then handed out in ascending address order.
        for (int32_t i = kBlockEntries - 1; i >= 0; --i) {
            block[i].freeNext = g_Free.head;
            g_Free.head = &block[i];
        }
        g_Free.count += kBlockEntries;
    }
    CVariableListNode* node = g_Free.head;
    g_Free.head = node->freeNext;
    --g_Free.count;
    // A recycled node still carries its former hash, and a new block's links are not set, so every
    // field gets a known state here.
    node->bucketNext = nullptr;
    node->freeNext = nullptr;
    node->key = Value_MakeUndefined();
    node->value = Value_MakeReal(0.0);
    node->hash = 0;
    return node;
}
} // namespace

void CVariableList_SetUnsetMarker(bool on) { g_Free.unsetMarker = on; }
int32_t CVariableList_FreeCount() { return g_Free.count; }

CVariableListNode* CVariableList_NewNode(const char* name)
{
    CVariableListNode* node = TakeNode();
    Value_InitString(&node->key, name);
    node->hash = CRC32_String(name ? name : "");
    return node;
}

CVariableListNode* CVariableList_NewNodeById(int32_t id)
{
    CVariableListNode* node = TakeNode();
    node->key.kind = VALUE_INT32;
    // Clears the wide field first, so no stale bits remain beside the 32-bit id.
    node->key.i64 = 0;
    node->key.i32 = id;
    node->hash = static_cast<uint32_t>(id);
    return node;
}

CVariableListNode* CVariableList_NewNodeByKey(const ScriptValue* key)
{
    CVariableListNode* node = TakeNode();
    Value_CopyInto(&node->key, key);
    node->hash = Value_GetHash(key);
    return node;
}

CVariableListNode* CVariableList_NewNodeCopy(const CVariableListNode* other)
{
    CVariableListNode* node = TakeNode();
    CVariableList_CopyNode(node, other);
    return node;
}

// Does not unlink: the node must already be out of its chain, or its chain must be in the course
// of being dropped. Freeing a node twice would tie the free list into a loop.
void CVariableList_FreeNode(CVariableListNode* node)
{
    Value_Free(&node->key);
    Value_Free(&node->value);
    node->bucketNext = nullptr;
    node->freeNext = g_Free.head;
    g_Free.head = node;
    ++g_Free.count;
}

// Leaves the hash alone, so the caller must set it. The links are cleared, so a node hanging in a
// chain must not be passed: the rest of the chain would be lost.
void CVariableList_InitNodeKey(CVariableListNode* node, const ScriptValue* key)
{
    Value_Assign(&node->key, key);
    node->bucketNext = nullptr;
    node->freeNext = nullptr;
}

void CVariableList_InitNodeKeyValue(CVariableListNode* node, const ScriptValue* key, const ScriptValue* value)
{
    CVariableList_InitNodeKey(node, key);
    Value_Assign(&node->value, value);
}

void CVariableList_CopyNode(CVariableListNode* node, const CVariableListNode* other)
{
    CVariableList_InitNodeKeyValue(node, &other->key, &other->value);
    node->hash = other->hash;
}

CVariableList::CVariableList() { std::memset(buckets, 0, sizeof buckets); }

CVariableList::~CVariableList() { ReleaseAll(); }

void CVariableList::ReleaseAll()
{
    // Only the buckets that hold entries: a small list is cleared without a walk over all 64.
    for (uint64_t used = usedBuckets; used; used &= used - 1) {
        // Each turn takes the lowest set bit and the loop step clears it: 0b1010 visits buckets 1
        // and 3.
        CVariableListNode*& head = buckets[__builtin_ctzll(used)];
        for (CVariableListNode* node = head; node;) {
            // Read before the free, which clears bucketNext.
            CVariableListNode* next = node->bucketNext;
            CVariableList_FreeNode(node);
            node = next;
        }
        head = nullptr;
    }
    last = nullptr;
    count = 0;
    usedBuckets = 0;
}

// Takes over the node and puts it at the head of its chain. Duplicate keys are not checked; the
// newest is found first and both count.
CVariableListNode* CVariableList::Insert(CVariableListNode* node)
{
    if (!node) return nullptr;
    CVariableListNode*& head = buckets[Bucket(node->hash)];
    usedBuckets |= uint64_t{1} << Bucket(node->hash);
    node->bucketNext = head;
    head = node;
    last = node;
    ++count;
    return node;
}

CVariableListNode* CVariableList::FindById(int32_t id) const
{
    for (CVariableListNode* node = buckets[Bucket(static_cast<uint32_t>(id))]; node; node = node->bucketNext) {
        if (node->key.Kind() == VALUE_INT32 && node->key.i32 == id) return node;
    }
    return nullptr;
}

// A missing id does not create an entry, unlike SetById.
bool CVariableList::GetById(int32_t id, int32_t index, ScriptValue* out) const
{
    g_ArrayOutOfRange.flag = false;
    if (CVariableListNode* node = FindById(id)) return Value_CopyIndexed(out, &node->value, index);
    Value_SetReal(out, g_Free.unsetMarker ? 12345678.9 : 0.0);
    return !g_Free.unsetMarker;
}

bool CVariableList::SetById(int32_t id, int32_t index, const ScriptValue* value)
{
    // Cleared first because the result is read from this global flag; an earlier failure would
    // otherwise be reported for this write.
    g_ArrayOutOfRange.flag = false;
    CVariableListNode* node = FindById(id);
    // The new entry is inserted before the write, so it exists even when false is returned.
    if (!node) node = Insert(CVariableList_NewNodeById(id));
    Value_SetIndexed(&node->value, value, index);
    return !g_ArrayOutOfRange.flag;
}

bool CVariableList::GetByName(const char* name, ScriptValue* out) const
{
    const CVariableListNode* node = FindByName(name);
    if (!node) return false;
    // A counted copy: the caller releases out, and the entry keeps its own reference.
    Value_Release(out);
    Value_CopyInto(out, &node->value);
    return true;
}

CVariableListNode* CVariableList::FindByName(const char* name) const
{
    if (!name) return nullptr;
    uint32_t hash = CRC32_String(name);
    for (CVariableListNode* node = buckets[Bucket(hash)]; node; node = node->bucketNext) {
        // The kind test matters as well as the hash: an id entry may have a number equal to the
        // name's CRC.
        if (node->hash != hash || node->key.kind != VALUE_STRING || !node->key.str) continue;
        const char* text = node->key.str->text;
        if (text && std::strcmp(text, name) == 0) return node;
    }
    return nullptr;
}

CVariableListNode* CVariableList::FindByKey(const ScriptValue* key) const
{
    uint32_t hash = Value_GetHash(key);
    for (CVariableListNode* node = buckets[Bucket(hash)]; node; node = node->bucketNext) {
        if (node->hash == hash && Value_Compare(&node->key, key, g_DS.settings.precision) == 0) return node;
    }
    return nullptr;
}

void CVariableList::Remove(CVariableListNode* node)
{
    // Walks the links rather than the nodes, so removing the head needs no special case.
    CVariableListNode** link = &buckets[Bucket(node->hash)];
    while (*link && *link != node) link = &(*link)->bucketNext;
    if (!*link) return; // not an entry of this list
    *link = node->bucketNext;
    // The bit may go only with the bucket's final entry; ReleaseAll would skip whatever remained
    // in it.
    if (!buckets[Bucket(node->hash)]) usedBuckets &= ~(uint64_t{1} << Bucket(node->hash));
    if (last == node) last = nullptr;
    --count;
    CVariableList_FreeNode(node);
}

void CVariableList::CopyFrom(const CVariableList& other)
{
    // Copying a list onto itself would release the source before it was read.
    if (&other == this) return;
    ReleaseAll();
    for (const CVariableListNode* head : other.buckets) {
        // Insert puts each copy at the head, so the order within a bucket is reversed.
        for (const CVariableListNode* node = head; node; node = node->bucketNext) Insert(CVariableList_NewNodeCopy(node));
    }
}
