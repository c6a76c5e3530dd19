// Stack container: last in, first out; a popped item stays in its slot until a push overwrites it.
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/ScriptValue.h"
#include "runner/ds/DSMarkValues.h"

class CDS_Stack {
public:
    CDS_Stack() = default;
    virtual ~CDS_Stack() { Clear(); }
    CDS_Stack(const CDS_Stack&) = delete;
    CDS_Stack& operator=(const CDS_Stack&) = delete;

    int32_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }
    int32_t Capacity() const { return capacity_; }
    ScriptValue* Items() { return items_; }
    // The script-object collector's marking: every value the structure holds, to the visitor.
    void Mark(DSValueVisitor visit, void* user) const;
    void Push(const ScriptValue* value);
    ScriptValue* Pop();
    ScriptValue* Top();
    void Copy(const CDS_Stack* source);
    void Clear();
    std::string Write() const;
    bool Read(const char* text, bool legacy);

private:
    int32_t count_ = 0;
    int32_t capacity_ = 0;
    ScriptValue* items_ = nullptr;
};
