// Iteration of an object's property names.
#include "runner/scriptobj/PropertyIterator.h"

#include <cstdio>
#include <cstring>

#include "runner/instance/VariableNames.h"
#include "runner/scriptobj/Properties.h"
#include "runner/scriptobj/VariableList.h"

namespace {
// The states run in this order. The header starts state_ at 3, which is kDone, so an iterator that
// was never initialised yields nothing; keep the two in step.
enum { kSlots, kElements, kEntries, kDone };
constexpr int kDepthLimit = 10000; // a prototype cycle ends the walk
} // namespace

// Each iterator owns the one for its prototype, so this frees the whole nested chain. parent_
// points back and is not owned.
PropertyIterator::~PropertyIterator() { delete prototype_; }

void PropertyIterator::Init(QZObjectBase* object, uint32_t filter, bool walkPrototypes)
{
    object_ = object;
    filter_ = filter;
    walkPrototypes_ = walkPrototypes;
    position_ = 2;
    // Next sets first_ on a nested iterator before calling Init, and it must survive here: names
    // are checked for shadowing against the object where the walk began.
    if (!first_) first_ = object;
    CVariableList* list = object ? JS_ListOf(object) : nullptr;
    bucket_ = 0;
    entry_ = list ? list->buckets[0] : nullptr;
    while (list && !entry_ && ++bucket_ < VARIABLE_LIST_BUCKETS) entry_ = list->buckets[bucket_];
    state_ = !object ? kDone : (object->slotCount > 0 && object->sparse && !object->slots) ? kSlots : kEntries;
    // Slots 0 and 1 are reserved, so with a slotCount of 2 no named slot is left and the walk
    // starts at element 0.
    if (state_ == kSlots && object->slotCount <= 2) state_ = kElements, position_ = 0;
}

void PropertyIterator::AdvanceList()
{
    // Needs a current entry; when its bucket runs out, the next bucket that is not empty is taken.
    entry_ = entry_->bucketNext;
    CVariableList* list = JS_ListOf(object_);
    while (!entry_ && ++bucket_ < VARIABLE_LIST_BUCKETS) entry_ = list->buckets[bucket_];
}

// Gives raw entries: holes come out as true with an unset value, and Next drops them.
bool PropertyIterator::Step(std::string* name, ScriptValue* value)
{
    switch (state_) {
    case kSlots: {
        const auto& names = Variable_InstanceNameTable();
        *name = position_ < static_cast<int32_t>(names.size()) ? names[position_] : std::string();
        const ScriptValue* cell = object_->sparse->FindValue(position_);
        *value = cell ? *cell : ScriptValue{{0}, 0, VALUE_UNSET};
        // With a slotCount of 4, positions 2 and 3 are given, then the elements start from 0.
        if (++position_ >= object_->slotCount) state_ = kElements, position_ = 0;
        return true;
    }
    case kElements: {
        QZObjectBase* store = JS_ElementStore(object_);
        if (store && position_ < store->slotCount) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", position_);
            *name = text;
            *value = *store->GetVariableSlot(position_);
            if (++position_ >= store->slotCount) state_ = kEntries;
            return true;
        }
        // Without elements a blank entry is given, because false would end the walk before the
        // list entries.
        name->clear();
        *value = ScriptValue{{0}, 0, VALUE_UNSET};
        state_ = kEntries;
        return true;
    }
    case kEntries: {
        if (!entry_) {
            state_ = kDone;
            return false;
        }
        const char* key = Value_GetStringText(&entry_->key);
        *name = key && entry_->key.Kind() == VALUE_STRING ? key : "";
        *value = entry_->value;
        // The step is made before returning, so the position no longer depends on the entry just
        // handed out.
        AdvanceList();
        if (!entry_) state_ = kDone;
        return true;
    }
    default: return false;
    }
}

bool PropertyIterator::Next(std::string* name)
{
    ScriptValue value;
    while (Step(name, &value)) {
        if (name->size() > 2 && name->compare(0, 2, "[[") == 0) continue;
        // One matching bit is enough; a filter of 0 lets everything through.
        if (filter_ && !(value.flags & filter_)) continue;
        if (value.Kind() == VALUE_UNSET || name->empty()) continue;
        if (object_ != first_) {
            ScriptValue seen, here;
            JS_GetProperty(first_, &seen, name->c_str());
            JS_GetProperty(object_, &here, name->c_str());
            // If the starting object sees x as 1 and this prototype sees 2, a nearer object holds
            // x and the name is skipped here. These reads may run getters.
            if (seen.Kind() != here.Kind() || seen.i64 != here.i64) continue; // shadowed
        }
        return true;
    }
    if (!walkPrototypes_ || depth_ >= kDepthLimit) return false;
    QZObjectBase* proto = object_ ? JS_PrototypeOf(object_) : nullptr;
    // A prototype already walked (a cycle in the chain) ends the walk.
    for (const PropertyIterator* at = this; at && proto; at = at->parent_)
        if (at->object_ == proto) proto = nullptr;
    if (!prototype_ && proto) {
        prototype_ = new PropertyIterator;
        // Must come before Init, which would otherwise take the prototype itself as the starting
        // object.
        prototype_->first_ = first_;
        prototype_->depth_ = depth_ + 1;
        prototype_->parent_ = this;
        prototype_->Init(proto, filter_, true);
    }
    if (prototype_ && prototype_->Next(name)) return true;
    delete prototype_;
    prototype_ = nullptr;
    // Without this, another call after the end would build a new prototype iterator and repeat its
    // names.
    walkPrototypes_ = false;
    return false;
}
