// Joints by id: the process-wide table of joint records, their values by code and the motor switch.
#pragma once
#include <box2d/box2d.h>

#include <cstdint>

class CPhysicsWorld;

struct CPhysicsJoint {
    CPhysicsWorld* world;
    b2Joint* joint;
    int32_t id;
    // The spring as game code gave it; the library keeps stiffness and damping instead.
    float frequency = 0.0f, dampingRatio = 0.0f;
    bool rope = false; // a distance joint that only holds a maximum length
};

// Value codes of physics_joint_get_value and physics_joint_set_value.
enum PhysicsJointValue : int32_t {
    JOINT_ANCHOR_1_X = 0, JOINT_ANCHOR_1_Y, JOINT_ANCHOR_2_X, JOINT_ANCHOR_2_Y, JOINT_REACTION_FORCE_X,
    JOINT_REACTION_FORCE_Y, JOINT_REACTION_TORQUE, JOINT_MOTOR_SPEED, JOINT_ANGLE, JOINT_MOTOR_TORQUE,
    JOINT_MAX_MOTOR_TORQUE, JOINT_TRANSLATION, JOINT_SPEED, JOINT_MOTOR_FORCE, JOINT_MAX_MOTOR_FORCE, JOINT_LENGTH_1,
    JOINT_LENGTH_2, JOINT_DAMPING_RATIO, JOINT_FREQUENCY, JOINT_LOWER_ANGLE, JOINT_UPPER_ANGLE, JOINT_LIMIT_ON,
    JOINT_MAX_LENGTH, JOINT_MAX_TORQUE, JOINT_MAX_FORCE,
};

// The world makes the joint from the definition; the record gets the next id (null when the library refuses).
CPhysicsJoint* PhysicsJoint_Create(CPhysicsWorld* world, const b2JointDef& def);
CPhysicsJoint* PhysicsJoint_Find(int32_t id);
CPhysicsJoint* PhysicsJoint_FindByJoint(const b2Joint* joint);
// Removes the record and destroys its joint (and first any gear built on it); false for an unknown id.
bool PhysicsJoint_Delete(CPhysicsWorld* world, int32_t id);
// Stiffness and damping of a distance, wheel or weld joint from the record's frequency and ratio.
void PhysicsJoint_ApplySpring(CPhysicsJoint* record);
void PhysicsJoint_EnableMotor(CPhysicsJoint* record, bool on);
// s: metres per pixel of the current room's world; u: its update speed (codes 4 to 6).
float PhysicsJoint_GetValue(const CPhysicsJoint* record, int32_t code, float s, int32_t u);
void PhysicsJoint_SetValue(CPhysicsJoint* record, int32_t code, float value);
