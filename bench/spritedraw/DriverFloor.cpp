// The sprites drawn straight on the GL driver with the least work a sprite: its own program, buffers and target.
#include "bench/spritedraw/DriverFloor.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

namespace {

// Draws a frame of textured quads with plain GL calls into a framebuffer of its own, inside a GL
// context that other code also uses. Each frame first records the bindings and states it will
// change, makes its GL objects if this is the first call, draws, and puts the record back. The
// objects and the vertex array live in one static struct and are reused from frame to frame.
constexpr int kWidth = 1024, kHeight = 768, kQuadsADraw = 16384;

// The attribute pointers in Make rely on this layout: position at byte 0, texture coordinates at
// byte 8, 16 bytes a vertex.
struct FloorVertex {
    float x, y, u, v;
};

// A failed Make leaves tried set and ready clear, so later frames return false without trying
// again. The vector keeps its memory between frames.
struct Floor {
    bool   tried = false, ready = false;
    GLuint program = 0, vao = 0, vertices = 0, indices = 0, texture = 0, target = 0, framebuffer = 0;
    std::vector<FloorVertex> data;
} s_Floor;

// Returns 0 when the source does not compile; GL never gives that name to a shader.
GLuint Stage(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    return ok ? shader : 0;
}

// Builds everything the frame reuses and stops at the first failure. It leaves its own objects
// bound, so it must run between Take and Put.
bool Make(const uint32_t* page)
{
    // Turns pixels, y down, into clip space: x = 256 gives -0.5, y = 0 gives 1 and y = 768 gives
    // -1. The divisors are half of kWidth and kHeight and must follow them.
    const char* vs = "#version 330 core\nlayout(location = 0) in vec2 p;\nlayout(location = 1) in vec2 t;\n"
                     "out vec2 vt;\nvoid main() { vt = t; gl_Position = vec4(p.x / 512.0 - 1.0, 1.0 - p.y / 384.0, 0.0, 1.0); }\n";
    const char* fs = "#version 330 core\nin vec2 vt;\nuniform sampler2D s;\nout vec4 o;\nvoid main() { o = texture(s, vt); }\n";
    GLuint v = Stage(GL_VERTEX_SHADER, vs), f = Stage(GL_FRAGMENT_SHADER, fs);
    if (!v || !f) return false;
    s_Floor.program = glCreateProgram();
    glAttachShader(s_Floor.program, v);
    glAttachShader(s_Floor.program, f);
    glLinkProgram(s_Floor.program);
    // A shader still attached is only marked here; GL frees it along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint linked = 0;
    glGetProgramiv(s_Floor.program, GL_LINK_STATUS, &linked);
    if (!linked) return false;

    glGenTextures(1, &s_Floor.texture);
    glBindTexture(GL_TEXTURE_2D, s_Floor.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 64, 16, 0, GL_BGRA, GL_UNSIGNED_BYTE, page);
    // Only level 0 is ever filled, so the texture is told to expect no further levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenTextures(1, &s_Floor.target);
    glBindTexture(GL_TEXTURE_2D, s_Floor.target);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glGenFramebuffers(1, &s_Floor.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, s_Floor.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s_Floor.target, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return false;

    glGenVertexArrays(1, &s_Floor.vao);
    glBindVertexArray(s_Floor.vao);
    glGenBuffers(1, &s_Floor.vertices);
    glGenBuffers(1, &s_Floor.indices);
    // Bound before the attribute pointers are set, because each pointer remembers the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, s_Floor.vertices);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FloorVertex), reinterpret_cast<void*>(8));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    std::vector<uint16_t> quads;
    for (int q = 0; q < kQuadsADraw; ++q) {
        // The last quad starts at 65532 and ends at vertex 65535, the highest a 16-bit index can
        // reach, so kQuadsADraw cannot grow with this index type.
        const uint16_t b = uint16_t(q * 4);
        // Corners run top left, top right, bottom left, bottom right. Quad 1 becomes 4, 5, 6 and
        // 6, 5, 7.
        const uint16_t six[6] = {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 2), uint16_t(b + 1), uint16_t(b + 3)};
        quads.insert(quads.end(), six, six + 6);
    }
    // The vertex array object records this binding, so a frame gets the indices just by binding
    // it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_Floor.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(quads.size() * 2), quads.data(), GL_STATIC_DRAW);
    return glGetError() == GL_NO_ERROR;
}

// The bindings and states the device keeps and this frame changes.
struct Saved {
    // The texture and sampler are those of unit 0, the unit this code draws with, whichever one
    // was active.
    GLint program, vao, arrayBuffer, drawFramebuffer, readFramebuffer, activeTexture, texture, sampler;
    GLint viewport[4], blendSrc[2], blendDst[2], clipOrigin, clipDepth;
    GLboolean blend, depthTest, stencilTest, scissorTest, cull, colourMask[4];
    GLfloat clearColour[4];

