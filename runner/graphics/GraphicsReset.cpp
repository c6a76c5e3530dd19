// The graphics library's per-pass reset.
#include "runner/graphics/GraphicsReset.h"

#include "runner/graphics/GraphicsState.h"

GraphicsState g_Graphics;

GraphicsState::~GraphicsState()
{
    for (auto& model : models) (void)model.release();
    for (auto& buffer : vertexBuffers) (void)buffer.release();
}

void Graphics_Reset()
{
    // The drawing and view states, the texture global scale and the state cache's flags with the 3D mode (the
    // device's start-up resets the flags but keeps the 3D mode, so a new pass would start in the last game's),
    // the last file's texture-page entries, the primitives left half built (their entries the last file's),
    // the vertex-buffer method (the batch flushed) and the surface ids.
    static_cast<GraphicsPass&>(g_Graphics) = GraphicsPass{};
}
