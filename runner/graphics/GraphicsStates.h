// Back-ends of the blend, alpha-test, colour-write, culling, filtering, repeat, blending and fog built-ins,
// and the device-state restore after creation and reset.
#pragma once
#include "runner/graphics/GraphicsState.h"

#include <cstdint>

// Resets the flags kept beside the state cache (called with CGPUStateManager::Reset).
void GR_ResetStateFlags();
void GR_SetBlendModeExt(int src, int dest);
void GR_SetBlendMode(int mode);
void GR_SetColourWriteEnable(bool r, bool g, bool b, bool a);
void GR_SetAlphaTest(bool on);
bool GR_GetAlphaTest();
void GR_SetAlphaTestRef(int ref);
int  GR_GetAlphaTestRef();
void GR_SetCulling(bool on);
void GR_SetHidden(bool on);
void GR_SetLighting(bool on);
void GR_SetShading(bool smooth);
void GR_SetZWriteEnable(bool on);
// colour 0x00BBGGRR; start and end are taken as signed 16-bit integers.
void GR_SetFog(bool on, uint32_t colour, double start, double end);
void GR_UpdateFogRange();
void GR_SetInterpolation(bool linear);
void GR_SetInterpolationExt(int stage, bool linear);
bool GR_GetInterpolation();
void GR_SetTextureRepeat(bool repeat);
void GR_SetTextureRepeatExt(int stage, bool repeat);
bool GR_GetTextureRepeat();
void GR_SetTextureBlending(bool on);
void GR_RestoreDeviceState();
