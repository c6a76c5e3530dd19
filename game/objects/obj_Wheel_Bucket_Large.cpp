// A bucket of a large wheel: pinned to the rim, turned every step so that it keeps its angle to the wheel.
#include "game/kit/Kit.h"
#include "game/objects/Wheel.h"

VARIABLES();

EVENT(obj_Wheel_Bucket_Large, Create) { wheel::BucketCreate(); }
EVENT(obj_Wheel_Bucket_Large, Step) { wheel::BucketStep(); }
EVENT(obj_Wheel_Bucket_Large, Draw) { wheel::Draw(); }
