// Vertex formats and vertex buffers through their built-ins: ids, layouts, the writers' rules, sizes,
// submitting, freezing, chunking, and the fast writers of release mode.
#include "Geo3DFixture.h"

#include "platform/device/DeviceState.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"

#include <cstring>

namespace {

// No members of its own: the inherited SetUp frees both the buffer and the format tables, and that
// is why the tests below can expect exact format ids.
class VertexBufferTest : public Geo3DTest {};

// The exact numbers hold because no format exists when the test starts. The first id is 16777216
// (2 to the 24th) and the second is one more.
TEST_F(VertexBufferTest, FormatIdsStartAboveTheBuiltInSizesAndAreReused)
{
    int first = PositionColourFormat();
    EXPECT_EQ(first, 16777216);
    int second = PositionColourFormat();
    EXPECT_EQ(second, 16777217);
    // The second format stays alive, so the next one built must fill the freed slot and get
    // 16777216 again, not 16777218.
    Call("vertex_format_delete", {N(first)});
    EXPECT_EQ(VertexFormat_Get(first), nullptr);
    EXPECT_EQ(PositionColourFormat(), first);
}

// The table owns its formats and the one being built: a fresh table, as the shut-down assigns, lets each go
// with its device declaration (the selected one is forgotten by the device as it goes).
TEST_F(VertexBufferTest, AFreshTableLetsEveryFormatGoWithItsDeclaration)
{
    // This pointer dies when the table is replaced below, so nothing may read through it after
    // that; the later checks only compare the device's and the table's own pointers with null.
    const VertexFormat* format = VertexFormat_Get(PositionColourFormat());
    ASSERT_NE(format, nullptr);
    ASSERT_NE(format->declaration, nullptr);
    Device_SetDeclaration(format->declaration);
    ASSERT_EQ(g_Device.declarations.selected, format->declaration);
    // Leaves a format half built, so that the assignment has a builder to release as well as a
    // finished format.
    Call("vertex_format_begin");
    ASSERT_NE(g_VertexFormats.builder.building, nullptr);
    g_VertexFormats = VertexFormatTable{};
    EXPECT_EQ(g_Device.declarations.selected, nullptr);
    EXPECT_EQ(g_VertexFormats.builder.building, nullptr);
    EXPECT_EQ(VertexFormat_Get(VertexFormat_IdBase), nullptr);
}

// Each offset is the sum of the sizes before it: position takes 12 bytes, colour 4, texcoord 8 and
// the custom Float2 8, giving 0, 12, 16 and 24 and a vertex of 32 bytes.
TEST_F(VertexBufferTest, ElementsAreLaidOutInOrderWithUsageIndicesPerUsage)
{
    Call("vertex_format_begin");
    Call("vertex_format_add_position_3d");
    Call("vertex_format_add_colour");
    Call("vertex_format_add_texcoord");
    Call("vertex_format_add_custom", {N(VF_Float2), N(VF_UsageTexCoord)});
    int id = int(Call("vertex_format_end"));
    const VertexFormat* f = VertexFormat_Get(id);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->count, 4);
    EXPECT_EQ(f->elements[0].offset, 0);
    EXPECT_EQ(f->elements[1].offset, 12);
    EXPECT_EQ(f->elements[2].offset, 16);
    EXPECT_EQ(f->elements[3].offset, 24);
    EXPECT_EQ(f->vertexSize, 32);
    // 15 is the low four bits set, as many bits as the format has elements.
    EXPECT_EQ(f->mask, 15u);
    EXPECT_NE(f->declaration, nullptr);
    // Pairs of usage and index. The index counts within one usage, so the custom element, the
    // second TexCoord, gets 1 while the first element of each usage gets 0.
    const int expected[4][2] = {{int(DevUsage::Position), 0}, {int(DevUsage::Color), 0}, {int(DevUsage::TexCoord), 0},
                                {int(DevUsage::TexCoord), 1}};
    for (int i = 0; i < 4; ++i) {
        // Starting from -1 makes a lookup that fills in nothing fail the comparisons, since 0 is a
        // valid index.
        int usage = -1, index = -1;
        VertexFormat_DeclarationUsage(f, i, &usage, &index);
        EXPECT_EQ(usage, expected[i][0]) << i;
        EXPECT_EQ(index, expected[i][1]) << i;
    }
}

