// The copy of a finished picture: one textured quad drawn with a program of its own that places the corners
// exactly as the fixed-function program does and returns the texels as they are, without the vertex colour,
// alpha test and fog. A software rasteriser runs the fragment program for every pixel it covers, so a copy over
// the whole window costs a fraction of the same quad drawn with the fixed-function program. A copy of a whole
// surface onto the whole window, one texel a pixel, is a block transfer instead, which runs no program at all.
#include "platform/device/DeviceInternal.h"

#include <cmath>
#include <cstdio>

namespace {

// The position maths are those of the fixed-function vertex program, so that both place a corner on the same
// spot; the six vertices are the two triangles of the quad.
const char* kVertexSource = R"(#version 330 core
uniform mat4 u_worldViewProjection;
uniform vec3 u_adjust;
uniform vec3 u_position[4];
uniform vec2 u_uv[4];
out vec2 v_uv;
const int kOrder[6] = int[6](0, 1, 2, 2, 3, 0);
void main()
{
    int corner = kOrder[gl_VertexID];
    vec4 p = u_worldViewProjection * vec4(u_position[corner], 1.0);
    p.xy += u_adjust.yz * p.w;
    p.y *= u_adjust.x;
    p.z = 2.0 * p.z - p.w;
    v_uv = u_uv[corner];
    gl_Position = p;
}
)";

const char* kFragmentSource = R"(#version 330 core
in vec2 v_uv;
uniform sampler2D u_texture;
out vec4 o_colour;
void main() { o_colour = texture(u_texture, v_uv); }
)";

GLuint Compile(GLenum kind, const char* source)
{
    std::string log;
    GLuint shader = DeviceGL_CompileStage(kind, &source, 1, &log);
    if (!shader) std::fprintf(stderr, "device copy shader: %s\n", log.c_str());
    return shader;
}

bool Make()
{
    if (g_Device.copy.program) return true;
    if (g_Device.copy.failed) return false;
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertexSource);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragmentSource);
    GLuint program = 0;
    if (vs && fs) {
        program = DeviceGL_LinkProgram(vs, fs, nullptr);   // takes both stages
    } else {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
    }
    if (!program) {
        g_Device.copy.failed = true;
        return false;
    }
    g_Device.copy.program = program;
    g_Device.copy.wvp = glGetUniformLocation(program, "u_worldViewProjection");
    g_Device.copy.adjust = glGetUniformLocation(program, "u_adjust");
    g_Device.copy.position = glGetUniformLocation(program, "u_position");
    g_Device.copy.uv = glGetUniformLocation(program, "u_uv");
    GLint previous = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &previous);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glUseProgram(GLuint(previous));
    glGenVertexArrays(1, &g_Device.copy.vao);
    return true;
}
} // namespace

void DeviceCopy_Draw(const float transforms[3][16], const int viewport[4], const float corners[4][3],
                     const float uv[4][2])
{
    GLint program = 0, vao = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glUseProgram(g_Device.copy.program);
    float worldView[16], wvp[16];
    DeviceGL_MultiplyMatrices(transforms[2], transforms[0], worldView);
    DeviceGL_MultiplyMatrices(worldView, transforms[1], wvp);
    glUniformMatrix4fv(g_Device.copy.wvp, 1, GL_FALSE, wvp);
    float w = viewport[2] > 0 ? float(viewport[2]) : 1.0f;
    float h = viewport[3] > 0 ? float(viewport[3]) : 1.0f;
    glUniform3f(g_Device.copy.adjust, g_Device.target ? -1.0f : 1.0f, 1.0f / w, -1.0f / h);
    glUniform3fv(g_Device.copy.position, 4, &corners[0][0]);
    glUniform2fv(g_Device.copy.uv, 4, &uv[0][0]);
    glBindVertexArray(g_Device.copy.vao);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(GLuint(vao));
    glUseProgram(GLuint(program));
}

bool DeviceCopy_Blittable(const DevTexture* source, const float transforms[3][16], const int viewport[4],
                          const float corners[4][3], const float uv[4][2], const uint32_t states[DevRS_Count],
                          const int sampler[4])
{
    // Drawn onto the window's own framebuffer (not a multisampled one), from a render target's framebuffer.
    if (g_Device.target || g_Device.backFramebuffer || !source || !source->renderTarget || !source->framebuffer)
        return false;
    const int w = viewport[2], h = viewport[3];
    if (w <= 0 || h <= 0 || source->width != w || source->height != h || source->format != DevFormat::ARGB8)
        return false;
    // The texel as it is: no blending, every channel written, no depth or stencil test, solid triangles that
    // are not culled (the corners below are clockwise on the screen, which culling of counter-clockwise keeps),
    // and the nearest texel.
    if (states[DevRS_AlphaBlendEnable] || states[DevRS_ZEnable] || states[DevRS_StencilEnable] ||
        (states[DevRS_ColorWriteEnable] & 15) != 15 || states[DevRS_FillMode] != 3 ||
        (states[DevRS_CullMode] != 1 && states[DevRS_CullMode] != 3))
        return false;
    if (sampler[DevSamp_MagFilter] != DevFilter_Point || sampler[DevSamp_MinFilter] != DevFilter_Point) return false;
    // Where the copy program puts each corner on the window (GL coordinates), as its vertex stage does: on the
    // viewport's corners, or all half a pixel right and down of them. Either way each pixel's centre samples
    // the middle of its texel or the texel's top left corner, whose nearest texel is the texel itself.
    float worldView[16], wvp[16];
    DeviceGL_MultiplyMatrices(transforms[2], transforms[0], worldView);
    DeviceGL_MultiplyMatrices(worldView, transforms[1], wvp);
    // Left top, right top, right bottom, left bottom of the picture: the window places and the texel corners.
    const double left = viewport[0], right = left + w, top = viewport[1] + h, bottom = viewport[1];
    const double wantX[4] = {left, right, right, left}, wantY[4] = {top, top, bottom, bottom};
    const float wantU[4] = {0, 1, 1, 0}, wantV[4] = {0, 0, 1, 1};
    double shiftX = 0, shiftY = 0;
    for (int c = 0; c < 4; ++c) {
        const float* v = corners[c];
        double p[4];
        for (int j = 0; j < 4; ++j)
            p[j] = double(v[0]) * wvp[j] + double(v[1]) * wvp[4 + j] + double(v[2]) * wvp[8 + j] + wvp[12 + j];
        if (p[3] != 1.0 || uv[c][0] != wantU[c] || uv[c][1] != wantV[c]) return false;
        const double dx = viewport[0] + (p[0] + 1.0 / w + 1.0) * w / 2 - wantX[c];
        const double dy = viewport[1] + (p[1] - 1.0 / h + 1.0) * h / 2 - wantY[c];
        if (c == 0) shiftX = dx, shiftY = dy;
        if (std::fabs(dx - shiftX) > 1e-4 || std::fabs(dy - shiftY) > 1e-4) return false;
    }
    const bool onCorners = std::fabs(shiftX) <= 1e-4 && std::fabs(shiftY) <= 1e-4;
    const bool halfShifted = std::fabs(shiftX - 0.5) <= 1e-4 && std::fabs(shiftY + 0.5) <= 1e-4;
    return onCorners || halfShifted;
}

