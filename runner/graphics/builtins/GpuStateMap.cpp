// gpu_get_state and gpu_set_state: the render and sampler states as a whole, through a ds_map keyed by name.
#include "runner/graphics/builtins/Builtins3D.h"

#include "runner/core/ArgFetch.h"
#include "runner/core/ErrorReport.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"

#include <cstdio>
#include <bit>
#include <cstring>

namespace {

// Copies the GPU's render and sampler states into a new ds_map and writes such a map back. Both
// directions share one key table for render states and one prefix list for sampler states, so a
// map from the getter can be handed straight to the setter. The getter walks the tables and adds
// 50 entries, 18 render states and 4 kinds by 8 stages. The setter walks the map instead and looks
// up each entry's key, so a partial map changes only the states it names.
struct StateKey {
    const char* key;
    int         state;
    bool        isFloat;
};

// A state marked true is held as the bit pattern of a float in an int. The flag must match how the
// state is stored, because both the getter and the setter pick their conversion by it.
const StateKey kStateKeys[] = {
    {"blendenable", GPURS_AlphaBlendEnable, false}, {"ztestenable", GPURS_ZEnable, false},
    {"zfunc", GPURS_ZFunc, false},                  {"zwriteenable", GPURS_ZWriteEnable, false},
    {"fogenable", GPURS_FogEnable, false},          {"fogcolor", GPURS_FogColor, false},
    {"fogstart", GPURS_FogStart, true},             {"fogend", GPURS_FogEnd, true},
    {"cullmode", GPURS_CullMode, false},            {"srcblend", GPURS_SrcBlend, false},
    {"destblend", GPURS_DestBlend, false},          {"srcblendalpha", GPURS_SrcBlendAlpha, false},
    {"destblendalpha", GPURS_DestBlendAlpha, false}, {"sepalphaenable", GPURS_SepAlphaEnable, false},
    {"colorwriteenable", GPURS_ColorWriteEnable, false}, {"alphatestenable", GPURS_AlphaTestEnable, false},
    {"alphatestref", GPURS_AlphaRef, false},        {"alphatestfunc", GPURS_AlphaFunc, false},
};

// The sampler prefixes, each followed by a stage number 0..7; their position is the sampler kind.
const char* const kSamplerPrefixes[] = {"magfilter", "minfilter", "addressu", "addressv"};

GFX_BUILTIN(F_GetStateMap)
{
    // The index is returned even when the lookup below gives null; the map is then simply not
    // filled here.
    int32_t index = DS_CreateMapFromList(0);
    CDS_Map* map = DS_GetMap(index);
    if (map) {
        for (const StateKey& k : kStateKeys) {
            int v = g_States.GetRenderState(k.state);
            // A float state is reinterpreted, not converted: stored bits 1065353216 come out as
            // 1.0. Other states go through uint32_t, so a colour with its top bit set reads as a
            // positive number.
            map->AddEntry(k.key, k.isFloat ? double(std::bit_cast<float>(v)) : double(uint32_t(v)));
        }
        for (int kind = 0; kind < 4; ++kind)
            for (int stage = 0; stage < 8; ++stage) {
                char key[24];
                std::snprintf(key, sizeof key, "%s%d", kSamplerPrefixes[kind], stage);
                map->AddEntry(key, double(g_States.GetSamplerState(stage, kind)));
            }
    }
    Value_SetReal(&result, index);
}

// The stage a sampler key names after its prefix: its leading decimal digits (none reads as 0), or -1 past 7.
int StageOf(const char* rest)
{
    int stage = 0;
    for (; *rest >= '0' && *rest <= '9'; ++rest) {
        stage = stage * 10 + (*rest - '0');
        // Leaving at the first value past 7 also keeps a long digit string from overflowing: "12"
        // gives 1, then 12, and returns -1.
        if (stage > 7) return -1;
    }
    return stage;
}

// Applies one map entry: first an exact match against the render keys, then a prefix match against
// the sampler names. Unknown keys are ignored without an error.
void SetFromEntry(const MapEntry& entry)
{
    if (entry.key.Kind() != VALUE_STRING) return;  // matches no key
    const char* key = Value_GetStringText(&entry.key);
    if (!key) return;
    for (const StateKey& k : kStateKeys)
        if (std::strcmp(key, k.key) == 0) {
            g_States.SetRenderState(k.state, k.isFloat ? std::bit_cast<int>(Arg_GetFloat(&entry.value, 0))
                                                       : Arg_GetInt32(&entry.value, 0));
            return;
        }
    for (int kind = 0; kind < 4; ++kind) {
        size_t length = std::strlen(kSamplerPrefixes[kind]);
        if (std::strncmp(key, kSamplerPrefixes[kind], length) != 0) continue;
        int stage = StageOf(key + length);
        // A key with no digits means stage 0, so "magfilter" and "magfilter0" set the same state
        // and the one visited later wins.
        if (stage >= 0) g_States.SetSamplerState(stage, kind, Arg_GetInt32(&entry.value, 0));
        return;
    }
}

GFX_BUILTIN(F_SetStateMap)
{
    // Set before the checks, so the script receives -1 on success as well as on error.
    Value_SetReal(&result, -1);
    if (argc != 1) {
        Error_ReportRuntime("gpu_set_state() - wrong number of arguments - should take ds_map", false);
        return;
    }
    CDS_Map* map = DS_GetMap(Arg_GetInt32(args, 0));
    if (!map) {
        Error_ReportRuntime("gpu_set_state() - ds_map index is invalid", false);
        return;
    }
    for (MapEntry* e = map->FindFirst(); e; e = map->FindNext(&e->key)) SetFromEntry(*e);
}

const BuiltinRegistration kStateMapBuiltins[] = {
    {"gpu_get_state", F_GetStateMap, 0, 0},
    {"gpu_set_state", F_SetStateMap, BUILTIN_VARIABLE_ARGS, 0},
};

} // namespace

void GpuStateMap_RegisterBuiltins() { Code_Function_AddTable(kStateMapBuiltins); }
