// The graphics library's per-pass reset.
#include "runner/graphics/GraphicsReset.h"

#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/texture/TexturePage.h"

GraphicsState g_Graphics;

void Graphics_Reset()
{
    TexturePage_Reset();
    g_Graphics = GraphicsState{};
}
