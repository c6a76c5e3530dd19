// The frees of an instance's owned handles at its room's end.
#include "game/objects/OwnedHandles.h"

#include "game/objects/NoNumber.h"

VARIABLES();

namespace owned {

Value FreeMap(const Value& map)
{
    if (!shot::HoldsNoValue(map) && ds_exists(map, ds_type_map)) ds_map_destroy(map);
    return noone;
}

Value FreeQueue(const Value& queue)
{
    if (!shot::HoldsNoValue(queue) && ds_exists(queue, ds_type_queue)) ds_queue_destroy(queue);
    return noone;
}

Value FreeSoundEmitter(const Value& emitter)
{
    if (!shot::HoldsNoValue(emitter) && audio_emitter_exists(emitter)) audio_emitter_free(emitter);
    return noone;
}

} // namespace owned
