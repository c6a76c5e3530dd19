// The joint built-ins: both instances resolved, their bodies and the room's world checked, one call each.
#include "runner/physics/PhysicsBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/instance/Instance.h"
#include "runner/physics/PhysicsJoint.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsTargets.h"
#include "runner/physics/RoomWorld.h"
#include "runner/physics/PhysicsWorld.h"

#include <cstdio>

namespace {
// The argument count is left unnamed, so no function here checks it; they rely on the counts in
// kJointFunctions.
#define JOINT_BUILTIN(name) void name(ScriptValue& result, CInstance* self, CInstance* other, int, ScriptValue* args)

const char* const kNoJoint = "A joint does not exist";

int32_t I(const ScriptValue* a, int i) { return Arg_GetInt32(a, i); }
float F(const ScriptValue* a, int i) { return Arg_GetFloat(a, i); }
bool B(const ScriptValue* a, int i) { return Arg_GetBool(a, i); }
void Answer(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// The current world is asked for only when a room exists, so null covers both having no room and
// having a room without a world.
CPhysicsWorld* RoomWorld() { return Physics_RoomExists() ? Physics_CurrentWorld() : nullptr; }

// The two bodies and the world of a joint built-in, or false after the message of the first failure.
struct JointEnds {
    // Set only when the instance has a physics object with a live body. Ends can return false with
    // some of these members already filled, so use them only after it returned true.
    CPhysicsObject* a = nullptr;
    CPhysicsObject* b = nullptr;
    CPhysicsWorld* world = nullptr;
};
// Arguments 0 and 1 are the instances for every create function. The checks run in order:
// instances found, bodies present, world present, two different bodies, both in the room's world.
// The first failure is reported and ends the call, so a script sees one message per call.
bool Ends(const char* kind, CInstance* self, CInstance* other, const ScriptValue* args, JointEnds* out)
{
    CInstance* instances[2];
    for (int i = 0; i < 2; ++i) {
        instances[i] = Physics_ResolveJointInstance(I(args, i), self, other);
        if (!instances[i]) {
            // The fixed text is 25 characters and the longest int32_t is 11, so 64 bytes hold the
            // whole message.
            char message[64];
            snprintf(message, sizeof message, "Unable to find instance: %d", I(args, i));
            return Physics_Report(message), false;
        }
    }
    // Fetched before the bodies are checked, because the message for a missing body depends on
    // whether there is a world.
    out->world = RoomWorld();
    // A physics object whose body is null counts the same as having no physics object.
    out->a = instances[0]->physics && instances[0]->physics->body ? instances[0]->physics : nullptr;
    out->b = instances[1]->physics && instances[1]->physics->body ? instances[1]->physics : nullptr;
    if (!out->a || !out->b) {
        char message[160];
        snprintf(message, sizeof message, "%s: An instance does not have an associated physics representation", kind);
        // Without a world no instance can be expected to have a body, so the missing world is
        // named as the cause instead of the instance.
        return Physics_Report(out->world ? message : PHYSICS_NO_WORLD), false;
    }
    // Reached when both instances have bodies but the current room has no world.
    if (!out->world) return Physics_Report(PHYSICS_NO_WORLD), false;
    // One body at both ends, or a body of another world, is refused before the library sees it.
    if (out->a->body == out->b->body) return Physics_Report("A joint cannot join an instance to itself"), false;
    if (out->a->world != out->world || out->b->world != out->world)
        return Physics_Report("A joint cannot join bodies of another physics world"), false;
    return true;
}

JOINT_BUILTIN(F_Distance)
{
    // Written first so that every failure path leaves -1; the joint's answer replaces it only on
    // success. The other create functions begin the same way.
    Answer(result, -1);
    JointEnds e;
    if (Ends("physics_joint_distance_create", self, other, args, &e))
        Answer(result, e.world->CreateDistanceJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), B(args, 6)));
}
JOINT_BUILTIN(F_Rope)
{
    Answer(result, -1);
    JointEnds e;
    if (Ends("physics_rope_distance_create", self, other, args, &e))
        Answer(result, e.world->CreateRopeJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                                                B(args, 7)));
}
// Reads arguments 0 to 10, which is why the table gives it 11.
JOINT_BUILTIN(F_Revolute)
{
    Answer(result, -1);
    JointEnds e;
    if (Ends("physics_joint_revolute_create", self, other, args, &e))
        Answer(result, e.world->CreateRevoluteJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), B(args, 6),
                                                    F(args, 7), F(args, 8), B(args, 9), B(args, 10)));
}
JOINT_BUILTIN(F_Prismatic)
{
    Answer(result, -1);
    JointEnds e;
    if (Ends("physics_joint_prismatic_create", self, other, args, &e))
        Answer(result, e.world->CreatePrismaticJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                                                     F(args, 7), B(args, 8), F(args, 9), F(args, 10), B(args, 11),
                                                     B(args, 12)));
}
JOINT_BUILTIN(F_Pulley)
{
    Answer(result, -1);
    JointEnds e;
    // Returns early, unlike the simpler create functions, because the ratio still has to be
    // checked before the library is called. The result is already -1 by then.
    if (!Ends("physics_joint_pulley_create", self, other, args, &e)) return;
    // The library ends the process on a ratio that is not clearly positive.
    if (!(F(args, 10) > b2_epsilon)) return Physics_Report("physics_joint_pulley_create: The ratio must be above 0");
    Answer(result, e.world->CreatePulleyJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                                              F(args, 7), F(args, 8), F(args, 9), F(args, 10), B(args, 11)));
}
JOINT_BUILTIN(F_Wheel)
{
    Answer(result, -1);
    JointEnds e;
    if (Ends("physics_joint_wheel_create", self, other, args, &e))
        Answer(result, e.world->CreateWheelJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), B(args, 6),
                                                 F(args, 7), F(args, 8), F(args, 9), F(args, 10), B(args, 11)));
}
// Joins two existing joints, so besides the two instances it takes joint ids in arguments 2 and 3
// and the ratio in argument 4. The joints are looked up after Ends, so a problem with an instance
// is the one reported when both are wrong.
JOINT_BUILTIN(F_Gear)
{
    Answer(result, -1);
    JointEnds e;
    if (!Ends("physics_joint_gear_create", self, other, args, &e)) return;
    CPhysicsJoint* j1 = PhysicsJoint_Find(I(args, 2));
    CPhysicsJoint* j2 = PhysicsJoint_Find(I(args, 3));
    // One message serves for either joint, and the result stays -1.
    if (!j1 || !j2) return Physics_Report(kNoJoint);
    Answer(result, e.world->CreateGearJoint(e.a, e.b, j1, j2, F(args, 4)));
}
JOINT_BUILTIN(F_Weld)
{
    Answer(result, -1);
    JointEnds e;
    if (Ends("physics_joint_weld_create", self, other, args, &e))
        Answer(result, e.world->CreateWeldJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), F(args, 6),
                                                B(args, 7)));
}
JOINT_BUILTIN(F_Friction)
{
    Answer(result, -1);
    JointEnds e;
    if (Ends("physics_joint_friction_create", self, other, args, &e))
        Answer(result, e.world->CreateFrictionJoint(e.a, e.b, F(args, 2), F(args, 3), F(args, 4), F(args, 5), B(args, 6)));
}

