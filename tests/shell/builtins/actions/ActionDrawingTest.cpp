// The drawing actions on the offscreen device, read back pixel by pixel: the health bar's colour lists, the
// horizontal gradient, relative coordinates, and the snapshot written only into the save area.
#include "tests/graphics/gfx/GfxFixture.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include "runner/core/CoreState.h"
#include "runner/instance/Instance.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/shell/builtins/actions/ActionBuiltins.h"
#include "tests/core/CallByName.h"

namespace {


class ActionDrawing : public GfxTest {
protected:
    static void SetUpTestSuite()
    {
        Code_Function_Free();
        InitActionFunctions();
    }
    static void TearDownTestSuite() { Code_Function_Free(); }
    void SetUp() override
    {
        GfxTest::SetUp();
        Action_Reset();
        g_Core.argumentRelative = false;
        GR_SetAlpha(1);
    }
    void TearDown() override
    {
        Action_Reset();
        g_Core.argumentRelative = false;
        g_Instance.builtins.health = 100;
        GfxTest::TearDown();
    }
    void Call(const char* name, std::vector<ScriptValue> args, CInstance* self = nullptr)
    {
        Value_Free(&result_);
        result_ = CallBuiltinByName(name, std::move(args), self, self);
    }
    static uint32_t At(int x, int y)
    {
        GraphicsFlush();
        return PixelAt(x, y) & 0xFFFFFFu;
    }
    ScriptValue result_ = Value_MakeUndefined();
};

// Colours read back as 0xRRGGBB.
constexpr uint32_t kRed = 0xFF0000, kWhite = 0xFFFFFF, kGrey = 0x808080, kBlack = 0, kLime = 0x00FF00;

TEST_F(ActionDrawing, HealthBarTakesItsColoursFromTheIndexLists)
{
    struct Case {
        double health;
        int back, bar;
        uint32_t left, right; // inside the bar's left quarter and its right quarter
    };
    const Case cases[] = {
        {100, 11, 1, kWhite, kWhite}, // full: the bar covers the red back
        {50, 11, 1, kGrey, kRed},     // half: grey over the left half, the red back beside it
        {50, 0, 0, 0xFFFF00, kBlack}, // back 0: none drawn; bar 0 is yellow at half
        {100, 1, 0, kLime, kLime},
        {50, 16, 12, kRed, 0x00FFFF}, // bar 12 is red throughout, back 16 aqua
        {50, 99, 99, kBlack, kBlack}, // unknown indices are black
    };
    for (const Case& c : cases) {
        GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
        g_Instance.builtins.health = c.health;
        Call("action_draw_health", {N(0), N(0), N(39), N(9), N(c.back), N(c.bar)});
        EXPECT_EQ(At(8, 5), c.left) << c.health << " " << c.back << " " << c.bar;
        EXPECT_EQ(At(32, 5), c.right) << c.health << " " << c.back << " " << c.bar;
    }
}

TEST_F(ActionDrawing, HorizontalGradientRunsFromTheFirstColourOnTheLeftToTheSecondOnTheRight)
{
    Call("action_draw_gradient_hor", {N(0), N(0), N(63), N(47), N(0x0000FF), N(0xFF0000)}); // red, blue (BGR)
    uint32_t left = At(0, 20), right = At(63, 20);
    EXPECT_GE(left >> 16, 0xF0u);
    EXPECT_LE(left & 0xFF, 0x10u);
    EXPECT_GE(right & 0xFF, 0xF0u);
    EXPECT_LE(right >> 16, 0x10u);
    Call("action_draw_gradient_vert", {N(0), N(0), N(63), N(47), N(0x0000FF), N(0xFF0000)});
    EXPECT_GE(At(30, 0) >> 16, 0xF0u);
    EXPECT_GE(At(30, 47) & 0xFF, 0xF0u);
}

TEST_F(ActionDrawing, ShapesMoveWithSelfOnlyWithTheRelativeFlag)
{
    CInstance self(20, 10, 100001, 0, false);
    GR_SetColour(0xFFFFFF);
    Call("action_draw_rectangle", {N(0), N(0), N(5), N(5), N(0)}, &self);
    EXPECT_EQ(At(2, 2), kWhite);
    EXPECT_EQ(At(22, 12), kBlack);
    GR_D3D_Clear(0xFF000000u, 1.0f, 0, 7);
    Action_SetRelative(true);
    Call("action_draw_rectangle", {N(0), N(0), N(5), N(5), N(0)}, &self);
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(22, 12), kWhite);
}

TEST_F(ActionDrawing, SnapshotsGoOnlyIntoTheSaveArea)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vexa_snap_XXXXXX").string();
    std::filesystem::path root = mkdtemp(pattern.data());
    std::filesystem::path save = root / "save";
    std::filesystem::create_directories(save);
    Files_SetFolders((save.string() + "/").c_str(), nullptr);

    Call("action_snapshot", {S("")});
    EXPECT_NE(g_Core.errorDisplay.lastError.find("Trying to save screen to empty image file name."), std::string::npos);
    g_Core.errorDisplay.lastError.clear();
    Call("action_snapshot", {S("shots/one.png")});
    EXPECT_TRUE(std::filesystem::exists(save / "shots" / "one.png"));
    Call("action_snapshot", {S("../outside.png")});
    EXPECT_FALSE(std::filesystem::exists(root / "outside.png"));
    EXPECT_EQ(g_Core.errorDisplay.lastError, "");

    Files_Reset();
    std::filesystem::remove_all(root);
}

} // namespace
