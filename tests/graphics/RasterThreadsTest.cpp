// The software rasteriser's thread count: chosen from the usable cores, the user's setting kept.
#include "runner/graphics/RasterThreads.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

TEST(RasterThreads, AreOneWhateverTheCores)
{
    for (size_t cores : {1, 2, 3, 8, 15, 64}) EXPECT_EQ(Graphics_RasterThreadsFor(cores), 1) << cores;
}

TEST(RasterThreads, AreLeftAsTheUserSetThem)
{
    // The pointer from getenv may not stay good once the environment changes, so the text is
    // copied now; before is used afterwards only to tell set from unset.
    const char* before = getenv("LP_NUM_THREADS");
    const std::string kept = before ? before : "";
    // Zero differs from the 1 that Graphics_RasterThreadsFor gives, so an overwritten setting
    // would show.
    setenv("LP_NUM_THREADS", "0", 1);
    Graphics_ChooseRasterThreads();
    EXPECT_STREQ(getenv("LP_NUM_THREADS"), "0");
    unsetenv("LP_NUM_THREADS");
    Graphics_ChooseRasterThreads();
    ASSERT_NE(getenv("LP_NUM_THREADS"), nullptr);
    EXPECT_EQ(std::stoi(getenv("LP_NUM_THREADS")), Graphics_RasterThreadsFor(Graphics_UsableCores()));
    if (before) setenv("LP_NUM_THREADS", kept.c_str(), 1);
    else unsetenv("LP_NUM_THREADS");
}
