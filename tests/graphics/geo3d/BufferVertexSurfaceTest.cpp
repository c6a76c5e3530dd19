// Byte buffers over vertex buffers and surfaces: the three vertex copies with their checks in order, and the
// pixel transfers with their size and row-gap rules.
#include "Geo3DFixture.h"

#include "runner/core/GameState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/graphics/surface/BufferSurface.h"
#include "runner/graphics/vertexbuffer/BufferFromVertexBuffer.h"

#include <cstring>

namespace {

// Calls the script functions by name through Call and then looks at the resulting bytes directly
// in the buffer table. SetUp empties that table and makes fatal errors return, so a test can make
// a call fail and read its text with TakeError; TearDown undoes both. Vertices numbers its
// vertices through their x value, so with 16 bytes a vertex the float at byte 16 * i of a full
// copy is i, and XAt shows which vertices arrived and where. The surface test compares raw 32-bit
// pixels instead.
class BufferVertexSurface : public Geo3DTest {
protected:
    void SetUp() override
    {
        Geo3DTest::SetUp();
        // The static's initializer runs once in the process, at the first SetUp; later tests find
        // the functions already registered.
        static bool registered = [] {
            InitBufferFromVertexBufferFunctions();
            InitBufferSurfaceFunctions();
            return true;
        }();
        (void)registered;
        Buffer_ResetTable();
        g_Process.returnToCallerGame = true; // a fatal error returns instead of ending the program
    }
    void TearDown() override
    {
        g_Process.returnToCallerGame = false;
        g_Core.pendingRoom = ROOM_NONE;
        Buffer_ResetTable();
        Geo3DTest::TearDown();
    }
    // A vertex buffer of `count` 16-byte vertices whose x is the vertex number.
    int Vertices(int count)
    {
        // Three position floats and a four-byte colour make up the 16 bytes a vertex that the
        // offsets in the tests count on.
        format_ = PositionColourFormat();
        int vb = int(Call("vertex_create_buffer"));
        Call("vertex_begin", {N(vb), N(format_)});
        for (int i = 0; i < count; ++i) {
            Call("vertex_position_3d", {N(vb), N(i), N(0), N(0)});
            // The number also goes into the low bits of the colour, so vertices differ in their
            // last four bytes as well as in x.
            Call("vertex_argb", {N(vb), N(0xFF000000u + i)});
        }
        Call("vertex_end", {N(vb)});
        return vb;
    }
    static float XAt(const IBuffer* b, int byte)
    {
        // Copying the bytes out avoids a misaligned float read, since offsets such as 8 or 12
        // follow the script's arguments. The caller must keep byte + 4 within the buffer, as
        // nothing is checked here.
        float x;
        std::memcpy(&x, b->data + byte, 4);
        return x;
    }
    int format_ = -1;
};

TEST_F(BufferVertexSurface, CreateFromVertexBufferCopiesTheVertices)
{
    int vb = Vertices(4);
    int whole = int(Call("buffer_create_from_vertex_buffer", {N(vb), N(BUFFER_FIXED), N(1)}));
    IBuffer* b = Buffer_Get(whole);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->size, 64);
    EXPECT_EQ(XAt(b, 48), 3.0f);
    EXPECT_EQ(std::memcmp(b->data, VertexBuffer_Get(vb)->data, 64), 0);

    // Nine vertices are asked for from vertex 2 of 4, so only vertices 2 and 3 remain: 2 * 16 = 32
    // bytes.
    int part = int(Call("buffer_create_from_vertex_buffer_ext", {N(vb), N(BUFFER_GROW), N(4), N(2), N(9)}));
    b = Buffer_Get(part);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->size, 32); // cut to the two vertices left
    EXPECT_EQ(b->type, BUFFER_GROW);
    EXPECT_EQ(XAt(b, 0), 2.0f);
    EXPECT_EQ(XAt(b, 16), 3.0f);
    EXPECT_EQ(TakeError(), "");
}

