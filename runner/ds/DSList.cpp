// List container.
#include "runner/ds/DSList.h"

#include <algorithm>

#include "runner/core/MemoryManager.h"
#include "runner/core/Random.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSState.h"
#include "runner/ds/DSStorage.h"
#include "runner/ds/ValueCompare.h"

// Keeps script values in one array, where the first length_ slots are the items and the rest up to
// capacity_ is spare storage. Writes that need room go through Grow first, and if it fails they
// return with the length and items as they were. Clear hands marked items to the handle tables,
// which may lead back to this list; clearing_ stops that second pass. The destructor clears first,
// while the array that holds the items still exists.
CDS_List::~CDS_List()
{
    Clear();
    DS_FreeValues(&items_, capacity_);
}

bool CDS_List::Grow(int32_t capacity)
{
    if (!DS_GrowValues(&items_, capacity_, capacity)) return false;
    // A smaller request, as Copy may make, never lowers the recorded capacity.
    capacity_ = std::max(capacity_, capacity);
    return true;
}

ScriptValue* CDS_List::GetItem(int32_t n) { return (n < 0 || n >= length_) ? nullptr : &items_[n]; }

void CDS_List::Add(const ScriptValue* value)
{
    // An empty list grows to 16 slots, a full one of 800 to 900, so long runs of adds reallocate
    // less often.
    if (length_ >= capacity_ && !Grow(length_ + std::max(16, capacity_ / 8))) return;
    Value_Assign(&items_[length_], value);
    ++length_;
}

void CDS_List::Insert(int32_t n, const ScriptValue* value)
{
    if (n < 0 || n > length_) return;
    if (length_ >= capacity_ && !Grow(length_ + 16)) return;
    Value_Free(&items_[length_]); // a slot past the end may still hold an earlier value
    DS_MoveValues(&items_[n + 1], &items_[n], length_ - n);
    // Slot n still holds the bits of the value that moved to n + 1; zeroing it keeps the
    // assignment from releasing that value.
    DS_SetZero(&items_[n]);
    Value_Assign(&items_[n], value);
    ++length_;
}

void CDS_List::Set(int32_t n, const ScriptValue* value, ScriptValue* previous)
{
    if (n < 0) return;
    if (n == INT32_MAX) return; // the length could not grow past it
    // Setting past the end lengthens the list: with 3 items, n = 9 makes the length 10.
    int32_t length = std::max(length_, n + 1);
    if (length >= capacity_ && !Grow(length + 16)) return;
    length_ = length;
    if (previous) Value_Assign(previous, &items_[n]);
    Value_Assign(&items_[n], value);
}

void CDS_List::Replace(int32_t n, const ScriptValue* value)
{
    if (n < 0 || n >= length_) return;
    Value_Assign(&items_[n], value);
}

void CDS_List::Delete(int32_t n)
{
    if (n < 0 || n >= length_) return;
    Value_Free(&items_[n]);
    // With 5 items and n = 1, three values move down; the last slot is then zeroed because its
    // value now belongs to the slot before.
    DS_MoveValues(&items_[n], &items_[n + 1], length_ - n - 1);
    DS_SetZero(&items_[length_ - 1]);
    --length_;
}

int32_t CDS_List::FindIndex(const ScriptValue* value) const
{
    for (int32_t i = 0; i < length_; ++i)
        if (Value_Compare(&items_[i], value, g_DS.settings.precision) == 0) return i;
    return -1;
}

// Insertion sort: an ascending pass moves an item past larger items only, so equal items keep their order.
void CDS_List::Sort(bool ascending)
{
    for (int32_t i = 1; i < length_; ++i)
        for (int32_t j = i; j >= 1; --j) {
            bool after = Value_Compare(&items_[j - 1], &items_[j], g_DS.settings.precision) > 0;
            // A descending pass also swaps on a comparison of 0, so equal items end up in reverse
            // order.
            if (after != ascending) break;
            DS_SwapValues(&items_[j - 1], &items_[j]);
        }
}

void CDS_List::Shuffle()
{
    for (int32_t k = 0; k < length_ * 8; ++k) {
        int32_t p = Random_Int(length_);
        int32_t q = Random_Int(length_);
        DS_SwapValues(&items_[p], &items_[q]);
    }
}

void CDS_List::Copy(const CDS_List* source)
{
    if (!source) {
        Clear();
        return;
    }
    if (source == this) return;
    // Sized by the source's capacity, not its length, because the loop below copies the spare
    // slots too.
    if (!Grow(source->capacity_)) return;
    length_ = source->length_;
    for (int32_t i = 0; i < source->capacity_; ++i) Value_Assign(&items_[i], &source->items_[i]);
}

void CDS_List::Clear()
{
    if (clearing_) return; // a marked item names this list: it is already being emptied
    clearing_ = true;
    for (int32_t i = 0; i < length_; ++i) {
        ScriptValue* item = &items_[i];
        if (DS_IsMarked(item)) {
            DS_DestroyNested(item);
            // Done after DS_DestroyNested, which reads the mark, and before Value_Free, which then
            // gets only the low 16 bits of the kind.
            item->kind &= 0xFFFFu;
        }
        Value_Free(item);
    }
    length_ = 0;
    clearing_ = false;
}

// Sets the length without filling the slots; that is left to the caller.
bool DSListAccess::Resize(CDS_List* list, int32_t length)
{
    if (!list->Grow(length)) return false;
    list->length_ = length;
    return true;
}
