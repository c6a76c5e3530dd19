// The weapons' room: the turrets' physics room (3000 pixels square, no gravity) with the particle systems
// and a stand-in objective controller holding the shooting tallies, and a way to run one collision event
// of the game on a pair of instances, as the runner's contact pass would.
#pragma once
#include "tests/game/turrets/GameObjectRoom.h"

#include "game/kit/Functions.h"
#include "runner/instance/Instance.h"

#include <string>

class WeaponRoom : public GameObjectRoom {
protected:
    // Inside the Create: the profile, the particle systems and an objective controller with empty tallies
    // (its own events are not part of these tests).
    static Value NewMission()
    {
        NewProfile();
        Value controller = instance_create(0, 0, obj_Objective_Controller);
        of(controller)[score_player] = 0;
        of(controller)[score_ally] = 0;
        return controller;
    }
    // Runs `object`'s collision event with `partner` on self = `self`, other = `other`.
    static void Collide(const char* object, int32_t partner, const Value& self, const Value& other)
    {
        std::string name = kit::EventName(object, "Collision", partner);
        int32_t index = kit::CodeIndexOf(name.c_str());
        ASSERT_GE(index, 0) << name;
        auto event = reinterpret_cast<void (*)(CInstance*, CInstance*)>(kit::FunctionTable()[size_t(index)].function);
        CInstance* a = Instance_FindById(self.Int());
        CInstance* b = Instance_FindById(other.Int());
        ASSERT_NE(a, nullptr);
        ASSERT_NE(b, nullptr);
        event(a, b);
    }
    // The number of live instances of an object (its descendants included).
    static int Count(int32_t object) { return Value(instance_number(object)).Int(); }
};
