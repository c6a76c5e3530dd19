// The light set: eight lights, the ambient colour and the lighting switch, as the light built-ins fill them
// and read them back; each change is mirrored to the device's fixed-function lighting. Shaders receive the
// same values as built-in uniforms.
#pragma once
#include <cstdint>

enum : int { LightSet_Count = 8, Light_Directional = 0, Light_Point = 1 };

struct LightRecord {
    int32_t kind = Light_Directional;
    float   direction[4] = {};
    float   positionRange[4] = {};  // x, y, z, range
    float   colour[4] = {};         // r, g, b, a in 0..1
    float   enabled = 0.0f;
    bool operator==(const LightRecord&) const = default;
};

struct LightSet {
    LightRecord lights[LightSet_Count];
    uint32_t    ambient = 0xFFFFFFFFu;  // script colour: red in the lowest byte, alpha in the highest
    uint8_t     lighting = 0;
    bool operator==(const LightSet&) const = default;
};
// The game's lights; the pass reset assigns them fresh, and the next device's start-up sends them.
extern LightSet g_Lights;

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