// TakeError clears the text it returns, so each check sees only what was reported since the one
// before it.
TEST_F(VertexBufferTest, FormatBuilderErrors)
{
    Call("vertex_format_add_normal");
    EXPECT_NE(TakeError().find("vertex_format_add_normal(): haven't started a new format."), std::string::npos);
    Call("vertex_format_begin");
    // The refused second begin leaves the first format open: the adds below go into it without
    // another begin.
    Call("vertex_format_begin");
    EXPECT_NE(TakeError().find("vertex_format_begin(): Can't start a new format, still creating another one."),
              std::string::npos);
    for (int i = 0; i < 32; ++i) Call("vertex_format_add_normal");
    EXPECT_EQ(TakeError(), "");
    // The 33rd element is refused and the builder keeps its 32, so the format can still be ended,
    // at 32 * 12 = 384 bytes a vertex.
    Call("vertex_format_add_normal");
    EXPECT_NE(TakeError().find("vertex_format_add_normal(): Too many elements"), std::string::npos);
    EXPECT_EQ(g_VertexFormats.builder.building->count, 32);
    int id = int(Call("vertex_format_end"));
    EXPECT_EQ(VertexFormat_Get(id)->vertexSize, 32 * 12);
    Call("vertex_format_end");
    EXPECT_NE(TakeError().find("vertex_format_end(): Can't end format, you haven't started one yet."),
              std::string::npos);
    Call("vertex_format_begin");
    // One bad argument at a time: first a type of 7 with usage 1, then type 1 with a usage of 15,
    // so each message can be tied to its own argument.
    Call("vertex_format_add_custom", {N(7), N(1)});
    EXPECT_NE(TakeError().find("vertex_format_add_custom(): illegal types"), std::string::npos);
    Call("vertex_format_add_custom", {N(1), N(15)});
    EXPECT_NE(TakeError().find("vertex_format_add_custom(): illegal usage"), std::string::npos);
    Call("vertex_format_end");
}

TEST_F(VertexBufferTest, ValidatingWritersAcceptAnyOrderButNotARepeat)
{
    int format = PositionColourFormat();
    int buffer = int(Call("vertex_create_buffer"));
    Call("vertex_begin", {N(buffer), N(format)});
    // Colour goes first although the format puts position first. The writer places an element by
    // its offset in the format, so position is still read from byte 0 and colour from byte 12.
    Call("vertex_colour", {N(buffer), N(0x0000FF), N(1)});
    Call("vertex_position_3d", {N(buffer), N(1), N(2), N(3)});
    EXPECT_EQ(TakeError(), "");
    // The vertex counts as soon as its last element is written, before vertex_end.
    EXPECT_EQ(Call("vertex_get_number", {N(buffer)}), 1);
    const VertexBuffer* b = VertexBuffer_Get(buffer);
    float xyz[3];
    uint32_t colour;
    std::memcpy(xyz, b->data, 12);
    std::memcpy(&colour, b->data + 12, 4);
    EXPECT_EQ(xyz[2], 3.0f);
    // A script colour holds red in its low byte, so 0x0000FF is stored as opaque red in ARGB
    // order.
    EXPECT_EQ(colour, 0xFFFF0000u);

    // The first call starts vertex two; the second repeats its position while the colour is still
    // owed, and that is the error.
    Call("vertex_position_3d", {N(buffer), N(1), N(2), N(3)});
    Call("vertex_position_3d", {N(buffer), N(1), N(2), N(3)});
    EXPECT_NE(TakeError().find("VERTEX BUILDER: element already written, must write the whole vertex first\n\n"),
              std::string::npos);
    Call("vertex_normal", {N(buffer), N(0), N(0), N(1)});
    EXPECT_NE(TakeError().find("VERTEX BUILDER: Vertex format does not contain selected type."), std::string::npos);
    // A refused vertex_end leaves the buffer open, which lets the missing colour below complete
    // the vertex and the second vertex_end succeed.
    Call("vertex_end", {N(buffer)});
    EXPECT_NE(TakeError().find("vertex_end: Must finish writing vertex before end."), std::string::npos);
    Call("vertex_colour", {N(buffer), N(0), N(1)});
    Call("vertex_end", {N(buffer)});
    EXPECT_EQ(TakeError(), "");
    Call("vertex_position_3d", {N(buffer), N(1), N(2), N(3)});
    EXPECT_NE(TakeError().find("VERTEX BUILDER: Must use vertex_begin() before writing to buffer"), std::string::npos);
    Call("vertex_position_3d", {N(buffer + 5), N(1), N(2), N(3)});
    EXPECT_NE(TakeError().find("VERTEX BUILDER: Illegal vertex buffer specified."), std::string::npos);
}

