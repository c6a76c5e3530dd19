// Fixed-function lighting: eight lights, a material and the global ambient colour, evaluated per vertex in
// world space (distances and angles are the same as in the camera space the fixed pipeline uses).
#include "platform/device/DeviceInternal.h"

#include <cmath>
#include <cstring>

// Keeps one CPU copy of the lights, material and global ambient, and hands it to the GLSL lighting
// function in each program that asks for it. The setters only change that copy and raise its
// serial. DeviceLights_Locate must fill a program's locations after linking, and
// DeviceLights_Prepare then uploads before a lit draw if the program last saw another serial. In
// the shader, light type 1 is a point light and any other value is treated as directional. The
// colour argument scales the diffuse sum and supplies the alpha.
const char* const kDeviceLightingSource = R"(
uniform int u_normalise;
uniform mat4 u_world;
uniform vec3 u_globalAmbient;
uniform vec3 u_materialAmbient;
uniform vec3 u_materialEmissive;
uniform int u_lightOn[8];
uniform int u_lightType[8];        // 1 point, 3 directional
uniform vec3 u_lightDiffuse[8];
uniform vec3 u_lightAmbient[8];
uniform vec3 u_lightPosition[8];
uniform vec3 u_lightDirection[8];  // normalised
uniform vec4 u_lightAttenuation[8];  // constant, linear, quadratic, range
vec4 Device_Light(vec4 colour, vec3 position, vec3 normal)
{
    // The matrix arrives as W^T; normals take the inverse transpose of W.
    vec3 p = (u_world * vec4(position, 1.0)).xyz;
    vec3 n = transpose(inverse(mat3(u_world))) * normal;
    if (u_normalise != 0 && dot(n, n) > 0.0) n = normalize(n);
    vec3 ambient = u_globalAmbient;
    vec3 diffuse = vec3(0.0);
    for (int i = 0; i < 8; ++i) {
        if (u_lightOn[i] == 0) continue;
        vec3 l;
        float attenuation = 1.0;
        if (u_lightType[i] == 1) {
            vec3 d = u_lightPosition[i] - p;
            float distance = length(d);
            if (distance > u_lightAttenuation[i].w) continue;
            vec3 a = u_lightAttenuation[i].xyz;
            float q = a.x + a.y * distance + a.z * distance * distance;
            attenuation = q > 0.0 ? 1.0 / q : 1.0;
            l = distance > 0.0 ? d / distance : vec3(0.0);
        } else {
            l = -u_lightDirection[i];
        }
        ambient += attenuation * u_lightAmbient[i];
        diffuse += attenuation * u_lightDiffuse[i] * max(dot(n, l), 0.0);
    }
    vec3 c = u_materialEmissive + u_materialAmbient * ambient + colour.rgb * diffuse;
    return vec4(clamp(c, 0.0, 1.0), colour.a);
}
)";

namespace {

// One record serves every program. Each compares the serial with the one it last uploaded, so a
// change reaches all of them without a list of programs to notify.
struct LightState {
    DevLight    lights[DevMaxLights];
    bool        enabled[DevMaxLights] = {};
    DevMaterial material;
    uint32_t    ambient = 0;
    uint64_t    serial = 1;   // a new number on every change; a program holds the values of the one it saw
} s_Lights; // kept: mirrors the runner's lights, sent again by every graphics start-up; the serial only grows

// Takes one byte of a packed colour to 0..1: with 0xFF804020 and shift 16 the byte is 0x80, and
// 128 / 255 gives about 0.502.
float Channel(uint32_t argb, int shift) { return float((argb >> shift) & 0xFF) / 255.0f; }

} // namespace

void Device_SetLight(int index, const DevLight& light)
{
    // The mask wraps the index instead of rejecting it, so 8 addresses light 0 and -1 addresses
    // light 7.
    s_Lights.lights[index & 7] = light;
    ++s_Lights.serial;
}

void Device_GetLight(int index, DevLight* light)
{
    // Returns the direction as it was set, since normalising happens on local copies at upload.
    if (light) *light = s_Lights.lights[index & 7];
}

// The switch is held apart from the light's values, so a light can be set while off and keeps its
// values when turned off.
void Device_EnableLight(int index, bool on)
{
    s_Lights.enabled[index & 7] = on;
    ++s_Lights.serial;
}

bool Device_LightEnabled(int index) { return s_Lights.enabled[index & 7]; }

