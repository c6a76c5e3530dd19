// The physics particle built-ins: particles, groups, their data in buffers, drawing with a sprite, and the
// system's parameters, on the current room's world (pixels and degrees here, metres and radians below).
#include "runner/physics/PhysicsBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/physics/RoomWorld.h"
#include "runner/physics/PhysicsWorld.h"

#include <string>
#include <vector>

namespace {
// Both instance parameters stay unnamed, so no built-in declared this way can depend on which
// instance calls it.
#define PP_BUILTIN(name) void name(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)

int32_t I(const ScriptValue* a, int i) { return Arg_GetInt32(a, i); }
uint32_t U(const ScriptValue* a, int i) { return Arg_GetUInt32(a, i); }
float F(const ScriptValue* a, int i) { return Arg_GetFloat(a, i); }
void Answer(ScriptValue& result, double v) { Value_SetReal(&result, v); }
constexpr float kToDegrees = 180.0f / PHYSICS_PI;

// The current room's world, or null after "<name>() The current room does not have...".
CPhysicsWorld* World(const char* name)
{
    // The room test runs first, so Physics_CurrentWorld is asked only when a room exists. The name
    // serves the message alone.
    CPhysicsWorld* world = Physics_RoomExists() ? Physics_CurrentWorld() : nullptr;
    if (!world) Physics_Report((std::string(name) + "() " + PHYSICS_NO_WORLD).c_str());
    return world;
}
// Null after one report. Callers ask for the world first, so a call that lacks both world and
// buffer reports only the world.
IBuffer* NeedBuffer(int32_t index)
{
    IBuffer* buffer = Buffer_Get(index);
    if (!buffer) Physics_Report("Illegal Buffer Index");
    return buffer;
}

// The -1 is set first so that both early exits leave it in place. The count is tested here against
// the hard limit, not against the adjustable maximum of F_SetMaxCount. The number in the message
// is plain text and has to follow any change of kCountLimit.
PP_BUILTIN(F_Create)
{
    (void)argc;
    Answer(result, -1);
    CPhysicsWorld* w = World("physics_particle_create");
    if (!w) return;
    if (w->Particles().Count() >= physp::ParticleSystem::kCountLimit)
        return Physics_Report("physics_particle_create() The physics particle limit of 100000 is reached");
    const float s = w->metresPerPixel;
    // Arguments 1 to 4 are scaled from pixels to metres and the others pass as given: at 0.1
    // metres per pixel, an x of 50 arrives as 5.
    Answer(result, w->CreateParticle(U(args, 0), F(args, 1) * s, F(args, 2) * s, F(args, 3) * s, F(args, 4) * s,
                                     U(args, 5), F(args, 6), I(args, 7)));
}
PP_BUILTIN(F_Delete)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_delete")) w->DeleteParticle(I(args, 0));
}
PP_BUILTIN(F_DeleteCircle)
{
    (void)result, (void)argc;
    CPhysicsWorld* w = World("physics_particle_delete_region_circle");
    if (!w) return;
    const float s = w->metresPerPixel;
    // The radius is scaled as well as the centre, so the region matches what game code sees in
    // pixels.
    w->DeleteRegionCircle(F(args, 0) * s, F(args, 1) * s, F(args, 2) * s);
}
PP_BUILTIN(F_DeleteBox)
{
    (void)result, (void)argc;
    CPhysicsWorld* w = World("physics_particle_delete_region_box");
    if (!w) return;
    const float s = w->metresPerPixel;
    w->DeleteRegionBox(F(args, 0) * s, F(args, 1) * s, F(args, 2) * s, F(args, 3) * s);
}
// The list holds x and y in turn, in pixels. The world is checked before the list, and an empty
// list ends the call without a report.
PP_BUILTIN(F_DeletePoly)
{
    (void)result, (void)argc;
    CPhysicsWorld* w = World("physics_particle_delete_region_poly");
    if (!w) return;
    CDS_List* list = DS_GetList(I(args, 0));
    if (!list) return DS_ReportMissing();
    if (list->Size() < 1) return;
    const float s = w->metresPerPixel;
    std::vector<b2Vec2> points;
    // Only whole pairs are read, so a list of 7 values gives 3 points. Pairs past the library's
    // vertex limit are ignored too: with its usual limit of 8, a list of 20 values gives the first
    // 8 points.
    for (int32_t i = 0; i + 1 < list->Size() && points.size() < size_t(b2_maxPolygonVertices); i += 2)
        points.emplace_back(float(Arg_GetReal(list->Items(), i)) * s, float(Arg_GetReal(list->Items(), i + 1)) * s);
    w->DeleteRegionPoly(points.data(), int32_t(points.size()));
}
PP_BUILTIN(F_SetFlags)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_set_flags")) w->SetParticleFlags(I(args, 0), U(args, 1));
}
PP_BUILTIN(F_SetCategoryFlags)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_set_category_flags")) w->SetCategoryFlags(I(args, 0), U(args, 1));
}
PP_BUILTIN(F_Draw)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particles_draw")) w->DrawParticles(U(args, 0), I(args, 1), I(args, 2), I(args, 3));
}
// Adds two scales, an angle in degrees, a colour and an alpha to the arguments of F_Draw; that
// colour and alpha are used instead of each particle's own.
PP_BUILTIN(F_DrawExt)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particles_draw"))
        w->DrawParticlesExt(U(args, 0), I(args, 1), I(args, 2), I(args, 3), F(args, 4), F(args, 5), F(args, 6),
                            U(args, 7), F(args, 8));
}
PP_BUILTIN(F_Count)
{
    (void)argc, (void)args;
    Answer(result, -1);
    if (CPhysicsWorld* w = World("physics_particle_count")) Answer(result, w->Particles().Count());
}
// The data goes into the buffer, and the answer stays -1 whether or not anything was written.
PP_BUILTIN(F_GetData)
{
    (void)argc;
    Answer(result, -1);
    CPhysicsWorld* w = World("physics_particle_data");
    IBuffer* buffer = w ? NeedBuffer(I(args, 0)) : nullptr;
    if (buffer) w->WriteParticleData(buffer, U(args, 1), 0, w->Particles().Count());
}
// Registered with two arguments but reading three: a missing third one is unset, so no field is selected.
PP_BUILTIN(F_GetDataParticle)
{
    Answer(result, -1);
    CPhysicsWorld* w = World("physics_particle_get_data_particle");
    IBuffer* buffer = w ? NeedBuffer(I(args, 1)) : nullptr;
    if (!buffer) return;
    const int32_t index = I(args, 0);
    const uint32_t flags = argc > 2 ? U(args, 2) : 0;
    // The range is half open, so index 5 asks for 5 up to 6, a single particle. The particle is
    // the first argument here and the buffer the second, while F_GetData takes the buffer first.
    w->WriteParticleData(buffer, flags, index, index + 1);
}
// Opens a group; the shape calls follow, and the group's id is answered only by F_GroupEnd.
// Arguments 2, 3, 5 and 6 are scaled from pixels to metres, the rest pass as given.
PP_BUILTIN(F_GroupBegin)
{
    (void)result, (void)argc;
    CPhysicsWorld* w = World("physics_particle_group_begin");
    if (!w) return;
    const float s = w->metresPerPixel;
    w->GroupBegin(U(args, 0), U(args, 1), F(args, 2) * s, F(args, 3) * s, F(args, 4), F(args, 5) * s, F(args, 6) * s,
                  F(args, 7), U(args, 8), F(args, 9), F(args, 10), I(args, 11));
}
PP_BUILTIN(F_GroupCircle)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_group_circle")) w->GroupCircle(F(args, 0) * w->metresPerPixel);
}
PP_BUILTIN(F_GroupBox)
{
    (void)result, (void)argc;
    CPhysicsWorld* w = World("physics_particle_group_box");
    if (!w) return;
    // A size of 0 becomes 1 before scaling, so it means one pixel and not one metre: at 0.1 metres
    // per pixel, sizes 0 and 20 arrive as 0.1 and 2. The helper itself halves nothing.
    auto half = [](float v) { return v == 0 ? 1.0f : v; };
    w->GroupBox(half(F(args, 0)) * w->metresPerPixel, half(F(args, 1)) * w->metresPerPixel);
}
PP_BUILTIN(F_GroupPolygon)
{
    (void)result, (void)argc, (void)args;
    // Takes no sizes of its own; points are given one by one through F_GroupAddPoint.
    if (CPhysicsWorld* w = World("physics_particle_group_polygon")) w->GroupPolygon();
}
PP_BUILTIN(F_GroupAddPoint)
{
    (void)result, (void)argc;
    CPhysicsWorld* w = World("physics_particle_group_add_point");
    if (w) w->GroupAddPoint(F(args, 0) * w->metresPerPixel, F(args, 1) * w->metresPerPixel);
}
PP_BUILTIN(F_GroupEnd)
{
    (void)argc, (void)args;
    Answer(result, -1);
    CPhysicsWorld* w = World("physics_particle_group_end");
    if (!w) return;
    const int32_t group = w->GroupEnd();
    // Whatever negative value comes back, the answer stays at -1, so game code has one failure
    // value to test for.
    if (group < 0) return Physics_Report("physics_particle_group_end() The group would pass the maximum particle count");
    Answer(result, group);
}
PP_BUILTIN(F_GroupJoin)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_group_join")) w->GroupJoin(I(args, 0), I(args, 1));
}
PP_BUILTIN(F_GroupDelete)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_group_delete")) w->GroupDelete(I(args, 0));
}
PP_BUILTIN(F_GroupCount)
{
    (void)argc;
    Answer(result, -1);
    CPhysicsWorld* w = World("physics_particle_group_count");
    if (!w) return;
    const physp::Group* g = w->FindGroup(I(args, 0));
    // An unknown group counts as 0 particles, so 0 does not tell it from an empty one; -1 is kept
    // for a missing world.
    Answer(result, g ? g->count : 0);
}
PP_BUILTIN(F_GroupGetData)
{
    (void)argc;
    Answer(result, -1);
    CPhysicsWorld* w = World("physics_particle_group_get_data");
    IBuffer* buffer = w ? NeedBuffer(I(args, 1)) : nullptr;
    if (!buffer) return;
    // A group's particles lie side by side: first 40 and count 10 ask for 40 up to 50, with 50
    // left out. An unknown group writes nothing and reports nothing, and the answer is -1 in
    // either case.
    if (const physp::Group* g = w->FindGroup(I(args, 0))) w->WriteParticleData(buffer, U(args, 2), g->first, g->first + g->count);
}

