// Models: the command table, the model file (written, read back, refused and cut short), recording and
// replaying through the recorder, and the file names a model may use.
#include "Geo3DFixture.h"

#include "runner/graphics/GraphicsState.h"
#include "runner/graphics/model/Graphics3D.h"
#include "runner/graphics/model/GraphicsRecorder.h"
#include "runner/graphics/model/Model3D.h"
#include "runner/graphics/TextureTable.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class ModelTest : public Geo3DTest {
protected:
    void TearDown() override
    {
        Model_FreeAll();
        Files_Reset();
        Geo3DTest::TearDown();
    }
    int RecorderCount(int id)
    {
        int n = 0;
        for (GraphicsRecorder* r = Model_Get(id)->recorders; r; r = r->next) ++n;
        return n;
    }
};

TEST_F(ModelTest, ColouredVertexSavesAsKindThreeWithItsColourAsANumber)
{
    int id = Model_Create();
    Model_VertexColour(id, 1, 2, 3, 255, 1);
    EXPECT_EQ(Model3D_ToText(id),
              "100\r\n1\r\n3     1.0000     2.0000     3.0000   255.0000     1.0000     0.0000     0.0000     0.0000"
              "     0.0000     0.0000\r\n");
    int back = Model_Create();
    std::string text = Model3D_ToText(id);
    ASSERT_TRUE(Model3D_FromText(back, text.c_str(), text.size()));
    ASSERT_EQ(Model_Get(back)->count, 1);
    EXPECT_EQ(Model_Get(back)->commands[0]->kind, MC_VertexColour);
    EXPECT_EQ(Model_Get(back)->commands[0]->values[3].i, 255);
    EXPECT_FLOAT_EQ(Model_Get(back)->commands[0]->values[4].f, 1);
}

TEST_F(ModelTest, ClosedCylinderKeepsItsFlagAndSteps)
{
    int id = Model_Create();
    Model_Cylinder(id, 0, 0, 0, 10, 10, 10, 1, 2, true, 24);
    Model_VertexColour(id, 0, 0, 0, 16777215, 0.5f);
    std::string text = Model3D_ToText(id);
    EXPECT_NE(text.find("16777215.0000"), std::string::npos);
    ASSERT_TRUE(Model3D_FromText(id, text.c_str(), text.size()));
    const Model3D* m = Model_Get(id);
    ASSERT_EQ(m->count, 2);
    EXPECT_EQ(m->commands[0]->values[8].i, 1);
    EXPECT_EQ(m->commands[0]->values[9].i, 24);
    EXPECT_EQ(m->commands[1]->values[3].i, 16777215);
}

// The file comes from outside: a wrong header loads nothing, a count past the data stops at the data, short
// lines give zeros, a line without a kind ends the read, unknown kinds are dropped.
TEST_F(ModelTest, ReaderStaysInsideItsData)
{
    struct Case {
        const char* name;
        std::string text;
        bool loads;
        int commands;
    };
    const Case cases[] = {
        {"header 101", "101\r\n1\r\n2 0 0 0 0 0 0 0 0 0 0\r\n", false, 0},
        {"no count", "100\r\n", false, 0},
        {"count past the data", "100\n1000000\n2 1 2 3\n\n\n1\n", true, 2},
        {"LF and CR endings, empty lines", "100\r\r\n2\n\n2 0 0 0\r1\r", true, 2},
        {"line without a kind stops", "100\n3\n2 0 0 0\nabc\n2 0 0 0\n", true, 1},
        {"unknown kind dropped", "100\n2\n99 1 1 1\n2 0 0 0\n", true, 1},
        {"no final line break", "100\n1\n13 0 0 0 1 1 1 1 1 5", true, 1},
        {"negative count", "100\n-5\n2 0 0 0\n", true, 0},
    };
    int id = Model_Create();
    for (const Case& c : cases) {
        Model_Vertex(id, 9, 9, 9);  // loading clears what was there
        // No terminator after the data: the reader gets exactly the text's bytes.
        std::vector<char> bytes(c.text.begin(), c.text.end());
        EXPECT_EQ(Model3D_FromText(id, bytes.data(), bytes.size()), c.loads) << c.name;
        EXPECT_EQ(Model_Get(id)->count, c.commands) << c.name;
    }
    Model_Clear(id);
    const char* shortLine = "100\n1\n11 1 2\n";
    ASSERT_TRUE(Model3D_FromText(id, shortLine, std::strlen(shortLine)));
    EXPECT_FLOAT_EQ(Model_Get(id)->commands[0]->values[1].f, 2);
    EXPECT_EQ(Model_Get(id)->commands[0]->values[9].i, 0);
}