void Device_SetMaterial(const DevMaterial& material)
{
    s_Lights.material = material;
    ++s_Lights.serial;
}

// The colour stays packed here and is split into channels at upload, where its alpha is dropped.
void Device_SetAmbient(uint32_t argb)
{
    s_Lights.ambient = argb;
    ++s_Lights.serial;
}

uint32_t Device_GetAmbient() { return s_Lights.ambient; }

// A uniform the linker removed gets location -1, which the glUniform calls silently ignore. An
// array's plain name gives its first element, so one call can fill the whole array.
void DeviceLights_Locate(GLuint program, DevLightUniforms* u)
{
    *u = DevLightUniforms{};
    u->normalise = glGetUniformLocation(program, "u_normalise");
    u->globalAmbient = glGetUniformLocation(program, "u_globalAmbient");
    u->materialAmbient = glGetUniformLocation(program, "u_materialAmbient");
    u->materialEmissive = glGetUniformLocation(program, "u_materialEmissive");
    u->on = glGetUniformLocation(program, "u_lightOn");
    u->type = glGetUniformLocation(program, "u_lightType");
    u->diffuse = glGetUniformLocation(program, "u_lightDiffuse");
    u->lightAmbient = glGetUniformLocation(program, "u_lightAmbient");
    u->position = glGetUniformLocation(program, "u_lightPosition");
    u->direction = glGetUniformLocation(program, "u_lightDirection");
    u->attenuation = glGetUniformLocation(program, "u_lightAttenuation");
}

// The glUniform calls write to the current program, so the program these locations came from must
// already be in use.
void DeviceLights_Prepare(DevLightUniforms* u)
{
    const LightState& s = s_Lights;
    // Sent on every call, before the early return, because this render state can change without
    // raising the serial.
    glUniform1i(u->normalise, g_Device.renderStates[DevRS_NormalizeNormals] ? 1 : 0);
    if (u->seen == s.serial) return;
    glUniform3f(u->globalAmbient, Channel(s.ambient, 16), Channel(s.ambient, 8), Channel(s.ambient, 0));
    // The material's diffuse colour is not sent, as the shader multiplies diffuse light by the
    // colour passed to it.
    glUniform3fv(u->materialAmbient, 1, s.material.ambient);
    glUniform3fv(u->materialEmissive, 1, s.material.emissive);
    GLint on[DevMaxLights], type[DevMaxLights];
    float diffuse[DevMaxLights * 3], ambient[DevMaxLights * 3], position[DevMaxLights * 3],
        direction[DevMaxLights * 3], attenuation[DevMaxLights * 4];
    for (int i = 0; i < DevMaxLights; ++i) {
        const DevLight& l = s.lights[i];
        on[i] = s.enabled[i] ? 1 : 0;
        type[i] = l.type;
        std::memcpy(diffuse + i * 3, l.diffuse, 3 * sizeof(float));
        std::memcpy(ambient + i * 3, l.ambient, 3 * sizeof(float));
        std::memcpy(position + i * 3, l.position, 3 * sizeof(float));
        float dx = l.direction[0], dy = l.direction[1], dz = l.direction[2];
        float length = std::sqrt(dx * dx + dy * dy + dz * dz);
        // A zero direction stays zero instead of becoming NaN through a division by zero; (0, -3,
        // 4) has length 5 and becomes (0, -0.6, 0.8).
        if (length > 0) dx /= length, dy /= length, dz /= length;
        direction[i * 3] = dx, direction[i * 3 + 1] = dy, direction[i * 3 + 2] = dz;
        // With factors 1, 0.1 and 0, a point light at distance 10 is divided by 1 + 0.1 * 10 = 2,
        // and so halved.
        attenuation[i * 4] = l.attenuation0, attenuation[i * 4 + 1] = l.attenuation1;
        attenuation[i * 4 + 2] = l.attenuation2, attenuation[i * 4 + 3] = l.range;
    }
    glUniform1iv(u->on, DevMaxLights, on);
    glUniform1iv(u->type, DevMaxLights, type);
    glUniform3fv(u->diffuse, DevMaxLights, diffuse);
    glUniform3fv(u->lightAmbient, DevMaxLights, ambient);
    glUniform3fv(u->position, DevMaxLights, position);
    glUniform3fv(u->direction, DevMaxLights, direction);
    glUniform4fv(u->attenuation, DevMaxLights, attenuation);
    u->seen = s.serial;
}
