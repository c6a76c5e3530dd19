// The 3D tables' one shut-down: models (with their recorders), vertex buffers and vertex formats, released
// before the batch's buffers and the device go.
#pragma once

void Graphics3D_FreeAll();
