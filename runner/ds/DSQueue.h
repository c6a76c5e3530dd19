// Queue container: first in, first out over one array; items run from head to tail - 1.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSMarkValues.h"

class CDS_Queue {
public:
    CDS_Queue() = default;
    virtual ~CDS_Queue();
    CDS_Queue(const CDS_Queue&) = delete;
    CDS_Queue& operator=(const CDS_Queue&) = delete;

    int32_t Size() const { return tail_ - head_; }
    bool Empty() const { return tail_ == head_; }
    int32_t HeadIndex() const { return head_; }
    int32_t TailIndex() const { return tail_; }
    int32_t Capacity() const { return capacity_; }
    ScriptValue* Items() { return items_; }
    // The script-object collector's marking: every value the structure holds, to the visitor.
    void Mark(DSValueVisitor visit, void* user) const;
    void Enqueue(const ScriptValue* value);
    ScriptValue* Dequeue();
    ScriptValue* Head();
    ScriptValue* Tail();
    void Copy(const CDS_Queue* source);
    // Releases every slot; the block stays allocated for the next enqueue.
    void Clear();
    std::string Write() const;
    bool Read(const char* text, bool legacy);

private:
    bool Reserve(int32_t capacity);
    int32_t tail_ = 0;
    int32_t head_ = 0;
    int32_t capacity_ = 0;
    ScriptValue* items_ = nullptr;
    int32_t allocated_ = 0; // slots the block really holds (Clear sets the capacity to 0 but keeps them)
};