// The group getters: 0 for no group.
using GroupReader = double (*)(const CPhysicsWorld&, physp::GroupId, const physp::Group&);
void ReadGroup(ScriptValue& result, const ScriptValue* args, const char* name, GroupReader read)
{
    Answer(result, -1);
    CPhysicsWorld* w = World(name);
    if (!w) return;
    const int32_t index = I(args, 0);
    const physp::Group* g = w->FindGroup(index);
    // Two handles are in play: index is what game code holds and FindGroup looks up, while g->id
    // is what the particle system's own calls take. The null test comes first because the readers
    // use the group directly.
    Answer(result, g ? read(*w, g->id, *g) : 0.0);
}
// Builds one getter, whose expr may use w, id and g by these names; the casts to void quiet
// warnings for those it leaves out. The result is made a double, which holds the group flags
// exactly.
#define PP_GROUP_GETTER(fn, name, expr)                                                           \
    PP_BUILTIN(fn)                                                                                \
    {                                                                                             \
        (void)argc;                                                                               \
        ReadGroup(result, args, name, [](const CPhysicsWorld& w, physp::GroupId id, const physp::Group& g) { \
            (void)w, (void)id, (void)g;                                                           \
            return double(expr);                                                                  \
        });                                                                                       \
    }
// Positions and velocities go back to pixels and angles to degrees, while mass and inertia stay in
// the world's units: with 10 pixels per metre, a centre x of 2.5 answers 25. The centre is asked
// of the particle system, but F_GroupX and F_GroupY read the position kept in the group's record,
// so the two can differ.
PP_GROUP_GETTER(F_GroupMass, "physics_particle_group_get_mass", w.Particles().GroupMass(id))
PP_GROUP_GETTER(F_GroupInertia, "physics_particle_group_get_inertia", w.Particles().GroupInertia(id))
PP_GROUP_GETTER(F_GroupCentreX, "physics_particle_group_get_centre_x", w.Particles().GroupCentre(id).x * w.PixelsPerMetre())
PP_GROUP_GETTER(F_GroupCentreY, "physics_particle_group_get_centre_y", w.Particles().GroupCentre(id).y * w.PixelsPerMetre())
PP_GROUP_GETTER(F_GroupVelX, "physics_particle_group_get_vel_x", w.Particles().GroupLinearVelocity(id).x * w.PixelsPerMetre())
PP_GROUP_GETTER(F_GroupVelY, "physics_particle_group_get_vel_y", w.Particles().GroupLinearVelocity(id).y * w.PixelsPerMetre())
PP_GROUP_GETTER(F_GroupAngVel, "physics_particle_group_get_ang_vel", w.Particles().GroupAngularVelocity(id) * kToDegrees)
PP_GROUP_GETTER(F_GroupX, "physics_particle_group_get_x", g.position.x * w.PixelsPerMetre())
PP_GROUP_GETTER(F_GroupY, "physics_particle_group_get_y", g.position.y * w.PixelsPerMetre())
PP_GROUP_GETTER(F_GroupAngle, "physics_particle_group_get_angle", g.angle * kToDegrees)
PP_GROUP_GETTER(F_GetGroupFlags, "physics_particle_get_group_flags", g.groupFlags)
PP_BUILTIN(F_SetGroupFlags)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_set_group_flags")) w->SetGroupFlags(I(args, 0), U(args, 1));
}

