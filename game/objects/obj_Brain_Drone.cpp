// The brain drone of the drone factory: guards a hostage, patrols, attacks the ship and fires at it.
#include "game/objects/BrainDrone.h"

#include "game/kit/Kit.h"

VARIABLES();

// speed, coins, fire range, fire rate, burst limit, burst rate, health
EVENT(obj_Brain_Drone, Create) { brain_drone::Create({2, 3, 220, 14, 2, 2, 5}); }
EVENT(obj_Brain_Drone, Alarm, 0) { brain_drone::HomeFollowsHostage(); }
EVENT(obj_Brain_Drone, Step) { brain_drone::Step(); }
EVENT(obj_Brain_Drone, End_Step) { brain_drone::TakeDamage(); }
EVENT(obj_Brain_Drone, Destroy) { brain_drone::Die(obj_Dead_Drone); }
EVENT(obj_Brain_Drone, Collision, obj_Player) { brain_drone::Sting(); }
EVENT(obj_Brain_Drone, Draw) { brain_drone::Draw(); }