    void Take()
    {
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawFramebuffer);
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &activeTexture);
        // Follows the query of the active unit, which it would otherwise overwrite, and stays in
        // force for Make and the frame.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        glGetIntegerv(GL_SAMPLER_BINDING, &sampler);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_BLEND_SRC_RGB, &blendSrc[0]);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &blendSrc[1]);
        glGetIntegerv(GL_BLEND_DST_RGB, &blendDst[0]);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &blendDst[1]);
        // GL's defaults stand in where clip control is not supported. The later comparisons then
        // find no difference, and glClipControl is not called.
        clipOrigin = GL_LOWER_LEFT;
        clipDepth = GL_NEGATIVE_ONE_TO_ONE;
        if (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control")) {
            glGetIntegerv(GL_CLIP_ORIGIN, &clipOrigin);
            glGetIntegerv(GL_CLIP_DEPTH_MODE, &clipDepth);
        }
        blend = glIsEnabled(GL_BLEND);
        depthTest = glIsEnabled(GL_DEPTH_TEST);
        stencilTest = glIsEnabled(GL_STENCIL_TEST);
        scissorTest = glIsEnabled(GL_SCISSOR_TEST);
        cull = glIsEnabled(GL_CULL_FACE);
        glGetBooleanv(GL_COLOR_WRITEMASK, colourMask);
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour);
    }
    void Put() const
    {
        auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
        glUseProgram(GLuint(program));
        glBindVertexArray(GLuint(vao));
        glBindBuffer(GL_ARRAY_BUFFER, GLuint(arrayBuffer));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawFramebuffer));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(readFramebuffer));
        // Unit 0 is still active here, so its texture goes back before the caller's active unit
        // does.
        glBindTexture(GL_TEXTURE_2D, GLuint(texture));
        glBindSampler(0, GLuint(sampler));
        glActiveTexture(GLenum(activeTexture));
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glBlendFuncSeparate(GLenum(blendSrc[0]), GLenum(blendDst[0]), GLenum(blendSrc[1]), GLenum(blendDst[1]));
        if (clipOrigin != GL_LOWER_LEFT || clipDepth != GL_NEGATIVE_ONE_TO_ONE)
            glClipControl(GLenum(clipOrigin), GLenum(clipDepth));
        set(GL_BLEND, blend);
        set(GL_DEPTH_TEST, depthTest);
        set(GL_STENCIL_TEST, stencilTest);
        set(GL_SCISSOR_TEST, scissorTest);
        set(GL_CULL_FACE, cull);
        glColorMask(colourMask[0], colourMask[1], colourMask[2], colourMask[3]);
        glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    }
};

} // namespace

// The state is taken before Make, which changes bindings too, and is put back even when Make
// fails. The page is read only on the first call; a different one passed later has no effect.
bool DriverFloor_Frame(const DriverFloorSprite* sprites, int count, const uint32_t* page)
{
    Saved saved;
    saved.Take();
    if (!s_Floor.tried) {
        s_Floor.tried = true;
        s_Floor.ready = Make(page);
    }
    if (s_Floor.ready) {
        glUseProgram(s_Floor.program);
        glBindVertexArray(s_Floor.vao);
        glBindFramebuffer(GL_FRAMEBUFFER, s_Floor.framebuffer);
        glBindTexture(GL_TEXTURE_2D, s_Floor.texture);
        glBindSampler(0, 0);
        glViewport(0, 0, kWidth, kHeight);
        if (saved.clipOrigin != GL_LOWER_LEFT || saved.clipDepth != GL_NEGATIVE_ONE_TO_ONE)
            glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_CULL_FACE);
        // Clearing obeys the colour mask and the scissor test, so both are set before it.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.19f, 0.13f, 0.13f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        std::vector<FloorVertex>& data = s_Floor.data;
        data.resize(size_t(count) * 4);
        for (int i = 0; i < count; ++i) {
            const DriverFloorSprite& s = sprites[i];
            // Each frame is a quarter of the page's width: frame 2 spans 0.5 to 0.75.
            const float u0 = float(s.frame) * 0.25f, u1 = u0 + 0.25f;
            FloorVertex* v = &data[size_t(i) * 4];
            v[0] = {s.x, s.y, u0, 0};
            v[1] = {s.x + 16, s.y, u1, 0};
            v[2] = {s.x, s.y + 16, u0, 1};
            v[3] = {s.x + 16, s.y + 16, u1, 1};
        }
        glBindBuffer(GL_ARRAY_BUFFER, s_Floor.vertices);
        // New storage each frame lets the driver take the data without waiting for draws that
        // still read the old.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(FloorVertex)), data.data(), GL_STREAM_DRAW);
        // The same indices serve every batch, moved on by the base vertex: 40,000 sprites go as
        // 16,384, 16,384 and 7,232 quads, from vertices 0, 65,536 and 131,072.
        for (int first = 0; first < count; first += kQuadsADraw)
            glDrawElementsBaseVertex(GL_TRIANGLES, std::min(kQuadsADraw, count - first) * 6, GL_UNSIGNED_SHORT, nullptr,
                                     first * 4);
        uint32_t pixel = 0;
        glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixel);
    }
    saved.Put();
    return s_Floor.ready;
}
