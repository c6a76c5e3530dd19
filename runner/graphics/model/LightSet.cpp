// The light set and its mirror on the device.
#include "runner/graphics/model/LightSet.h"

#include "platform/device/Device.h"
#include "runner/graphics/GraphicsStates.h"
#include "runner/graphics/VertexBatch.h"

#include <cmath>

namespace {

// Red is in the lowest byte of a script colour: 0xFF8000 gives red 0, green 128 / 255 (about
// 0.502) and blue 1.
void StoreColour(LightRecord& light, uint32_t colour)
{
    light.colour[0] = float(colour & 0xFF) / 255.0f;
    light.colour[1] = float((colour >> 8) & 0xFF) / 255.0f;
    light.colour[2] = float((colour >> 16) & 0xFF) / 255.0f;
    light.colour[3] = 1.0f;
}

void Diffuse(DevLight& light, uint32_t colour)
{
    light.diffuse[0] = float(colour & 0xFF) / 255.0f;
    light.diffuse[1] = float((colour >> 8) & 0xFF) / 255.0f;
    light.diffuse[2] = float((colour >> 16) & 0xFF) / 255.0f;
    light.diffuse[3] = 0.0f;
}

} // namespace

void Lights_DefineDirectional(int index, float x, float y, float z, uint32_t colour)
{
    if (index < 0 || index >= LightSet_Count) return;
    // Single precision throughout, by the reciprocal of the length; a zero direction stays zero rather than
    // becoming a direction that is not a number.
    float length = std::sqrt(x * x + y * y + z * z);
    // The normalised vector serves both the record and the device, so a direction of (0, 0, 2) is
    // stored and sent with length 1.
    if (length > 0) {
        float f = 1.0f / length;
        x *= f, y *= f, z *= f;
    }
    LightRecord& light = g_Graphics.lights.lights[index];
    // The record keeps the reversed vector, pointing towards the light, while the device gets the
    // direction in which the light travels. For (0, 0, 1) the record holds (0, 0, -1).
    // Lights_ApplyToDevice turns the sign back.
    light.direction[0] = -x, light.direction[1] = -y, light.direction[2] = -z, light.direction[3] = 1.0f;
    // A slot can change from one kind to the other, so the values of the other kind are zeroed.
    for (float& v : light.positionRange) v = 0.0f;
    StoreColour(light, colour);
    // The kind decides which device call Lights_ApplyToDevice uses to send the light again.
    light.kind = Light_Directional;
    Light_SetDirectional(index, x, y, z, colour);
}

void Lights_DefinePoint(int index, float x, float y, float z, float range, uint32_t colour)
{
    if (index < 0 || index >= LightSet_Count) return;
    LightRecord& light = g_Graphics.lights.lights[index];
    light.positionRange[0] = x, light.positionRange[1] = y, light.positionRange[2] = z, light.positionRange[3] = range;
    for (float& v : light.direction) v = 0.0f;
    StoreColour(light, colour);
    light.kind = Light_Point;
    Light_SetPoint(index, x, y, z, range, colour);
}

// Only the switch changes; the light's definition stays, so it can be turned off and on again
// without being defined anew. The flag is stored as a float and tested against zero when it is
// sent again.
void Lights_Enable(int index, bool on)
{
    if (index < 0 || index >= LightSet_Count) return;
    g_Graphics.lights.lights[index].enabled = on ? 1.0f : 0.0f;
    Light_Enable(index, on);
}

void Lights_SetAmbient(uint32_t colour)
{
    g_Graphics.lights.ambient = colour;
    Light_SetAmbient(colour);
}

void Lights_SetLighting(bool on)
{
    g_Graphics.lights.lighting = on ? 1 : 0;
    GR_SetLighting(on);
}

void Lights_Reset()
{
    // The record is reset first, because the ambient colour sent at the end is read from it.
    g_Graphics.lights = LightSet{};
    for (int i = 0; i < LightSet_Count; ++i) {
        Device_SetLight(i, DevLight{});
        Device_EnableLight(i, false);
    }
    Light_SetAmbient(g_Graphics.lights.ambient);
}

void Light_SetAmbient(uint32_t colour)
{
    // Vertices already in the batch have to be drawn under the old lighting. The other device-side
    // setters flush for the same reason.
    GraphicsFlush();
    Device_SetMaterial(DevMaterial{});
    // Script colour to device colour: red and blue change places.
    Device_SetAmbient((colour & 0xFF00FF00u) | ((colour & 0xFF) << 16) | ((colour >> 16) & 0xFF));
}

void Light_SetDirectional(int index, float x, float y, float z, uint32_t colour)
{
    GraphicsFlush();
    DevLight light;
    light.type = DevLight_Directional;
    light.direction[0] = x, light.direction[1] = y, light.direction[2] = z;
    Diffuse(light, colour);
    // The mask wraps the index into 0 to 7, so 8 would land on light 0. The Lights_ functions
    // check the range before they call this.
    Device_SetLight(index & 7, light);
}

void Light_SetPoint(int index, float x, float y, float z, float range, uint32_t colour)
{
    GraphicsFlush();
    DevLight light;
    light.type = DevLight_Point;
    light.position[0] = x, light.position[1] = y, light.position[2] = z;
    Diffuse(light, colour);
    light.range = range;
    light.attenuation0 = 1.0f;
    // With this term the light weakens with distance as 1 / (1 + d / range), provided no further
    // attenuation applies. A range of 200 gives 0.005, which halves the light at distance 200. A
    // range of zero or less gets no falloff term, which avoids the division.
    light.attenuation1 = range > 0 ? 1.0f / range : 0.0f;
    Device_SetLight(index & 7, light);
}

void Light_Enable(int index, bool on)
{
    GraphicsFlush();
    Device_EnableLight(index & 7, on);
}

void Lights_ApplyToDevice()
{
    for (int i = 0; i < LightSet_Count; ++i) {
        const LightRecord& l = g_Graphics.lights.lights[i];
        // The colour is rebuilt from its stored fractions. Rounding matters: a byte divided by 255
        // and multiplied back can land just under the whole number, and truncation would lose one
        // step.
        uint32_t colour = uint32_t(std::lrint(l.colour[0] * 255.0f)) | uint32_t(std::lrint(l.colour[1] * 255.0f)) << 8 |
                          uint32_t(std::lrint(l.colour[2] * 255.0f)) << 16;
        // Slots that are not point lights go out as directional, those not yet defined included.
        // The minus signs undo the reversal made when the light was stored.
        if (l.kind == Light_Point)
            Light_SetPoint(i, l.positionRange[0], l.positionRange[1], l.positionRange[2], l.positionRange[3], colour);
        else
            Light_SetDirectional(i, -l.direction[0], -l.direction[1], -l.direction[2], colour);
        Light_Enable(i, l.enabled != 0.0f);
    }
    Light_SetAmbient(g_Graphics.lights.ambient);
}
