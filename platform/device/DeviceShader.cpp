// The fixed-function pipeline as one shader program: transforms, lighting, texture stage 0, alpha test and fog.
#include "platform/device/DeviceInternal.h"

#include <cstdio>
#include <cstring>

namespace {

const char* kVertexHead = R"(#version 330 core
)";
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
out float v_depth;
out float v_eyeZ;
void main()
{
    // Matrices arrive row-major for row vectors; read as column-major they give M^T, so M^T * p == p * M.
    vec4 p = u_worldViewProjection * vec4(a_position, 1.0);
    v_eyeZ = (u_worldView * vec4(a_position, 1.0)).z;
    p.xy += u_adjust.yz * p.w;
    p.y *= u_adjust.x;
    v_depth = p.z / p.w;
    p.z = 2.0 * p.z - p.w;   // depth 0..1 onto GL's -1..1
    v_colour = Device_Light(a_colour, a_position, a_normal);
    v_uv = a_uv;
    gl_Position = p;
}
)";

const char* kFragmentSource = R"(#version 330 core
in vec4 v_colour;
in vec2 v_uv;
in float v_depth;
in float v_eyeZ;
uniform sampler2D u_texture;
uniform int u_hasTexture;
uniform int u_modulate;
uniform int u_alphaFunc;   // 0 off, else the comparison 1..8
uniform float u_alphaRef;  // 0..255
uniform int u_fogMode;     // 0 off, 1 on depth (table fog), 2 on eye distance (vertex fog)
uniform vec3 u_fogColour;
uniform vec2 u_fogRange;
out vec4 o_colour;
void main()
{
    vec4 c = v_colour;
    if (u_hasTexture != 0) {
        vec4 t = texture(u_texture, v_uv);
        c = u_modulate != 0 ? t * v_colour : t;
    }
    if (u_alphaFunc != 0) {
        float a = floor(c.a * 255.0 + 0.5);
        bool pass = u_alphaFunc == 8 ||
            (u_alphaFunc == 2 && a < u_alphaRef) || (u_alphaFunc == 3 && a == u_alphaRef) ||
            (u_alphaFunc == 4 && a <= u_alphaRef) || (u_alphaFunc == 5 && a > u_alphaRef) ||
            (u_alphaFunc == 6 && a != u_alphaRef) || (u_alphaFunc == 7 && a >= u_alphaRef);
        if (!pass) discard;
    }
    if (u_fogMode != 0) {
        float z = u_fogMode == 1 ? v_depth : abs(v_eyeZ);
        float span = u_fogRange.y - u_fogRange.x;
        float f = span != 0.0 ? clamp((u_fogRange.y - z) / span, 0.0, 1.0) : 1.0;
        c.rgb = mix(u_fogColour, c.rgb, f);
    }
    o_colour = c;
}
)";

struct ShaderState {
    GLuint program = 0;
    GLint  wvp = -1, wv = -1, adjust = -1, hasTexture = -1, modulate = -1, alphaFunc = -1, alphaRef = -1,
           fogMode = -1, fogColour = -1, fogRange = -1, texture = -1, world = -1;
} s_Shader;

GLuint Compile(GLenum kind, const char* const* sources, int count)
{
    std::string log;
    GLuint shader = DeviceGL_CompileStage(kind, sources, count, &log);
    if (!shader) std::fprintf(stderr, "device shader: %s\n", log.c_str());
    return shader;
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
    const char* vertex[3] = {kVertexHead, kDeviceLightingSource, kVertexSource};
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, 3);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, &kFragmentSource, 1);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    GLuint program = DeviceGL_LinkProgram(vs, fs, nullptr);
    if (!program) return false;
    s_Shader.program = program;
    s_Shader.wvp = glGetUniformLocation(program, "u_worldViewProjection");
    s_Shader.wv = glGetUniformLocation(program, "u_worldView");
    s_Shader.adjust = glGetUniformLocation(program, "u_adjust");
    s_Shader.hasTexture = glGetUniformLocation(program, "u_hasTexture");
    s_Shader.modulate = glGetUniformLocation(program, "u_modulate");
    s_Shader.alphaFunc = glGetUniformLocation(program, "u_alphaFunc");
    s_Shader.alphaRef = glGetUniformLocation(program, "u_alphaRef");
    s_Shader.fogMode = glGetUniformLocation(program, "u_fogMode");
    s_Shader.fogColour = glGetUniformLocation(program, "u_fogColour");
    s_Shader.fogRange = glGetUniformLocation(program, "u_fogRange");
    s_Shader.texture = glGetUniformLocation(program, "u_texture");
    s_Shader.world = glGetUniformLocation(program, "u_world");
    DeviceLights_Locate(program);
    glUseProgram(program);
    glUniform1i(s_Shader.texture, 0);
    return true;
}

