// Stack container.
#include "runner/ds/DSStack.h"

#include "runner/ds/DSStorage.h"

// Grows one array in steps of 16 slots and moves count_ up and down over it, so popping releases
// nothing and the returned pointer stays usable only until a push reuses or moves the slot.
void CDS_Stack::Push(const ScriptValue* value)
{
    if (count_ >= capacity_) {
        if (!DS_GrowValues(&items_, capacity_, count_ + 16)) return;
        capacity_ = count_ + 16;
    }
    Value_Assign(&items_[count_], value);
    ++count_;
}

ScriptValue* CDS_Stack::Pop() { return count_ == 0 ? nullptr : &items_[--count_]; }

ScriptValue* CDS_Stack::Top() { return count_ == 0 ? nullptr : &items_[count_ - 1]; }

void CDS_Stack::Copy(const CDS_Stack* source)
{
    if (!source) {
        Clear();
        return;
    }
    if (source == this) return;
    if (!DS_GrowValues(&items_, capacity_, source->capacity_)) return;
    if (source->capacity_ > capacity_) capacity_ = source->capacity_;
    count_ = source->count_;
    // Slots above count_ are copied too, up to the source's capacity.
    for (int32_t i = 0; i < source->capacity_; ++i) Value_Assign(&items_[i], &source->items_[i]);
}

void CDS_Stack::Clear()
{
    // The capacity tells how many slots to release, so it is reset only afterwards.
    DS_FreeValues(&items_, capacity_);
    count_ = capacity_ = 0;
}
