// Name-keyed variable lists: a 64-bucket hash table of entries keyed by a variable id, a name or any value,
// beside the numbered slots of every object in name-keyed mode. Entries are recycled through one free list.
#pragma once
#include <cstdint>

#include "runner/core/ScriptValue.h"
#include "runner/instance/ObjectBase.h"

struct CVariableListNode {
    CVariableListNode* bucketNext;
    CVariableListNode* freeNext;
    ScriptValue key;
    ScriptValue value;
    uint32_t hash;
};

constexpr int VARIABLE_LIST_BUCKETS = 64;

class CVariableList final : public INameKeyedList {
public:
    CVariableList();
    ~CVariableList() override;
    CVariableList(const CVariableList&) = delete;
    CVariableList& operator=(const CVariableList&) = delete;

    CVariableListNode* Insert(CVariableListNode* node);
    CVariableListNode* FindById(int32_t id) const;
    bool HasId(int32_t id) const { return FindById(id) != nullptr; }
    // An absent id reads real 0 (true), or the unset marker 12345678.9 (false) when the game asks for it.
    bool GetById(int32_t id, int32_t index, ScriptValue* out) const override;
    bool SetById(int32_t id, int32_t index, const ScriptValue* value) override;
    bool GetByName(const char* name, ScriptValue* out) const override;
    // Hash equal to the name's CRC-32 and a string key of the same text.
    CVariableListNode* FindByName(const char* name) const;
    CVariableListNode* FindByKey(const ScriptValue* key) const;
    void Remove(CVariableListNode* node);
    void Clear() { ReleaseAll(); }
    void CopyFrom(const CVariableList& other);
    void CopyFrom(const INameKeyedList& other) override { CopyFrom(static_cast<const CVariableList&>(other)); }

    // Save form: the count, then per entry its variable's name and its value.
    void WriteToBuffer(SaveWriter& out) const override;
    // Names the game lacks are skipped with a warning; false when the stream ran out or was malformed.
    bool ReadFromBuffer(SaveReader& in) override;

    CVariableListNode* buckets[VARIABLE_LIST_BUCKETS];
    CVariableListNode* last = nullptr;
    int32_t count = 0;
    uint64_t usedBuckets = 0; // bit b: bucket b has entries (walks skip the empty ones)

private:
    void ReleaseAll();
};

// Entry makers: a free entry when there is one, else a new one; the caller inserts the result.
CVariableListNode* CVariableList_NewNode(const char* name);
CVariableListNode* CVariableList_NewNodeById(int32_t id);
CVariableListNode* CVariableList_NewNodeByKey(const ScriptValue* key);
CVariableListNode* CVariableList_NewNodeCopy(const CVariableListNode* other);
void CVariableList_FreeNode(CVariableListNode* node);
void CVariableList_InitNodeKey(CVariableListNode* node, const ScriptValue* key);
void CVariableList_InitNodeKeyValue(CVariableListNode* node, const ScriptValue* key, const ScriptValue* value);
void CVariableList_CopyNode(CVariableListNode* node, const CVariableListNode* other);
// Entries on the free list (for tests and the memory report).
int32_t CVariableList_FreeCount();

// Whether an absent id reads the unset marker (options flag 0x400000).
void CVariableList_SetUnsetMarker(bool on);
