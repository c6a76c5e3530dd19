// The instance range of a compiled handler's loop form.
#include "runner/instance/EventRange.h"

#include "runner/instance/EventRangeState.h"
#include "runner/instance/EventVisitRule.h"

CInstance* EventRange::NextInWalk()
{
    EventRangeView& v = view;
    while (CInstance* instance = state_->walk.Next()) {
        if (!Event_Visitable(instance, v.pass)) continue;
        if (instance->object_index != v.objectIndex || !v.MayRun()) [[unlikely]] {
            v.held = instance;
            return nullptr;
        }
        v.Set();
        return instance;
    }
    return nullptr;
}
