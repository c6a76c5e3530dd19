// Pixels between byte buffers and surfaces: 32-bit values (0xAARRGGBB, little-endian), rows top first.
#pragma once
#include <cstdint>

class IBuffer;

// The surface's pixels into the buffer from the offset, each row followed by `rowGap` skipped bytes. Nothing
// happens unless the surface exists and every row lies inside the buffer.
void IBuffer_GetSurface(IBuffer* buffer, int surface, int32_t offset, int32_t rowGap);
// The surface's pixels from the buffer, rows back to back from the offset; the same existence and size test.
void IBuffer_SetSurface(IBuffer* buffer, int surface, int32_t offset);

// buffer_get_surface and buffer_set_surface.
void InitBufferSurfaceFunctions();
