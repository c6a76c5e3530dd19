// The light built-ins: one function under its older d3d_light_ name and its newer draw_light_ name, and the
// getters of the newer set.
#include "runner/graphics/builtins/Builtins3D.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/model/LightSet.h"

#include <cstdint>

namespace {

// Turns script arguments into calls on the light set and reads its state back for the getters. The
// defining and enabling handlers pass their index through one range check and change nothing when
// it fails. The older and newer tables point at the same handlers, so both sets of names act on
// the same lights in g_Graphics; the getters appear only in the newer table.
float F(const ScriptValue* args, int i) { return Arg_GetFloat(args, i); }

// The light index of the first argument; false, with the error shown, outside 0..7.
bool LightIndex(const ScriptValue* args, int* index)
{
    *index = Arg_GetInt32(args, 0);
    // The index is stored before it is tested, so callers may use it only when this returns true.
    if (*index >= 0 && *index < LightSet_Count) return true;
    Error_ReportRuntime("Light index out of range - must be between 0 and 7 (inclusive)", false);
    return false;
}

// The colour is read as a signed 32-bit integer and reinterpreted as unsigned, so its bits are
// kept.
GFX_BUILTIN(F_LightDefineAmbient) { Lights_SetAmbient(uint32_t(Arg_GetInt32(args, 0))); }

GFX_BUILTIN(F_LightDefineDirection)
{
    int index;
    if (LightIndex(args, &index))
        Lights_DefineDirectional(index, F(args, 1), F(args, 2), F(args, 3), uint32_t(Arg_GetInt32(args, 4)));
}

GFX_BUILTIN(F_LightDefinePoint)
{
    int index;
    if (LightIndex(args, &index))
        Lights_DefinePoint(index, F(args, 1), F(args, 2), F(args, 3), F(args, 4), uint32_t(Arg_GetInt32(args, 5)));
}

GFX_BUILTIN(F_LightEnable)
{
    int index;
    if (LightIndex(args, &index)) Lights_Enable(index, Arg_GetBool(args, 1));
}

GFX_BUILTIN(F_SetLighting) { Lights_SetLighting(Arg_GetBool(args, 0)); }
GFX_BUILTIN(F_LightGetAmbient) { Value_SetReal(&result, double(g_Graphics.lights.ambient)); }
GFX_BUILTIN(F_GetLighting) { Value_SetReal(&result, g_Graphics.lights.lighting ? 1 : 0); }

// Truncates rather than rounds: 1.0 gives 255 and 0.5 gives 127. The channel is expected in 0..1,
// as a larger one would spill into the next byte of the packed colour.
uint32_t ColourByte(float channel) { return uint32_t(channel * 255.0f); }

GFX_BUILTIN(F_LightGet)
{
    // The table registers this with a variable argument count, so the handler has to check the
    // count before it reads the index.
    if (argc != 1) {
        Error_ReportRuntime("draw_light_get() - wrong number of arguments - should take light index", false);
        return;
    }
    int index = Arg_GetInt32(args, 0);
    if (index < 0 || index >= LightSet_Count) {
        Error_ReportRuntime("draw_light_get() - light index out of range", false);
        return;
    }
    const LightRecord& light = g_Graphics.lights.lights[index];
    // A point light reports its position and range, any other kind its direction record; four
    // floats are read from whichever is chosen.
    const float* record = light.kind == Light_Point ? light.positionRange : light.direction;
    // Channel 0 lands in the lowest byte and channel 3 in the highest: (1, 0.5, 0, 1) gives 255 +
    // 127 * 256 + 255 * 16777216 = 4278222847.
    uint32_t colour = ColourByte(light.colour[0]) + ColourByte(light.colour[1]) * 256u +
                      ColourByte(light.colour[2]) * 65536u + ColourByte(light.colour[3]) * 16777216u;
    // The positions in this array are what scripts index: enabled, kind, four record values, then
    // colour. It holds doubles because a float cannot keep a 32-bit colour exactly.
    const double values[7] = {light.enabled != 0.0f ? 1.0 : 0.0, double(light.kind), record[0], record[1],
                              record[2], record[3], double(colour)};
    GfxBuiltin_SetRealRowD(result, values, 7);
}

const BuiltinRegistration kOlderLightBuiltins[] = {
    {"d3d_light_define_ambient", F_LightDefineAmbient, 1, 0},
    {"d3d_light_define_direction", F_LightDefineDirection, 5, 0},
    {"d3d_light_define_point", F_LightDefinePoint, 6, 0},
    {"d3d_light_enable", F_LightEnable, 2, 0},
    {"d3d_set_lighting", F_SetLighting, 1, 0},
};

const BuiltinRegistration kNewerLightBuiltins[] = {
    {"draw_light_define_ambient", F_LightDefineAmbient, 1, 0},
    {"draw_light_define_direction", F_LightDefineDirection, 5, 0},
    {"draw_light_define_point", F_LightDefinePoint, 6, 0},
    {"draw_light_enable", F_LightEnable, 2, 0},
    {"draw_set_lighting", F_SetLighting, 1, 0},
    {"draw_light_get_ambient", F_LightGetAmbient, 0, 0},
    {"draw_light_get", F_LightGet, BUILTIN_VARIABLE_ARGS, 0},
    {"draw_get_lighting", F_GetLighting, 0, 0},
};

} // namespace

void Light_RegisterOlderBuiltins() { Code_Function_AddTable(kOlderLightBuiltins); }
void Light_RegisterNewerBuiltins() { Code_Function_AddTable(kNewerLightBuiltins); }