bool DeviceCopy_Covers(const float transforms[3][16], const int viewport[4], const float corners[4][3],
                       const uint32_t states[DevRS_Count])
{
    // Its texel, whatever the pixel held: no blending, every channel written, no depth or stencil test, solid
    // triangles that are not culled.
    const int w = viewport[2], h = viewport[3];
    if (w <= 0 || h <= 0 || states[DevRS_AlphaBlendEnable] || states[DevRS_ZEnable] ||
        states[DevRS_StencilEnable] || (states[DevRS_ColorWriteEnable] & 15) != 15 || states[DevRS_FillMode] != 3 ||
        states[DevRS_CullMode] != 1)
        return false;
    float worldView[16], wvp[16];
    DeviceGL_MultiplyMatrices(transforms[2], transforms[0], worldView);
    DeviceGL_MultiplyMatrices(worldView, transforms[1], wvp);
    // The corners in window pixels, where the copy program puts them (within the half-pixel shift).
    double x[4], y[4];
    for (int c = 0; c < 4; ++c) {
        const float* v = corners[c];
        double p[4];
        for (int j = 0; j < 4; ++j)
            p[j] = double(v[0]) * wvp[j] + double(v[1]) * wvp[4 + j] + double(v[2]) * wvp[8 + j] + wvp[12 + j];
        if (!(p[3] > 0)) return false;
        x[c] = viewport[0] + (p[0] / p[3] + 1.0) * w / 2;
        y[c] = viewport[1] + (p[1] / p[3] + 1.0) * h / 2;
    }
    // A convex quad that holds the viewport's corners, pushed out by a pixel past the shift and the edge rules,
    // covers every pixel centre of the viewport. Each such corner must lie on the inner side of every edge.
    const double m = 1.5;
    const double px[4] = {viewport[0] - m, viewport[0] + w + m, viewport[0] + w + m, viewport[0] - m};
    const double py[4] = {viewport[1] - m, viewport[1] - m, viewport[1] + h + m, viewport[1] + h + m};
    int sign = 0;
    for (int e = 0; e < 4; ++e) {
        const int n = (e + 1) % 4;
        for (int c = 0; c < 4; ++c) {
            const double cross = (x[n] - x[e]) * (py[c] - y[e]) - (y[n] - y[e]) * (px[c] - x[e]);
            const int side = cross > 0 ? 1 : cross < 0 ? -1 : 0;
            if (side == 0 || (sign != 0 && side != sign)) return false;
            sign = side;
        }
    }
    return true;
}

bool DeviceCopy_Blit(const DevTexture* source, const float transforms[3][16], const int viewport[4],
                     const float corners[4][3], const float uv[4][2], const uint32_t states[DevRS_Count],
                     const int sampler[4])
{
    if (!DeviceCopy_Blittable(source, transforms, viewport, corners, uv, states, sampler)) return false;
    const int w = viewport[2], h = viewport[3];
    // The texture's first row is the picture's top (targets are drawn upside down): the transfer turns it over.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, viewport[0], viewport[1] + h, viewport[0] + w, viewport[1], GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ++g_Device.copiesBlitted;
    return true;
}

bool Device_DrawTextureQuad(DevTexture* texture, const float corners[4][3], const float uv[4][2])
{
    if (!g_Device.gl || !texture || !texture->name || !Make()) return false;
    Device_SetTexture(0, texture);
    Device_CountDraw();
    // A copy onto the window waits until the frame needs it (DeviceWindowFrame.cpp).
    if (!g_Device.target && DeviceWindow_RecordCopy(texture, corners, uv)) return true;
    if (!g_Device.target) DeviceWindow_Drawing();
    else DeviceHeld_Drawing(), DeviceTargetDepth_Drawing();
    if (g_Device.submitDraws) DeviceCopy_Draw(g_Device.transforms, g_Device.viewport, corners, uv);
    return true;
}

void DeviceCopy_Destroy()
{
    if (g_Device.copy.program) glDeleteProgram(g_Device.copy.program);
    if (g_Device.copy.vao) glDeleteVertexArrays(1, &g_Device.copy.vao);
}
