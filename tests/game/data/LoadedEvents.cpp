// The loaded objects' events and the instances' creation code.
#include "tests/game/data/LoadedEvents.h"

#include "runner/core/CodeObject.h"
#include "runner/instance/Event.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"

std::set<LoadedEvent> LoadedObjectEvents()
{
    std::set<LoadedEvent> loaded;
    for (int32_t i = 0; i < Object_Count(); ++i) {
        CObject* object = Object_Get(i);
        // An empty slot is skipped but still uses up its index, so the tuples keep the real object
        // numbers.
        if (!object) continue;
        // The bound is inclusive, so key releases count too; null subtype slots are passed over,
        // while an event lacking a code name is still recorded, as "?".
        for (int32_t type = 0; type <= EVENT_KEYRELEASE; ++type)
            for (int32_t subtype = 0; subtype < object->EventCount(type); ++subtype)
                if (CEvent* event = object->GetEvent(type, subtype))
                    loaded.insert({i, type, subtype, event->code && event->code->name ? event->code->name : "?"});
    }
    return loaded;
}

int32_t CreationCodeIndex(const CInstance* instance)
{
    // -1 means no creation code; the instance itself must not be null.
    return instance->creationCode ? instance->creationCode->index : -1;
}
