// Atlas text reading: pages, regions, uvs from the host-reported size, texture hooks and bad text.
#include "ArmFixture.h"

#include <vector>

using namespace skel;
using skel_test::ReadData;

namespace {

// Runs ResetRuntime on both sides of each test. Hooks that some tests pass to SetHostHooks capture
// locals of the test body by reference, so they must not be called once that body has returned.
class AtlasReaderTest : public ::testing::Test {
protected:
    void SetUp() override { skel_test::ResetRuntime(); }
    void TearDown() override { skel_test::ResetRuntime(); }
};

// Reads the sample atlas and checks parsed fields against the uvs worked out from them. The first
// page is 128 x 64, so uvs there are pixel positions divided by those two numbers.
TEST_F(AtlasReaderTest, ReadsPagesAndRegions)
{
    std::string error;
    auto atlas = Atlas::CreateFromText(ReadData("arm.atlas"), "", nullptr, &error);
    ASSERT_TRUE(atlas) << error;
    // These counts are asserted, not just expected, because the indexing of Pages() below would
    // run past the end if a page were lacking.
    ASSERT_EQ(atlas->Pages().size(), 2u);
    ASSERT_EQ(atlas->Regions().size(), 3u);

    const AtlasPage& arm = *atlas->Pages()[0];
    EXPECT_EQ(arm.name, "arm.png");
    EXPECT_EQ(arm.width, 128);
    EXPECT_EQ(arm.height, 64);
    EXPECT_EQ(arm.minFilter, AtlasFilter::Linear);
    EXPECT_EQ(arm.uWrap, AtlasWrap::ClampToEdge);
    const AtlasPage& extra = *atlas->Pages()[1];
    EXPECT_EQ(extra.format, AtlasFormat::RGBA4444);
    EXPECT_EQ(extra.magFilter, AtlasFilter::MipMapLinearLinear);
    EXPECT_EQ(extra.uWrap, AtlasWrap::Repeat);
    EXPECT_EQ(extra.vWrap, AtlasWrap::Repeat);

    const AtlasRegion* upper = atlas->FindRegion("upper");
    ASSERT_TRUE(upper);
    // Regions refer to their page by address, so this compares identity and not equal contents.
    EXPECT_EQ(upper->page, &arm);
    EXPECT_FLOAT_EQ(upper->u, 0);
    // A u2 of 0.5 is pixel 64 of 128 and a v2 of 0.5 is pixel 32 of 64, which makes the region 64
    // x 32.
    EXPECT_FLOAT_EQ(upper->u2, 0.5f);
    EXPECT_FLOAT_EQ(upper->v2, 0.5f);

    // A rotated region spans its height across u and its width down v.
    const AtlasRegion* lower = atlas->FindRegion("lower");
    ASSERT_TRUE(lower);
    EXPECT_TRUE(lower->rotate);
    EXPECT_FLOAT_EQ(lower->u, 0.5f);
    // Here u runs from pixel 64 to pixel 80, the stored height of 16, and v ends at pixel 32, the
    // stored width.
    EXPECT_FLOAT_EQ(lower->u2, 80.0f / 128);
    EXPECT_FLOAT_EQ(lower->v2, 32.0f / 64);
    // The original width of 40 exceeds the 32 pixels stored because blank edges were trimmed. The
    // offsets tell where the kept part sits in the untrimmed image.
    EXPECT_EQ(lower->originalWidth, 40);
    EXPECT_FLOAT_EQ(lower->offsetX, 4);
    EXPECT_FLOAT_EQ(lower->offsetY, 2);

    const AtlasRegion* dot = atlas->FindRegion("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->page, &extra);
    EXPECT_EQ(dot->index, 3);
    EXPECT_TRUE(dot->hasSplits);
    EXPECT_EQ(dot->splits[3], 4);
    EXPECT_FLOAT_EQ(dot->u, 0.25f);
    EXPECT_FLOAT_EQ(dot->v, 0.5f);
    EXPECT_EQ(atlas->FindRegion("missing"), nullptr);
}

// The create hook has to run before uvs are computed, since it may replace the page size. With 256
// x 128 reported, the right edge of "upper" at pixel 64 gives 64 / 256 = 0.25 and its lower edge
// at pixel 32 gives 32 / 128 = 0.25; the size in the text would give 0.5 for both.
TEST_F(AtlasReaderTest, UvsFollowTheSizeTheHostReportsAndEveryMadeTextureIsDisposed)
{
    std::vector<std::string> created;
    std::vector<std::string> disposed;
    // The hooks go in the order create texture, dispose texture, read file. Both vectors are
    // declared before the atlas, so they are still alive when its destruction calls the dispose
    // hook.
    SetHostHooks({[&](AtlasPage& page, const std::string& path) {
                      created.push_back(path);
                      // The address is only a recognisable marker for the later comparison;
                      // nothing reads through it.
                      page.rendererObject = &created;
                      page.width = 256; // the image is larger than the text says
                      page.height = 128;
                  },
                  [&](AtlasPage& page) { disposed.push_back(page.name); }, ReadFileFromDisk});
    {
        // The inner scope destroys the atlas before the disposed list is checked.
        auto atlas = Atlas::CreateFromText(ReadData("arm.atlas"), "pages", nullptr);
        ASSERT_TRUE(atlas);
        EXPECT_EQ(created, (std::vector<std::string>{"pages/arm.png", "pages/extra.png"}));
        EXPECT_EQ(atlas->Pages()[0]->rendererObject, &created);
        EXPECT_FLOAT_EQ(atlas->FindRegion("upper")->u2, 0.25f);
        EXPECT_FLOAT_EQ(atlas->FindRegion("upper")->v2, 0.25f);
        // A hand-built page never went through the create hook, so disposal leaves it alone.
        atlas->CreatePage("by hand");
    }
    // Disposal goes in page order, and "by hand" is absent from the list.
    EXPECT_EQ(disposed, (std::vector<std::string>{"arm.png", "extra.png"}));
}

// The atlas file is fetched through the read hook, and page images are looked for in the folder of
// that file: "art/arm.atlas" with page "arm.png" gives "art/arm.png".
TEST_F(AtlasReaderTest, ReadsFromFileThroughTheHostRelativeToItsFolder)
{
    std::vector<std::string> read, created;
    // The dispose hook is null, so destroying this atlas has to cope without one.
    SetHostHooks({[&](AtlasPage&, const std::string& path) { created.push_back(path); }, nullptr,
                  [&](const std::string& path) -> std::optional<std::string> {
                      read.push_back(path);
                      // An empty optional is how the host reports a file it can't read; the second
                      // half of the test depends on it.
                      if (path != "art/arm.atlas") return std::nullopt;
                      return ReadData("arm.atlas");
                  }});
    auto atlas = Atlas::CreateFromFile("art/arm.atlas", nullptr);
    ASSERT_TRUE(atlas);
    // The path reaches the host unchanged and the file is read just once.
    EXPECT_EQ(read, std::vector<std::string>{"art/arm.atlas"});
    EXPECT_EQ(created.front(), "art/arm.png");

    std::string error;
    EXPECT_EQ(Atlas::CreateFromFile("art/none.atlas", nullptr, &error), nullptr);
    // The error must name the path, so that a failed load can be traced to its file.
    EXPECT_NE(error.find("art/none.atlas"), std::string::npos);
}

// Each row spoils one thing in otherwise valid text, so the message can be tied to that defect. A
// failure must return null, contain the expected phrase and begin with the "Atlas line " prefix.
TEST_F(AtlasReaderTest, BadTextGivesAnErrorAndNoAtlas)
{
    // Valid building blocks: region rows append a broken region to this page, while page rows put
    // a broken header before the valid region below.
    const std::string page = "p.png\nsize: 64,64\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n";
    const std::string region = "r\n  rotate: false\n  xy: 1, 2\n  size: 3, 4\n";
    struct Case {
        const char* label;
        std::string text;
        // Part of the error text to look for, not the whole of it.
        const char* message;
    } cases[] = {
        {"region without size (truncated)", page + "r\n  rotate: false\n  xy: 1, 2\n", "lacks xy or size"},
        {"text cut inside a tuple", page + "r\n  rotate: false\n  xy: 1,", "bad xy"},
        {"letters for numbers", page + "r\n  xy: a, b\n  size: 3, 4\n", "bad xy"},
        {"too many numbers", page + "r\n  xy: 1, 2, 3\n  size: 3, 4\n", "bad xy"},
        {"negative size", page + "r\n  xy: 1, 2\n  size: -3, 4\n", "bad region size"},
        {"number overflow", page + "r\n  xy: 99999999999, 2\n  size: 3, 4\n", "bad xy"},
        {"rotate not a flag", page + "r\n  rotate: sideways\n  xy: 1, 2\n  size: 3, 4\n", "bad rotate"},
        {"unknown format", "p.png\nformat: RGB999\n" + region, "unknown format"},
        {"one filter", "p.png\nfilter: Linear\n" + region, "bad filter"},
        {"bad repeat", "p.png\nrepeat: both\n" + region, "bad repeat"},
        {"bad page size", "p.png\nsize: 64\n" + region, "bad page size"},
        {"unknown region key", page + region + "  colour: 1, 2\n", "unknown region property"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case keeps an earlier message from satisfying a later check.
        std::string error;
        EXPECT_EQ(Atlas::CreateFromText(c.text, "", nullptr, &error), nullptr) << c.label;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.label << ": " << error;
        // With a start position of 0, rfind can match only at the beginning, so a result of 0
        // means the text has this prefix.
        EXPECT_EQ(error.rfind("Atlas line ", 0), 0u) << c.label << ": " << error;
    }
}

// The page has no size line, so the region's far edge at pixel 4 + 2 = 6 has no page size to be
// divided by. The uvs must then be 0 and not the infinity that a division by zero would give.
TEST_F(AtlasReaderTest, PageOfUnknownSizeGivesZeroUvsAndCrLfIsAccepted)
{
    auto atlas = Atlas::CreateFromText("p.png\r\nformat: Alpha\r\nr\r\n  xy: 4, 4\r\n  size: 2, 2\r\n", "", nullptr);
    ASSERT_TRUE(atlas);
    const AtlasRegion& r = *atlas->Regions()[0];
    // A carriage return left on the line would make this name "r\r".
    EXPECT_EQ(r.name, "r");
    EXPECT_EQ(r.originalWidth, 2); // orig defaults to size
    EXPECT_FLOAT_EQ(r.u2, 0);
    EXPECT_FLOAT_EQ(r.v2, 0);
}

} // namespace