TEST_F(BufferVertexSurface, ChecksReportInOrder)
{
    int vb = Vertices(2);
    // It never gets a begin or a vertex, which makes it the empty buffer of the cases below.
    int empty = int(Call("vertex_create_buffer"));
    int frozen = Vertices(3);
    Call("vertex_freeze", {N(frozen)});
    int target = Buffer_Create(8, BUFFER_FIXED, 1);
    // The error is only a part of the expected message, so the "_ext:" entries match whatever
    // function name stands before them.
    struct Case {
        const char* name;
        std::vector<double> args;
        const char* error;
    };
    const Case cases[] = {
        {"buffer_create_from_vertex_buffer", {double(vb + 50), 0, 1}, "Specified vertex buffer doesn't exist."},
        {"buffer_create_from_vertex_buffer", {double(frozen), 0, 1}, "Can't create buffer from frozen vertex buffer."},
        {"buffer_create_from_vertex_buffer", {double(empty), 0, 1}, "Can't create buffer from empty vertex buffer."},
        {"buffer_create_from_vertex_buffer", {double(vb), 0, 0}, "buffer_create_from_vertex_buffer: Illegal alignment size"},
        {"buffer_create_from_vertex_buffer", {double(vb), 9, 1}, "Unknown buffer type"}, // then its own text, unseen after a fatal one
        {"buffer_create_from_vertex_buffer_ext", {double(vb), 0, 2000, 0, 1}, "_ext: Illegal alignment size"},
        {"buffer_create_from_vertex_buffer_ext", {double(vb), 0, 1, 0, 0}, "_ext: Specified number of verts invalid."},
        {"buffer_create_from_vertex_buffer_ext", {double(vb), 0, 1, 2, 1}, "_ext: Specified start vertex out of range."},
        {"buffer_copy_from_vertex_buffer", {double(vb + 50), 0, 1, double(target), 0}, "Illegal Vertex Buffer Index"},
        {"buffer_copy_from_vertex_buffer", {double(frozen), 0, 1, double(target), 0}, "Can't copy from frozen vertex buffer."},
        {"buffer_copy_from_vertex_buffer", {double(empty), 0, 1, double(target), 0}, "Can't copy from empty vertex buffer."},
        {"buffer_copy_from_vertex_buffer", {double(vb), 0, -1, double(target), 0}, "Specified number of verts invalid."},
        {"buffer_copy_from_vertex_buffer", {double(vb), -1, 1, double(target), 0}, "Specified start vertex out of range."},
        {"buffer_copy_from_vertex_buffer", {double(vb), 0, 1, double(target + 5), 0}, "Illegal Destination Buffer Index"},
    };
    // The error is taken after each call, so a row is judged by its own message.
    for (const Case& c : cases) {
        std::vector<ScriptValue> args;
        for (double a : c.args) args.push_back(N(a));
        double r = Call(c.name, args);
        EXPECT_NE(TakeError().find(c.error), std::string::npos) << c.name << " " << c.error;
        // Only the two create functions have "create" in their names and return a buffer index;
        // for them a failure must give -1. The copy rows are checked by message alone.
        if (std::string(c.name).find("create") != std::string::npos) {
            EXPECT_EQ(r, -1) << c.error;
        }
    }
    // The target was the last buffer made on purpose, so the index after it would be filled if a
    // failing create had still added one.
    EXPECT_EQ(Buffer_Get(target + 1), nullptr); // nothing was made
}

TEST_F(BufferVertexSurface, CopyFromVertexBufferGrowsWrapsOrCuts)
{
    int vb = Vertices(3);
    // From vertex 1 of 3 only two of the five requested vertices exist. Their 32 bytes go in at
    // offset 8, so the 4-byte buffer grows to 40, with vertex 1 at byte 8 and vertex 2 at byte 24.
    int grow = Buffer_Create(4, BUFFER_GROW, 1);
    Call("buffer_copy_from_vertex_buffer", {N(vb), N(1), N(5), N(grow), N(8)});
    EXPECT_EQ(Buffer_Get(grow)->size, 8 + 32);
    EXPECT_EQ(XAt(Buffer_Get(grow), 8), 1.0f);
    EXPECT_EQ(XAt(Buffer_Get(grow), 24), 2.0f);

    // Three vertices need 48 bytes but a fixed buffer stays at 20: vertex 0 fills bytes 0 to 15
    // and the last four bytes take just the x of vertex 1.
    int fixed = Buffer_Create(20, BUFFER_FIXED, 1);
    Call("buffer_copy_from_vertex_buffer", {N(vb), N(0), N(3), N(fixed), N(0)});
    EXPECT_EQ(Buffer_Get(fixed)->size, 20);
    EXPECT_EQ(XAt(Buffer_Get(fixed), 16), 1.0f);

    // Vertex 2 starts at byte 32 of the source. Written at offset 12 of 20, its first 8 bytes
    // reach the end and the other 8 continue at byte 0.
    int wrap = Buffer_Create(20, BUFFER_WRAP, 1);
    Call("buffer_copy_from_vertex_buffer", {N(vb), N(2), N(1), N(wrap), N(12)});
    const uint8_t* vertex = VertexBuffer_Get(vb)->data + 32;
    EXPECT_EQ(std::memcmp(Buffer_Get(wrap)->data + 12, vertex, 8), 0);
    EXPECT_EQ(std::memcmp(Buffer_Get(wrap)->data, vertex + 8, 8), 0);
    EXPECT_EQ(TakeError(), "");
}

