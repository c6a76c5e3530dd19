// Instance built-in variables: the first 84 rows of the built-in table, over the fields of CInstance.
#include "runner/instance/builtinvars/BuiltinVariableTables.h"

#include "runner/instance/AsyncPass.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/RoomInstances.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/instance/builtinvars/VariableConversions.h"

#include <algorithm>

namespace {
// Mechanical rows: read a field as a real, store the converted value.
template <float CInstance::*F>
bool GetF(CInstance* self, int32_t, ScriptValue* out) { return self && Var_PutReal(out, self->*F); }
// Stores the value narrowed to float and does nothing more: no clamp, no rounding, no
// notification. A field whose change must reach other state needs a setter of its own, as depth
// and x have below.
template <float CInstance::*F>
bool SetF(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    self->*F = Var_Float(v);
    return true;
}
// The place and speeds (MotionField): read wherever the instance keeps them.
template <auto CInstance::*F>
bool GetMotion(CInstance* self, int32_t, ScriptValue* out) { return self && Var_PutReal(out, float(self->*F)); }
// An int32_t fits a double exactly, so ids and indices read back without loss.
template <int32_t CInstance::*F>
bool GetI(CInstance* self, int32_t, ScriptValue* out) { return self && Var_PutReal(out, self->*F); }
// The value is narrowed to float before it is rounded, so 2.5 stores 2, 3.5 stores 4, and 16777217
// stores 16777216 because a float cannot hold it.
template <int32_t CInstance::*F>
bool SetIRoundedFloat(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    self->*F = Var_RoundedFloat(v);
    return true;
}
template <bool CInstance::*F>
bool GetB(CInstance* self, int32_t, ScriptValue* out) { return self && Var_PutReal(out, (self->*F) ? 1.0 : 0.0); }
// The value is rounded before the test, and negatives count as true: 0.5 rounds to 0 and stores
// false, while 0.6 and -1 store true. A value out of integer range becomes INT32_MIN, which is not
// 0, so it stores true as well.
template <bool CInstance::*F>
bool SetBNonZero(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    self->*F = Var_FlagNonZero(v);
    return true;
}
// Differs from SetBNonZero for negatives and for values out of range: -1 stores false, and so does
// 3000000000, which turns into INT32_MIN. The test follows rounding, so 0.6 already counts as one
// and stores true, while 0.5 rounds to 0 and stores false.
template <bool CInstance::*F>
bool SetBOneOrMore(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    self->*F = Var_FlagOneOrMore(v);
    return true;
}
// Rows that go through a CInstance member taking a float.
template <void (CInstance::*M)(float)>
bool SetThrough(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    (self->*M)(Var_Float(v));
    return true;
}

// SetPosition takes both coordinates, so the one not being written is passed back from its field.
// The comma makes the expression true once the call is done; a null self stops at the && and gives
// false.
bool SetX(CInstance* self, int32_t, const ScriptValue* v) { return self && (self->SetPosition(Var_Float(v), self->y), true); }
bool SetY(CInstance* self, int32_t, const ScriptValue* v) { return self && (self->SetPosition(self->x, Var_Float(v)), true); }

// An index outside the array is not an error: alarm[-1] reads alarm 0, as does an index equal to
// INSTANCE_ALARM_COUNT.
bool GetAlarm(CInstance* self, int32_t index, ScriptValue* out)
{
    return self && Var_PutReal(out, self->GetAlarm(Var_Element(index, INSTANCE_ALARM_COUNT)));
}
// The index follows the same rule as in GetAlarm, so a write with an index out of range lands in
// alarm 0 and still reports success. The count is rounded to an integer: 1.5 sets 2 and 0.5 sets
// 0.
bool SetAlarm(CInstance* self, int32_t index, const ScriptValue* v)
{
    if (!self) return false;
    self->SetAlarm(Var_Element(index, INSTANCE_ALARM_COUNT), Var_RoundedFloat(v));
    return true;
}

bool SetDepth(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    float depth = Var_Float(v);
    // The comparison is made after narrowing to float, the type of the field. Writing the depth
    // the instance already has therefore calls no hook and queues nothing, which keeps a script
    // that sets depth every step cheap.
    if (depth == self->depth) return true;
    // Stored before the hook and the queue run, because both receive only the instance and would
    // otherwise find the old depth in it.
    self->depth = depth;
    if (g_InstanceHooks.variables.layerDepthChanged) g_InstanceHooks.variables.layerDepthChanged(self);
    // Queued whether or not the layer hook is installed; the two notifications do not depend on
    // each other.
    RoomList_QueueDepthChange(self);
    return true;
}

// The box is recomputed (tree updated) when out of date, then one side is read.
template <int32_t CInstance::*Side>
bool GetBBox(CInstance* self, int32_t, ScriptValue* out)
{
    if (!self) return false;
    self->EnsureBoundingBox();
    return Var_PutReal(out, self->*Side);
}

// Converts with Value_ToInt32, not with the float rounding that mask_index and path_endaction use.
// The change goes through the member function, so the field is not written here directly.
bool SetSpriteIndex(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    self->SetSpriteIndex(Value_ToInt32(const_cast<ScriptValue*>(v)));
    return true;
}

// Folds two fields into one value: the frame when the animation stands still, -1 when it runs.
// With image_index 3 this reads 3 at image_speed 0, and -1 at image_speed 0.5.
bool GetImageSingle(CInstance* self, int32_t, ScriptValue* out)
{
    if (!self) return false;
    // A speed that is not 0, or not a number, means the animation runs.
    return Var_PutReal(out, self->image_speed == 0.0f ? self->image_index : -1.0);
}
bool SetImageSingle(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    double d = Var_Real(v);
    // A negative value starts the animation at speed 1 and leaves image_index alone, so it goes on
    // from the current frame. The size of the number does not matter: -1 and -7 do the same.
    if (d < 0) {
        self->image_speed = 1;
    } else {
        // The fraction is kept, so 2.5 stores image_index 2.5. Setting the speed to 0 as well is
        // what makes GetImageSingle return this frame afterwards instead of -1.
        self->image_index = static_cast<float>(d);
        self->image_speed = 0;
    }
    return true;
}
bool GetImageNumber(CInstance* self, int32_t, ScriptValue* out) { return self && Var_PutReal(out, self->GetImageNumber()); }

// Sprite size and origin times the scale; 0 when the index names no sprite.
template <int Which>
bool GetSpriteMetric(CInstance* self, int32_t, ScriptValue* out)
{
    if (!self) return false;
    SpriteInfo info;
    // A missing sprite counts as a successful read of 0, not as a failed read; only a null self
    // returns false.
    if (!Sprite_GetInfo(self->sprite_index, &info)) return Var_PutReal(out, 0);
    // The order of the four values is fixed by the Which arguments in the table: 0 width, 1
    // height, 2 x origin, 3 y origin. The sign of the scale is kept, so a width of 32 at
    // image_xscale -2 gives -64.
    const double values[] = {info.width * (double)self->image_xscale, info.height * (double)self->image_yscale,
                             info.xorigin * (double)self->image_xscale, info.yorigin * (double)self->image_yscale};
    return Var_PutReal(out, values[Which]);
}

bool GetImageBlend(CInstance* self, int32_t, ScriptValue* out) { return self && Var_PutReal(out, self->image_blend); }
bool SetImageBlend(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    // Going through float costs a 24-bit colour nothing, since a float holds every integer up to
    // 16777216 exactly. Larger values may lose low bits, and a negative one wraps in the cast: -1
    // becomes 4294967295.
    self->image_blend = static_cast<uint32_t>(Var_RoundedFloat(v));
    return true;
}
// Rounded like the other integer rows, so 1.5 asks for mask 2, then handed to the member function
// instead of being written to the field.
bool SetMaskIndex(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    self->SetMaskIndex(Var_RoundedFloat(v));
    return true;
}

// Used for positions along a path, which run from 0 to 1: 1.25 stores 1 and -0.5 stores 0. A value
// out of range is pulled in silently and the write still succeeds.
template <float CInstance::*F>
bool SetClampedUnit(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    self->*F = std::clamp(Var_Float(v), 0.0f, 1.0f);
    return true;
}

// The asynchronous pass owns the map of the event being delivered (-1 outside such an event).
bool GetAsyncLoad(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, g_AsyncLoad); }