// Looks up the joint named by argument 0 and reports it when there is none. Callers need only stop
// on null; a second message from them would be a repeat.
CPhysicsJoint* NeedJoint(const ScriptValue* args)
{
    CPhysicsJoint* record = PhysicsJoint_Find(I(args, 0));
    if (!record) Physics_Report(kNoJoint);
    return record;
}
// Writes nothing to result, so that stays as the caller set it, whether or not the joint exists.
// The same holds for F_SetValue and F_Delete.
JOINT_BUILTIN(F_EnableMotor)
{
    (void)result, (void)self, (void)other;
    if (CPhysicsJoint* j = NeedJoint(args)) PhysicsJoint_EnableMotor(j, B(args, 1));
}
JOINT_BUILTIN(F_GetValue)
{
    (void)self, (void)other;
    // An unknown joint reads as 0 after the message, not as the -1 of the create functions.
    Answer(result, 0);
    CPhysicsJoint* j = NeedJoint(args);
    if (!j) return;
    // The room's world is preferred, and the joint's own world stands in when there is none. A
    // value can therefore be read without a current room, and w is taken from the joint only in
    // that case.
    const CPhysicsWorld* w = RoomWorld() ? RoomWorld() : j->world;
    // The scale and update speed are passed along because the joint record is read in the caller's
    // units through them.
    Answer(result, PhysicsJoint_GetValue(j, I(args, 1), w->metresPerPixel, w->updateSpeed));
}
JOINT_BUILTIN(F_SetValue)
{
    (void)result, (void)self, (void)other;
    if (CPhysicsJoint* j = NeedJoint(args)) PhysicsJoint_SetValue(j, I(args, 1), F(args, 2));
}
JOINT_BUILTIN(F_Delete)
{
    (void)result, (void)self, (void)other;
    // Deletion goes through the room's world, so unlike reading or setting a value it is refused
    // when there is none. The id is passed on without a lookup here.
    CPhysicsWorld* w = RoomWorld();
    if (!w) return Physics_Report(PHYSICS_NO_WORLD);
    w->DeleteJoint(I(args, 0));
}

// Each count is the highest argument index the function reads plus one: F_Distance reads up to 6
// and has 7, F_Prismatic reads up to 12 and has 13. A function that starts to read another
// argument needs its count raised here too.
const BuiltinRegistration kJointFunctions[] = {
    {"physics_joint_distance_create", F_Distance, 7, 1},
    {"physics_joint_rope_create", F_Rope, 8, 1},
    {"physics_joint_revolute_create", F_Revolute, 11, 1},
    {"physics_joint_prismatic_create", F_Prismatic, 13, 1},
    {"physics_joint_pulley_create", F_Pulley, 12, 1},
    {"physics_joint_wheel_create", F_Wheel, 12, 1},
    {"physics_joint_gear_create", F_Gear, 5, 1},
    {"physics_joint_weld_create", F_Weld, 8, 1},
    {"physics_joint_friction_create", F_Friction, 7, 0},
    {"physics_joint_enable_motor", F_EnableMotor, 2, 1},
    {"physics_joint_get_value", F_GetValue, 2, 1},
    {"physics_joint_set_value", F_SetValue, 3, 1},
    {"physics_joint_delete", F_Delete, 1, 1},
};
}

// The functions above have internal linkage, so scripts reach them only after this call has added
// the table.
void InitPhysicsJointFunctions() { Code_Function_AddTable(kJointFunctions); }
