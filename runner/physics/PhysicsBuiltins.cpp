// The world, fixture and body built-ins: argument conversion, the checks in their order, one call each.
#include "runner/physics/PhysicsBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Object.h"
#include "runner/instance/RoomInstances.h"
#include "runner/physics/PhysicsFixture.h"
#include "runner/physics/PhysicsObject.h"
#include "runner/physics/PhysicsOverlap.h"
#include "runner/physics/PhysicsTargets.h"
#include "runner/physics/RoomWorld.h"
#include "runner/physics/PhysicsWorld.h"
#include "runner/physics/ShapeCheck.h"

#include <string>

// Exposes the physics world, fixture records and bodies to scripts as a table of built-in
// functions. A handler converts its arguments, looks up what it needs through helpers that report
// a missing fixture, body or world, and then makes its call. Lengths and positions are scaled from
// pixels to metres at this border, except the binding offsets, which CreateBody scales itself.
// Fixture settings gather in a record first and reach the library when the record is bound to
// instances. InitPhysicsFunctions registers the table and then the joint and particle families.
const char* const PHYSICS_NO_WORLD = "The current room does not have a physics world representation";
const char* const PHYSICS_NO_BODY = "The instance does not have an associated physics representation";

// Returns void, so a handler can report and leave in one return statement.
void Physics_Report(const char* message) { Error_ReportRuntime(message, false); }

