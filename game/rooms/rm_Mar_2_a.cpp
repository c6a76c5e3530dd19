// rm_Mar_2_a, the first room of the Mars weapon-test mission: the placed instances' creation codes, each
// the settings of one instance in the order it makes them.
#include "game/kit/Kit.h"

VARIABLES(CAN_TRIGGER, delay_time, face_dir, target_obj, tut_file);

// The activated message 112840 marks the barricade 112850.
INSTANCE_CREATE(rm_Mar_2_a, 4818)
{
    target_obj = 112850;
    tut_file = "im_tut_1_2_2";
}

// The activated message 112872 waits three seconds, against the one second of its Create event.
INSTANCE_CREATE(rm_Mar_2_a, 4829)
{
    delay_time = room_speed * 3;
    tut_file = "im_tut_1_2_6b";
}

INSTANCE_CREATE(rm_Mar_2_a, 4832) { tut_file = "im_tut_1_1_1"; }

// Message 112835 points at the laser trip 112816 and may not trigger until its inverter lets it.
INSTANCE_CREATE(rm_Mar_2_a, 4813)
{
    target_obj = 112816;
    CAN_TRIGGER = 0;
    tut_file = "im_tut_1_2_4";
}

// The shield barrier 112817 faces down.
INSTANCE_CREATE(rm_Mar_2_a, 4799) { face_dir = 270; }
