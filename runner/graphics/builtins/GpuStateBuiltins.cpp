// The gpu_ setters and getters of the newer data format: render and sampler states one by one over the
// state cache, with their argument checks.
#include "runner/graphics/builtins/Builtins3D.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"

#include <bit>
#include <cstring>
#include <string>

namespace {

// Lets scripts change and read the cached render and sampler states, with the argument checks done
// in the handlers because nearly all rows are registered with kAny. Setters put -1 in result
// first, then check the arguments, and only then write through g_States or a GR_ function, so a
// refused call is reported and changes no state. Functions for a single state share two templates
// driven by kSingleSetters and kStateGetters. GpuState_RegisterBuiltins adds the table and then
// the state map functions.
void Real(ScriptValue& result, double v) { Value_SetReal(&result, v); }
void Set(int id, int value) { g_States.SetRenderState(id, value); }
int Get(int id) { return g_States.GetRenderState(id); }

// The name comes without brackets because the text begins with them, which lets one text serve
// several functions.
void Report(const char* name, const char* text)
{
    std::string message = std::string(name) + text;
    Error_ReportRuntime(message.c_str(), false);
}

// The values of a setter: n separate arguments, or one array whose first row holds exactly n values.
// Reports and answers null otherwise.
const ScriptValue* Values(int argc, const ScriptValue* args, int n, const char* countError, const char* arrayError)
{
    // The pointer returned is borrowed, either args itself or storage inside the script's array,
    // so it must not be freed or kept after the call. Callers use n = 2 or 4; with n = 1 this test
    // would take a lone array as the value itself.
    if (argc == n) return args;
    if (argc != 1) {
        Error_ReportRuntime(countError, false);
        return nullptr;
    }
    const ScriptValue& a = args[0];
    // The tests run left to right, so the first row is looked at only once the array and its row
    // storage are known to exist. The length must match exactly: a row of 5 is refused where 4 are
    // wanted. Further rows are ignored.
    if (a.Kind() != VALUE_ARRAY || !a.arr || a.arr->rowCount < 1 || !a.arr->rows || a.arr->rows[0].length != n ||
        !a.arr->rows[0].items) {
        Error_ReportRuntime(arrayError, false);
        return nullptr;
    }
    return a.arr->rows[0].items;
}

// ---- setters: every one answers -1 ----

// One-argument setters of a switch or a number: the state, whether the value is a switch, and the count text.
struct SingleSetter {
    const char* name;
    int         state;
    // True stores the argument as 0 or 1; false stores its integer unchanged, so
    // gpu_set_blendenable(2) puts 2 in the state.
    bool        boolean;
    const char* countText;
};

const char kTrueFalseText[] = "() - wrong number of parameters (takes a single true\false parameter)";
const char kSingleText[] = "() - should be passed a single parameter";

// The position of a row is its identity: F_SetSingle<4> means gpu_set_cullmode. A row inserted in
// the middle shifts those after it, and the indexes in kGpuBuiltins must then be changed to match;
// adding at the end avoids that.
const SingleSetter kSingleSetters[] = {
    {"gpu_set_blendenable", GPURS_AlphaBlendEnable, false, kTrueFalseText},
    {"gpu_set_ztestenable", GPURS_ZEnable, false, kTrueFalseText},
    {"gpu_set_zfunc", GPURS_ZFunc, false, kSingleText},
    {"gpu_set_zwriteenable", GPURS_ZWriteEnable, true, kTrueFalseText},
    {"gpu_set_cullmode", GPURS_CullMode, false, kSingleText},
    {"gpu_set_alphatestenable", GPURS_AlphaTestEnable, true, kTrueFalseText},
    {"gpu_set_alphatestref", GPURS_AlphaRef, false, kSingleText},
    {"gpu_set_alphatestfunc", GPURS_AlphaFunc, false, kSingleText},
};

// One function is instantiated for each row index, so the shared body knows its state at compile
// time and the handler signature stays the same as for the others.
template <int I>
GFX_BUILTIN(F_SetSingle)
{
    const SingleSetter& s = kSingleSetters[I];
    Real(result, -1);
    if (argc != 1) {
        Report(s.name, s.countText);
        return;
    }
    Set(s.state, s.boolean ? (Arg_GetBool(args, 0) ? 1 : 0) : Arg_GetInt32(args, 0));
}

GFX_BUILTIN(F_SetFog)
{
    Real(result, -1);
    const ScriptValue* v = Values(argc, args, 4, "gpu_set_fog() - wrong number of parameters (parameters are (enable, color, start, end))",
                                  "gpu_set_fog() - invalid array (must be 4 values)");
    if (!v) return;
    int on = Arg_GetInt32(v, 0);
    Set(GPURS_FogEnable, on);
    // With fog off the other three values are ignored, though they must still be passed. The
    // stored colour and range stay as they were.
    if (!on) return;
    uint32_t c = uint32_t(Arg_GetInt32(v, 1));
    // Script colours have red in the low byte, while this state takes it in bits 16 to 23. Red and
    // blue change places, green stays, and the top byte is set to 0xFF: 0x336699 becomes
    // 0xFF996633.
    Set(GPURS_FogColor, int(0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF)));
    // The cache holds integers, so the bit pattern of the float is stored and not a rounded
    // number: 1.0 goes in as 0x3F800000. F_GetFog casts it back the same way.
    Set(GPURS_FogStart, std::bit_cast<int>(Arg_GetFloat(v, 2)));
    Set(GPURS_FogEnd, std::bit_cast<int>(Arg_GetFloat(v, 3)));
}

