// Joints between the bodies of two instances: each kind's library definition from pixels and degrees.
#include "runner/physics/PhysicsJoint.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsWorld.h"

namespace {
// Builds Box2D joint definitions between two instances' bodies and turns them into joint records
// that scripts know by id. Each Create method passes its bodies through Joinable, fills a
// definition with pixel positions scaled by metresPerPixel, and hands it to Made, which returns
// the record's id, or -1 when no joint came about. The deletion methods at the end work the other
// way: they walk the library's own joint lists, look up the record behind each joint and delete by
// id. DestroyBody relies on that walk before it frees a body.
constexpr float kRadians = PHYSICS_PI / 180.0f;

// Both bodies must be live, distinct and of this world: the library would end the process otherwise.
bool Joinable(const CPhysicsWorld* world, CPhysicsObject* a, CPhysicsObject* b)
{
    // Two instance records may hold the same body pointer, so the bodies are compared and not the
    // records.
    if (!a || !b || !a->body || !b->body || a->body == b->body) return false;
    if (a->world != world || b->world != world) return false;
    // Sleeping bodies are not simulated, so both are woken to respond to the new joint. The wake
    // is a side effect of a passed check, even if the caller then refuses the joint for another
    // reason.
    a->body->SetAwake(true);
    b->body->SetAwake(true);
    return true;
}

// The spring values and the rope flag are kept on the record, since the definition has no place
// for a frequency or a rope mark. They must be stored before PhysicsJoint_ApplySpring, which gets
// nothing but the record. With both values 0 the spring step is skipped and the joint keeps what
// its definition gave it.
int32_t Made(CPhysicsWorld* world, const b2JointDef& def, float frequency = 0, float ratio = 0, bool rope = false)
{
    CPhysicsJoint* record = PhysicsJoint_Create(world, def);
    if (!record) return -1;
    record->frequency = frequency;
    record->dampingRatio = ratio;
    record->rope = rope;
    if (frequency != 0 || ratio != 0) PhysicsJoint_ApplySpring(record);
    return record->id;
}
}

