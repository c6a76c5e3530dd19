// The fixed-function pipeline as shader programs: transforms, lighting, texture stage 0, alpha test and fog,
// one program for each combination of lighting, texture use, alpha test and fog mode that is drawn with.
#include "platform/device/DeviceInternal.h"
#include "platform/device/DeviceProgram.h"

#include <cstdio>
#include <cstring>

namespace {

// LIGHTING and FOG_MODE leave out the lighting and the fog distances when they are off.
const char* kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_colour;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;
uniform mat4 u_worldViewProjection;
uniform mat4 u_worldView;
uniform vec3 u_adjust;   // x: 1, or -1 for a flipped render target; yz: pixel-centre shift in clip units
out vec4 v_colour;
out vec2 v_uv;
#if FOG_MODE != 0
out float v_depth;
out float v_eyeZ;
#endif
void main()
{
    // Matrices arrive row-major for row vectors; read as column-major they give M^T, so M^T * p == p * M.
    vec4 p = u_worldViewProjection * vec4(a_position, 1.0);
#if FOG_MODE != 0
    v_eyeZ = (u_worldView * vec4(a_position, 1.0)).z;
#endif
    p.xy += u_adjust.yz * p.w;
    p.y *= u_adjust.x;
#if FOG_MODE != 0
    v_depth = p.z / p.w;
#endif
    p.z = 2.0 * p.z - p.w;   // depth 0..1 onto GL's -1..1
#if LIGHTING
    v_colour = Device_Light(a_colour, a_position, a_normal);
#else
    v_colour = a_colour;
#endif
    v_uv = a_uv;
    gl_Position = p;
}
)";

// The fragment stage takes its texture use, alpha test and fog from TEXTURE_MODE, ALPHA_TEST and FOG_MODE,
// so a program does no per-pixel work for a state that is off.
const char* kFragmentSource = R"(
in vec4 v_colour;
in vec2 v_uv;
#if FOG_MODE != 0
in float v_depth;
in float v_eyeZ;
#endif
uniform sampler2D u_texture;
uniform int u_alphaFunc;   // the comparison 1..7
uniform float u_alphaRef;  // 0..255
uniform vec3 u_fogColour;
uniform vec2 u_fogRange;
out vec4 o_colour;
void main()
{
#if TEXTURE_MODE == 1
    vec4 c = texture(u_texture, v_uv);
#elif TEXTURE_MODE == 2
    vec4 c = texture(u_texture, v_uv) * v_colour;
#else
    vec4 c = v_colour;
#endif
#if ALPHA_TEST
    float a = floor(c.a * 255.0 + 0.5);
    bool pass = (u_alphaFunc == 2 && a < u_alphaRef) || (u_alphaFunc == 3 && a == u_alphaRef) ||
        (u_alphaFunc == 4 && a <= u_alphaRef) || (u_alphaFunc == 5 && a > u_alphaRef) ||
        (u_alphaFunc == 6 && a != u_alphaRef) || (u_alphaFunc == 7 && a >= u_alphaRef);
    if (!pass) discard;
#endif
#if FOG_MODE != 0
    float z = FOG_MODE == 1 ? v_depth : abs(v_eyeZ);
    float span = u_fogRange.y - u_fogRange.x;
    float f = span != 0.0 ? clamp((u_fogRange.y - z) / span, 0.0, 1.0) : 1.0;
    c.rgb = mix(u_fogColour, c.rgb, f);
#endif
    o_colour = c;
}
)";

using Variant = DevShaderVariant;

GLuint Compile(GLenum kind, const char* const* sources, int count)
{
    std::string log;
    GLuint shader = DeviceGL_CompileStage(kind, sources, count, &log);
    if (!shader) std::fprintf(stderr, "device shader: %s\n", log.c_str());
    return shader;
}

bool Build(Variant& v, int lighting, int textureMode, int alphaTest, int fogMode)
{
    char defines[192];
    std::snprintf(defines, sizeof defines, "#version 330 core\n#define LIGHTING %d\n#define TEXTURE_MODE %d\n"
                  "#define ALPHA_TEST %d\n#define FOG_MODE %d\n", lighting, textureMode, alphaTest, fogMode);
    const char* vertex[3] = {defines, kDeviceLightingSource, kVertexSource};
    const char* fragment[2] = {defines, kFragmentSource};
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, 3);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, 2);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = DeviceGL_LinkProgram(vs, fs, nullptr);
    if (!program) return false;
    v.program = program;
    v.wvp = glGetUniformLocation(program, "u_worldViewProjection");
    v.wv = glGetUniformLocation(program, "u_worldView");
    v.world = glGetUniformLocation(program, "u_world");
    v.adjust = glGetUniformLocation(program, "u_adjust");
    v.alphaFunc = glGetUniformLocation(program, "u_alphaFunc");
    v.alphaRef = glGetUniformLocation(program, "u_alphaRef");
    v.fogColour = glGetUniformLocation(program, "u_fogColour");
    v.fogRange = glGetUniformLocation(program, "u_fogRange");
    DeviceLights_Locate(program, &v.lights);
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glUseProgram(GLuint(previous));
    return true;
}

