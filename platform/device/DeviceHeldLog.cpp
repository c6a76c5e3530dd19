// The log of a target drawn in the window: every operation that made its picture since the hold began (the
// first whole clear or copy, colour clears, draws of the device's own program with their vertices and states),
// drawn again into the target's own storage when something needs the picture there. A frame whose surface
// nothing reads before the next frame covers it then costs neither a read-back of the window nor a transfer
// from it; one that is read costs its few draws again.
//
// The log draws only what it can draw the same way: a lit draw, a declared layout or a draw from vertices it
// was not shown marks it unusable, and so does a texture it reads changing while the window still holds the
// picture (DeviceWindowTarget.cpp then keeps the picture the old ways); once the window no longer holds it, a
// texture the log reads is drawn from before it changes.
#include "platform/device/DeviceInternal.h"
#include "platform/device/DeviceProgram.h"

#include <algorithm>
#include <cstring>

namespace {

// Beyond these the log is given up for the frame: its copies would cost more than a read-back.
constexpr size_t kMaxVertexBytes = size_t(8) << 20;
constexpr size_t kMaxOps = 65536;
// Storage kept between frames up to this; a larger log's is let go once it is done with.
constexpr size_t kKeptVertexBytes = size_t(1) << 20;

DevHeldLog& Log() { return g_Device.held.log; }

// The viewport in the held target's own rows (it is drawn in the window with its rows counted from the top).
void TargetRect(const int window[4], int out[4])
{
    const int height = g_Device.held.texture ? g_Device.held.texture->height : 0;
    out[0] = window[0];
    out[1] = height - (window[1] + window[3]);
    out[2] = window[2];
    out[3] = window[3];
}

void AddSource(const DevTexture* texture)
{
    std::vector<const DevTexture*>& sources = Log().sources;
    if (texture && std::find(sources.begin(), sources.end(), texture) == sources.end()) sources.push_back(texture);
}

DevLoggedOp* Add(DevLoggedKind kind)
{
    DevHeldLog& log = Log();
    if (!log.valid) return nullptr;
    if (log.ops.size() >= kMaxOps) {
        log.valid = false;
        return nullptr;
    }
    log.ops.emplace_back();
    log.ops.back().kind = kind;
    return &log.ops.back();
}

// The states of the draw being made, shared with the draw before it when they are the same.
size_t State()
{
    DevLoggedState s;
    std::memcpy(s.renderStates, g_Device.renderStates, sizeof s.renderStates);
    std::memcpy(s.sampler, g_Device.samplerStates[0], sizeof s.sampler);
    s.texture = g_Device.stageTexture[0];
    s.textureBlending = g_Device.textureBlending;
    s.fvf = g_Device.fvf;
    std::memcpy(s.transforms, g_Device.transforms, sizeof s.transforms);
    TargetRect(g_Device.viewport, s.viewport);
    std::memcpy(s.viewportZ, g_Device.viewportZ, sizeof s.viewportZ);
    AddSource(s.texture);
    std::vector<DevLoggedState>& states = Log().states;
    if (states.empty() || std::memcmp(&states.back(), &s, sizeof s) != 0) states.push_back(s);
    return states.size() - 1;
}

// Whether the draw being made is one the log can draw again.
bool Drawable()
{
    const bool lit = g_Device.renderStates[DevRS_Lighting] != 0 && !(g_Device.fvf & DevFVF_XYZRHW);
    return !lit && !g_Device.declarations.selected && !Device_GetProgram();
}

// The device's state that the log's draws set, taken before them and put back after.
struct Taken {
    uint32_t renderStates[DevRS_Count];
    int sampler[4];
    DevTexture* texture;
    bool textureBlending;
    uint32_t fvf;
    float transforms[3][16];
    int viewport[4];
    float viewportZ[2];
    DevTexture* target;
    bool inWindow;
    DevProgram* program;
    DevDeclaration* declaration;
    int drawCalls, drawsMark, depthDraws, depthDrawsMark, texelAloneDraws, flatDraws, sharedDraws;