void DeviceShader_Destroy()
{
    if (s_Shader.program) glDeleteProgram(s_Shader.program);
    s_Shader = ShaderState{};
}

void DeviceShader_Prepare()
{
    if (DeviceProgram_Prepare(s_Shader.program)) return;
    if (g_Device.matricesDirty) {
        float worldView[16], wvp[16];
        DeviceGL_MultiplyMatrices(g_Device.transforms[2], g_Device.transforms[0], worldView);
        DeviceGL_MultiplyMatrices(worldView, g_Device.transforms[1], wvp);
        glUniformMatrix4fv(s_Shader.wvp, 1, GL_FALSE, wvp);
        glUniformMatrix4fv(s_Shader.wv, 1, GL_FALSE, worldView);
        glUniformMatrix4fv(s_Shader.world, 1, GL_FALSE, g_Device.transforms[2]);
        g_Device.matricesDirty = false;
    }
    // Every draw may switch textures, so this one input is sent each time.
    DevTexture* bound = g_Device.stageTexture[0];
    glUniform1i(s_Shader.hasTexture, bound && bound->name ? 1 : 0);
    DeviceLights_Prepare(g_Device.renderStates[DevRS_Lighting] != 0 && !(g_Device.fvf & DevFVF_XYZRHW));
    if (!g_Device.shaderDirty) return;
    const uint32_t* rs = g_Device.renderStates;
    // GL centres pixels at +0.5: shift half a pixel right and down so that integer positions hit centres.
    float w = g_Device.viewport[2] > 0 ? float(g_Device.viewport[2]) : 1.0f;
    float h = g_Device.viewport[3] > 0 ? float(g_Device.viewport[3]) : 1.0f;
    glUniform3f(s_Shader.adjust, g_Device.target ? -1.0f : 1.0f, 1.0f / w, -1.0f / h);
    glUniform1i(s_Shader.modulate, g_Device.textureBlending ? 1 : 0);
    uint32_t alphaFunc = rs[DevRS_AlphaFunc] >= 1 && rs[DevRS_AlphaFunc] <= 8 ? rs[DevRS_AlphaFunc] : 8;
    glUniform1i(s_Shader.alphaFunc, rs[DevRS_AlphaTestEnable] ? int(alphaFunc) : 0);
    glUniform1f(s_Shader.alphaRef, float(rs[DevRS_AlphaRef] & 0xFF));
    int fogMode = 0;
    if (rs[DevRS_FogEnable]) fogMode = rs[DevRS_FogTableMode] != 0 ? 1 : rs[DevRS_FogVertexMode] != 0 ? 2 : 0;
    glUniform1i(s_Shader.fogMode, fogMode);
    uint32_t fog = rs[DevRS_FogColor];
    glUniform3f(s_Shader.fogColour, ((fog >> 16) & 0xFF) / 255.0f, ((fog >> 8) & 0xFF) / 255.0f,
                (fog & 0xFF) / 255.0f);
    glUniform2f(s_Shader.fogRange, FloatBits(rs[DevRS_FogStart]), FloatBits(rs[DevRS_FogEnd]));
    g_Device.shaderDirty = false;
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
