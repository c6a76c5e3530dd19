// The arming zone: an invisible sensor that, on every step of the ship's contact, arms the talking zones
// its placed-instance code lists in trigger_target (itself, when the code lists none).
#include "game/kit/Kit.h"

VARIABLES(CAN_TRIGGER, player_Damage, trigger_target);

// Replaces the blockout parent's creation.
EVENT(obj_Trigger_ON_Talk_Trigger, Create)
{
    player_Damage = 0;
    CAN_TRIGGER = 1;
    trigger_target[0] = id;
}

EVENT(obj_Trigger_ON_Talk_Trigger, Collision, obj_Player)
{
    for (Value i = 0; i < array_length_1d(trigger_target); i += 1) of(Value(trigger_target[i]))[CAN_TRIGGER] = 1;
}
