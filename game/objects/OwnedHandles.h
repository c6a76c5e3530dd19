// What an instance frees when its room ends: a room change removes the room's instances without their
// Destroy, so the handles they own (data structures, sound emitters) are freed in a Room End.
#pragma once
#include "game/kit/Kit.h"

namespace owned {

// Each frees the handle when it names a live one (a variable never given a value names none) and
// answers noone, for the variable that held it: `bone_map = owned::FreeMap(bone_map);`.
kit::Value FreeMap(const kit::Value& map);
kit::Value FreeQueue(const kit::Value& queue);
kit::Value FreeSoundEmitter(const kit::Value& emitter);

} // namespace owned
