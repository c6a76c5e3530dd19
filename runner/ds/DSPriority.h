// Priority queue: an unsorted array of (value, priority) entries; the best entry is found by a linear scan.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSMarkValues.h"

class CDS_Priority {
public:
    CDS_Priority() = default;
    virtual ~CDS_Priority() { Clear(); }
    CDS_Priority(const CDS_Priority&) = delete;
    CDS_Priority& operator=(const CDS_Priority&) = delete;

    int32_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    ScriptValue* Values() { return values_; }
    ScriptValue* Priorities() { return priorities_; }
    // The script-object collector's marking: every value the structure holds, to the visitor.
    void Mark(DSValueVisitor visit, void* user) const;
    void Add(const ScriptValue* value, const ScriptValue* priority);
    ScriptValue* FindPriority(const ScriptValue* value);
    void ChangePriority(const ScriptValue* value, const ScriptValue* priority);
    void DeleteValue(const ScriptValue* value);
    ScriptValue* FindMin();
    ScriptValue* FindMax();
    void DeleteMin(ScriptValue* out);
    void DeleteMax(ScriptValue* out);
    void Copy(const CDS_Priority* source);
    void Clear();
    std::string Write() const;
    bool Read(const char* text, bool legacy);

private:
    friend struct DSPriorityAccess;
    int32_t Find(const ScriptValue* value) const;
    // Position of the lowest (sign -1) or highest (sign 1) priority; the lowest position wins ties.
    int32_t Best(int32_t sign) const;
    void DeleteBest(int32_t sign, ScriptValue* out);
    bool Reserve(int32_t capacity);
    int32_t count_ = 0;
    int32_t valueCapacity_ = 0;
    ScriptValue* values_ = nullptr;
    int32_t priorityCapacity_ = 0;
    ScriptValue* priorities_ = nullptr;
};

// The text form reader sizes a priority queue's arrays directly.
struct DSPriorityAccess {
    static bool Resize(CDS_Priority* queue, int32_t count);
};
