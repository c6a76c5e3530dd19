// Iteration of an object's property names: numbered slots from 2, elements, list entries in bucket order
// (newest first within a bucket), then each prototype's names that the object does not shadow.
#pragma once
#include <string>

#include "runner/scriptobj/ScriptObject.h"

struct CVariableListNode;

class PropertyIterator final : public IOwnedObject {
public:
    ~PropertyIterator() override;
    // `filter`: attribute bits of which a property must have one (0: all); `walkPrototypes` follows the chain.
    void Init(QZObjectBase* object, uint32_t filter, bool walkPrototypes = true);
    // One raw entry; false when the object is exhausted.
    bool Step(std::string* name, ScriptValue* value);
    // The next name that passes the filters; false at the end.
    bool Next(std::string* name);
    // The objects the iteration still reads (for the collector: a stored iterator keeps them alive).
    template <typename F> void EachTarget(F&& f) const
    {
        for (const PropertyIterator* at = this; at; at = at->prototype_) {
            if (at->object_) f(at->object_);
            if (at->first_) f(at->first_);
        }
    }

private:
    void AdvanceList();

    QZObjectBase* object_ = nullptr;
    int state_ = 3;
    int32_t position_ = 2;
    uint32_t filter_ = 0;
    bool walkPrototypes_ = false;
    CVariableListNode* entry_ = nullptr;
    int bucket_ = 0;
    QZObjectBase* first_ = nullptr;
    PropertyIterator* prototype_ = nullptr;
    const PropertyIterator* parent_ = nullptr;
    int depth_ = 0;
};
