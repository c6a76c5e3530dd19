// The joint table and the joint values by code, in pixels and degrees where game code uses them.
#include "runner/physics/PhysicsJoint.h"

#include "runner/physics/PhysicsState.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/physics/ShapeCheck.h"

#include <map>
#include <memory>

namespace {
// Makes, finds, deletes and adjusts Box2D joints through records kept by id. PhysicsJoint_Create
// makes a library joint and its record together, and PhysicsJoint_Delete removes both, after any
// gears that depend on the joint. GetValue and SetValue choose by code and then by joint type: a
// mismatch reads as 0 or changes nothing. The rope flag makes a distance joint answer to the
// maximum length code and not to the length and spring codes. Frequency and damping ratio live in
// the record, and PhysicsJoint_ApplySpring turns them into stiffness and damping.
constexpr float kDegrees = 180.0f / PHYSICS_PI;
constexpr float kRadians = PHYSICS_PI / 180.0f;
// Zero or a negative rate gives 0 instead of a division by zero, and forces and torques scaled by
// it then read 0.
float InverseStep(int32_t u) { return u > 0 ? 1.0f / static_cast<float>(u) : 0.0f; }

// A gear holds pointers to its two joints: it must go before either of them.
void DeleteGearsOn(b2World* world, const b2Joint* joint)
{
    for (b2Joint* j = world->GetJointList(); j;) {
        b2Joint* next = j->GetNext();
        if (j->GetType() == e_gearJoint) {
            auto* gear = static_cast<b2GearJoint*>(j);
            if (gear->GetJoint1() == joint || gear->GetJoint2() == joint) {
                // A gear with a record goes through PhysicsJoint_Delete so that the table loses it
                // too; that call comes back into this function for the gear itself.
                if (CPhysicsJoint* record = PhysicsJoint_FindByJoint(j)) PhysicsJoint_Delete(record->world, record->id);
                else world->DestroyJoint(j);
                // The nested call may have freed the saved next, so the search starts over. Each
                // restart follows a removed gear, as PhysicsJoint_Delete has already checked the
                // lock, and so the loop ends.
                next = world->GetJointList(); // the list changed under us
            }
        }
        j = next;
    }
}

// Box2D leaves sleeping bodies out of the step, so a motor change would show no effect until
// something woke them.
void WakeBoth(b2Joint* joint)
{
    joint->GetBodyA()->SetAwake(true);
    joint->GetBodyB()->SetAwake(true);
}
}

void PhysicsJoint_ApplySpring(CPhysicsJoint* record)
{
    b2Joint* j = record->joint;
    float stiffness = 0, damping = 0;
    switch (j->GetType()) {
    case e_distanceJoint:
        b2LinearStiffness(stiffness, damping, record->frequency, record->dampingRatio, j->GetBodyA(), j->GetBodyB());
        static_cast<b2DistanceJoint*>(j)->SetStiffness(stiffness);
        static_cast<b2DistanceJoint*>(j)->SetDamping(damping);
        break;
    case e_wheelJoint:
        b2LinearStiffness(stiffness, damping, record->frequency, record->dampingRatio, j->GetBodyA(), j->GetBodyB());
        static_cast<b2WheelJoint*>(j)->SetStiffness(stiffness);
        static_cast<b2WheelJoint*>(j)->SetDamping(damping);
        break;
    case e_weldJoint:
        b2AngularStiffness(stiffness, damping, record->frequency, record->dampingRatio, j->GetBodyA(), j->GetBodyB());
        static_cast<b2WeldJoint*>(j)->SetStiffness(stiffness);
        static_cast<b2WeldJoint*>(j)->SetDamping(damping);
        break;
    default:
        break;
    }
}

CPhysicsJoint* PhysicsJoint_Create(CPhysicsWorld* world, const b2JointDef& def)
{
    b2World* library = world->Library();
    // A world is locked while it steps, so calls from contact callbacks end here. Box2D also needs
    // two different bodies. A null return leaves the table and lastId as they were.
    if (library->IsLocked() || !def.bodyA || !def.bodyB || def.bodyA == def.bodyB) return nullptr;
    b2Joint* joint = library->CreateJoint(&def);
    if (!joint) return nullptr;
    auto& table = g_Physics.joints;
    auto record = std::make_unique<CPhysicsJoint>(CPhysicsJoint{world, joint, ++table.lastId});
    CPhysicsJoint* made = record.get();
    table.records[made->id] = std::move(record);
    return made;
}

CPhysicsJoint* PhysicsJoint_Find(int32_t id)
{
    auto it = g_Physics.joints.records.find(id);
    return it == g_Physics.joints.records.end() ? nullptr : it->second.get();
}

CPhysicsJoint* PhysicsJoint_FindByJoint(const b2Joint* joint)
{
    for (auto& [id, record] : g_Physics.joints.records)
        if (record->joint == joint) return record.get();
    return nullptr;
}

