// rm_Mar_2_a, the first room of the Mars weapon-test mission: the placed instances' creation codes, each
// the settings of one instance in the order they are made (the targets' queues wire the trigger network).
#include "game/kit/Kit.h"

VARIABLES(target, target_obj, trigger_limit, tut_file);

// The first three range targets each tell counter 112839 when they go.
INSTANCE_CREATE(rm_Mar_2_a, 4800) { ds_queue_enqueue(target, 112839); }
INSTANCE_CREATE(rm_Mar_2_a, 4801) { ds_queue_enqueue(target, 112839); }
INSTANCE_CREATE(rm_Mar_2_a, 4802) { ds_queue_enqueue(target, 112839); }

// Counter 112839 fires at its third signal and switches on the activated message 112840.
INSTANCE_CREATE(rm_Mar_2_a, 4817)
{
    trigger_limit = 3;
    ds_queue_enqueue(target, 112840);
}

// Message 112840 marks the barricade 112850.
INSTANCE_CREATE(rm_Mar_2_a, 4818)
{
    target_obj = 112850;
    tut_file = "im_tut_1_2_2";
}
