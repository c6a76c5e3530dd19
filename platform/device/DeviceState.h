// The device layer's state in one record, `g_Device`, put back by one assignment when the device ends
// (Device_Destroy deletes the context's objects first, while the context stands, then assigns the record
// fresh, which frees the texture records it owns). Beside the context and what it has bound:
// - the fixed-function programs (`shader`, assigned fresh again when the device is made) and the copy's
//   program (`copy`, made on first use);
// - the user programs the device has compiled (`programs`: the runner owns each record, the device only lists
//   them) and the selected declaration (`declarations`, the runner's too);
// - the window's frame (`frame`, forgotten again when the device is made);
// - the target drawn in the window (`held`, put back again when the device is made); its picture's buffer is
//   a cache kept between presents.
// Device_Create assigns the context part fresh, as a device made after calls without one expects.
#pragma once
#include "platform/device/Device.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct DevDeclaration;
struct DevProgram;

// What a render target is known to hold everywhere (DeviceTargetContents.cpp); known bits 1 colour 2 depth
// 4 stencil, as in a clear's flags.
struct DevContents {
    uint32_t known = 0;
    uint32_t argb = 0;
    float    depth = 0;
    uint32_t stencil = 0;
};

struct DevTexture {
    GLuint    name = 0;
    GLuint    framebuffer = 0;    // render targets only
    GLuint    depthStencil = 0;   // render targets only
    int       width = 0, height = 0, levels = 1;
    DevFormat format = DevFormat::ARGB8;
    DevPool   pool = DevPool::Managed;
    bool      renderTarget = false;
    DevContents contents;         // render targets only
    uint64_t  generation = 0;     // a new number whenever what the texture holds may have changed
    std::vector<uint32_t> keptThroughLoss;  // a plain texture's pixels while a loss has dropped its objects
};

// A discard lock moves to the next of a few stores instead of orphaning one, so that the driver neither
// waits for draws still reading the old contents nor allocates a fresh store every time.
enum : int { DevVertexStores = 4 };
struct DevVertexBuffer {
    GLuint               names[DevVertexStores] = {};
    int                  current = 0;
    std::vector<uint8_t> shadow;  // what Lock hands out; Unlock sends the locked range
    size_t               lockOffset = 0, lockBytes = 0;
    bool                 locked = false, dynamic = false;
};

struct DeviceContext {
    SDL_Window* window = nullptr;
    void*       gl = nullptr;          // SDL_GLContext
    DevCaps     caps;
    int         backWidth = 0, backHeight = 0;
    // A multisampled back buffer: drawn into in place of the window's and resolved onto it at the present.
    GLuint      backFramebuffer = 0, backColour = 0, backDepth = 0;
    int         backSamples = 0;
    bool        compressTextures = false; // colour textures that are not render targets take a compressed format
    bool        lost = false;
    int         resets = 0;
    int         drawCalls = 0;
    int         copiesBlitted = 0;  // copies onto the window made as block transfers (DeviceCopy.cpp)
    int         copiesInPlace = 0;  // copies onto the window of a target drawn there (DeviceWindowTarget.cpp)
    int         heldMoves = 0;      // pictures of targets drawn in the window moved into their textures
    int         heldReadBacks = 0;  // pictures of targets drawn in the window read back before a swap
    int         sharedDraws = 0;    // triangle lists drawn on their distinct vertices (DeviceSharedVertices.cpp)
    int         texelAloneDraws = 0; // draws whose texel times white vertices was drawn as the texel alone
    int         offViewDraws = 0;   // draws left out, every vertex beyond one edge of the view (DeviceOffView.cpp)
    bool        cullOffView = true;
    bool        flatPositions = true;  // positions of two values may go through a flat transform (DeviceShader.cpp)
    int         flatDraws = 0;         // draws that did
    int         drawsMark = 0;      // drawCalls when the bound target's draws were last counted
    int         depthDraws = 0;     // draws that could write depth or stencil (Device_CountDraw)
    int         depthDrawsMark = 0; // depthDraws at the same time as drawsMark
    bool        submitDraws = true;
    uint32_t    renderStates[DevRS_Count] = {};
    bool        vsync = false;
    GLuint      samplers[DevMaxStages] = {};
    int         samplerStates[DevMaxStages][4] = {};  // as set; -1 not set (GL's defaults)
    DevTexture* stageTexture[DevMaxStages] = {};
    DevTexture* target = nullptr;
    bool        targetInWindow = false;  // the bound target is drawn in the window (DeviceWindowTarget.cpp)
    bool        canHoldTargets = false;  // the context can draw a target in the window
    std::vector<std::unique_ptr<DevTexture>> textures;  // every live texture, owned; for lost-device handling
    int         viewport[4] = {};
    float       viewportZ[2] = {0.0f, 1.0f};
    float       transforms[3][16] = {};
    bool        matricesDirty = true;
    bool        shaderDirty = true;
    bool        textureBlending = true;
    // Every vertex of the draw being prepared gives opaque white (DeviceVertices.cpp): a texel times its colour
    // is then the texel itself, bit for bit.
    bool        whiteVertices = false;
    // vertex input
    GLuint           vao = 0;
    GLuint           streamBuffer = 0;      // for drawing from memory
    size_t           streamCapacity = 0;
    uint32_t         fvf = 0;
    DevVertexBuffer* source = nullptr;
    size_t           sourceOffset = 0;
    int              sourceStride = 0;
    // triangle lists drawn on their distinct vertices (DeviceSharedVertices.cpp): vertex and index buffers
    GLuint                sharedBuffers[2] = {};
    size_t                sharedCapacity[2] = {};
    std::vector<uint8_t>  sharedVertices;
    std::vector<uint16_t> sharedIndices;
    GLuint                quadIndices = 0;  // the quad lists' one index list (DeviceQuads.cpp)
};