TEST_F(VertexBufferTest, SizesAreCapacitiesAndGrowWithTheWrites)
{
    // A request for 10 bytes is raised to 256, and the reported size is room set aside, not bytes
    // written.
    int small = int(Call("vertex_create_buffer_ext", {N(10)}));
    EXPECT_EQ(Call("vertex_get_buffer_size", {N(small)}), 256);
    EXPECT_EQ(Call("vertex_get_buffer_size", {N(Call("vertex_create_buffer"))}), 32768);
    int format = PositionColourFormat();
    Call("vertex_begin", {N(small), N(format)});
    for (int i = 0; i < 20; ++i) {  // 320 bytes
        Call("vertex_position_3d", {N(small), N(i), N(0), N(0)});
        Call("vertex_colour", {N(small), N(0), N(1)});
    }
    Call("vertex_end", {N(small)});
    EXPECT_EQ(Call("vertex_get_number", {N(small)}), 20);
    // Sixteen vertices fill 256 bytes, so twenty need more room. One growth step adds half the old
    // capacity and another 16 bytes, giving 400, which covers the 320 written.
    EXPECT_EQ(Call("vertex_get_buffer_size", {N(small)}), 256 + 128 + 16);
    float x;
    // The last vertex starts at byte 19 * 16 = 304, beyond the first 256, so this value can only
    // sit in the grown part.
    std::memcpy(&x, VertexBuffer_Get(small)->data + 19 * 16, 4);
    EXPECT_EQ(x, 19.0f);
}

TEST_F(VertexBufferTest, SubmitChecksAndFrozenBuffers)
{
    int format = PositionColourFormat();
    int buffer = int(Call("vertex_create_buffer"));
    Call("vertex_submit", {N(buffer), N(PR_TRIANGLELIST), N(-1)});
    EXPECT_NE(TakeError().find("vertex_submit: Must finish with vertex_end() before submitting."), std::string::npos);
    // An empty begin and end pair is enough to make the buffer submittable, and such a submit is
    // no error.
    Call("vertex_begin", {N(buffer), N(format)});
    Call("vertex_end", {N(buffer)});
    // Zeroed just before the submit, and read only after the flush has sent out pending work, so
    // the count belongs to this submit alone.
    Device_ResetDrawCalls();
    Call("vertex_submit", {N(buffer), N(PR_TRIANGLELIST), N(-1)});
    GraphicsFlush();
    EXPECT_EQ(TakeError(), "");
    EXPECT_EQ(Device_DrawCalls(), 0);  // nothing written, nothing drawn

    Call("vertex_begin", {N(buffer), N(format)});
    const float corners[3][2] = {{2, 2}, {40, 2}, {2, 40}};
    for (const auto& c : corners) {
        Call("vertex_position_3d", {N(buffer), N(c[0]), N(c[1]), N(0)});
        Call("vertex_colour", {N(buffer), N(0xFF0000), N(1)});
    }
    Call("vertex_end", {N(buffer)});
    Call("vertex_freeze", {N(buffer)});
    EXPECT_EQ(TakeError(), "");
    EXPECT_TRUE(VertexBuffer_Get(buffer)->frozen);
    Call("vertex_submit", {N(buffer), N(PR_TRIANGLEFAN), N(-1)});
    EXPECT_NE(TakeError().find("vertex_submit: Primitive type error."), std::string::npos);
    Call("vertex_submit", {N(buffer), N(PR_TRIANGLELIST), N(-1)});
    GraphicsFlush();
    // The point (5, 5) is inside the triangle (2, 2), (40, 2), (2, 40), as 5 + 5 is below the
    // slanted edge's sum of 42.
    EXPECT_EQ(PixelAt(5, 5), 0xFF0000FFu);  // blue, the script colour 0xFF0000
    // Freezing is final: the id still finds the buffer, yet both vertex_begin and a second
    // vertex_freeze refuse it.
    Call("vertex_begin", {N(buffer), N(format)});
    EXPECT_NE(TakeError().find("vertex_begin: Illegal vertex buffer specified."), std::string::npos);
    Call("vertex_freeze", {N(buffer)});
    EXPECT_NE(TakeError().find("vertex_freeze: Illegal vertex buffer specified."), std::string::npos);
}

TEST_F(VertexBufferTest, LargeListsGoInChunksAndLargeStripsNotAtAll)
{
    int format = PositionColourFormat();
    const int count = 70000;
    // Sets the buffer's fields directly in place of 140000 writer calls. They must agree:
    // writePosition is vertexCount times the 16-byte vertex size. A failed ASSERT in here leaves
    // only the lambda, not the test.
    auto fill = [&](int buffer) {
        VertexBuffer* b = VertexBuffer_Get(buffer);
        ASSERT_TRUE(VertexBuffer_Reserve(b, count * 16, 16));
        std::memset(b->data, 0, size_t(count) * 16);
        b->writePosition = count * 16;
        b->vertexCount = count;
        b->contents = format;
    };
    int list = int(Call("vertex_create_buffer"));
    fill(list);
    int strip = int(Call("vertex_create_buffer"));
    fill(strip);
    g_Batch.stats = BatchStats{};
    // The strip goes first, on fresh statistics, so the zero cannot be hidden by the list's draws.
    Call("vertex_submit", {N(strip), N(PR_TRIANGLESTRIP), N(-1)});
    GraphicsFlush();
    EXPECT_EQ(g_Batch.stats.drawCalls, 0);
    Call("vertex_submit", {N(list), N(PR_TRIANGLELIST), N(-1)});
    GraphicsFlush();
    EXPECT_GE(g_Batch.stats.drawCalls, 1);
    // Whole triangles only: 70000 / 3 gives 23333, with one vertex left over. The total must come
    // out the same however many chunks carried it.
    EXPECT_EQ(g_Batch.stats.trianglesThisFrame, count / 3);
}