GFX_BUILTIN(F_SetBlendMode)
{
    Real(result, -1);
    if (argc != 1) {
        Report("gpu_set_blendmode", kSingleText);
        return;
    }
    GR_SetBlendMode(Arg_GetInt32(args, 0));
    // Switches off what an earlier gpu_set_blendmode_ext_sepalpha switched on; otherwise the
    // separate alpha setting would outlast the change to a plain blend mode.
    Set(GPURS_SepAlphaEnable, 0);
}

GFX_BUILTIN(F_SetBlendModeExt)
{
    Real(result, -1);
    const ScriptValue* v = Values(argc, args, 2, "gpu_set_blendmode_ext() - should be passed two parameters",
                                  "gpu_set_blendmode_ext() - invalid array (must be 2 values)");
    if (!v) return;
    GR_SetBlendModeExt(Arg_GetInt32(v, 0), Arg_GetInt32(v, 1));
    Set(GPURS_SepAlphaEnable, 0);
}

GFX_BUILTIN(F_SetBlendModeExtSepAlpha)
{
    Real(result, -1);
    const ScriptValue* v = Values(argc, args, 4, "gpu_set_blendmode_ext_sepalpha() - should be passed four parameters",
                                  "gpu_set_blendmode_ext_sepalpha() - invalid array (must be 4 values)");
    if (!v) return;
    // Written straight to the cache because GR_SetBlendModeExt takes only two factors. The order
    // is source, destination, source alpha, destination alpha, the same in which the matching
    // getter returns them.
    Set(GPURS_SrcBlend, Arg_GetInt32(v, 0));
    Set(GPURS_DestBlend, Arg_GetInt32(v, 1));
    Set(GPURS_SrcBlendAlpha, Arg_GetInt32(v, 2));
    Set(GPURS_DestBlendAlpha, Arg_GetInt32(v, 3));
    Set(GPURS_SepAlphaEnable, 1);
}

GFX_BUILTIN(F_SetColourWriteEnable)
{
    Real(result, -1);
    const ScriptValue* v = Values(argc, args, 4, "gpu_set_colourwriteenable() - should be passed four parameters",
                                  "gpu_set_colourwriteenable() - invalid array (must be 4 values)");
    if (!v) return;
    // Each value is read as an integer and compared with 0, so 2 and -1 both count as on.
    GR_SetColourWriteEnable(Arg_GetInt32(v, 0) != 0, Arg_GetInt32(v, 1) != 0, Arg_GetInt32(v, 2) != 0,
                            Arg_GetInt32(v, 3) != 0);
}

GFX_BUILTIN(F_SetTexFilter)
{
    Real(result, -1);
    if (argc != 1) return Report("gpu_set_texfilter", kSingleText);
    GR_SetInterpolation(Arg_GetBool(args, 0));
}