bool PhysicsJoint_Delete(CPhysicsWorld*, int32_t id)
{
    auto it = g_Physics.joints.records.find(id);
    if (it == g_Physics.joints.records.end()) return false;
    // The joint lives in the world it was made in, whichever world asks.
    b2World* library = it->second->world->Library();
    // Refusal comes before anything is changed, so joint and record stay whole and the call can be
    // repeated after the step.
    if (library->IsLocked()) return false;
    // Copied out now because the erase below frees the record that holds it.
    b2Joint* joint = it->second->joint;
    DeleteGearsOn(library, joint);
    g_Physics.joints.records.erase(id);
    library->DestroyJoint(joint);
    return true;
}

void PhysicsJoint_EnableMotor(CPhysicsJoint* record, bool on)
{
    b2Joint* j = record->joint;
    switch (j->GetType()) {
    case e_revoluteJoint: WakeBoth(j), static_cast<b2RevoluteJoint*>(j)->EnableMotor(on); break;
    case e_prismaticJoint: WakeBoth(j), static_cast<b2PrismaticJoint*>(j)->EnableMotor(on); break;
    case e_wheelJoint: WakeBoth(j), static_cast<b2WheelJoint*>(j)->EnableMotor(on); break;
    default: break;
    }
}

// s is metres per pixel and must not be 0: 2 metres at 0.1 reads as 20 pixels. u feeds only the
// reaction codes, while motor torque and force use the world's own updateSpeed.
float PhysicsJoint_GetValue(const CPhysicsJoint* record, int32_t code, float s, int32_t u)
{
    const b2Joint* j = record->joint;
    const b2JointType type = j->GetType();
    const bool rope = record->rope;
    // Cast only once the type is known: a joint is only ever viewed as its own kind.
    auto revolute = [j] { return static_cast<const b2RevoluteJoint*>(j); };
    auto prismatic = [j] { return static_cast<const b2PrismaticJoint*>(j); };
    auto wheel = [j] { return static_cast<const b2WheelJoint*>(j); };
    const float ownStep = InverseStep(record->world->updateSpeed);
    const bool spring = (type == e_distanceJoint && !rope) || type == e_wheelJoint || type == e_weldJoint;
    switch (code) {
    case JOINT_ANCHOR_1_X: return j->GetAnchorA().x / s;
    case JOINT_ANCHOR_1_Y: return j->GetAnchorA().y / s;
    case JOINT_ANCHOR_2_X: return j->GetAnchorB().x / s;
    case JOINT_ANCHOR_2_Y: return j->GetAnchorB().y / s;
    case JOINT_REACTION_FORCE_X: return j->GetReactionForce(InverseStep(u)).x;
    case JOINT_REACTION_FORCE_Y: return j->GetReactionForce(InverseStep(u)).y;
    case JOINT_REACTION_TORQUE: return j->GetReactionTorque(InverseStep(u));
    case JOINT_MOTOR_SPEED:
        if (type == e_revoluteJoint) return revolute()->GetMotorSpeed();
        if (type == e_prismaticJoint) return prismatic()->GetMotorSpeed();
        if (type == e_wheelJoint) return wheel()->GetMotorSpeed();
        return 0;
    case JOINT_ANGLE:
        if (type == e_revoluteJoint) return revolute()->GetJointAngle();
        // A weld gives the fixed angle it was made with, not its bodies' present one.
        if (type == e_weldJoint) return static_cast<const b2WeldJoint*>(j)->GetReferenceAngle();
        return 0;
    case JOINT_MOTOR_TORQUE:
        if (type == e_revoluteJoint) return revolute()->GetMotorTorque(ownStep);
        if (type == e_wheelJoint) return wheel()->GetMotorTorque(ownStep);
        return 0;
    case JOINT_MAX_MOTOR_TORQUE:
        if (type == e_revoluteJoint) return revolute()->GetMaxMotorTorque();
        if (type == e_wheelJoint) return wheel()->GetMaxMotorTorque();
        return 0;
    case JOINT_TRANSLATION:
        if (type == e_prismaticJoint) return prismatic()->GetJointTranslation() / s;
        if (type == e_wheelJoint) return wheel()->GetJointTranslation() / s;
        return 0;
    case JOINT_SPEED:
        if (type == e_prismaticJoint) return prismatic()->GetJointSpeed();
        if (type == e_wheelJoint) return wheel()->GetJointLinearSpeed();
        return 0;
    case JOINT_MOTOR_FORCE: return type == e_prismaticJoint ? prismatic()->GetMotorForce(ownStep) : 0;
    case JOINT_MAX_MOTOR_FORCE: return type == e_prismaticJoint ? prismatic()->GetMaxMotorForce() : 0;
    // A pulley gives the length set for body A's side, not its current length.
    case JOINT_LENGTH_1:
        if (type == e_distanceJoint && !rope) return static_cast<const b2DistanceJoint*>(j)->GetLength() / s;
        if (type == e_pulleyJoint) return static_cast<const b2PulleyJoint*>(j)->GetLengthA() / s;
        return 0;
    case JOINT_LENGTH_2: return type == e_pulleyJoint ? static_cast<const b2PulleyJoint*>(j)->GetLengthB() / s : 0;
    // Read from the record, because the joint itself holds only the derived stiffness and damping.
    case JOINT_DAMPING_RATIO: return spring ? record->dampingRatio : 0;
    case JOINT_FREQUENCY: return spring ? record->frequency : 0;
    // The library keeps limits in radians: pi / 2 reads as 90.
    case JOINT_LOWER_ANGLE: return type == e_revoluteJoint ? revolute()->GetLowerLimit() * kDegrees : 0;
    case JOINT_UPPER_ANGLE: return type == e_revoluteJoint ? revolute()->GetUpperLimit() * kDegrees : 0;
    case JOINT_LIMIT_ON: return type == e_revoluteJoint && revolute()->IsLimitEnabled() ? 1 : 0;
    case JOINT_MAX_LENGTH: return rope ? static_cast<const b2DistanceJoint*>(j)->GetMaxLength() / s : 0;
    case JOINT_MAX_TORQUE: return type == e_frictionJoint ? static_cast<const b2FrictionJoint*>(j)->GetMaxTorque() : 0;
    case JOINT_MAX_FORCE: return type == e_frictionJoint ? static_cast<const b2FrictionJoint*>(j)->GetMaxForce() : 0;
    default: return 0;
    }
}

