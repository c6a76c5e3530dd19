// The graphics and 3D family registrars and the parts this library supplies.
#include "runner/graphics/builtins/GraphicsFamily.h"
#include "runner/core/CoreState.h"

#include "runner/core/ArgFetch.h"
#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GPUStateManager.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/builtins/Builtins3D.h"
#include "runner/graphics/builtins/DisplayWindowBuiltins.h"
#include "runner/graphics/builtins/DrawStateBuiltins.h"
#include "runner/graphics/builtins/GraphicsBuiltin.h"
#include "runner/graphics/builtins/MatrixBuiltins.h"
#include "runner/graphics/builtins/ShapeBuiltins.h"
#include "runner/graphics/builtins/SurfaceBuiltins.h"
#include "runner/graphics/transform/ViewTransform.h"

namespace {

using Registrar = void (*)();

// Registers the graphics and 3D built-ins by running tables of registrar functions. Each table is
// indexed by the enum of its family, so the order of its entries must follow the enumerators. Run
// skips the null slots, here sprites and text, textures, tiles and skeletons. One graphics part
// can be registered by number or the whole table in order, while the 3D family picks its parts by
// the data format flag.
const Registrar kGraphicsParts[GraphicsPart_Count] = {
    DisplayWindow_RegisterBuiltins, DrawState_RegisterBuiltins, Shape_RegisterBuiltins, nullptr, Surface_RegisterBuiltins, nullptr, nullptr, nullptr,
};

GFX_BUILTIN(F_DrawFlush) { GraphicsFlush(); }

GFX_BUILTIN(F_DrawTextureFlush)
{
    // The flush comes first so that queued drawing is issued while its textures are still loaded.
    GraphicsFlush();
    GR_D3D_UnloadAllTextures();
}

const BuiltinRegistration kFlushBuiltins[] = {
    {"draw_texture_flush", F_DrawTextureFlush, 0, 0},
    {"draw_flush", F_DrawFlush, 0, 0},
};

// Alpha blending on or off: render state 12 with the value as given.
GFX_BUILTIN(F_DrawEnableAlphaBlend)
{
    g_States.SetRenderState(GPURS_AlphaBlendEnable, Arg_GetInt32(args, 0));
}

// Both names share one handler, so a change to it affects scripts that use either.
const BuiltinRegistration kAlphaBlendBuiltins[] = {
    {"Quenzel_EnableAlphaBlend", F_DrawEnableAlphaBlend, 1, 0},
    {"draw_enable_alphablend", F_DrawEnableAlphaBlend, 1, 0},
};

void RegisterModelsLightsAndAlphaBlend()
{
    Model_RegisterBuiltins();
    Light_RegisterOlderBuiltins();
    Code_Function_AddTable(kAlphaBlendBuiltins);
}

void RegisterGpuAndLights()
{
    GpuState_RegisterBuiltins();
    Light_RegisterNewerBuiltins();
}

void RegisterMatricesAndFlushes()
{
    Matrix_RegisterBuiltins();
    Code_Function_AddTable(kFlushBuiltins);
}

// Init3DFunctions picks entries by enumerator, so swapping two here would register the wrong group
// for a data format.
const Registrar k3DParts[Graphics3DPart_Count] = {
    Mode3D_RegisterOlderBuiltins, Transform_RegisterOlderBuiltins, RegisterModelsLightsAndAlphaBlend,
    RegisterMatricesAndFlushes,   MatrixStack_RegisterBuiltins,    RegisterGpuAndLights,
};

void Run(Registrar registrar)
{
    if (registrar) registrar();
}

} // namespace

void GraphicsFamily_RegisterPart(GraphicsFamilyPart part)
{
    // The cast of an arbitrary int to the enum is possible, so the range is checked before
    // indexing; a value outside it does nothing.
    if (part >= 0 && part < GraphicsPart_Count) Run(kGraphicsParts[part]);
}

void InitGraphicFunctions()
{
    for (Registrar registrar : kGraphicsParts) Run(registrar);
}

void Init3DFunctions()
{
    // The flag must hold its final value before this call, since it decides here which names are
    // registered.
    if (!g_Core.game.frameClockOn) {
        Run(k3DParts[Graphics3DPart_OlderModes]);
        Run(k3DParts[Graphics3DPart_OlderTransforms]);
        Run(k3DParts[Graphics3DPart_OlderModelsLights]);
    }
    Run(k3DParts[Graphics3DPart_Matrices]);
    if (g_Core.game.frameClockOn) {
        Run(k3DParts[Graphics3DPart_MatrixStack]);
        Run(k3DParts[Graphics3DPart_NewerGpuLights]);
    }
}
