// Queue container: dequeuing compacts the array once more than half of it lies before the head.
#include "runner/ds/DSQueue.h"

#include <algorithm>

#include "runner/ds/DSStorage.h"

CDS_Queue::~CDS_Queue() { DS_FreeValues(&items_, allocated_); }

bool CDS_Queue::Reserve(int32_t capacity)
{
    if (!DS_GrowValues(&items_, allocated_, capacity)) return false;
    allocated_ = std::max(allocated_, capacity);
    capacity_ = capacity;
    return true;
}

void CDS_Queue::Enqueue(const ScriptValue* value)
{
    if (tail_ >= capacity_ && !Reserve(tail_ + 16)) return;
    Value_Assign(&items_[tail_], value);
    ++tail_;
}

ScriptValue* CDS_Queue::Dequeue()
{
    if (head_ == tail_) return nullptr;
    int32_t taken = head_++;
    if (head_ > 16 && head_ > tail_ / 2) {
        // Fewer items remain than the dequeued slot's position, so that slot is never written here.
        for (int32_t i = 0; i < tail_ - head_; ++i) Value_Assign(&items_[i], &items_[head_ + i]);
        tail_ -= head_;
        head_ = 0;
    }
    return &items_[taken];
}

ScriptValue* CDS_Queue::Head() { return Empty() ? nullptr : &items_[head_]; }

ScriptValue* CDS_Queue::Tail() { return Empty() ? nullptr : &items_[tail_ - 1]; }

void CDS_Queue::Copy(const CDS_Queue* source)
{
    if (!source) {
        Clear();
        return;
    }
    if (source == this) return;
    if (!Reserve(source->capacity_)) return;
    tail_ = source->tail_;
    head_ = source->head_;
    for (int32_t i = 0; i < source->capacity_; ++i) Value_Assign(&items_[i], &source->items_[i]);
}

void CDS_Queue::Clear()
{
    for (int32_t i = 0; i < allocated_; ++i) Value_Free(&items_[i]);
    for (int32_t i = 0; i < allocated_; ++i) DS_SetZero(&items_[i]);
    tail_ = head_ = capacity_ = 0;
}