// The program for the bound texture and the render states: an alpha test that passes everything and a fog
// mode that uses no distance do no work, and neither does a texel times unlit white vertices (the colour's
// interpolation and the product give the texel unchanged).
Variant* Select(bool lit)
{
    const uint32_t* rs = g_Device.renderStates;
    int lighting = lit ? 1 : 0;
    DevTexture* bound = g_Device.stageTexture[0];
    int textureMode = !(bound && bound->name) ? 0 : g_Device.textureBlending ? 2 : 1;
    if (textureMode == 2 && !lit && g_Device.whiteVertices) {
        textureMode = 1;
        ++g_Device.texelAloneDraws;
    }
    uint32_t alphaFunc = rs[DevRS_AlphaFunc] >= 1 && rs[DevRS_AlphaFunc] <= 8 ? rs[DevRS_AlphaFunc] : 8;
    int alphaTest = rs[DevRS_AlphaTestEnable] && alphaFunc != 8 ? 1 : 0;
    int fogMode = 0;
    if (rs[DevRS_FogEnable]) fogMode = rs[DevRS_FogTableMode] != 0 ? 1 : rs[DevRS_FogVertexMode] != 0 ? 2 : 0;
    Variant& v = g_Device.shader.variants[lighting][textureMode][alphaTest][fogMode];
    if (v.program) return &v;
    if (!v.failed && Build(v, lighting, textureMode, alphaTest, fogMode)) return &v;
    v.failed = true;
    return &g_Device.shader.variants[0][2][0][0];   // made with the device; draws without the failed state's work
}

float FloatBits(uint32_t bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

} // namespace

bool DeviceShader_Create()
{
    g_Device.shader = DevShaderPrograms{};
    return Build(g_Device.shader.variants[0][2][0][0], 0, 2, 0, 0);
}

void DeviceShader_Destroy()
{
    for (auto& byTexture : g_Device.shader.variants)
        for (auto& byAlpha : byTexture)
            for (auto& byFog : byAlpha)
                for (Variant& v : byFog)
                    if (v.program) glDeleteProgram(v.program);
    g_Device.shader = DevShaderPrograms{};
}

void DeviceGL_PositionAdjust(int type, float adjust[3])
{
    // GL centres pixels at +0.5: shift half a pixel right and down so that integer positions hit centres.
    // Points and lines shift a sixteenth of a pixel less: the runner puts their vertices on pixel edges,
    // which the fixed-function device's fill rule gives to the pixel above and to the left, where GL could
    // take either side (and a flipped target the other one).
    const float shift = type == DevPrim_PointList || type == DevPrim_LineList || type == DevPrim_LineStrip
                            ? 2.0f * (0.5f - 1.0f / 16.0f)
                            : 1.0f;
    float w = g_Device.viewport[2] > 0 ? float(g_Device.viewport[2]) : 1.0f;
    float h = g_Device.viewport[3] > 0 ? float(g_Device.viewport[3]) : 1.0f;
    adjust[0] = g_Device.target ? -1.0f : 1.0f;
    adjust[1] = shift / w;
    adjust[2] = -shift / h;
}

void DeviceShader_Prepare(int type)
{
    if (Device_GetProgram()) {
        DeviceProgram_Prepare(0, type);
        return;
    }
    if (g_Device.matricesDirty) ++g_Device.shader.matricesSerial, g_Device.matricesDirty = false;
    if (g_Device.shaderDirty) ++g_Device.shader.statesSerial, g_Device.shaderDirty = false;
    const bool lit = g_Device.renderStates[DevRS_Lighting] != 0 && !(g_Device.fvf & DevFVF_XYZRHW);
    Variant& v = *Select(lit);
    DeviceProgram_Prepare(v.program, type);
    if (v.matricesSeen != g_Device.shader.matricesSerial) {
        float worldView[16], wvp[16];
        DeviceGL_MultiplyMatrices(g_Device.transforms[2], g_Device.transforms[0], worldView);
        DeviceGL_MultiplyMatrices(worldView, g_Device.transforms[1], wvp);
        glUniformMatrix4fv(v.wvp, 1, GL_FALSE, wvp);
        glUniformMatrix4fv(v.wv, 1, GL_FALSE, worldView);
        glUniformMatrix4fv(v.world, 1, GL_FALSE, g_Device.transforms[2]);
        v.matricesSeen = g_Device.shader.matricesSerial;
    }
    if (lit) DeviceLights_Prepare(&v.lights);
    float adjust[3];
    DeviceGL_PositionAdjust(type, adjust);
    if (std::memcmp(adjust, v.adjustSeen, sizeof adjust) != 0) {
        glUniform3fv(v.adjust, 1, adjust);
        std::memcpy(v.adjustSeen, adjust, sizeof adjust);
    }
    if (v.statesSeen == g_Device.shader.statesSerial) return;
    const uint32_t* rs = g_Device.renderStates;
    glUniform1i(v.alphaFunc, int(rs[DevRS_AlphaFunc]));
    glUniform1f(v.alphaRef, float(rs[DevRS_AlphaRef] & 0xFF));
    uint32_t fog = rs[DevRS_FogColor];
    glUniform3f(v.fogColour, ((fog >> 16) & 0xFF) / 255.0f, ((fog >> 8) & 0xFF) / 255.0f, (fog & 0xFF) / 255.0f);
    glUniform2f(v.fogRange, FloatBits(rs[DevRS_FogStart]), FloatBits(rs[DevRS_FogEnd]));
    v.statesSeen = g_Device.shader.statesSerial;
}

void DeviceGL_MultiplyMatrices(const float* a, const float* b, float* out)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[r * 4 + k] * b[k * 4 + c];
            out[r * 4 + c] = sum;
        }
}

int Device_TexelAloneDraws() { return g_Device.texelAloneDraws; }
