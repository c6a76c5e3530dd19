// A run that cannot make its window says so in one line and ends with code 1; head-less runs need none.
#include "tests/shell/ChildProcess.h"

namespace {

using NoWindowTest = ChildFolder;

const std::string kSample = VEXA_BINARY_DIR "/sample/data.win";

TEST_F(NoWindowTest, OneLineAndCodeOneWithoutADisplayButHeadlessRunsGoOn)
{
    struct Case {
        const char* name;
        std::vector<std::string> env;
        const char* line;
    };
    const Case cases[] = {
        {"the X11 driver without a display", {"SDL_VIDEODRIVER=x11", "DISPLAY", "WAYLAND_DISPLAY"},
         "Failed to create mainwindow: the window system cannot be reached ("},
        // SDL then falls back on its off-screen driver, which no one can see.
        {"no driver named and no display", {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"},
         "Failed to create mainwindow: no display to show it on (check DISPLAY)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChildResult r = Run({"-game", kSample}, c.env);
        EXPECT_EQ(r.exitCode, 1) << r.err;
        std::string all = r.out + r.err;
        EXPECT_EQ(CountOf(all, "mainwindow"), 1) << all;
        EXPECT_NE(all.find(c.line), std::string::npos) << all;
        EXPECT_EQ(all.find("Entering main loop."), std::string::npos);

        ChildResult headless = Run({"-headless", "-game", kSample}, c.env);
        EXPECT_EQ(headless.exitCode, 0) << headless.err;
        EXPECT_EQ(headless.err.find("mainwindow"), std::string::npos);
    }
}

} // namespace
