// The wheel: a turning disc with eight buckets on a rim 60 pixels out.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/Wheel.h"

VARIABLES(s_emit);

EVENT(obj_Wheel, Create) { wheel::Create(2); }
EVENT(obj_Wheel, Destroy) { wheel::Destroy(); }
EVENT(obj_Wheel, Alarm, 10) { wheel::SwitchOn(); }
EVENT(obj_Wheel, Alarm, 9) { wheel::SwitchOff(); }
EVENT(obj_Wheel, Step) { wheel::Step(); }
EVENT(obj_Wheel, Room_Start) { wheel::RoomStart(60, obj_Wheel_Bucket); }
EVENT(obj_Wheel, Draw) { wheel::Draw(); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Wheel, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
