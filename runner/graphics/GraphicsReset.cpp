// The graphics library's per-pass reset.
#include "runner/graphics/GraphicsReset.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/graphics/transform/ViewTransform.h"

GraphicsState g_Graphics;

void Graphics_Reset()
{
    TexturePage_Reset();
    g_Graphics = GraphicsState{};
    // texture_global_scale; the other texture settings come from this pass's options and file.
    g_TextureSettings.globalScale = DeviceTextureSettings{}.globalScale;
    // The device's start-up resets these flags but keeps the 3D mode (a device reset keeps it), so a new
    // pass would start in the last game's 3D mode.
    g_StateFlags = GraphicsStateFlags{};
    GR_ResetDrawState();
    GR_ResetViewState();
    GR_SetVertexBufferMethod(BatchState{}.method); // vertex_buffer_method
}