// The light uniforms' locations of one fixed-function program and the light values it was last sent.
struct DevLightUniforms {
    GLint normalise = -1, globalAmbient = -1, materialAmbient = -1, materialEmissive = -1,
          on = -1, type = -1, diffuse = -1, lightAmbient = -1, position = -1, direction = -1, attenuation = -1;
    uint64_t seen = 0;
};

// Lighting off or on; texture use none, the texel alone or the texel times the vertex colour; alpha test off
// or on; fog off, on depth (table fog) or on eye distance (vertex fog); the position through the matrix or
// by a scale and an offset.
enum : int { kLightingModes = 2, kTextureModes = 3, kAlphaModes = 2, kFogModes = 3, kPositionModes = 2 };

// The world-view-projection of the matrices' change number `serial`, as a flat transform when it is one: x and
// y only scaled and moved, z and w constant, for a position of two values.
struct DevFlatTransform {
    uint64_t serial = 0;
    bool     flat = false;
    float    scaleOffsetDepthW[6] = {};  // m00, m11, m30, m31, then z (m32) and w (m33)
};

// One program of the fixed-function pipeline, made on first use; `seen` numbers say which matrices and
// fragment states it holds, since uniforms belong to a program.
struct DevShaderVariant {
    GLuint program = 0;
    bool   failed = false;
    bool   position2D = false;  // places the position by a scale and an offset (DevFlatTransform)
    bool   takesColour = true;  // reads the vertex colour
    GLint  wvp = -1, wv = -1, world = -1, adjust = -1, alphaFunc = -1, alphaRef = -1, fogColour = -1, fogRange = -1;
    GLint  scaleOffset = -1, depthW = -1;
    DevLightUniforms lights;
    uint64_t matricesSeen = 0, statesSeen = 0;
    float adjustSeen[3] = {};
};

// The fixed-function programs by mode (DeviceShader.cpp), with the serials of the matrices and states set.
struct DevShaderPrograms {
    DevShaderVariant variants[kLightingModes][kTextureModes][kAlphaModes][kFogModes][kPositionModes];
    uint64_t matricesSerial = 1, statesSerial = 1;
    DevFlatTransform flat;
};

// The window's frame (DeviceWindowFrame.cpp): the clears of the back buffer and the copies onto it, recorded
// with what each depends on.
enum : int { DevWindowOps = 8 };