namespace {
// The shared handler signature. The second instance and the argument count are unnamed because no
// handler here reads them.
#define PHY_BUILTIN(name) void name(ScriptValue& result, CInstance* self, CInstance*, int, ScriptValue* args)

const char* const kNoRoom = "No room is available to create a physics world for";
const char* const kNoFixture = "The physics fixture does not exist";
const char* const kBadPoint =
    "The fixture must be a polygon shape, convex, ordered clockwise and have no more than 8 points";
const char* const kNoBindWorld = "Cannot bind a fixture if no physics world exists for the current room";
const char* const kNotValid = "  is not valid.";

int32_t I(const ScriptValue* a, int i) { return Arg_GetInt32(a, i); }
float F(const ScriptValue* a, int i) { return Arg_GetFloat(a, i); }
bool B(const ScriptValue* a, int i) { return Arg_GetBool(a, i); }
void Answer(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// A physics object whose body is gone counts as having none, so callers can use the result's body
// without a further test.
CPhysicsObject* BodyOf(CInstance* instance)
{
    return instance && instance->physics && instance->physics->body ? instance->physics : nullptr;
}
// The world of the current room, or null after the message (the room's own when there is no room).
CPhysicsWorld* NeedWorld()
{
    // The room is tested first, so the current world is not asked for without one.
    CPhysicsWorld* world = Physics_RoomExists() ? Physics_CurrentWorld() : nullptr;
    if (!world) Physics_Report(PHYSICS_NO_WORLD);
    return world;
}
// The null result tells the handler to stop; the message has already been given.
CPhysicsObject* NeedBody(CInstance* self)
{
    CPhysicsObject* body = BodyOf(self);
    if (!body) Physics_Report(PHYSICS_NO_BODY);
    return body;
}
// The fixture id is argument 0 for each handler that uses this.
CPhysicsFixture* NeedFixture(const ScriptValue* args)
{
    CPhysicsFixture* fixture = PhysicsFixture_Find(I(args, 0));
    if (!fixture) Physics_Report(kNoFixture);
    return fixture;
}

// World.
PHY_BUILTIN(F_WorldCreate)
{
    (void)result, (void)self;
    if (!Physics_RoomExists()) return Physics_Report(kNoRoom);
    const float mpp = F(args, 0);
    if (CPhysicsWorld* world = Physics_CurrentWorld()) {
        // A second call retunes the existing world and keeps its bodies. Nothing here rescales
        // them: their positions are already in metres, so a new scale changes which pixels they
        // stand for.
        world->metresPerPixel = Physics_UsableScale(mpp);
        world->updateSpeed = Physics_RoomRate();
    } else {
        // The running room takes the new world: it frees it with the room.
        g_Instance.builtins.room->physicsWorld = new CPhysicsWorld(mpp, Physics_RoomRate());
        g_Instance.builtins.room->physicsWorldOn = true;
    }
}
CPhysicsWorld* RoomThenWorld()
{
    // A missing room gets its own message; the comma then yields the null that tells the caller to
    // stop.
    if (!Physics_RoomExists()) return Physics_Report(kNoRoom), nullptr;
    return NeedWorld();
}
PHY_BUILTIN(F_WorldGravity)
{
    (void)result, (void)self;
    // The gravity vector is passed on as given, with no pixel scaling.
    if (CPhysicsWorld* w = RoomThenWorld()) w->SetGravity(F(args, 0), F(args, 1));
}
PHY_BUILTIN(F_WorldUpdateSpeed)
{
    (void)result, (void)self;
    if (CPhysicsWorld* w = RoomThenWorld()) w->updateSpeed = I(args, 0);
}
PHY_BUILTIN(F_WorldIterations)
{
    (void)result, (void)self;
    if (CPhysicsWorld* w = RoomThenWorld()) w->iterations = I(args, 0);
}
PHY_BUILTIN(F_WorldDrawDebug)
{
    (void)result, (void)self;
    if (CPhysicsWorld* w = RoomThenWorld()) w->DrawDebug(Arg_GetUInt32(args, 0));
}
PHY_BUILTIN(F_PauseEnable)
{
    (void)result, (void)self;
    // Looked up directly and not through NeedWorld, so that the message can carry the function's
    // name.
    CPhysicsWorld* world = Physics_RoomExists() ? Physics_CurrentWorld() : nullptr;
    if (!world) return Physics_Report("physics_pause_enable() The current room does not have a physics world representation");
    world->paused = B(args, 0);
}

// Fixture records.
PHY_BUILTIN(F_FixtureCreate) { (void)self, (void)args, Answer(result, PhysicsFixture_Create()->id); }
PHY_BUILTIN(F_FixtureKinematic)
{
    (void)result, (void)self;
    // The flag can only be switched on here, and CreateBody honours it just when the density is
    // not above 0.
    if (CPhysicsFixture* f = NeedFixture(args)) f->kinematic = true;
}
// Generates a handler that stores argument 1, converted by get, in one field of the record.
// CreateBody copies the values out, so fixtures already bound keep their old ones.
#define FIXTURE_FIELD(name, field, get)                                     \
    PHY_BUILTIN(name)                                                       \
    {                                                                       \
        (void)result, (void)self;                                           \
        if (CPhysicsFixture* f = NeedFixture(args)) f->field = get(args, 1); \
    }
// Values are stored unchecked; CreateBody replaces unusable ones with 0 when the record is bound.
FIXTURE_FIELD(F_FixtureAwake, awake, B)
FIXTURE_FIELD(F_FixtureDensity, density, F)
FIXTURE_FIELD(F_FixtureRestitution, restitution, F)
FIXTURE_FIELD(F_FixtureFriction, friction, F)
FIXTURE_FIELD(F_FixtureSensor, sensor, B)
FIXTURE_FIELD(F_FixtureLinearDamping, linearDamping, F)
FIXTURE_FIELD(F_FixtureAngularDamping, angularDamping, F)
PHY_BUILTIN(F_FixtureGroup)
{
    (void)result, (void)self;
    // The library's group index is 16 bits wide, so larger numbers wrap: 70000 is stored as 4464,
    // and 65536 as 0, which means no group.
    if (CPhysicsFixture* f = NeedFixture(args)) f->group = static_cast<int16_t>(I(args, 1));
}
PHY_BUILTIN(F_FixtureCircle)
{
    (void)result, (void)self;
    CPhysicsFixture* f = NeedFixture(args);
    // The world is looked up only for a valid fixture, so one failure gives one message. The
    // record keeps metres at the scale of this moment; a later change of scale does not reach it.
    CPhysicsWorld* w = f ? NeedWorld() : nullptr;
    if (w) f->SetCircleShape(F(args, 1) * w->metresPerPixel);
}
PHY_BUILTIN(F_FixtureBox)
{
    (void)result, (void)self;
    CPhysicsFixture* f = NeedFixture(args);
    CPhysicsWorld* w = f ? NeedWorld() : nullptr;
    // Both sizes are scaled alike: at 0.1 metres per pixel, 32 becomes 3.2.
    if (w) f->SetBoxShape(F(args, 1) * w->metresPerPixel, F(args, 2) * w->metresPerPixel);
}
PHY_BUILTIN(F_FixtureEdge)
{
    (void)result, (void)self;
    CPhysicsFixture* f = NeedFixture(args);
    CPhysicsWorld* w = f ? NeedWorld() : nullptr;
    if (!w) return;
    const float s = w->metresPerPixel;
    // The four values are two end points, x before y.
    f->SetEdgeShape(F(args, 1) * s, F(args, 2) * s, F(args, 3) * s, F(args, 4) * s);
}
PHY_BUILTIN(F_FixturePolygon)
{
    (void)result, (void)self;
    // No world is needed, because this call carries no lengths; the points come later through
    // F_FixtureAddPoint, which scales them.
    if (CPhysicsFixture* f = NeedFixture(args)) f->SetPolygonShape();
}
PHY_BUILTIN(F_FixtureChain)
{
    (void)result, (void)self;
    // Argument 1 is a flag for the chain and not a length, so no world is needed here either.
    if (CPhysicsFixture* f = NeedFixture(args)) f->SetChainShape(B(args, 1));
}
PHY_BUILTIN(F_FixtureAddPoint)
{
    (void)result, (void)self;
    CPhysicsFixture* f = NeedFixture(args);
    CPhysicsWorld* w = f ? NeedWorld() : nullptr;
    // The point message appears only when the record refuses the point; a missing fixture or world
    // has already been reported.
    if (w && !f->AddPoint(F(args, 1) * w->metresPerPixel, F(args, 2) * w->metresPerPixel)) Physics_Report(kBadPoint);
}

// Carries the arguments and the answer through the void pointer of Physics_ForEachTarget, whose
// callback is a lambda without captures.
struct Binding {
    CPhysicsWorld* world;
    const CPhysicsFixture* fixture;
    float offsetX, offsetY;
    // Stays -1 when the target matches no instance.
    int32_t result = -1;
};
// Binds one record to a single instance or to each instance the target selects. The record is only
// read, so it can be bound again afterwards.
void Bind(ScriptValue& result, CInstance* self, const ScriptValue* args, float offsetX, float offsetY)
{
    // Set first, so that the early returns below leave -1 as the answer.
    Answer(result, -1);
    CPhysicsFixture* fixture = NeedFixture(args);
    if (!fixture) return;
    CPhysicsWorld* world = Physics_RoomExists() ? Physics_CurrentWorld() : nullptr;
    if (!world) return Physics_Report(kNoBindWorld);
    int32_t target = I(args, 1);
    // Must come before the range test, so that self is handled as an instance id.
    if (target == PHYSICS_TARGET_SELF && self) target = self->id;
    Binding binding{world, fixture, offsetX, offsetY};
    // Numbers from OBJECT_INDEX_LIMIT upwards are looked up as instance ids; smaller ones, special
    // targets included, go to Physics_ForEachTarget.
    if (target >= OBJECT_INDEX_LIMIT) {
        CInstance* instance = Instance_FindById(target);
        if (!instance) return Physics_Report(kNotValid);
        binding.result = world->CreateBody(*fixture, instance, offsetX, offsetY);
    } else {
        Physics_ForEachTarget(target, [](CInstance* i, void* user) {
            auto* b = static_cast<Binding*>(user);
            // Each instance overwrites the result, so the script gets the last one's fixture id,
            // or -1 if that last binding failed, even when earlier ones succeeded.
            b->result = b->world->CreateBody(*b->fixture, i, b->offsetX, b->offsetY);
        }, &binding);
    }
    Answer(result, binding.result);
}
PHY_BUILTIN(F_FixtureBind) { Bind(result, self, args, 0, 0); }
// The offsets stay in pixels here because CreateBody turns them with the instance before scaling.
PHY_BUILTIN(F_FixtureBindExt) { Bind(result, self, args, F(args, 2), F(args, 3)); }
// There is no lookup through NeedFixture, so this handler itself reports nothing for an unknown
// id.
PHY_BUILTIN(F_FixtureDelete) { (void)result, (void)self, PhysicsFixture_Delete(I(args, 0)); }

// Forces on the self instance's body: the body first, then the room's world.
CPhysicsObject* BodyInWorld(CInstance* self, CPhysicsWorld** world)
{
    // The body comes first, so an instance without one gets that message even when the room has no
    // world either.
    CPhysicsObject* body = NeedBody(self);
    if (!body) return nullptr;
    *world = NeedWorld();
    // The caller needs the world for its scale, so a body alone is not enough.
    return *world ? body : nullptr;
}
// Only the point of application is scaled, not the force or impulse. At 0.1 metres per pixel,
// point (100, 50) becomes (10, 5) while a force of 20 stays 20.
#define PHY_POINT_CALL(name, method)                                                                   \
    PHY_BUILTIN(name)                                                                                  \
    {                                                                                                  \
        (void)result;                                                                                  \
        CPhysicsWorld* w = nullptr;                                                                    \
        if (CPhysicsObject* b = BodyInWorld(self, &w))                                                 \
            b->method(F(args, 0) * w->metresPerPixel, F(args, 1) * w->metresPerPixel, F(args, 2), F(args, 3)); \
    }
// The four differ just in the method called; the argument order is the same: point, then vector.
PHY_POINT_CALL(F_ApplyForce, ApplyForce)
PHY_POINT_CALL(F_ApplyImpulse, ApplyImpulse)
PHY_POINT_CALL(F_ApplyLocalForce, ApplyLocalForce)
PHY_POINT_CALL(F_ApplyLocalImpulse, ApplyLocalImpulse)
PHY_BUILTIN(F_ApplyAngularImpulse)
{
    (void)result;
    CPhysicsWorld* w = nullptr;
    // Nothing is scaled, but the current room must still have a world for the impulse to be
    // applied.
    if (CPhysicsObject* b = BodyInWorld(self, &w)) b->ApplyAngularImpulse(F(args, 0));
}
PHY_BUILTIN(F_ApplyTorque)
{
    (void)result;
    // Unlike the angular impulse, this asks for a body only and does not look for a world.
    if (CPhysicsObject* b = NeedBody(self)) b->ApplyTorque(F(args, 0));
}
PHY_BUILTIN(F_MassProperties)
{
    (void)result;
    CPhysicsWorld* w = nullptr;
    CPhysicsObject* b = BodyInWorld(self, &w);
    if (!b) return;
    // The centre of mass is a position and is scaled; mass and inertia are taken as given.
    const float s = w->metresPerPixel, mass = F(args, 0), cx = F(args, 1) * s, cy = F(args, 2) * s, inertia = F(args, 3);
    // The library ends the process on mass data it cannot use: refused here with the reason.
    if (const char* reason = Shape_CheckMassData(mass, cx, cy, inertia))
        return Physics_Report((std::string("physics_mass_properties: ") + reason).c_str());
    b->SetMassData(mass, cx, cy, inertia);
}
PHY_BUILTIN(F_DrawDebug)
{
    (void)result, (void)args;
    CPhysicsWorld* w = NeedWorld();
    // A missing world is reported, but an instance without a body is passed over silently.
    if (CPhysicsObject* b = w ? BodyOf(self) : nullptr) b->DebugDraw(w->PixelsPerMetre());
}
PHY_BUILTIN(F_TestOverlap)
{
    // Early returns leave 0, so a failed lookup reads as no overlap.
    Answer(result, 0);
    if (!NeedBody(self)) return;
    int32_t target = I(args, 3);
    // self needs no null test here, since NeedBody has already refused a null instance.
    if (target == PHYSICS_TARGET_SELF) target = self->id;
    CPhysicsWorld* w = NeedWorld();
    if (!w) return;
    const float s = w->metresPerPixel;
    const b2Vec2 p(F(args, 0) * s, F(args, 1) * s);
    // Degrees to radians: 180 becomes about 3.142.
    const float a = F(args, 2) * PHYSICS_PI / 180.0f;
    if (target >= OBJECT_INDEX_LIMIT) {
        CInstance* other = Instance_FindById(target);
        if (!other) return Physics_Report("physics_test_overlap:   is not valid.");
        return Answer(result, Physics_TestOverlap(self, other, p, a) ? 1 : 0);
    }
    struct Query { CInstance* self; b2Vec2 p; float a; bool hit = false; } query{self, p, a};
    Physics_ForEachTarget(target, [](CInstance* i, void* user) {
        auto* q = static_cast<Query*>(user);
        // The walk cannot be stopped from the callback, so after the first hit the remaining
        // instances skip the test and the hit stays set.
        if (!q->hit) q->hit = Physics_TestOverlap(q->self, i, q->p, q->a);
    }, &query);
    Answer(result, query.hit ? 1 : 0);
}
PHY_BUILTIN(F_RemoveFixture)
{
    Answer(result, -1);
    CPhysicsWorld* world = Physics_RoomExists() ? Physics_CurrentWorld() : nullptr;
    if (!world) return Physics_Report("physics_remove_fixture: The current room does not have a physics world representation");
    int32_t target = I(args, 0);
    if (target == PHYSICS_TARGET_SELF && self) target = self->id;
    // The answer is -1 when no target had a body, 0 when the fixture was not removed, and 1 when
    // it was.
    struct Removal { int32_t id; int32_t result = -1; } removal{I(args, 1)};
    // Without captures, the lambda serves both as a direct call for one instance and as the
    // callback for many.
    auto remove = [](CInstance* i, void* user) {
        auto* r = static_cast<Removal*>(user);
        // Instances without a body leave the result untouched, so with several targets the last
        // one that has a body decides the answer.
        if (CPhysicsObject* b = BodyOf(i)) r->result = b->RemoveFixture(r->id) ? 1 : 0;
    };
    if (target >= OBJECT_INDEX_LIMIT) {
        CInstance* instance = Instance_FindById(target);
        if (!instance) return Physics_Report(kNotValid);
        remove(instance, &removal);
    } else {
        Physics_ForEachTarget(target, remove, &removal);
    }
    Answer(result, removal.result);
}

// Fixture materials of the self instance's body.
#define PHY_GET(name, method)                                              \
    PHY_BUILTIN(name)                                                      \
    {                                                                      \
        CPhysicsObject* b = NeedBody(self);                                \
        Answer(result, b ? b->method(I(args, 0)) : -1);                    \
    }
// Setters answer 0 whether or not there was a body; a missing one shows in the report alone.
#define PHY_SET(name, method)                                              \
    PHY_BUILTIN(name)                                                      \
    {                                                                      \
        Answer(result, 0);                                                 \
        if (CPhysicsObject* b = NeedBody(self)) b->method(I(args, 0), F(args, 1)); \
    }
// Getters answer -1 when the instance has no body.
PHY_GET(F_GetFriction, GetFriction)
PHY_GET(F_GetDensity, GetDensity)
PHY_GET(F_GetRestitution, GetRestitution)
PHY_SET(F_SetFriction, SetFriction)
PHY_SET(F_SetDensity, SetDensity)
PHY_SET(F_SetRestitution, SetRestitution)

const BuiltinRegistration kPhysicsFunctions[] = {
    {"physics_world_create", F_WorldCreate, 1, 1},
    {"physics_world_gravity", F_WorldGravity, 2, 1},
    {"physics_world_update_speed", F_WorldUpdateSpeed, 1, 1},
    {"physics_world_update_iterations", F_WorldIterations, 1, 1},
    {"physics_world_draw_debug", F_WorldDrawDebug, 1, 1},
    {"physics_pause_enable", F_PauseEnable, 1, 1},
    {"physics_fixture_create", F_FixtureCreate, 0, 1},
    {"physics_fixture_set_kinematic", F_FixtureKinematic, 1, 1},
    {"physics_fixture_set_awake", F_FixtureAwake, 2, 1},
    {"physics_fixture_set_density", F_FixtureDensity, 2, 1},
    {"physics_fixture_set_restitution", F_FixtureRestitution, 2, 1},
    {"physics_fixture_set_friction", F_FixtureFriction, 2, 1},
    {"physics_fixture_set_collision_group", F_FixtureGroup, 2, 1},
    {"physics_fixture_set_sensor", F_FixtureSensor, 2, 1},
    {"physics_fixture_set_linear_damping", F_FixtureLinearDamping, 2, 1},
    {"physics_fixture_set_angular_damping", F_FixtureAngularDamping, 2, 1},
    {"physics_fixture_set_circle_shape", F_FixtureCircle, 2, 1},
    {"physics_fixture_set_box_shape", F_FixtureBox, 3, 1},
    {"physics_fixture_set_edge_shape", F_FixtureEdge, 5, 1},
    {"physics_fixture_set_polygon_shape", F_FixturePolygon, 1, 1},
    {"physics_fixture_set_chain_shape", F_FixtureChain, 2, 1},
    {"physics_fixture_add_point", F_FixtureAddPoint, 3, 1},
    {"physics_fixture_bind", F_FixtureBind, 2, 1},
    {"physics_fixture_bind_ext", F_FixtureBindExt, 4, 1},
    {"physics_fixture_delete", F_FixtureDelete, 1, 1},
    {"physics_apply_force", F_ApplyForce, 4, 1},
    {"physics_apply_impulse", F_ApplyImpulse, 4, 1},
    {"physics_apply_angular_impulse", F_ApplyAngularImpulse, 1, 1},
    {"physics_apply_local_force", F_ApplyLocalForce, 4, 1},
    {"physics_apply_local_impulse", F_ApplyLocalImpulse, 4, 1},
    {"physics_apply_torque", F_ApplyTorque, 1, 1},
    {"physics_mass_properties", F_MassProperties, 4, 1},
    {"physics_draw_debug", F_DrawDebug, 0, 1},
    {"physics_test_overlap", F_TestOverlap, 4, 1},
    {"physics_remove_fixture", F_RemoveFixture, 2, 1},
    {"physics_get_friction", F_GetFriction, 1, 1},
    {"physics_get_density", F_GetDensity, 1, 1},
    {"physics_get_restitution", F_GetRestitution, 1, 1},
    {"physics_set_friction", F_SetFriction, 2, 1},
    {"physics_set_density", F_SetDensity, 2, 1},
    {"physics_set_restitution", F_SetRestitution, 2, 1},
};
}

void InitPhysicsFunctions()
{
    // The table has static storage, so its rows and names outlive this call.
    Code_Function_AddTable(kPhysicsFunctions);
    InitPhysicsJointFunctions();
    InitPhysicsParticleFunctions();
}