int32_t CPhysicsWorld::CreateDistanceJoint(CPhysicsObject* a, CPhysicsObject* b, float x1, float y1, float x2, float y2,
                                           bool collide)
{
    if (!Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2DistanceJointDef def;
    // Initialize takes world points and sets the rest length to their present distance, so the
    // bodies are held as far apart as they are now.
    def.Initialize(a->body, b->body, {x1 * s, y1 * s}, {x2 * s, y2 * s});
    def.collideConnected = collide;
    return Made(this, def);
}

// A rope is a distance joint with a range in place of a fixed length: slack from 0 up to
// maxLength, taut at the end. With 0.1 metres per pixel, a maxLength of 200 gives a range of 0 to
// 20 metres.
int32_t CPhysicsWorld::CreateRopeJoint(CPhysicsObject* a, CPhysicsObject* b, float x1, float y1, float x2, float y2,
                                       float maxLength, bool collide)
{
    if (!Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2DistanceJointDef def;
    def.bodyA = a->body;
    def.bodyB = b->body;
    // The anchors are set by hand because Initialize would also derive the lengths from the anchor
    // distance.
    def.localAnchorA = a->body->GetLocalPoint({x1 * s, y1 * s});
    def.localAnchorB = b->body->GetLocalPoint({x2 * s, y2 * s});
    def.maxLength = maxLength * s;
    def.length = def.maxLength;
    def.minLength = 0.0f;
    def.collideConnected = collide;
    return Made(this, def, 0, 0, true);
}

int32_t CPhysicsWorld::CreateRevoluteJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float lowerDeg,
                                           float upperDeg, bool limit, float maxTorque, float speed, bool motor,
                                           bool collide)
{
    if (!Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2RevoluteJointDef def;
    def.Initialize(a->body, b->body, {x * s, y * s});
    // Limits arrive in degrees and the library wants radians: 90 becomes about 1.571. Torque and
    // motor speed are passed on unconverted.
    def.lowerAngle = lowerDeg * kRadians;
    def.upperAngle = upperDeg * kRadians;
    def.enableLimit = limit;
    def.maxMotorTorque = maxTorque;
    def.motorSpeed = speed;
    def.enableMotor = motor;
    def.collideConnected = collide;
    return Made(this, def);
}

int32_t CPhysicsWorld::CreatePrismaticJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float axisX,
                                            float axisY, float lower, float upper, bool limit, float maxForce,
                                            float speed, bool motor, bool collide)
{
    if (!Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2PrismaticJointDef def;
    // The axis is a direction, so it is not scaled by metresPerPixel as the anchor is. The limits
    // below are distances along it and are scaled.
    def.Initialize(a->body, b->body, {x * s, y * s}, {axisX, axisY});
    def.lowerTranslation = lower * s;
    def.upperTranslation = upper * s;
    def.enableLimit = limit;
    def.maxMotorForce = maxForce;
    def.motorSpeed = speed;
    def.enableMotor = motor;
    def.collideConnected = collide;
    return Made(this, def);
}

// The ratio is tested in the negated form so that NaN is refused too, and before Joinable, so that
// a bad ratio wakes neither body.
int32_t CPhysicsWorld::CreatePulleyJoint(CPhysicsObject* a, CPhysicsObject* b, float g1x, float g1y, float g2x,
                                         float g2y, float l1x, float l1y, float l2x, float l2y, float ratio, bool collide)
{
    // The library ends the process on a ratio that is not clearly positive.
    if (!(ratio > b2_epsilon) || !Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2PulleyJointDef def;
    // Initialize expects world points, so the two body-local anchors go through GetWorldPoint
    // first.
    def.Initialize(a->body, b->body, {g1x * s, g1y * s}, {g2x * s, g2y * s}, a->body->GetWorldPoint({l1x, l1y}),
                   b->body->GetWorldPoint({l2x, l2y}), ratio);
    def.collideConnected = collide;
    return Made(this, def);
}

int32_t CPhysicsWorld::CreateWheelJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float axisX,
                                        float axisY, bool motor, float maxTorque, float speed, float frequency,
                                        float dampingRatio, bool collide)
{
    if (!Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2WheelJointDef def;
    def.Initialize(a->body, b->body, {x * s, y * s}, {axisX, axisY});
    def.enableMotor = motor;
    def.maxMotorTorque = maxTorque;
    def.motorSpeed = speed;
    def.collideConnected = collide;
    // Frequency and damping ratio travel through Made because the definition takes stiffness and
    // damping instead.
    return Made(this, def, frequency, dampingRatio);
}

int32_t CPhysicsWorld::CreateWeldJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float referenceDeg,
                                       float frequency, float dampingRatio, bool collide)
{
    if (!Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2WeldJointDef def;
    def.Initialize(a->body, b->body, {x * s, y * s});
    // This must follow Initialize, which writes the bodies' current relative angle into the same
    // field. The sign is turned as CreateBody does for image_angle: 30 degrees becomes about
    // -0.524 radians.
    def.referenceAngle = -referenceDeg * kRadians;
    def.collideConnected = collide;
    return Made(this, def, frequency, dampingRatio);
}

int32_t CPhysicsWorld::CreateFrictionJoint(CPhysicsObject* a, CPhysicsObject* b, float x, float y, float maxForce,
                                           float maxTorque, bool collide)
{
    if (!Joinable(this, a, b)) return -1;
    const float s = metresPerPixel;
    b2FrictionJointDef def;
    def.Initialize(a->body, b->body, {x * s, y * s});
    // These are upper bounds on the force and torque the joint may use to resist sliding and
    // turning; neither is scaled.
    def.maxForce = maxForce;
    def.maxTorque = maxTorque;
    def.collideConnected = collide;
    return Made(this, def);
}

int32_t CPhysicsWorld::CreateGearJoint(CPhysicsObject* a, CPhysicsObject* b, CPhysicsJoint* joint1,
                                       CPhysicsJoint* joint2, float ratio)
{
    if (!joint1 || !joint2 || !Joinable(this, a, b)) return -1;
    // The library's gear accepts just these two joint kinds and asserts on others, so the types
    // are tested before the definition is built.
    auto gearable = [](const b2Joint* j) { return j->GetType() == e_revoluteJoint || j->GetType() == e_prismaticJoint; };
    if (!gearable(joint1->joint) || !gearable(joint2->joint)) return -1;
    // The gear joins the moving bodies of its two joints; they must live in this world too.
    if (joint1->world != this || joint2->world != this) return -1;
    b2GearJointDef def;
    def.bodyA = a->body;
    def.bodyB = b->body;
    def.joint1 = joint1->joint;
    def.joint2 = joint2->joint;
    def.ratio = ratio;
    def.collideConnected = false;
    return Made(this, def);
}

// Both sweeps below delete through here, by record id.
bool CPhysicsWorld::DeleteJoint(int32_t id) { return PhysicsJoint_Delete(this, id); }

void CPhysicsWorld::DestroyAllJoints()
{
    if (!LibraryMade()) return;
    // Joints without a record are stepped over and left alone. After a deletion the walk restarts
    // at the head, because j may point to freed memory. The loop ends only because a deleted joint
    // leaves the library's list.
    for (b2Joint* j = world_->GetJointList(); j;) {
        CPhysicsJoint* record = PhysicsJoint_FindByJoint(j);
        if (!record) {
            j = j->GetNext();
            continue;
        }
        DeleteJoint(record->id);
        j = world_->GetJointList(); // deleting may take gears with it
    }
}

void CPhysicsWorld::DeleteBodyJoints(b2Body* body)
{
    // An edge is stored inside its joint and is freed with it, so edge->next cannot be read after
    // the deletion and the body's list is fetched again.
    for (b2JointEdge* edge = body->GetJointList(); edge;) {
        CPhysicsJoint* record = PhysicsJoint_FindByJoint(edge->joint);
        if (!record) {
            edge = edge->next;
            continue;
        }
        DeleteJoint(record->id);
        edge = body->GetJointList();
    }
}
