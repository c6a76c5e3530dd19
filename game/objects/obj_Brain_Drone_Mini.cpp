// The small brain drone of the mini factory: guards a hostage, patrols, attacks the ship and fires at it.
#include "game/objects/BrainDrone.h"

#include "game/kit/Kit.h"

VARIABLES();

// speed, coins, fire range, fire rate, burst limit, burst rate, health
EVENT(obj_Brain_Drone_Mini, Create) { brain_drone::Create({1, 2, 180, 16, 1, 1, 2}); }
EVENT(obj_Brain_Drone_Mini, Alarm, 0) { brain_drone::HomeFollowsHostage(); }
EVENT(obj_Brain_Drone_Mini, Step) { brain_drone::Step(); }
EVENT(obj_Brain_Drone_Mini, End_Step) { brain_drone::TakeDamage(); }
EVENT(obj_Brain_Drone_Mini, Destroy) { brain_drone::Die(obj_Dead_Drone_Mini); }
EVENT(obj_Brain_Drone_Mini, Collision, obj_Player) { brain_drone::Sting(); }
EVENT(obj_Brain_Drone_Mini, Draw) { brain_drone::Draw(); }