    Taken()
    {
        std::memcpy(renderStates, g_Device.renderStates, sizeof renderStates);
        std::memcpy(sampler, g_Device.samplerStates[0], sizeof sampler);
        texture = g_Device.stageTexture[0];
        textureBlending = g_Device.textureBlending;
        fvf = g_Device.fvf;
        std::memcpy(transforms, g_Device.transforms, sizeof transforms);
        std::memcpy(viewport, g_Device.viewport, sizeof viewport);
        std::memcpy(viewportZ, g_Device.viewportZ, sizeof viewportZ);
        target = g_Device.target;
        inWindow = g_Device.targetInWindow;
        program = g_Device.programs.current;
        declaration = g_Device.declarations.selected;
        drawCalls = g_Device.drawCalls, drawsMark = g_Device.drawsMark;
        depthDraws = g_Device.depthDraws, depthDrawsMark = g_Device.depthDrawsMark;
        texelAloneDraws = g_Device.texelAloneDraws, flatDraws = g_Device.flatDraws;
        sharedDraws = g_Device.sharedDraws;
    }
    void Put() const
    {
        std::memcpy(g_Device.renderStates, renderStates, sizeof renderStates);
        DeviceStates_ApplyAll();
        for (int kind = 0; kind < 4; ++kind)
            if (g_Device.samplerStates[0][kind] != sampler[kind]) Device_SetSamplerState(0, DevSamplerState(kind), sampler[kind]);
        Device_SetTexture(0, texture);
        g_Device.textureBlending = textureBlending;
        g_Device.fvf = fvf;
        std::memcpy(g_Device.transforms, transforms, sizeof transforms);
        g_Device.matricesDirty = true;
        std::memcpy(g_Device.viewport, viewport, sizeof viewport);
        std::memcpy(g_Device.viewportZ, viewportZ, sizeof viewportZ);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        glDepthRange(viewportZ[0], viewportZ[1]);
        g_Device.shaderDirty = true;
        g_Device.programs.current = program;
        g_Device.declarations.selected = declaration;
        g_Device.drawCalls = drawCalls, g_Device.drawsMark = drawsMark;
        g_Device.depthDraws = depthDraws, g_Device.depthDrawsMark = depthDrawsMark;
        g_Device.texelAloneDraws = texelAloneDraws, g_Device.flatDraws = flatDraws;
        g_Device.sharedDraws = sharedDraws;
    }
};

void Apply(const DevLoggedState& s)
{
    std::memcpy(g_Device.renderStates, s.renderStates, sizeof s.renderStates);
    DeviceStates_ApplyAll();
    for (int kind = 0; kind < 4; ++kind)
        if (g_Device.samplerStates[0][kind] != s.sampler[kind]) Device_SetSamplerState(0, DevSamplerState(kind), s.sampler[kind]);
    Device_SetTexture(0, s.texture);
    g_Device.textureBlending = s.textureBlending;
    g_Device.fvf = s.fvf;
    std::memcpy(g_Device.transforms, s.transforms, sizeof s.transforms);
    g_Device.matricesDirty = true;
    std::memcpy(g_Device.viewport, s.viewport, sizeof s.viewport);
    std::memcpy(g_Device.viewportZ, s.viewportZ, sizeof s.viewportZ);
    glViewport(s.viewport[0], s.viewport[1], s.viewport[2], s.viewport[3]);
    glDepthRange(s.viewportZ[0], s.viewportZ[1]);
    g_Device.shaderDirty = true;
}

} // namespace

void DeviceHeldLog_Begin()
{
    DevHeldLog& log = Log();
    log.ops.clear();
    log.states.clear();
    log.vertices.clear();
    log.sources.clear();
    log.valid = g_Device.heldLogOn;
}

void DeviceHeldLog_Forget()
{
    DevHeldLog& log = Log();
    const bool large = log.vertices.capacity() > kKeptVertexBytes;
    DeviceHeldLog_Begin();
    log.valid = false;
    if (large) log = DevHeldLog{};
}