// One instantiation for each physics variable; the hook does the work. self and index are passed
// on as they came, so the index is not folded to 0 as it is for alarm. When no hook is installed
// or the hook returns false, the read fails and out is left untouched.
template <PhysicsVariable Which>
bool GetPhysics(CInstance* self, int32_t index, ScriptValue* out)
{
    double d = 0;
    if (!g_InstanceHooks.variables.physicsGet || !g_InstanceHooks.variables.physicsGet(self, Which, index, &d)) return false;
    return Var_PutReal(out, d);
}
// The index is dropped here, so a write cannot address an element. The value reaches the hook as a
// double, without narrowing or rounding, and the hook's answer decides whether the write
// succeeded.
template <PhysicsVariable Which>
bool SetPhysics(CInstance* self, int32_t, const ScriptValue* v)
{
    return g_InstanceHooks.variables.physicsSet && g_InstanceHooks.variables.physicsSet(self, Which, Var_Real(v));
}

// This row and the next two, delta_time and webgl_enabled, do not belong to an instance. They
// ignore self and so can be read even when it is null.
bool GetDisplayAA(CInstance*, int32_t, ScriptValue* out)
{
    return Var_PutReal(out, g_Instance.builtins.displayAA);
}
bool GetDeltaTime(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, (double)g_Instance.builtins.deltaTime); }
bool GetWebGL(CInstance*, int32_t, ScriptValue* out) { return Var_PutReal(out, 1); }