GFX_BUILTIN(F_SetTexRepeat)
{
    Real(result, -1);
    if (argc != 1) return Report("gpu_set_texrepeat", kSingleText);
    GR_SetTextureRepeat(Arg_GetBool(args, 0));
}

GFX_BUILTIN(F_SetTexFilterExt)
{
    Real(result, -1);
    if (argc != 2) {
        Error_ReportRuntime("gpu_set_texfilter_ext() - incorrect number of parameters, should be (stage,linear)", false);
        return;
    }
    GR_SetInterpolationExt(Arg_GetInt32(args, 0), Arg_GetBool(args, 1));  // a stage outside 0..7 does nothing
}

GFX_BUILTIN(F_SetTexRepeatExt)
{
    Real(result, -1);
    if (argc != 2) {
        Error_ReportRuntime("gpu_set_texrepeat_ext() - incorrect number of parameters, should be (stage,repeat)", false);
        return;
    }
    GR_SetTextureRepeatExt(Arg_GetInt32(args, 0), Arg_GetBool(args, 1));
}

// ---- getters ----

// Getters without arguments: what they read, and their default result when given any.
enum GetterForm { Get_Switch, Get_Unsigned, Get_Value };

struct StateGetter {
    const char* name;
    int         state;
    // Decides how the stored integer becomes a number. A stored -1 is answered as 1 by Get_Switch,
    // as 4294967295 by Get_Unsigned and as -1 by Get_Value.
    GetterForm  form;
};

// F_GetState picks its row by position, as the setters do. The order here differs from that in
// kGpuBuiltins: gpu_get_zfunc is row 4 and gpu_get_zwriteenable row 2.
const StateGetter kStateGetters[] = {
    {"gpu_get_blendenable", GPURS_AlphaBlendEnable, Get_Switch},
    {"gpu_get_ztestenable", GPURS_ZEnable, Get_Switch},
    {"gpu_get_zwriteenable", GPURS_ZWriteEnable, Get_Switch},
    {"gpu_get_alphatestenable", GPURS_AlphaTestEnable, Get_Switch},
    {"gpu_get_zfunc", GPURS_ZFunc, Get_Unsigned},
    {"gpu_get_cullmode", GPURS_CullMode, Get_Unsigned},
    {"gpu_get_alphatestref", GPURS_AlphaRef, Get_Unsigned},
    {"gpu_get_alphatestfunc", GPURS_AlphaFunc, Get_Unsigned},
    {"gpu_get_blendmode_src", GPURS_SrcBlend, Get_Value},
    {"gpu_get_blendmode_dest", GPURS_DestBlend, Get_Value},
    {"gpu_get_blendmode_srcalpha", GPURS_SrcBlendAlpha, Get_Value},
    {"gpu_get_blendmode_destalpha", GPURS_DestBlendAlpha, Get_Value},
};

// False, with the error shown and the default result set, when arguments were given.
bool NoArguments(ScriptValue& result, int argc, const char* name, double fallback)
{
    // On false the caller has to return at once, since result already holds its final value.
    if (argc == 0) return true;
    Report(name, "() - shouldn't take any arguments");
    Real(result, fallback);
    return false;
}

template <int I>
GFX_BUILTIN(F_GetState)
{
    const StateGetter& g = kStateGetters[I];
    if (!NoArguments(result, argc, g.name, 0)) return;
    int v = Get(g.state);
    Real(result, g.form == Get_Switch ? (v != 0 ? 1 : 0) : g.form == Get_Unsigned ? double(uint32_t(v)) : double(v));
}

GFX_BUILTIN(F_GetBlendMode)
{
    // The default is -1 and not 0 because 0 is one of the real modes.
    if (!NoArguments(result, argc, "gpu_get_blendmode", -1)) return;
    int src = Get(GPURS_SrcBlend), dest = Get(GPURS_DestBlend);
    int mode = -1;
    // A simple mode is recognised only when colour and alpha use the same factors. Source 5 with
    // destination 6 on both sides answers 0; the same colour pair with a different alpha pair
    // answers -1, as does an equal pair that is not among the four below. The factors alone
    // decide, as GPURS_SepAlphaEnable is not read.
    if (src == Get(GPURS_SrcBlendAlpha) && dest == Get(GPURS_DestBlendAlpha)) {
        if (src == 5 && dest == 2) mode = 1;
        else if (src == 5 && dest == 4) mode = 2;
        else if (src == 5 && dest == 6) mode = 0;
        else if (src == 1 && dest == 4) mode = 3;
    }
    Real(result, mode);
}

