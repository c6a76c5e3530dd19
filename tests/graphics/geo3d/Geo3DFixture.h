// The gfx fixture with the vertex-buffer, vertex-format and graphics families registered, and helpers for
// calling built-ins and reading the 36-byte vertices of the pending batch.
#pragma once
#include "tests/graphics/gfx/GfxFixture.h"
#include "tests/core/CallByName.h"

#include "runner/graphics/shapes3d/Primitive3D.h"
#include "runner/graphics/vertexbuffer/VertexBuffer.h"
#include "runner/graphics/vertexbuffer/VertexFormat.h"

#include <cmath>
#include <string>
#include <vector>

inline void RegisterGeo3DOnce()
{
    static bool done = false;
    if (done) return;
    done = true;
    RegisterGraphicsFamiliesOnce();
    InitVertexBufferFunctions();
    InitVertexFormatFunctions();
}

// Calls a built-in; the result's real (NaN for another kind).
inline double Call(const char* name, std::vector<ScriptValue> args = {})
{
    RegisterGeo3DOnce();
    return RealResult(CallBuiltinByName(name, std::move(args)));
}

class Geo3DTest : public GfxTest {
protected:
    void SetUp() override
    {
        GfxTest::SetUp();
        RegisterGeo3DOnce();
        VertexBuffer_FreeAll();
        VertexFormat_FreeAll();
    }
    void TearDown() override
    {
        DropPending();
        VertexBuffer_FreeAll();
        VertexFormat_FreeAll();
        GfxTest::TearDown();
    }
    // The error display's last text, cleared for the next call (and the ending flag a fatal error sets).
    std::string TakeError()
    {
        std::string text = g_Core.errorDisplay.lastError;
        g_Core.errorDisplay.lastError.clear();
        g_Core.errorDisplay.ending = false;
        return text;
    }
    // A format of position_3d and colour (16 bytes a vertex).
    int PositionColourFormat()
    {
        Call("vertex_format_begin");
        Call("vertex_format_add_position_3d");
        Call("vertex_format_add_colour");
        return int(Call("vertex_format_end"));
    }
};
