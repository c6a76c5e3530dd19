// The large wheel: a turning disc with eight large buckets on a rim 92 pixels out; the wheel arm carries one.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/Wheel.h"

VARIABLES(s_emit);

EVENT(obj_Wheel_Large, Create) { wheel::Create(1); }
EVENT(obj_Wheel_Large, Destroy) { wheel::Destroy(); }
EVENT(obj_Wheel_Large, Alarm, 10) { wheel::SwitchOn(); }
EVENT(obj_Wheel_Large, Alarm, 9) { wheel::SwitchOff(); }
EVENT(obj_Wheel_Large, Step) { wheel::Step(); }
EVENT(obj_Wheel_Large, Room_Start) { wheel::RoomStart(92, obj_Wheel_Bucket_Large); }
EVENT(obj_Wheel_Large, Draw) { wheel::Draw(); }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Wheel_Large, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