TEST_F(ModelTest, TriangleStripOfFiveRecordsThreeTrianglesWithTheirWinding)
{
    GraphicsRecorder recorder;
    Vertex3D v[5] = {};
    for (int i = 0; i < 5; ++i) v[i].x = float(i);
    GraphicsRecorder_AddPrimitive(&recorder, PR_TRIANGLESTRIP, 5, v);
    ASSERT_EQ(recorder.triangles.count, 9);
    const int expected[9] = {0, 1, 2, 3, 2, 1, 2, 3, 4};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(recorder.triangles.vertices[i].x, float(expected[i])) << i;
    GraphicsRecorder_AddPrimitive(&recorder, PR_TRIANGLEFAN, 2, v);
    EXPECT_EQ(recorder.triangles.count, 9);
    GraphicsRecorder_AddPrimitive(&recorder, PR_LINESTRIP, 3, v);
    EXPECT_EQ(recorder.lines.count, 4);
    GraphicsRecorder_AddPrimitive(&recorder, PR_POINTLIST, 2, v);
    EXPECT_EQ(recorder.points.count, 2);
    GraphicsRecorder_Free(new GraphicsRecorder(recorder));
}

TEST_F(ModelTest, DrawingRecordsOncePerTextureAndDrawsTheRecording)
{
    int id = Model_Create();
    Model_PrimitiveBegin(id, PR_TRIANGLELIST);
    Model_Vertex(id, 4, 4, 0);
    Model_Vertex(id, 30, 4, 0);
    Model_Vertex(id, 4, 30, 0);
    Model_PrimitiveEnd(id);
    GR_SetColour(0x00FF00);
    Model3D_Draw(id, 0, 0, 0, -1);
    EXPECT_EQ(PixelAt(6, 6), 0xFF00FF00u);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    Model3D_Draw(id, 20, 10, 0, -1);  // moved by (20, 10)
    EXPECT_EQ(RecorderCount(id), 1);
    EXPECT_EQ(PixelAt(6, 6), 0xFF000000u);
    EXPECT_EQ(PixelAt(26, 16), 0xFF00FF00u);
    uint32_t white = 0xFFFFFFFFu;
    int texture = Texture_Create(1, 1, &white, 4);
    Model3D_Draw(id, 0, 0, 0, texture);
    EXPECT_EQ(RecorderCount(id), 2);
    // A new draw colour recolours the draw-colour vertices.
    GR_SetColour(0x0000FF);
    Model3D_Draw(id, 0, 0, 0, -1);
    EXPECT_EQ(RecorderCount(id), 2);
    EXPECT_EQ(PixelAt(6, 6), 0xFFFF0000u);
    Model_Clear(id);
    EXPECT_EQ(RecorderCount(id), 0);
    Texture_Delete(texture);
}

TEST_F(ModelTest, OwnColouredModelKeepsItsColoursUnderANewDrawColour)
{
    int id = Model_Create();
    Model_PrimitiveBegin(id, PR_TRIANGLELIST);
    Model_VertexColour(id, 4, 4, 0, 0xFF0000, 1);
    Model_VertexColour(id, 30, 4, 0, 0xFF0000, 1);
    Model_VertexColour(id, 4, 30, 0, 0xFF0000, 1);
    Model_PrimitiveEnd(id);
    Model3D_Draw(id, 0, 0, 0, -1);
    GraphicsRecorder* r = Model_Get(id)->recorders;
    EXPECT_EQ(r->colour, 1u);
    GR_SetColour(0x00FF00);
    Model3D_Draw(id, 0, 0, 0, -1);
    EXPECT_NE(r->triangles.buffer, nullptr);  // nothing released
    EXPECT_EQ(PixelAt(6, 6) & 0xFFFFFFu, 0x0100FFu);  // blue, with the own-colour mark in red
}