struct DevWindowOp {
    bool        copy = false;
    // clear
    uint32_t    flags = 0, argb = 0, stencil = 0;
    float       z = 0;
    // both
    int         viewport[4] = {};
    float       viewportZ[2] = {};
    // copy
    DevTexture* source = nullptr;
    uint64_t    generation = 0;
    float       corners[4][3] = {};
    float       uv[4][2] = {};
    float       transforms[3][16] = {};
    uint32_t    states[DevRS_Count] = {};
    int         sampler[4] = {};
};

struct DevWindowFrame {
    DevWindowOp ops[DevWindowOps];
    int      count = 0;
    int      executed = 0;     // ops[0..executed) have run
    bool     mixed = false;    // something else drew on the back buffer
    DevWindowOp shown[DevWindowOps];  // the last frame swapped, when it was made of recorded operations alone
    int      shownCount = 0;
    bool     shownValid = false;
    bool     exposed = false;  // the window's picture may be lost or its size changed
    int      leftOut = 0;
    DevWindowOp depthClear;    // a clear of depth or stencil (flags 2 and 4) not yet run; flags 0 for none
    int      depthClearsLeftOut = 0;
};

// The copy's own program (DeviceCopy.cpp).
struct DevCopyProgram {
    GLuint program = 0;
    GLuint vao = 0;  // no attributes: the corners come from the uniforms
    GLint  wvp = -1, adjust = -1, position = -1, uv = -1;
    bool   failed = false;
};

// The user programs (DeviceProgram.cpp): the one set, the GL program in use, the register copies and their
// uniform blocks, and every live program.
struct DevProgramState {
    DevProgram*              current = nullptr;
    GLuint                   inUse = 0;          // the GL program the last draw used
    GLuint                   blocks[2] = {};     // uniform buffers at binding points 0 and 1
    std::vector<uint32_t>    copy[2];            // four words per register
    bool                     dirty[2] = {true, true};
    std::vector<DevProgram*> live;
};

// The vertex declarations: the one selected and the locations it switched on.
struct DevDeclarationState {
    DevDeclaration* selected = nullptr;
    uint32_t        enabled = 0;  // locations the last declaration switched on
};

// A render target drawn in the window (DeviceWindowTarget.cpp): how it is held, and the swaps found to keep
// the back buffer before the read-back is left out.
enum class DevHeld { None, Pending, InWindow, Saved };
constexpr int DevKeptProofs = 3;

// Whether the swap keeps the back buffer: while a held target's picture is read back, the window is read just
// before the swap and again after it, until DevKeptProofs of those came back the same (or one did not, and then
// the read-back stays). A swap that exchanges buffers shows an earlier picture, which proves nothing only when
// it is the same as this one: so only a picture unlike all those checked before counts, and is checked.
struct DevSwapProbe {
    int      proofs = 0;
    bool     lost = false;
    bool     due = false;           // this frame's swap is to be checked
    std::vector<uint64_t> checked;  // the hashes of the pictures checked
    std::vector<uint32_t> before;   // the window read just before this frame's swap

    bool Keeps() const { return proofs >= DevKeptProofs && !lost; }
};

struct DevHeldTarget {
    DevTexture* texture = nullptr;
    DevHeld     state = DevHeld::None;
    // Saved (or Pending after Saved): the picture as the window gave it, rows from the bottom, in the first
    // `saved` pixels (none when 0). The storage is kept from one read to the next: filled anew on every
    // present, it cost a fill of the whole window each time.
    std::vector<uint32_t> pixels;
    size_t      saved = 0;
    // Saved (or Pending after Saved): the picture is in the window's back buffer instead, which nothing has
    // changed since it was drawn there.
    bool        kept = false;
    DevSwapProbe probe;
    DevTexture* candidate = nullptr;  // copied whole onto the window in the last frame
    DevTexture* copied = nullptr;     // the same in this frame
    int         quiet = 0;
    bool        upperLeft = false;  // the window's origin is at its top (drawing a held target there)
};

// The context is the base the device's start assigns fresh; the device's end assigns the whole record fresh.
struct DeviceState : DeviceContext {
    DevShaderPrograms   shader;
    DevCopyProgram      copy;
    DevProgramState     programs;
    DevDeclarationState declarations;
    DevWindowFrame      frame;
    DevHeldTarget       held;
};
extern DeviceState g_Device;