// System parameters.
#define PP_PARAM_GETTER(fn, name, expr)                      \
    PP_BUILTIN(fn)                                           \
    {                                                        \
        (void)argc, (void)args;                              \
        Answer(result, -1);                                  \
        if (CPhysicsWorld* w = World(name)) Answer(result, double(expr)); \
    }
// Each expr relies on w, the name the macro gives the world. The radius is turned into pixels; the
// other values pass unscaled.
PP_PARAM_GETTER(F_GetMaxCount, "physics_particle_max_count", w->Particles().MaxCount())
PP_PARAM_GETTER(F_GetRadius, "physics_particle_radius", w->Particles().Radius() * w->PixelsPerMetre())
PP_PARAM_GETTER(F_GetDensity, "physics_particle_density", w->Particles().Density())
PP_PARAM_GETTER(F_GetDamping, "physics_particle_damping", w->Particles().Damping())
PP_PARAM_GETTER(F_GetGravityScale, "physics_particle_gravity_scale", w->Particles().GravityScale())
PP_BUILTIN(F_SetMaxCount)
{
    (void)result, (void)argc;
    CPhysicsWorld* w = World("physics_particle_set_max_count");
    if (!w) return;
    const int32_t count = I(args, 0);
    // This only reports; the count still goes on to SetMaxCount as given, and no clamping happens
    // here.
    if (count > physp::ParticleSystem::kCountLimit)
        Physics_Report("physics_particle_set_max_count() The maximum particle count is capped at 100000");
    w->Particles().SetMaxCount(count);
}
PP_BUILTIN(F_SetRadius)
{
    (void)result, (void)argc;
    // The opposite conversion to F_GetRadius: at 0.1 metres per pixel, a radius of 5 is passed on
    // as 0.5.
    if (CPhysicsWorld* w = World("physics_particle_set_radius")) w->Particles().SetRadius(F(args, 0) * w->metresPerPixel);
}
PP_BUILTIN(F_SetDensity)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_set_density")) w->Particles().SetDensity(F(args, 0));
}
PP_BUILTIN(F_SetDamping)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_set_damping")) w->Particles().SetDamping(F(args, 0));
}
PP_BUILTIN(F_SetGravityScale)
{
    (void)result, (void)argc;
    if (CPhysicsWorld* w = World("physics_particle_set_gravity_scale")) w->Particles().SetGravityScale(F(args, 0));
}

