// The light set: eight lights, the ambient colour and the lighting switch, as the light built-ins fill them
// and read them back; each change is mirrored to the device's fixed-function lighting. Shaders receive the
// same values as built-in uniforms.
#pragma once
#include "runner/graphics/GraphicsState.h"

#include <cstdint>


// Script colours 0x00BBGGRR; indices 0..7 (the built-ins check them).
void Lights_DefineDirectional(int index, float x, float y, float z, uint32_t colour);
void Lights_DefinePoint(int index, float x, float y, float z, float range, uint32_t colour);
void Lights_Enable(int index, bool on);
void Lights_SetAmbient(uint32_t colour);
void Lights_SetLighting(bool on);
// Back to the start values (all zero, ambient 0xFFFFFFFF, lighting off); the device follows.
void Lights_Reset();

// Device side.
void Light_SetAmbient(uint32_t colour);
void Light_SetDirectional(int index, float x, float y, float z, uint32_t colour);
void Light_SetPoint(int index, float x, float y, float z, float range, uint32_t colour);
void Light_Enable(int index, bool on);
// Sends the whole light set to the device again (after the device is made or reset).
void Lights_ApplyToDevice();
