// The particle built-ins: argument conversion and one call into the particle module each.
#include "runner/effects/ParticleBuiltins.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/effects/ParticleEffects.h"
#include "runner/effects/Particles.h"

namespace {

// Only `result` and `args` get names; the two instances and the argument count stay unnamed, so a
// body cannot use them. Bodies therefore index `args` by fixed positions and rely on the count in
// their table row. The `(void)` casts in the bodies mark a parameter as deliberately unused.
#define PART_BUILTIN(name) void name(ScriptValue& result, CInstance*, CInstance*, int, ScriptValue* args)

int32_t I(const ScriptValue* a, int i) { return Arg_GetInt32(a, i); }
float F(const ScriptValue* a, int i) { return Arg_GetFloat(a, i); }
bool B(const ScriptValue* a, int i) { return Arg_GetBool(a, i); }
// Every answer leaves as a real, indices and counts included; int32 values fit a double exactly.
void Answer(ScriptValue& result, double v) { Value_SetReal(&result, v); }

// Types.
PART_BUILTIN(F_TypeCreate) { (void)args, Answer(result, ParticleType_Create()); }
// Built-ins without an answer leave `result` just as the caller handed it over, so any default
// value has to be set before the call.
PART_BUILTIN(F_TypeDestroy) { (void)result, ParticleType_Delete(I(args, 0)); }
// Existence is answered as the real 1 or 0, not as a value of a boolean kind.
PART_BUILTIN(F_TypeExists) { Answer(result, ParticleType_Exists(I(args, 0)) ? 1 : 0); }
PART_BUILTIN(F_TypeClear) { (void)result, ParticleType_Clear(I(args, 0)); }
PART_BUILTIN(F_TypeShape) { (void)result, ParticleType_SetShape(I(args, 0), I(args, 1)); }
PART_BUILTIN(F_TypeSprite) { (void)result, ParticleType_SetSprite(I(args, 0), I(args, 1), B(args, 2), B(args, 3), B(args, 4)); }
// C++ does not fix the order in which the arguments of one call are evaluated, so with several bad
// arguments it is open which fetch reports first. Nothing here may depend on that order.
PART_BUILTIN(F_TypeSize) { (void)result, ParticleType_SetSize(I(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4)); }
PART_BUILTIN(F_TypeScale) { (void)result, ParticleType_SetScale(I(args, 0), F(args, 1), F(args, 2)); }
PART_BUILTIN(F_TypeLife) { (void)result, ParticleType_SetLife(I(args, 0), I(args, 1), I(args, 2)); }
PART_BUILTIN(F_TypeStep) { (void)result, ParticleType_SetStep(I(args, 0), I(args, 1), I(args, 2)); }
PART_BUILTIN(F_TypeDeath) { (void)result, ParticleType_SetDeath(I(args, 0), I(args, 1), I(args, 2)); }
PART_BUILTIN(F_TypeSpeed) { (void)result, ParticleType_SetSpeed(I(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4)); }
PART_BUILTIN(F_TypeDirection)
{
    (void)result, ParticleType_SetDirection(I(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4));
}
PART_BUILTIN(F_TypeOrientation)
{
    (void)result, ParticleType_SetOrientation(I(args, 0), F(args, 1), F(args, 2), F(args, 3), F(args, 4), B(args, 5));
}
PART_BUILTIN(F_TypeGravity) { (void)result, ParticleType_SetGravity(I(args, 0), F(args, 1), F(args, 2)); }
PART_BUILTIN(F_TypeColourMix) { (void)result, ParticleType_SetColourMix(I(args, 0), I(args, 1), I(args, 2)); }
PART_BUILTIN(F_TypeColourRGB)
{
    (void)result;
    // Script arguments 1 to 6 become entries 0 to 5. A braced list is evaluated left to right, so
    // these six are fetched in order, and the type index, argument 0, only after them. The array
    // lives on the stack, so its address is good only during the call below.
    const int32_t ranges[6] = {I(args, 1), I(args, 2), I(args, 3), I(args, 4), I(args, 5), I(args, 6)};
    ParticleType_SetColourRGB(I(args, 0), ranges);
}
PART_BUILTIN(F_TypeColourHSV)
{
    (void)result;
    // The same layout as the RGB built-in; the numbers are passed on unconverted, so any colour
    // conversion is up to the called function.
    const int32_t ranges[6] = {I(args, 1), I(args, 2), I(args, 3), I(args, 4), I(args, 5), I(args, 6)};
    ParticleType_SetColourHSV(I(args, 0), ranges);
}
PART_BUILTIN(F_TypeColour1) { (void)result, ParticleType_SetColour1(I(args, 0), I(args, 1)); }
PART_BUILTIN(F_TypeColour2) { (void)result, ParticleType_SetColour2(I(args, 0), I(args, 1), I(args, 2)); }
// Serves four script names: the ones ending in 3 and the ones without a number, in both spellings.
// A change here reaches all of them.
PART_BUILTIN(F_TypeColour3) { (void)result, ParticleType_SetColour3(I(args, 0), I(args, 1), I(args, 2), I(args, 3)); }
PART_BUILTIN(F_TypeAlpha1) { (void)result, ParticleType_SetAlpha1(I(args, 0), F(args, 1)); }
PART_BUILTIN(F_TypeAlpha2) { (void)result, ParticleType_SetAlpha2(I(args, 0), F(args, 1), F(args, 2)); }
PART_BUILTIN(F_TypeAlpha3) { (void)result, ParticleType_SetAlpha3(I(args, 0), F(args, 1), F(args, 2), F(args, 3)); }
PART_BUILTIN(F_TypeBlend) { (void)result, ParticleType_SetBlend(I(args, 0), B(args, 1)); }

// Systems.
PART_BUILTIN(F_SystemCreate) { (void)args, Answer(result, ParticleSystem_Create()); }
PART_BUILTIN(F_SystemDestroy) { (void)result, ParticleSystem_Delete(I(args, 0)); }
PART_BUILTIN(F_SystemExists) { Answer(result, ParticleSystem_Exists(I(args, 0)) ? 1 : 0); }
PART_BUILTIN(F_SystemClear) { (void)result, ParticleSystem_Clear(I(args, 0)); }
PART_BUILTIN(F_SystemDrawOrder) { (void)result, ParticleSystem_SetDrawOrder(I(args, 0), B(args, 1)); }
PART_BUILTIN(F_SystemDepth) { (void)result, ParticleSystem_SetDepth(I(args, 0), F(args, 1)); }
PART_BUILTIN(F_SystemPosition) { (void)result, ParticleSystem_SetPosition(I(args, 0), F(args, 1), F(args, 2)); }
PART_BUILTIN(F_SystemAutoUpdate) { (void)result, ParticleSystem_SetAutomaticUpdate(I(args, 0), B(args, 1)); }
PART_BUILTIN(F_SystemAutoDraw) { (void)result, ParticleSystem_SetAutomaticDraw(I(args, 0), B(args, 1)); }
PART_BUILTIN(F_SystemUpdate) { (void)result, ParticleSystem_Update(I(args, 0)); }
PART_BUILTIN(F_SystemDrawIt) { (void)result, ParticleSystem_Draw(I(args, 0)); }

// Particles.
PART_BUILTIN(F_ParticlesCreate)
{
    (void)result, ParticleSystem_CreateParticles(I(args, 0), F(args, 1), F(args, 2), I(args, 3), I(args, 4));
}
PART_BUILTIN(F_ParticlesCreateColour)
{
    (void)result;
    // The fifth argument is fetched as int32 and then reinterpreted as unsigned, which keeps all
    // 32 bits: -1 becomes 0xFFFFFFFF. The plain version above has no such argument, so its last
    // one sits at position 4 and here at position 5.
    ParticleSystem_CreateParticlesColour(I(args, 0), F(args, 1), F(args, 2), I(args, 3), uint32_t(I(args, 4)), I(args, 5));
}
PART_BUILTIN(F_ParticlesClear) { (void)result, ParticleSystem_ClearParticles(I(args, 0)); }
PART_BUILTIN(F_ParticlesCount) { Answer(result, ParticleSystem_ParticleCount(I(args, 0))); }

// Emitters.
PART_BUILTIN(F_EmitterCreate) { Answer(result, ParticleEmitter_Create(I(args, 0))); }
PART_BUILTIN(F_EmitterDestroy) { (void)result, ParticleEmitter_Delete(I(args, 0), I(args, 1)); }
PART_BUILTIN(F_EmitterDestroyAll) { (void)result, ParticleEmitter_DeleteAll(I(args, 0)); }
PART_BUILTIN(F_EmitterExists) { Answer(result, ParticleEmitter_Exists(I(args, 0), I(args, 1)) ? 1 : 0); }
PART_BUILTIN(F_EmitterClear) { (void)result, ParticleEmitter_Clear(I(args, 0), I(args, 1)); }
PART_BUILTIN(F_EmitterRegion)
{
    (void)result;
    // The widest built-in here: two indices, four floats, then two integers, which is why its row
    // says 8.
    ParticleEmitter_SetRegion(I(args, 0), I(args, 1), F(args, 2), F(args, 3), F(args, 4), F(args, 5), I(args, 6), I(args, 7));
}
PART_BUILTIN(F_EmitterBurst) { (void)result, ParticleEmitter_Burst(I(args, 0), I(args, 1), I(args, 2), I(args, 3)); }
PART_BUILTIN(F_EmitterStream) { (void)result, ParticleEmitter_SetStream(I(args, 0), I(args, 1), I(args, 2), I(args, 3)); }

// Effects.
PART_BUILTIN(F_EffectBelow) { (void)result, Effect_Create(true, I(args, 0), F(args, 1), F(args, 2), I(args, 3), uint32_t(I(args, 4))); }
PART_BUILTIN(F_EffectAbove) { (void)result, Effect_Create(false, I(args, 0), F(args, 1), F(args, 2), I(args, 3), uint32_t(I(args, 4))); }
PART_BUILTIN(F_EffectClear) { (void)result, (void)args, Effect_Clear(); }

// The number after each function equals the arguments its body reads, so it must change with the
// body: part_type_orientation reads up to args[5] and says 6. American and British spellings are
// separate rows that share one function, so a new colour built-in needs both rows.
const BuiltinRegistration kParticleBuiltins[] = {
    {"part_type_create", F_TypeCreate, 0, 1},
    {"part_type_destroy", F_TypeDestroy, 1, 1},
    {"part_type_exists", F_TypeExists, 1, 1},
    {"part_type_clear", F_TypeClear, 1, 1},
    {"part_type_shape", F_TypeShape, 2, 1},
    {"part_type_sprite", F_TypeSprite, 5, 1},
    {"part_type_size", F_TypeSize, 5, 1},
    {"part_type_scale", F_TypeScale, 3, 1},
    {"part_type_life", F_TypeLife, 3, 1},
    {"part_type_step", F_TypeStep, 3, 1},
    {"part_type_death", F_TypeDeath, 3, 1},
    {"part_type_speed", F_TypeSpeed, 5, 1},
    {"part_type_direction", F_TypeDirection, 5, 1},
    {"part_type_orientation", F_TypeOrientation, 6, 1},
    {"part_type_gravity", F_TypeGravity, 3, 1},
    {"part_type_color_mix", F_TypeColourMix, 3, 1},
    {"part_type_colour_mix", F_TypeColourMix, 3, 1},
    {"part_type_color_rgb", F_TypeColourRGB, 7, 1},
    {"part_type_colour_rgb", F_TypeColourRGB, 7, 1},
    {"part_type_color_hsv", F_TypeColourHSV, 7, 1},
    {"part_type_colour_hsv", F_TypeColourHSV, 7, 1},
    {"part_type_color1", F_TypeColour1, 2, 1},
    {"part_type_colour1", F_TypeColour1, 2, 1},
    {"part_type_color2", F_TypeColour2, 3, 1},
    {"part_type_colour2", F_TypeColour2, 3, 1},
    {"part_type_color3", F_TypeColour3, 4, 1},
    {"part_type_color", F_TypeColour3, 4, 1},
    {"part_type_colour3", F_TypeColour3, 4, 1},
    {"part_type_colour", F_TypeColour3, 4, 1},
    {"part_type_alpha1", F_TypeAlpha1, 2, 1},
    {"part_type_alpha2", F_TypeAlpha2, 3, 1},
    {"part_type_alpha3", F_TypeAlpha3, 4, 1},
    {"part_type_alpha", F_TypeAlpha3, 4, 1},
    {"part_type_blend", F_TypeBlend, 2, 1},
    {"part_system_create", F_SystemCreate, 0, 1},
    {"part_system_destroy", F_SystemDestroy, 1, 1},
    {"part_system_exists", F_SystemExists, 1, 1},
    {"part_system_clear", F_SystemClear, 1, 1},
    {"part_system_draw_order", F_SystemDrawOrder, 2, 1},
    {"part_system_depth", F_SystemDepth, 2, 1},
    {"part_system_position", F_SystemPosition, 3, 1},
    {"part_system_automatic_update", F_SystemAutoUpdate, 2, 1},
    {"part_system_automatic_draw", F_SystemAutoDraw, 2, 1},
    {"part_system_update", F_SystemUpdate, 1, 1},
    {"part_system_drawit", F_SystemDrawIt, 1, 1},
    {"part_particles_create", F_ParticlesCreate, 5, 1},
    {"part_particles_create_color", F_ParticlesCreateColour, 6, 1},
    {"part_particles_create_colour", F_ParticlesCreateColour, 6, 1},
    {"part_particles_clear", F_ParticlesClear, 1, 1},
    {"part_particles_count", F_ParticlesCount, 1, 1},
    {"part_emitter_create", F_EmitterCreate, 1, 1},
    {"part_emitter_destroy", F_EmitterDestroy, 2, 1},
    {"part_emitter_destroy_all", F_EmitterDestroyAll, 1, 1},
    {"part_emitter_exists", F_EmitterExists, 2, 1},
    {"part_emitter_clear", F_EmitterClear, 2, 1},
    {"part_emitter_region", F_EmitterRegion, 8, 1},
    {"part_emitter_burst", F_EmitterBurst, 4, 1},
    {"part_emitter_stream", F_EmitterStream, 4, 1},
    {"effect_create_below", F_EffectBelow, 5, 1},
    {"effect_create_above", F_EffectAbove, 5, 1},
    {"effect_clear", F_EffectClear, 0, 1},
};

} // namespace

// The functions and the table sit in the unnamed namespace, so this call is how they become
// reachable from outside. The table has static storage, so pointers into it stay valid after the
// call returns.
void InitParticleFunctions() { Code_Function_AddTable(kParticleBuiltins); }
