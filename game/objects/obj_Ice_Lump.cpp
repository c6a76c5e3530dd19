// The large ice lump: a 16-pixel pellet that a geyser throws; it shatters 30 steps after it was made.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/IceLump.h"

VARIABLES(snd_emitter);

EVENT(obj_Ice_Lump, Create) { ice_lump::Create(); }
EVENT(obj_Ice_Lump, Destroy) { ice_lump::Destroy(true); }
EVENT(obj_Ice_Lump, Alarm, 0) { instance_destroy(); }
EVENT(obj_Ice_Lump, Step) { ice_lump::Step(); }
// Make its body collide with the ship and the level's solid shapes.
EVENT(obj_Ice_Lump, Collision, obj_Player) {}
EVENT(obj_Ice_Lump, Collision, obj_Blockout_Col_Parent) {}
EVENT(obj_Ice_Lump, Draw) { ice_lump::Draw(); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Ice_Lump, Room_End) { snd_emitter = owned::FreeSoundEmitter(snd_emitter); }
