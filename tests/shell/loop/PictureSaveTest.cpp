// A picture that game code saves during a run lands in the game's save area, as its other files do.
#include "tests/shell/loop/LoopGame.h"

#include "runner/graphics/draw/PngWriter.h"
#include "runner/gamefile/Directories.h"

#include <cstdlib>

namespace {

TEST_F(LoopGame, SavedPictureGoesToTheSaveArea)
{
    const char* previous = getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer. Whether the variable was set at all
    // is still told by previous being null.
    std::string kept = previous ? previous : "";
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    std::string saveArea;
    bool written = false;
    int32_t saves = Code([&](CInstance*, CInstance*) {
        const uint8_t pixel[4] = {255, 0, 0, 255};
        saveArea = Runner_GetSaveDirectory();
        written = write_png_file("shots/one.png", pixel, 1, 1);
        Builtin_GameEnd();
    });
    int32_t a = AddObject("obj_A", {{kCreate, 0, saves}});
    AddRoom("rm_only", {Placed(a, 100001)});
    EXPECT_EQ(Run(), 0);
    // Restored before the ASSERT lines, because a failing ASSERT leaves the test at once and would
    // skip it.
    if (previous) setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    ASSERT_TRUE(written);
    ASSERT_FALSE(saveArea.empty());
    // rfind with position 0 can match only at the start, so this checks that the save area lies
    // under the redirected folder.
    EXPECT_EQ(saveArea.rfind((dir / "data").string(), 0), 0u);
    EXPECT_TRUE(std::filesystem::exists(saveArea + "shots/one.png"));
    EXPECT_FALSE(std::filesystem::exists("shots/one.png"));
}

} // namespace