// Lengths reach the library as given, so they must already be in metres, whereas GetValue returns
// pixels. Codes without a case here, such as anchors and reactions, do nothing.
void PhysicsJoint_SetValue(CPhysicsJoint* record, int32_t code, float value)
{
    b2Joint* j = record->joint;
    const b2JointType type = j->GetType();
    const bool rope = record->rope;
    auto revolute = [j] { return static_cast<b2RevoluteJoint*>(j); };
    const bool spring = (type == e_distanceJoint && !rope) || type == e_wheelJoint || type == e_weldJoint;
    // The library ends the process on limits out of order and on negative maxima.
    const bool usable = Shape_Finite(value);
    switch (code) {
    case JOINT_MOTOR_SPEED:
        if (type == e_revoluteJoint) WakeBoth(j), revolute()->SetMotorSpeed(value);
        if (type == e_prismaticJoint) WakeBoth(j), static_cast<b2PrismaticJoint*>(j)->SetMotorSpeed(value);
        if (type == e_wheelJoint) WakeBoth(j), static_cast<b2WheelJoint*>(j)->SetMotorSpeed(value);
        break;
    case JOINT_MAX_MOTOR_TORQUE:
        if (type == e_revoluteJoint) revolute()->SetMaxMotorTorque(value);
        if (type == e_wheelJoint) static_cast<b2WheelJoint*>(j)->SetMaxMotorTorque(value);
        break;
    case JOINT_MAX_MOTOR_FORCE:
        if (type == e_prismaticJoint) static_cast<b2PrismaticJoint*>(j)->SetMaxMotorForce(value);
        break;
    case JOINT_LENGTH_1:
        if (type == e_distanceJoint && !rope && usable) static_cast<b2DistanceJoint*>(j)->SetLength(value);
        break;
    case JOINT_DAMPING_RATIO:
        // The record is updated first because PhysicsJoint_ApplySpring reads both spring values
        // from it.
        if (spring) record->dampingRatio = value, PhysicsJoint_ApplySpring(record);
        break;
    case JOINT_FREQUENCY:
        if (spring) record->frequency = value, PhysicsJoint_ApplySpring(record);
        break;
    case JOINT_LOWER_ANGLE:
        // Ignored when it would pass the upper limit: with 0 to 90 degrees, 45 is taken and 120 is
        // not. To move 0 to 30 up to 60 to 90, set the upper limit first.
        if (type == e_revoluteJoint && usable && value * kRadians <= revolute()->GetUpperLimit())
            revolute()->SetLimits(value * kRadians, revolute()->GetUpperLimit());
        break;
    case JOINT_UPPER_ANGLE:
        // The mirror case: moving a range down past its old lower end needs the lower limit set
        // first.
        if (type == e_revoluteJoint && usable && value * kRadians >= revolute()->GetLowerLimit())
            revolute()->SetLimits(revolute()->GetLowerLimit(), value * kRadians);
        break;
    case JOINT_LIMIT_ON:
        // Pairs with the 1 or 0 GetValue returns; anything up to 0.5, or NaN, switches the limit
        // off.
        if (type == e_revoluteJoint) revolute()->EnableLimit(value > 0.5f);
        break;
    case JOINT_MAX_LENGTH:
        if (rope && usable) static_cast<b2DistanceJoint*>(j)->SetMaxLength(value);
        break;
    case JOINT_MAX_TORQUE:
        // Zero is accepted; a negative or non-finite value keeps the old maximum.
        if (type == e_frictionJoint && usable && value >= 0) static_cast<b2FrictionJoint*>(j)->SetMaxTorque(value);
        break;
    case JOINT_MAX_FORCE:
        if (type == e_frictionJoint && usable && value >= 0) static_cast<b2FrictionJoint*>(j)->SetMaxForce(value);
        break;
    default:
        break;
    }
}
