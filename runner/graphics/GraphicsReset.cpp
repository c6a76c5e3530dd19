// The graphics library's per-pass reset.
#include "runner/graphics/GraphicsReset.h"

#include "runner/graphics/DeviceTexture.h"
#include "runner/graphics/texture/TexturePage.h"

void Graphics_Reset()
{
    TexturePage_Reset();
    GR_D3D_ResetNoDeviceNote();
}
