// The large asteroid laser: the asteroid laser on a longer sprite, which a trigger can hold inactive.
#include "game/kit/Kit.h"
#include "game/objects/OwnedHandles.h"
#include "game/objects/AsteroidLaser.h"
#include "game/objects/SkeletonMachine.h"

VARIABLES(AM_ON, s_emit);

EVENT(obj_Asteroid_Laser_Large, Create)
{
    skeleton_machine::SetUpEmitter(300, 0.4, 1);
    AM_ON = 1;
    asteroid_laser::SetUp();
}

EVENT(obj_Asteroid_Laser_Large, Destroy) { asteroid_laser::Destroy(); }
EVENT(obj_Asteroid_Laser_Large, Step) { asteroid_laser::Step(AM_ON > 0.5); }
EVENT(obj_Asteroid_Laser_Large, Animation_Update) { asteroid_laser::AnimationUpdate(); }
EVENT(obj_Asteroid_Laser_Large, Animation_End) { asteroid_laser::AnimationEnd(); }
EVENT(obj_Asteroid_Laser_Large, Room_Start) { asteroid_laser::RoomStart(); }
EVENT(obj_Asteroid_Laser_Large, Alarm, 10) { AM_ON = 1; }

// A room change removes it without its Destroy: its sound emitter goes here, and the sounds on it.
EVENT(obj_Asteroid_Laser_Large, Room_End) { s_emit = owned::FreeSoundEmitter(s_emit); }