GFX_BUILTIN(F_GetBlendModeExt)
{
    if (!NoArguments(result, argc, "gpu_get_blendmode_ext", -1)) return;
    // Source first, then destination: the order gpu_set_blendmode_ext expects in its array form.
    const double v[2] = {double(Get(GPURS_SrcBlend)), double(Get(GPURS_DestBlend))};
    GfxBuiltin_SetRealRowD(result, v, 2);
}

GFX_BUILTIN(F_GetBlendModeExtSepAlpha)
{
    if (!NoArguments(result, argc, "gpu_get_blendmode_ext_sepalpha", -1)) return;
    const double v[4] = {double(Get(GPURS_SrcBlend)), double(Get(GPURS_DestBlend)), double(Get(GPURS_SrcBlendAlpha)),
                         double(Get(GPURS_DestBlendAlpha))};
    GfxBuiltin_SetRealRowD(result, v, 4);
}

GFX_BUILTIN(F_GetColourWriteEnable)
{
    if (!NoArguments(result, argc, "gpu_get_colorwriteenable_r", 0)) return;
    int mask = Get(GPURS_ColorWriteEnable);
    // Bits 0 to 3 of the mask become four values of 0 or 1, lowest bit first: a mask of 7 gives 1,
    // 1, 1, 0.
    const double v[4] = {double(mask & 1), double((mask >> 1) & 1), double((mask >> 2) & 1), double((mask >> 3) & 1)};
    GfxBuiltin_SetRealRowD(result, v, 4);
}

GFX_BUILTIN(F_GetFog)
{
    // The unsigned cast keeps the colour from turning negative, since F_SetFog sets its top byte
    // to 0xFF. Start and end are turned back from bit patterns into floats.
    const double v[4] = {Get(GPURS_FogEnable) != 0 ? 1.0 : 0.0, double(uint32_t(Get(GPURS_FogColor))),
                         double(std::bit_cast<float>(Get(GPURS_FogStart))), double(std::bit_cast<float>(Get(GPURS_FogEnd)))};
    GfxBuiltin_SetRealRowD(result, v, 4);
}

void SamplerIsZero(ScriptValue& result, int stage, int kind)
{
    // A stored 0 is what counts as on, so 0 answers 1 and anything else answers 0. The range is
    // tested before the lookup: stage 8 or -1 answers 0 without reaching the cache.
    Real(result, stage >= 0 && stage <= 7 && g_States.GetSamplerState(stage, kind) == 0 ? 1 : 0);
}

GFX_BUILTIN(F_GetTexFilter)
{
    // Stage 0 answers for the setting as a whole. Other stages may differ after
    // gpu_set_texfilter_ext and have to be asked one by one.
    if (NoArguments(result, argc, "gpu_get_texfilter", 0)) SamplerIsZero(result, 0, GPUSamp_MagFilter);
}

GFX_BUILTIN(F_GetTexRepeat)
{
    if (NoArguments(result, argc, "gpu_get_texrepeat", 0)) SamplerIsZero(result, 0, GPUSamp_AddressU);
}

void StageGetter(ScriptValue& result, int argc, const ScriptValue* args, const char* name, int kind)
{
    // A wrong count answers 0, the same number as a setting that is off; only the reported error
    // tells the two apart.
    if (argc != 1) {
        Report(name, "() - wrong number of arguments - should take stage index");
        Real(result, 0);
        return;
    }
    SamplerIsZero(result, Arg_GetInt32(args, 0), kind);
}

GFX_BUILTIN(F_GetTexFilterExt) { StageGetter(result, argc, args, "gpu_get_texfilter_ext", GPUSamp_MagFilter); }
GFX_BUILTIN(F_GetTexRepeatExt) { StageGetter(result, argc, args, "gpu_get_texrepeat_ext", GPUSamp_AddressU); }
// Push and pop are registered with a count of 0 instead of kAny, so they contain no argument check
// of their own.
GFX_BUILTIN(F_PushState) { g_States.Push(); }
GFX_BUILTIN(F_PopState) { g_States.Pop(); }

