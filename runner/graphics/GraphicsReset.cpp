// The graphics library's per-pass reset.
#include "runner/graphics/GraphicsReset.h"

#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/VertexBatch.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/shapes3d/Primitive3D.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/texture/TexturePage.h"

GraphicsState g_Graphics;

void Graphics_Reset()
{
    TexturePage_Reset();
    // The drawing and view states, the texture global scale and the state cache's flags with the 3D mode (the
    // device's start-up resets the flags but keeps the 3D mode, so a new pass would start in the last game's).
    static_cast<GraphicsSettings&>(g_Graphics) = GraphicsSettings{};
    GR_ResetDrawState(); // drops a 2D primitive left half built too
    // A 3D primitive left half built: its vertices and its texture-page entry, which is the last file's.
    g_Primitive3D = Primitive3DState{};
    GR_SetVertexBufferMethod(BatchState{}.method); // vertex_buffer_method
    Surface_ResetIds(); // a new game's first surface is 0 again
}
