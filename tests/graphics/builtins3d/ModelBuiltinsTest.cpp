// The d3d_model_ built-ins: building, saving, loading and drawing a model, and the names a model file may use.
#include "Builtins3DFixture.h"

#include "runner/graphics/TextureTable.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// Calls the model built-ins by name and checks them through the pixels they draw, the command list
// behind Model_Get and the text in console_. Each test gets its own root folder with a save area
// and a program folder inside, so a file placed directly in the root lies outside both. DrawModel
// clears, draws, flushes and reads the whole frame, which lets two drawings be compared as plain
// vectors. SetUp points the file functions at the two folders before any test saves or loads.
class ModelBuiltinsTest : public Builtins3DTest {
protected:
    void SetUp() override
    {
        Builtins3DTest::SetUp();
        // A folder per test: the tests may run side by side in separate processes.
        root_ = fs::path(VEXA_BINARY_DIR) / "builtins3d_models" /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Files left by a run that was cut short would upset the checks that a file does or does
        // not exist.
        fs::remove_all(root_);
        fs::create_directories(root_ / "save");
        fs::create_directories(root_ / "game");
        Files_SetFolders((root_ / "save").c_str(), (root_ / "game").c_str());
    }
    void TearDown() override
    {
        Builtins3DTest::TearDown();
        fs::remove_all(root_);
    }
    std::vector<uint32_t> Frame()
    {
        // The read writes through a bare pointer, so the buffer must already hold a full frame.
        std::vector<uint32_t> pixels(size_t(kWidth * kHeight));
        EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, kWidth, kHeight, pixels.data()));
        return pixels;
    }
    std::vector<uint32_t> DrawModel(double id, double texture = -1)
    {
        // The same opaque black background for each drawing; a test also compares against this
        // value to tell a blank frame.
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        // The model is drawn moved by (4, 2, 0), so a corner at 20, 20 lands on 24, 22. A texture
        // of -1 means none.
        Call("d3d_model_draw", {N(id), N(4), N(2), N(0), N(texture)});
        GraphicsFlush();
        return Frame();
    }
    fs::path root_;
};

TEST_F(ModelBuiltinsTest, SavedAndLoadedModelDrawsTheSamePixels)
{
    double id = Call("d3d_model_create");
    Call("d3d_model_primitive_begin", {N(id), N(4)});
    Call("d3d_model_vertex_colour", {N(id), N(0), N(0), N(0), N(0x0000FF), N(1)});
    Call("d3d_model_vertex_colour", {N(id), N(40), N(0), N(0), N(0x00FF00), N(1)});
    Call("d3d_model_vertex_colour", {N(id), N(0), N(30), N(0), N(0xFF0000), N(1)});
    Call("d3d_model_primitive_end", {N(id)});
    Call("d3d_model_wall", {N(id), N(50), N(0), N(0), N(50), N(40), N(0), N(1), N(1)});  // edge-on: nothing shows
    Call("d3d_model_floor", {N(id), N(44), N(30), N(0), N(56), N(40), N(0), N(1), N(1)});
    std::vector<uint32_t> drawn = DrawModel(id);
    // Without this, two blank frames would pass the comparison of the copy with the original.
    ASSERT_NE(drawn, std::vector<uint32_t>(drawn.size(), 0xFF000000u));

    Call("d3d_model_save", {N(id), S("models/ship.mdl")});
    ASSERT_TRUE(fs::exists(root_ / "save" / "models" / "ship.mdl"));  // its folder is made
    double copy = Call("d3d_model_create");
    EXPECT_NE(copy, id);
    // Were the file's commands added to the model and not put in place of its own, this vertex
    // would make the copy's count one too high.
    Call("d3d_model_vertex", {N(copy), N(1), N(1), N(1)});  // replaced by the file
    EXPECT_EQ(Call("d3d_model_load", {N(copy), S("models/ship.mdl")}), 1);
    EXPECT_EQ(Model_Get(int(copy))->count, Model_Get(int(id))->count);
    EXPECT_EQ(DrawModel(copy), drawn);

    Call("d3d_model_clear", {N(copy)});
    EXPECT_EQ(Model_Get(int(copy))->count, 0);
    Call("d3d_model_destroy", {N(copy)});
    EXPECT_EQ(Model_Get(int(copy)), nullptr);
    Call("d3d_model_vertex", {N(copy), N(1), N(1), N(1)});  // a freed slot: nothing
    Call("d3d_model_vertex", {N(99), N(1), N(1), N(1)});
    EXPECT_EQ(Model_Get(int(copy)), nullptr);
}