TEST_F(BufferVertexSurface, SurfacePixelsGoThroughTheBufferBothWays)
{
    int surface = Surface_Create(2, 2, -1);
    ASSERT_GE(surface, 0);
    // The four pixels all differ, one of them in alpha too, so swapped rows or colour channels
    // would show in the comparison.
    const uint32_t pixels[4] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0x80FFFFFFu};
    int source = Buffer_Create(16, BUFFER_FIXED, 1);
    std::memcpy(Buffer_Get(source)->data, pixels, 16);
    Call("buffer_set_surface", {N(source), N(surface), N(0), N(0), N(0)});

    // Read back with a row gap of 3: 8 bytes, 3 skipped, 8 bytes.
    int target = Buffer_Create(4 + 19, BUFFER_FIXED, 1);
    // The filler marks bytes that must stay untouched. With offset 4, row 0 takes bytes 4 to 11,
    // the gap 12 to 14 and row 1 bytes 15 to 22, which is exactly the size of 23.
    std::memset(Buffer_Get(target)->data, 0xAB, 23);
    Call("buffer_get_surface", {N(target), N(surface), N(0), N(4), N(3)});
    const uint8_t* d = Buffer_Get(target)->data;
    EXPECT_EQ(std::memcmp(d + 4, pixels, 8), 0);
    EXPECT_EQ(d[12], 0xAB);
    EXPECT_EQ(d[14], 0xAB);
    EXPECT_EQ(std::memcmp(d + 15, pixels + 2, 8), 0);
    EXPECT_EQ(d[3], 0xAB);

    // One byte short (the gaps counted) moves nothing.
    int small = Buffer_Create(4 + 18, BUFFER_FIXED, 1);
    // Rows and gap need 19 bytes after offset 4, but only 18 are there. Not even the first row,
    // which would fit, may be written, so the new buffer still reads as zeros.
    Call("buffer_get_surface", {N(small), N(surface), N(0), N(4), N(3)});
    for (int i = 0; i < 22; ++i) EXPECT_EQ(Buffer_Get(small)->data[i], 0) << i;
    // Uploading 2 by 2 pixels takes 16 bytes, so 15 must leave the surface as it was. The first
    // pixel tells: it would read 0x11111111 if a partial upload had happened.
    int tooSmall = Buffer_Create(15, BUFFER_FIXED, 1);
    std::memset(Buffer_Get(tooSmall)->data, 0x11, 15);
    Call("buffer_set_surface", {N(tooSmall), N(surface), N(0), N(0), N(0)});
    std::vector<uint32_t> read;
    ASSERT_TRUE(Surface_ReadPixels(surface, 0, 0, 2, 2, &read));
    EXPECT_EQ(read[0], pixels[0]);
    EXPECT_EQ(TakeError(), "");

    // One bad index at a time: first a missing buffer with a good surface, then a good buffer with
    // a missing surface.
    Call("buffer_get_surface", {N(target + 10), N(surface), N(0), N(0), N(0)});
    EXPECT_NE(TakeError().find("Error in buffer_get_surface(): Illegal Buffer Index"), std::string::npos);
    Call("buffer_set_surface", {N(target), N(surface + 10), N(0), N(0), N(0)});
    EXPECT_NE(TakeError().find("Error in buffer_set_surface(): surface does not exist"), std::string::npos);
    Surface_Free(surface, false);
}

} // namespace
