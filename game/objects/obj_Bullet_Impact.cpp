// The gun round's impact flash: it keeps the round's sound emitter while the impact sound plays out on it,
// and frees it then (alarm 0, set by the round), or when its room ends first.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"

VARIABLES(s_emit);

EVENT(obj_Bullet_Impact, Alarm, 0) { s_emit = owned::FreeSoundEmitter(s_emit); }

EVENT(obj_Bullet_Impact, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
