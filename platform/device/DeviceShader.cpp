// The fixed-function pipeline as shader programs: transforms, lighting, texture stage 0, alpha test and fog,
// one program for each combination of lighting, texture use, alpha test and fog mode that is drawn with.
#include "platform/device/DeviceInternal.h"
#include "platform/device/DeviceProgram.h"

#include <cstdio>
#include <cstring>

namespace {

// LIGHTING and FOG_MODE leave out the lighting and the fog distances when they are off; a program of the
// texel alone (TEXTURE_MODE 1) takes no colour. POSITION_2D places a position of two values with a scale and
// an offset, where the world-view-projection only scales and moves x and y and gives z and w as constants:
// x * m00 + m30 and y * m11 + m31 are the terms the product leaves that are not zero.
const char* kVertexSource = R"(
#define TAKES_COLOUR (TEXTURE_MODE != 1 || LIGHTING)
layout(location = 0) in vec3 a_position;
#if TAKES_COLOUR
layout(location = 1) in vec4 a_colour;
#endif
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;
#if POSITION_2D
uniform vec4 u_scaleOffset;  // x and y scales, then offsets
uniform vec2 u_depthW;       // the constant z and w
#else
uniform mat4 u_worldViewProjection;
#endif
uniform mat4 u_worldView;
uniform vec3 u_adjust;   // x: 1, or -1 for a flipped render target; yz: pixel-centre shift in clip units
#if TAKES_COLOUR
out vec4 v_colour;
#endif
out vec2 v_uv;
#if FOG_MODE != 0
out float v_depth;
out float v_eyeZ;
#endif
void main()
{
#if POSITION_2D
    vec4 p = vec4(a_position.x * u_scaleOffset.x + u_scaleOffset.z, a_position.y * u_scaleOffset.y + u_scaleOffset.w,
                  u_depthW.x, u_depthW.y);
#else
    // Matrices arrive row-major for row vectors; read as column-major they give M^T, so M^T * p == p * M.
    vec4 p = u_worldViewProjection * vec4(a_position, 1.0);
#endif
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
#elif TAKES_COLOUR
    v_colour = a_colour;
#endif
    v_uv = a_uv;
    gl_Position = p;
}
)";

// The fragment stage takes its texture use, alpha test and fog from TEXTURE_MODE, ALPHA_TEST and FOG_MODE,
// so a program does no per-pixel work for a state that is off.
const char* kFragmentSource = R"(
#if TEXTURE_MODE != 1
in vec4 v_colour;
#endif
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

bool Build(Variant& v, int lighting, int textureMode, int alphaTest, int fogMode, int position2D)
{
    char defines[224];
    std::snprintf(defines, sizeof defines, "#version 330 core\n#define LIGHTING %d\n#define TEXTURE_MODE %d\n"
                  "#define ALPHA_TEST %d\n#define FOG_MODE %d\n#define POSITION_2D %d\n", lighting, textureMode,
                  alphaTest, fogMode, position2D);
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
    v.position2D = position2D != 0;
    v.takesColour = textureMode != 1 || lighting;
    v.wvp = glGetUniformLocation(program, "u_worldViewProjection");
    v.scaleOffset = glGetUniformLocation(program, "u_scaleOffset");
    v.depthW = glGetUniformLocation(program, "u_depthW");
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

// Whether the world-view-projection places a position of two values (its z 0) by a scale and an offset of x
// and y alone, with a constant z and w; kept for the matrices of each change number.
const DevFlatTransform& Flat()
{
    DevFlatTransform& f = g_Device.shader.flat;
    if (f.serial == g_Device.shader.matricesSerial) return f;
    float worldView[16], m[16];
    DeviceGL_MultiplyMatrices(g_Device.transforms[2], g_Device.transforms[0], worldView);
    DeviceGL_MultiplyMatrices(worldView, g_Device.transforms[1], m);
    f.serial = g_Device.shader.matricesSerial;
    f.flat = m[4] == 0 && m[1] == 0 && m[2] == 0 && m[6] == 0 && m[3] == 0 && m[7] == 0;
    const float values[6] = {m[0], m[5], m[12], m[13], m[14], m[15]};
    std::memcpy(f.scaleOffsetDepthW, values, sizeof values);
    return f;
}

// The program for the bound texture and the render states: an alpha test that passes everything and a fog
// mode that uses no distance do no work, and neither does a texel times unlit white vertices (the colour's
// interpolation and the product give the texel unchanged); a position of two values through a flat transform
// takes two products and two sums where the matrix takes sixteen and twelve.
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
    const uint32_t positionBits = g_Device.fvf & (DevFVF_XYZRHW | DevFVF_XYZ | DevFVF_XY);
    const int position2D = !lit && fogMode == 0 && positionBits == DevFVF_XY && !g_Device.declarations.selected &&
                                   g_Device.flatPositions && Flat().flat
                               ? 1
                               : 0;
    if (position2D) ++g_Device.flatDraws;
    Variant& v = g_Device.shader.variants[lighting][textureMode][alphaTest][fogMode][position2D];
    if (v.program) return &v;
    if (!v.failed && Build(v, lighting, textureMode, alphaTest, fogMode, position2D)) return &v;
    v.failed = true;
    return &g_Device.shader.variants[0][2][0][0][0];   // made with the device; draws without the failed state's work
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
    return Build(g_Device.shader.variants[0][2][0][0][0], 0, 2, 0, 0, 0);
}

void DeviceShader_Destroy()
{
    for (auto& byTexture : g_Device.shader.variants)
        for (auto& byAlpha : byTexture)
            for (auto& byFog : byAlpha)
                for (auto& byPosition : byFog)
                    for (Variant& v : byPosition)
                        if (v.program) glDeleteProgram(v.program);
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
        if (v.position2D) {
            const float* f = Flat().scaleOffsetDepthW;
            glUniform4f(v.scaleOffset, f[0], f[1], f[2], f[3]);
            glUniform2f(v.depthW, f[4], f[5]);
        } else {
            glUniformMatrix4fv(v.wvp, 1, GL_FALSE, wvp);
        }
        glUniformMatrix4fv(v.wv, 1, GL_FALSE, worldView);
        glUniformMatrix4fv(v.world, 1, GL_FALSE, g_Device.transforms[2]);
        v.matricesSeen = g_Device.shader.matricesSerial;
    }
    // A program that takes no colour reads none: the layout's colour is left unfetched.
    if (!v.takesColour) glDisableVertexAttribArray(1);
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

void Device_SetFlatPositionsTestSeam(bool on) { g_Device.flatPositions = on; }
int  Device_FlatDraws() { return g_Device.flatDraws; }
