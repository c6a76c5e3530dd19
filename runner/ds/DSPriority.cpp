// Priority queue.
#include "runner/ds/DSPriority.h"

#include "runner/ds/DSState.h"
#include "runner/ds/DSStorage.h"
#include "runner/ds/ValueCompare.h"

// Keeps values and priorities in two parallel arrays, where slot i of one belongs to slot i of the
// other for every i below count_. Adding appends at the end, and lookups scan from the start, by
// value in Find and by priority in Best. Removal fills the hole with the last entry, so the arrays
// stay dense but their order changes. Comparisons use the shared precision setting.
bool CDS_Priority::Reserve(int32_t capacity)
{
    if (!DS_GrowValues(&values_, valueCapacity_, capacity)) return false;
    // Raised before the second array grows: if that growth fails, this capacity still matches its
    // block.
    if (capacity > valueCapacity_) valueCapacity_ = capacity;
    if (!DS_GrowValues(&priorities_, priorityCapacity_, capacity)) return false;
    if (capacity > priorityCapacity_) priorityCapacity_ = capacity;
    return true;
}

void CDS_Priority::Add(const ScriptValue* value, const ScriptValue* priority)
{
    // The two capacities can differ after a Reserve that stopped halfway, so both are checked;
    // without memory the entry is dropped.
    if (count_ >= valueCapacity_ || count_ >= priorityCapacity_)
        if (!Reserve(count_ + 16)) return;
    Value_Assign(&values_[count_], value);
    Value_Assign(&priorities_[count_], priority);
    ++count_;
}

int32_t CDS_Priority::Find(const ScriptValue* value) const
{
    for (int32_t i = 0; i < count_; ++i)
        if (Value_Compare(&values_[i], value, g_DS.settings.precision) == 0) return i;
    return -1;
}

// The pointer leads into the live array, so a later Add that grows the array can leave it
// dangling.
ScriptValue* CDS_Priority::FindPriority(const ScriptValue* value)
{
    int32_t i = Find(value);
    return i < 0 ? nullptr : &priorities_[i];
}

void CDS_Priority::ChangePriority(const ScriptValue* value, const ScriptValue* priority)
{
    int32_t i = Find(value);
    if (i >= 0) Value_Assign(&priorities_[i], priority);
}

void CDS_Priority::DeleteValue(const ScriptValue* value)
{
    int32_t i = Find(value);
    if (i < 0) return;
    int32_t last = count_ - 1;
    if (i != last) {
        Value_Assign(&values_[i], &values_[last]);
        Value_Assign(&priorities_[i], &priorities_[last]);
    } else {
        Value_Free(&values_[i]);
        Value_Free(&priorities_[i]);
    }
    --count_;
}

// Multiplying by sign turns one test into a search for either end. Priorities 5, 2, 2 with sign -1
// give position 1, as the equal third entry fails the strict test. An empty queue would also give
// 0, so callers check count_ first.
int32_t CDS_Priority::Best(int32_t sign) const
{
    int32_t best = 0;
    for (int32_t i = 1; i < count_; ++i)
        if (Value_Compare(&priorities_[i], &priorities_[best], g_DS.settings.precision) * sign > 0) best = i;
    return best;
}

ScriptValue* CDS_Priority::FindMin() { return count_ == 0 ? nullptr : &values_[Best(-1)]; }

ScriptValue* CDS_Priority::FindMax() { return count_ == 0 ? nullptr : &values_[Best(1)]; }

void CDS_Priority::DeleteBest(int32_t sign, ScriptValue* out)
{
    // An empty queue thus yields real 0.
    Value_SetReal(out, 0.0);
    if (count_ == 0) return;
    int32_t best = Best(sign), last = count_ - 1;
    Value_Assign(out, &values_[best]);
    Value_Free(&values_[best]);
    Value_Free(&priorities_[best]);
    if (best != last) {
        DS_MoveValues(&values_[best], &values_[last], 1);
        DS_MoveValues(&priorities_[best], &priorities_[last], 1);
    }
    // After the byte move the last slots still hold the moved bits; zeroing them keeps a later
    // release from dropping the same reference twice.
    DS_SetZero(&values_[last]);
    DS_SetZero(&priorities_[last]);
    --count_;
}

void CDS_Priority::DeleteMin(ScriptValue* out) { DeleteBest(-1, out); }

void CDS_Priority::DeleteMax(ScriptValue* out) { DeleteBest(1, out); }

void CDS_Priority::Copy(const CDS_Priority* source)
{
    if (!source) {
        Clear();
        return;
    }
    if (source == this) return;
    if (!DS_GrowValues(&values_, valueCapacity_, source->valueCapacity_)) return;
    if (source->valueCapacity_ > valueCapacity_) valueCapacity_ = source->valueCapacity_;
    if (!DS_GrowValues(&priorities_, priorityCapacity_, source->priorityCapacity_)) return;
    if (source->priorityCapacity_ > priorityCapacity_) priorityCapacity_ = source->priorityCapacity_;
    count_ = source->count_;
    // Copies whole capacities, not just count_ entries; both arrays were grown above to hold them.
    for (int32_t i = 0; i < source->valueCapacity_; ++i) Value_Assign(&values_[i], &source->values_[i]);
    for (int32_t i = 0; i < source->priorityCapacity_; ++i) Value_Assign(&priorities_[i], &source->priorities_[i]);
}

void CDS_Priority::Clear()
{
    DS_FreeValues(&values_, valueCapacity_);
    DS_FreeValues(&priorities_, priorityCapacity_);
    count_ = valueCapacity_ = priorityCapacity_ = 0;
}

bool DSPriorityAccess::Resize(CDS_Priority* queue, int32_t count)
{
    if (!queue->Reserve(count)) return false;
    queue->count_ = count;
    return true;
}