// Each row ties the name game code calls to its handler and argument count. The count can be
// higher than what the handler reads: F_GroupCircle has 2 but uses only argument 0, and
// F_GroupPolygon has 1 and uses none.
const BuiltinRegistration kParticleFunctions[] = {
    {"physics_particle_create", F_Create, 8, 1},
    {"physics_particle_delete", F_Delete, 1, 1},
    {"physics_particle_delete_region_circle", F_DeleteCircle, 3, 0},
    {"physics_particle_delete_region_box", F_DeleteBox, 4, 0},
    {"physics_particle_delete_region_poly", F_DeletePoly, 1, 0},
    {"physics_particle_set_flags", F_SetFlags, 2, 0},
    {"physics_particle_set_category_flags", F_SetCategoryFlags, 2, 0},
    {"physics_particle_draw", F_Draw, 4, 1},
    {"physics_particle_draw_ext", F_DrawExt, 9, 1},
    {"physics_particle_count", F_Count, 0, 1},
    {"physics_particle_get_data", F_GetData, 2, 1},
    {"physics_particle_get_data_particle", F_GetDataParticle, 2, 1},
    {"physics_particle_group_begin", F_GroupBegin, 12, 1},
    {"physics_particle_group_circle", F_GroupCircle, 2, 1},
    {"physics_particle_group_box", F_GroupBox, 3, 1},
    {"physics_particle_group_polygon", F_GroupPolygon, 1, 1},
    {"physics_particle_group_add_point", F_GroupAddPoint, 3, 1},
    {"physics_particle_group_end", F_GroupEnd, 0, 1},
    {"physics_particle_group_join", F_GroupJoin, 2, 1},
    {"physics_particle_group_delete", F_GroupDelete, 1, 1},
    {"physics_particle_group_count", F_GroupCount, 1, 1},
    {"physics_particle_group_get_data", F_GroupGetData, 3, 1},
    {"physics_particle_group_get_mass", F_GroupMass, 1, 0},
    {"physics_particle_group_get_inertia", F_GroupInertia, 1, 0},
    {"physics_particle_group_get_centre_x", F_GroupCentreX, 1, 0},
    {"physics_particle_group_get_centre_y", F_GroupCentreY, 1, 0},
    {"physics_particle_group_get_vel_x", F_GroupVelX, 1, 0},
    {"physics_particle_group_get_vel_y", F_GroupVelY, 1, 0},
    {"physics_particle_group_get_ang_vel", F_GroupAngVel, 1, 0},
    {"physics_particle_group_get_x", F_GroupX, 1, 0},
    {"physics_particle_group_get_y", F_GroupY, 1, 0},
    {"physics_particle_group_get_angle", F_GroupAngle, 1, 0},
    {"physics_particle_set_group_flags", F_SetGroupFlags, 2, 0},
    {"physics_particle_get_group_flags", F_GetGroupFlags, 1, 0},
    {"physics_particle_get_max_count", F_GetMaxCount, 0, 0},
    {"physics_particle_get_radius", F_GetRadius, 0, 0},
    {"physics_particle_get_density", F_GetDensity, 0, 0},
    {"physics_particle_get_damping", F_GetDamping, 0, 0},
    {"physics_particle_get_gravity_scale", F_GetGravityScale, 0, 0},
    {"physics_particle_set_max_count", F_SetMaxCount, 1, 0},
    {"physics_particle_set_radius", F_SetRadius, 1, 0},
    {"physics_particle_set_density", F_SetDensity, 1, 0},
    {"physics_particle_set_damping", F_SetDamping, 1, 0},
    {"physics_particle_set_gravity_scale", F_SetGravityScale, 1, 0},
};
// Adding or removing a row stops the build until this number is changed too, so a row lost in an
// edit is noticed.
static_assert(sizeof(kParticleFunctions) / sizeof(kParticleFunctions[0]) == 44);
}

// The table and its handlers are local to this source, so they are reached through this call,
// which has to run before game code uses the names. The table has static storage, so pointers into
// it stay valid for the whole run.
void InitPhysicsParticleFunctions() { Code_Function_AddTable(kParticleFunctions); }