TEST_F(ModelBuiltinsTest, ShapeRowsRecordNoTextureAndDrawWithTheModelDrawTexture)
{
    uint32_t blue = 0xFF0000FFu;
    const double texture = Texture_Create(1, 1, &blue, 4);
    ASSERT_GE(texture, 0);

    double id = Call("d3d_model_create");
    Call("d3d_model_floor", {N(id), N(0), N(0), N(0), N(20), N(20), N(0), N(2), N(3)});
    const ModelCommand& floor = *Model_Get(int(id))->commands[0];
    EXPECT_EQ(floor.kind, MC_Floor);
    // The values hold the first corner in 0 to 2 and the second in 3 to 5, so index 3 is the
    // second x.
    EXPECT_EQ(floor.values[3].f, 20.0f);
    EXPECT_EQ(floor.values[6].f, 2.0f);  // the repeats follow the corners directly
    EXPECT_EQ(floor.values[7].f, 3.0f);

    EXPECT_EQ(DrawModel(id)[size_t(10 * kWidth + 10)], 0xFFFFFFFEu);  // no texture: the draw colour
    std::vector<uint32_t> textured = DrawModel(id, texture);
    // Setting the lowest bit first lets 0xFF0000FE and 0xFF0000FF both pass as blue.
    EXPECT_EQ(textured[size_t(10 * kWidth + 10)] | 1, 0xFF0000FFu);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    // The model's floor with the draw offset already added: 0 to 20 becomes 4 to 24 across and 2
    // to 22 down. With the same texture and repeats, the direct call must match the model pixel
    // for pixel.
    Call("d3d_draw_floor", {N(4), N(2), N(0), N(24), N(22), N(0), N(texture), N(2), N(3)});
    GraphicsFlush();
    EXPECT_EQ(Frame(), textured);
    Texture_Delete(int(texture));
}

TEST_F(ModelBuiltinsTest, LoadOfAMissingFileAnswersZeroAndLeavesTheModel)
{
    double id = Call("d3d_model_create");
    Call("d3d_model_vertex", {N(id), N(1), N(2), N(3)});
    EXPECT_EQ(Call("d3d_model_load", {N(id), S("nowhere.mdl")}), 0);
    EXPECT_NE(console_.find("d3d_model_load - unable to find file nowhere.mdl\n"), std::string::npos) << console_;
    EXPECT_EQ(Model_Get(int(id))->count, 1);

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // load.
    std::ofstream(root_ / "game" / "shipped.mdl") << "100\r\n1\r\n2 5 5 5 0 0 0 0 0 0 0\r\n";
    EXPECT_EQ(Call("d3d_model_load", {N(id), S("shipped.mdl")}), 1);  // the program folder
    EXPECT_EQ(Model_Get(int(id))->count, 1);
    // Both the old model and the file hold one command, so the count cannot tell them apart; the
    // first value going from 1 to 5 does.
    EXPECT_EQ(Model_Get(int(id))->commands[0]->values[0].f, 5.0f);
}

// Names come from game code: written only inside the save area, read only from it or the program folder.
TEST_F(ModelBuiltinsTest, NamesOutsideTheSaveAreaAndProgramFolderAreRefused)
{
    double id = Call("d3d_model_create");
    Call("d3d_model_vertex", {N(id), N(1), N(2), N(3)});
    Call("d3d_model_save", {N(id), S("../outside.mdl")});
    // From the save folder, the relative name above leads to this same place, so one check in the
    // root covers both saves.
    Call("d3d_model_save", {N(id), S((root_ / "outside.mdl").c_str())});
    EXPECT_FALSE(fs::exists(root_ / "outside.mdl"));
    // Covers the relative name being resolved against the working directory.
    EXPECT_FALSE(fs::exists(fs::current_path().parent_path() / "outside.mdl"));

    // A well-formed file that really exists, so an answer of 0 comes from the name and not from a
    // missing or broken file.
    std::ofstream(root_ / "secret.mdl") << "100\r\n1\r\n2 5 5 5 0 0 0 0 0 0 0\r\n";
    const std::string absolute = (root_ / "secret.mdl").string();
    for (const std::string& name : {std::string("../secret.mdl"), std::string("save/../../secret.mdl"), absolute}) {
        // Emptied for each name, so that only the message of this load can match.
        console_.clear();
        EXPECT_EQ(Call("d3d_model_load", {N(id), S(name.c_str())}), 0) << name;
        EXPECT_NE(console_.find("unable to find file " + name), std::string::npos) << name;
        EXPECT_EQ(Model_Get(int(id))->count, 1) << name;
    }
}

} // namespace