// Gives the layer id only when the instance is on a layer that exists and is not dynamic,
// otherwise -1. An instance on dynamic layer 5 reads -1 although its layerId is still 5. Without
// the layerExists hook the answer is also -1, whereas without layerIsDynamic no layer counts as
// dynamic.
bool GetLayer(CInstance* self, int32_t, ScriptValue* out)
{
    if (!self) return false;
    int32_t id = self->layerId;
    bool shown = self->onLayer && g_InstanceHooks.variables.layerExists && g_InstanceHooks.variables.layerExists(id) &&
                 !(g_InstanceHooks.variables.layerIsDynamic && g_InstanceHooks.variables.layerIsDynamic(id));
    return Var_PutReal(out, shown ? id : -1);
}
// Works in a fixed order: leave the old layer, store the new id, join the new layer. The leaving
// part needs the old layerId, so the new one must not be stored any earlier.
bool SetLayer(CInstance* self, int32_t, const ScriptValue* v)
{
    if (!self) return false;
    if (self->onLayer) {
        if (g_InstanceHooks.variables.layerRemoveInstance && g_InstanceHooks.variables.layerExists && g_InstanceHooks.variables.layerExists(self->layerId)) {
            g_InstanceHooks.variables.layerRemoveInstance(self);
        } else {
            // The old layer is gone or cannot be asked, so there is no list to leave; the
            // instance's own record of being on a layer is cleared by hand.
            self->onLayer = false;
            self->layerId = -1;
        }
    }
    // Truncated, not rounded as most integer rows are: 3.9 selects layer 3.
    self->layerId = Real_TruncToInt32(Var_Real(v));
    // An id that names no existing layer stays in layerId, but the instance is added nowhere. The
    // write still returns true, so a script learns of it only by reading the variable back.
    if (g_InstanceHooks.variables.layerExists && g_InstanceHooks.variables.layerExists(self->layerId) && g_InstanceHooks.variables.layerAddInstance)
        g_InstanceHooks.variables.layerAddInstance(self->layerId, self);
    return true;
}

// Both macros take the enumerator once, so the getter and setter of a row cannot end up on
// different physics variables.
#define PHY_RW(name, which) {name, GetPhysics<which>, SetPhysics<which>}
#define PHY_RO(name, which) {name, GetPhysics<which>, nullptr}

