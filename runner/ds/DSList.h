// List container: the growable array of values behind every ds_list.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSMarkValues.h"

class CDS_List {
public:
    CDS_List() = default;
    virtual ~CDS_List();
    CDS_List(const CDS_List&) = delete;
    CDS_List& operator=(const CDS_List&) = delete;

    int32_t Size() const { return length_; }
    bool Empty() const { return length_ == 0; }
    int32_t Capacity() const { return capacity_; }
    ScriptValue* Items() { return items_; }
    // The script-object collector's marking: every value the structure holds, to the visitor.
    void Mark(DSValueVisitor visit, void* user) const;
    ScriptValue* GetItem(int32_t n);
    void Add(const ScriptValue* value);
    void Insert(int32_t n, const ScriptValue* value);
    void Set(int32_t n, const ScriptValue* value, ScriptValue* previous = nullptr);
    void Replace(int32_t n, const ScriptValue* value);
    void Delete(int32_t n);
    int32_t FindIndex(const ScriptValue* value) const;
    void Sort(bool ascending);
    void Shuffle();
    void Copy(const CDS_List* source);
    // Destroys the lists and maps its marked items name, releases every item; the storage stays.
    void Clear();
    std::string Write() const;
    bool Read(const char* text, bool legacy);
    // True while its Clear runs (a marked item naming it then leaves it alone).
    bool IsClearing() const { return clearing_; }

private:
    bool Grow(int32_t capacity);
    friend struct DSListAccess;
    int32_t length_ = 0;
    int32_t capacity_ = 0;
    ScriptValue* items_ = nullptr;
    bool clearing_ = false;
};

// The text form reader fills a list's storage directly.
struct DSListAccess {
    static bool Resize(CDS_List* list, int32_t length);
};