// Leaves the count to the handlers, which lets a setter take either separate values or one array
// and report a wrong call in its own words.
constexpr int kAny = BUILTIN_VARIABLE_ARGS;

// The number in F_SetSingle and F_GetState must lead to the row of the same name in its table,
// because error texts take the name from there and not from here.
const BuiltinRegistration kGpuBuiltins[] = {
    {"gpu_set_blendenable", F_SetSingle<0>, kAny, 0},
    {"gpu_set_ztestenable", F_SetSingle<1>, kAny, 0},
    {"gpu_set_zfunc", F_SetSingle<2>, kAny, 0},
    {"gpu_set_zwriteenable", F_SetSingle<3>, kAny, 0},
    {"gpu_set_fog", F_SetFog, kAny, 0},
    {"gpu_set_cullmode", F_SetSingle<4>, kAny, 0},
    {"gpu_set_blendmode", F_SetBlendMode, kAny, 0},
    {"gpu_set_blendmode_ext", F_SetBlendModeExt, kAny, 0},
    {"gpu_set_blendmode_ext_sepalpha", F_SetBlendModeExtSepAlpha, kAny, 0},
    {"gpu_set_colorwriteenable", F_SetColourWriteEnable, kAny, 0},
    {"gpu_set_alphatestenable", F_SetSingle<5>, kAny, 0},
    {"gpu_set_alphatestref", F_SetSingle<6>, kAny, 0},
    {"gpu_set_alphatestfunc", F_SetSingle<7>, kAny, 0},
    {"gpu_set_texfilter", F_SetTexFilter, kAny, 0},
    {"gpu_set_texfilter_ext", F_SetTexFilterExt, kAny, 0},
    {"gpu_set_texrepeat", F_SetTexRepeat, kAny, 0},
    {"gpu_set_texrepeat_ext", F_SetTexRepeatExt, kAny, 0},
    {"gpu_get_blendenable", F_GetState<0>, kAny, 0},
    {"gpu_get_ztestenable", F_GetState<1>, kAny, 0},
    {"gpu_get_zfunc", F_GetState<4>, kAny, 0},
    {"gpu_get_cullmode", F_GetState<5>, kAny, 0},
    {"gpu_get_blendmode", F_GetBlendMode, kAny, 0},
    {"gpu_get_blendmode_ext", F_GetBlendModeExt, kAny, 0},
    {"gpu_get_blendmode_ext_sepalpha", F_GetBlendModeExtSepAlpha, kAny, 0},
    {"gpu_get_blendmode_src", F_GetState<8>, kAny, 0},
    {"gpu_get_blendmode_dest", F_GetState<9>, kAny, 0},
    {"gpu_get_blendmode_srcalpha", F_GetState<10>, kAny, 0},
    {"gpu_get_blendmode_destalpha", F_GetState<11>, kAny, 0},
    {"gpu_get_colorwriteenable", F_GetColourWriteEnable, kAny, 0},
    {"gpu_get_alphatestenable", F_GetState<3>, kAny, 0},
    {"gpu_get_alphatestref", F_GetState<6>, kAny, 0},
    {"gpu_get_alphatestfunc", F_GetState<7>, kAny, 0},
    {"gpu_get_texfilter", F_GetTexFilter, kAny, 0},
    {"gpu_get_texfilter_ext", F_GetTexFilterExt, kAny, 0},
    {"gpu_get_texrepeat", F_GetTexRepeat, kAny, 0},
    {"gpu_get_texrepeat_ext", F_GetTexRepeatExt, kAny, 0},
    {"gpu_get_zwriteenable", F_GetState<2>, kAny, 0},
    {"gpu_get_fog", F_GetFog, kAny, 0},
    {"gpu_push_state", F_PushState, 0, 0},
    {"gpu_pop_state", F_PopState, 0, 0},
};

} // namespace

void GpuState_RegisterBuiltins()
{
    Code_Function_AddTable(kGpuBuiltins);
    GpuStateMap_RegisterBuiltins();
}