void DeviceHeldLog_Clear(uint32_t argb, bool whole)
{
    DevLoggedOp* op = Add(DevLoggedKind::Clear);
    if (!op) return;
    op->argb = argb;
    if (whole && g_Device.held.texture) {
        op->rect[2] = g_Device.held.texture->width;
        op->rect[3] = g_Device.held.texture->height;
    } else {
        TargetRect(g_Device.viewport, op->rect);
    }
}

void DeviceHeldLog_Copy(const DevTexture* source)
{
    DevLoggedOp* op = Add(DevLoggedKind::Copy);
    if (!op) return;
    op->source = const_cast<DevTexture*>(source);
    AddSource(source);
}

void DeviceHeldLog_Draw(int type, int primitives, const uint8_t* vertices, size_t bytes, int stride)
{
    DevHeldLog& log = Log();
    if (!log.valid) return;
    if (!vertices || !Drawable() || log.vertices.size() + bytes > kMaxVertexBytes) {
        log.valid = false;
        return;
    }
    DevLoggedOp* op = Add(DevLoggedKind::Draw);
    if (!op) return;
    op->state = State();
    op->type = type;
    op->primitives = primitives;
    op->stride = stride;
    op->vertexAt = log.vertices.size();
    log.vertices.insert(log.vertices.end(), vertices, vertices + bytes);
}

void DeviceHeldLog_Quad(const float corners[4][3], const float uv[4][2])
{
    DevLoggedOp* op = Add(DevLoggedKind::Quad);
    if (!op) return;
    op->state = State();
    std::memcpy(op->corners, corners, sizeof op->corners);
    std::memcpy(op->uv, uv, sizeof op->uv);
}

bool DeviceHeldLog_Reads(const DevTexture* texture)
{
    const DevHeldLog& log = Log();
    return texture && log.valid && std::find(log.sources.begin(), log.sources.end(), texture) != log.sources.end();
}

void DeviceHeldLog_Replay(DevTexture* target)
{
    const DevHeldLog& log = Log();
    if (!log.valid || !target || !target->framebuffer) return;
    const Taken taken;
    g_Device.target = target;
    g_Device.targetInWindow = false;
    DeviceHeld_SetOrigin();
    g_Device.programs.current = nullptr;
    g_Device.declarations.selected = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    size_t applied = SIZE_MAX;
    for (const DevLoggedOp& op : log.ops) {
        switch (op.kind) {
        case DevLoggedKind::Clear:
            DeviceClear_Run(1, op.argb, 0, 0, op.rect);
            break;
        case DevLoggedKind::Copy:
            // Both are targets drawn the same way up: a block transfer of rows.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, op.source->framebuffer);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            glBlitFramebuffer(0, 0, op.source->width, op.source->height, 0, 0, target->width, target->height,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            DeviceStates_ApplyWriteMasks();
            glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
            break;
        case DevLoggedKind::Draw:
        case DevLoggedKind::Quad:
            if (op.state != applied) Apply(log.states[op.state]), applied = op.state;
            if (op.kind == DevLoggedKind::Draw) {
                DeviceDraw_FromMemory(op.type, op.primitives, log.vertices.data() + op.vertexAt, op.stride);
            } else {
                const DevLoggedState& s = log.states[op.state];
                DeviceCopy_Draw(s.transforms, s.viewport, op.corners, op.uv);
            }
            break;
        }
    }
    taken.Put();
    g_Device.target = taken.target;
    g_Device.targetInWindow = taken.inWindow;
    DeviceHeld_SetOrigin();
    DeviceStates_ApplyCull();
    glBindFramebuffer(GL_FRAMEBUFFER, DeviceGL_TargetFramebuffer());
    ++g_Device.heldReplays;
}

void Device_SetHeldLogTestSeam(bool on) { g_Device.heldLogOn = on; }
int  Device_HeldReplays() { return g_Device.heldReplays; }