// Each row is a name, a getter and a setter; a null setter marks a variable that has no write.
// Reading and writing need not mirror each other: speed, direction and the image scales are read
// straight from their fields but written through CInstance members. Giving such a row SetF instead
// would bypass whatever those members do besides storing the value.
const BuiltinVariableRow kInstanceRows[] = {
    {"x", GetMotion<&CInstance::x>, SetX},
    {"y", GetMotion<&CInstance::y>, SetY},
    {"xprevious", GetF<&CInstance::xprevious>, SetF<&CInstance::xprevious>},
    {"yprevious", GetF<&CInstance::yprevious>, SetF<&CInstance::yprevious>},
    {"xstart", GetF<&CInstance::xstart>, SetF<&CInstance::xstart>},
    {"ystart", GetF<&CInstance::ystart>, SetF<&CInstance::ystart>},
    {"hspeed", GetMotion<&CInstance::hspeed>, SetThrough<&CInstance::SetHSpeed>},
    {"vspeed", GetMotion<&CInstance::vspeed>, SetThrough<&CInstance::SetVSpeed>},
    {"direction", GetF<&CInstance::direction>, SetThrough<&CInstance::SetDirection>},
    {"speed", GetF<&CInstance::speed>, SetThrough<&CInstance::SetSpeed>},
    {"friction", GetF<&CInstance::friction>, SetF<&CInstance::friction>},
    {"gravity", GetF<&CInstance::gravity>, SetF<&CInstance::gravity>},
    {"gravity_direction", GetF<&CInstance::gravity_direction>, SetF<&CInstance::gravity_direction>},
    {"object_index", GetI<&CInstance::object_index>, nullptr},
    {"id", GetI<&CInstance::id>, nullptr},
    {"alarm", GetAlarm, SetAlarm},
    {"solid", GetB<&CInstance::solid>, SetBNonZero<&CInstance::solid>},
    {"visible", GetB<&CInstance::visible>, SetBNonZero<&CInstance::visible>},
    {"persistent", GetB<&CInstance::persistent>, SetBNonZero<&CInstance::persistent>},
    {"depth", GetF<&CInstance::depth>, SetDepth},
    {"bbox_left", GetBBox<&CInstance::bboxLeft>, nullptr},
    {"bbox_right", GetBBox<&CInstance::bboxRight>, nullptr},
    {"bbox_top", GetBBox<&CInstance::bboxTop>, nullptr},
    {"bbox_bottom", GetBBox<&CInstance::bboxBottom>, nullptr},
    {"sprite_index", GetI<&CInstance::sprite_index>, SetSpriteIndex},
    {"image_index", GetF<&CInstance::image_index>, SetF<&CInstance::image_index>},
    {"image_single", GetImageSingle, SetImageSingle},
    {"image_number", GetImageNumber, nullptr},
    {"sprite_width", GetSpriteMetric<0>, nullptr},
    {"sprite_height", GetSpriteMetric<1>, nullptr},
    {"sprite_xoffset", GetSpriteMetric<2>, nullptr},
    {"sprite_yoffset", GetSpriteMetric<3>, nullptr},
    {"image_xscale", GetF<&CInstance::image_xscale>, SetThrough<&CInstance::SetImageXScale>},
    {"image_yscale", GetF<&CInstance::image_yscale>, SetThrough<&CInstance::SetImageYScale>},
    {"image_angle", GetF<&CInstance::image_angle>, SetThrough<&CInstance::SetImageAngle>},
    {"image_alpha", GetF<&CInstance::image_alpha>, SetF<&CInstance::image_alpha>},
    {"image_blend", GetImageBlend, SetImageBlend},
    {"image_speed", GetF<&CInstance::image_speed>, SetF<&CInstance::image_speed>},
    {"mask_index", GetI<&CInstance::mask_index>, SetMaskIndex},
    {"path_index", GetI<&CInstance::path_index>, nullptr},
    {"path_position", GetF<&CInstance::path_position>, SetClampedUnit<&CInstance::path_position>},
    {"path_positionprevious", GetF<&CInstance::path_positionprevious>, SetClampedUnit<&CInstance::path_positionprevious>},
    {"path_speed", GetF<&CInstance::path_speed>, SetF<&CInstance::path_speed>},
    {"path_scale", GetF<&CInstance::path_scale>, SetF<&CInstance::path_scale>},
    {"path_orientation", GetF<&CInstance::path_orientation>, SetF<&CInstance::path_orientation>},
    {"path_endaction", GetI<&CInstance::path_endaction>, SetIRoundedFloat<&CInstance::path_endaction>},
    {"timeline_index", GetI<&CInstance::timeline_index>, SetIRoundedFloat<&CInstance::timeline_index>},
    {"timeline_position", GetF<&CInstance::timeline_position>, SetF<&CInstance::timeline_position>},
    {"timeline_speed", GetF<&CInstance::timeline_speed>, SetF<&CInstance::timeline_speed>},
    {"timeline_running", GetB<&CInstance::timeline_running>, SetBOneOrMore<&CInstance::timeline_running>},
    {"timeline_loop", GetB<&CInstance::timeline_loop>, SetBOneOrMore<&CInstance::timeline_loop>},
    {"async_load", GetAsyncLoad, nullptr},
    PHY_RW("phy_rotation", PHY_ROTATION),
    PHY_RW("phy_position_x", PHY_POSITION_X),
    PHY_RW("phy_position_y", PHY_POSITION_Y),
    PHY_RW("phy_angular_velocity", PHY_ANGULAR_VELOCITY),
    PHY_RW("phy_linear_velocity_x", PHY_LINEAR_VELOCITY_X),
    PHY_RW("phy_linear_velocity_y", PHY_LINEAR_VELOCITY_Y),
    PHY_RW("phy_speed_x", PHY_SPEED_X),
    PHY_RW("phy_speed_y", PHY_SPEED_Y),
    PHY_RW("phy_angular_damping", PHY_ANGULAR_DAMPING),
    PHY_RW("phy_linear_damping", PHY_LINEAR_DAMPING),
    PHY_RW("phy_bullet", PHY_BULLET),
    PHY_RW("phy_fixed_rotation", PHY_FIXED_ROTATION),
    PHY_RW("phy_active", PHY_ACTIVE),
    PHY_RO("phy_mass", PHY_MASS),
    PHY_RO("phy_inertia", PHY_INERTIA),
    PHY_RO("phy_com_x", PHY_COM_X),
    PHY_RO("phy_com_y", PHY_COM_Y),
    PHY_RO("phy_speed", PHY_SPEED),
    PHY_RO("phy_dynamic", PHY_DYNAMIC),
    PHY_RO("phy_kinematic", PHY_KINEMATIC),
    PHY_RO("phy_sleeping", PHY_SLEEPING),
    PHY_RO("phy_position_xprevious", PHY_POSITION_XPREVIOUS),
    PHY_RO("phy_position_yprevious", PHY_POSITION_YPREVIOUS),
    PHY_RO("phy_collision_points", PHY_COLLISION_POINTS),
    PHY_RO("phy_collision_x", PHY_COLLISION_X),
    PHY_RO("phy_collision_y", PHY_COLLISION_Y),
    PHY_RO("phy_col_normal_x", PHY_COL_NORMAL_X),
    PHY_RO("phy_col_normal_y", PHY_COL_NORMAL_Y),
    {"display_aa", GetDisplayAA, nullptr},
    {"delta_time", GetDeltaTime, nullptr},
    {"webgl_enabled", GetWebGL, nullptr},
    {"layer", GetLayer, SetLayer},
};
// Adding or removing a row stops the build here until the number is changed on purpose.
static_assert(sizeof(kInstanceRows) / sizeof(kInstanceRows[0]) == 84, "84 instance variables");
}

// The table and its accessors have internal linkage, so registration is the way other code reaches
// them.
void Variable_RegisterInstanceBuiltins() { Variable_RegisterBuiltinTable(kInstanceRows); }
