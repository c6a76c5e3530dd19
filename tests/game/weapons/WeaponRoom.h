// The weapons' room: the turrets' physics room (3000 pixels square, no gravity) with the particle systems
// and a stand-in objective controller holding the shooting tallies, and one contact of two instances as the
// runner's contact pass performs it.
#pragma once
#include "tests/game/turrets/GameObjectRoom.h"

#include "runner/instance/Event.h"
#include "runner/instance/EventPerform.h"
#include "runner/instance/Instance.h"

class WeaponRoom : public GameObjectRoom {
protected:
    // The drones here are only targets: the drone parent's brain (which needs a drone's own Create) is a
    // test-only object without events, and so is the brain drone.
    void SetUp() override
    {
        GameObjectRoom::SetUp();
        StandIn(obj_Drone_Parent, {});
        StandIn(obj_Brain_Drone, {}); // its End Step would take the damage the tests read
        StandIn(obj_Ai_Mover, {});    // the same for the enemies the tests hit
        StandIn(obj_Ai_Drone, {});
        StandIn(obj_Medium_Asteroid, {}); // the barrier the tests strike; its Step reads the ship's position
    }
    // Inside the Create: the profile, the particle systems and an objective controller with empty tallies
    // (its own events are not part of these tests).
    static Value NewMission()
    {
        NewProfile();
        global.g_player_id = noone;
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[score_player] = 0;
        of(controller)[score_ally] = 0;
        return controller;
    }
    // A contact of `self` with `other` as the runner's contact pass performs it on `self`: the collision
    // handler the runner chooses for other's object along both parent chains, with other as other.
    static void Contact(const Value& self, const Value& other)
    {
        CInstance* a = Instance_FindById(self.Int());
        CInstance* b = Instance_FindById(other.Int());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        PerformEvent(a, b, EVENT_COLLISION, b->object_index);
    }
    // The number of live instances of an object (its descendants included).
    static int Count(int32_t object) { return Value(instance_number(object)).Int(); }
};