// Names come from game code: written only inside the save area, read from it or the program folder.
TEST_F(ModelTest, FilesStayInsideTheSaveAreaAndProgramFolder)
{
    namespace fs = std::filesystem;
    fs::path root = fs::path(VEXA_BINARY_DIR) / "geo3d_model_files";
    fs::remove_all(root);
    fs::create_directories(root / "save");
    fs::create_directories(root / "game");
    Files_SetFolders((root / "save").c_str(), (root / "game").c_str());
    int id = Model_Create();
    Model_Vertex(id, 1, 2, 3);
    EXPECT_TRUE(Model3D_Save(id, "cube.mdl"));
    EXPECT_TRUE(fs::exists(root / "save" / "cube.mdl"));
    EXPECT_FALSE(Model3D_Save(id, "../outside.mdl"));
    Model3D_Save(id, (root / "outside.mdl").c_str());  // refused, or kept inside the save area
    EXPECT_FALSE(fs::exists(root / "outside.mdl"));
    EXPECT_FALSE(fs::exists(root.parent_path() / "outside.mdl"));
    EXPECT_TRUE(Model3D_Load(id, "cube.mdl"));
    EXPECT_EQ(Model_Get(id)->count, 1);

    std::ofstream(root / "game" / "shipped.mdl") << "100\r\n1\r\n2 5 5 5 0 0 0 0 0 0 0\r\n";
    std::ofstream(root / "secret.mdl") << "100\r\n1\r\n2 5 5 5 0 0 0 0 0 0 0\r\n";
    EXPECT_TRUE(Model3D_Load(id, "shipped.mdl"));
    EXPECT_FALSE(Model3D_Load(id, "../secret.mdl"));
    EXPECT_EQ(Model_Get(id)->count, 0);  // cleared in any case
    EXPECT_FALSE(Model3D_Load(id, (root / "secret.mdl").c_str()));
    EXPECT_FALSE(Model3D_Load(id + 7, "cube.mdl"));
    fs::remove_all(root);
}

// The graphics shut-down assigns the model and vertex-buffer tables fresh while the device stands: each
// model goes with its recorders' device buffers, each vertex buffer with its static one, so the device's
// buffer list is as it was before; the ids start from 0 again, and a second round does the same.
TEST_F(ModelTest, TheShutDownLetsGoOfModelsAndBuffersWithTheirDeviceBuffers)
{
    int format = PositionColourFormat();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        int deviceBuffers = g_VertexBuffers.count;
        int kept = Model_Create(), dropped = Model_Create();
        Model_Destroy(dropped);
        Model_PrimitiveBegin(kept, PR_TRIANGLELIST);
        Model_Vertex(kept, 4, 4, 0);
        Model_Vertex(kept, 30, 4, 0);
        Model_Vertex(kept, 4, 30, 0);
        Model_PrimitiveEnd(kept);
        Model3D_Draw(kept, 0, 0, 0, -1);
        ASSERT_EQ(RecorderCount(kept), 1);
        int frozen = int(Call("vertex_create_buffer")), plain = int(Call("vertex_create_buffer"));
        Call("vertex_begin", {N(frozen), N(format)});
        for (int corner = 0; corner < 3; ++corner) {
            Call("vertex_position_3d", {N(frozen), N(corner), N(0), N(0)});
            Call("vertex_colour", {N(frozen), N(0xFF0000), N(1)});
        }
        Call("vertex_end", {N(frozen)});
        Call("vertex_freeze", {N(frozen)});
        ASSERT_TRUE(VertexBuffer_Get(frozen)->frozen);
        ASSERT_GE(g_VertexBuffers.count, deviceBuffers + 2); // the recorder's and the frozen buffer's

        Graphics3D_FreeAll();
        EXPECT_EQ(g_VertexBuffers.count, deviceBuffers);
        EXPECT_EQ(Model_Get(kept), nullptr);
        EXPECT_EQ(VertexBuffer_Get(frozen), nullptr);
        EXPECT_EQ(VertexBuffer_Get(plain), nullptr);
        EXPECT_EQ(g_Graphics.models.capacity(), 0u);
        EXPECT_EQ(g_Graphics.vertexBuffers.capacity(), 0u);
        EXPECT_EQ(Model_Create(), 0);
        EXPECT_EQ(int(Call("vertex_create_buffer")), 0);
        Model_FreeAll();
        VertexBuffer_FreeAll();
        format = PositionColourFormat(); // the shut-down took the formats too
    }
}

} // namespace