TEST_F(VertexBufferTest, FromByteBufferTakesItsBytesAndCount)
{
    int format = PositionColourFormat();
    int bytes = Buffer_Create(40, 1, 1);  // two vertices and 8 bytes more
    IBuffer* source = Buffer_Get(bytes);
    ASSERT_NE(source, nullptr);
    float x = 7;
    // Byte 16 is the x of the second vertex, so the 7 shows up at the start of a buffer made from
    // offset 16.
    std::memcpy(source->data + 16, &x, 4);
    int vb = int(Call("vertex_create_buffer_from_buffer", {N(bytes), N(format)}));
    ASSERT_GE(vb, 0);
    // 40 / 16 gives two whole vertices; the 8 bytes left over do not count as one.
    EXPECT_EQ(Call("vertex_get_number", {N(vb)}), 2);
    EXPECT_EQ(Call("vertex_get_buffer_size", {N(vb)}), 256);
    int ext = int(Call("vertex_create_buffer_from_buffer_ext", {N(bytes), N(format), N(16), N(1)}));
    ASSERT_GE(ext, 0);
    float read;
    std::memcpy(&read, VertexBuffer_Get(ext)->data, 4);
    EXPECT_EQ(read, 7.0f);
    EXPECT_EQ(Call("vertex_create_buffer_from_buffer", {N(bytes), N(format + 9)}), -1);
    EXPECT_NE(TakeError().find("specified vertex format doesn't exist"), std::string::npos);
    Buffer_Delete(bytes);
}

// Release mode's writers skip the order checks but still refuse a bad buffer or a buffer outside
// vertex_begin, and grow the data before every element rather than writing past it.
TEST_F(VertexBufferTest, FastWritersAppendAndStayInsideTheData)
{
    int format = PositionColourFormat();
    int buffer = int(Call("vertex_create_buffer_ext", {N(1)}));
    // This choice outlasts the test unless it is switched back at the end. Keep the checks in
    // between as EXPECT, since a failing ASSERT would return early and leave the fast writers
    // selected for later tests.
    VertexBuffer_SelectWriters(false);
    Call("vertex_position_3d", {N(buffer), N(1), N(2), N(3)});  // not begun: nothing written
    EXPECT_EQ(VertexBuffer_Get(buffer)->writePosition, 0);
    Call("vertex_position_3d", {N(buffer + 40), N(1), N(2), N(3)});
    Call("vertex_position_3d", {N(-1), N(1), N(2), N(3)});
    Call("vertex_begin", {N(buffer), N(format)});
    // Elements are appended as they come, so the calls must follow the format's order, position
    // and then colour. A hundred vertices of 16 bytes make the 1600 checked below.
    for (int i = 0; i < 100; ++i) {
        Call("vertex_position_3d", {N(buffer), N(i), N(0), N(0)});
        Call("vertex_argb", {N(buffer), N(0xFF00FF00u)});
    }
    Call("vertex_end", {N(buffer)});
    const VertexBuffer* b = VertexBuffer_Get(buffer);
    EXPECT_EQ(b->vertexCount, 100);
    EXPECT_EQ(b->writePosition, 1600);
    EXPECT_GE(b->capacity, 1600);
    float x;
    std::memcpy(&x, b->data + 99 * 16, 4);
    EXPECT_EQ(x, 99.0f);
    Call("vertex_submit", {N(buffer), N(PR_POINTLIST), N(-1)});
    Call("vertex_freeze", {N(buffer)});
    EXPECT_TRUE(VertexBuffer_Get(buffer)->frozen);
    Call("vertex_position_3d", {N(buffer), N(1), N(2), N(3)});  // frozen: no data to write to
    VertexBuffer_SelectWriters(true);
    // No error was taken earlier in this test, so this one check also covers the refused writes
    // above: the fast writers ignore them without a message.
    EXPECT_EQ(TakeError(), "");
}

} // namespace
