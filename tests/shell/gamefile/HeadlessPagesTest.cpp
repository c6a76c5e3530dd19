// Texture pages in a run with no device: the walk reads the chunks but no page image is decoded, so a
// page whose pixels are broken behind a sound header fails as every page does, without its decoding reason.
#include <gtest/gtest.h>

#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/shell/ChunkDispatch.h"
#include "tests/fixtures/ImageWriter.h"
#include "tests/fixtures/TexturePageChunkWriter.h"
#include "tests/shell/gamefile/LogCapture.h"

#include <png.h>

#include <cstring>

namespace {

TEST(HeadlessPages, NoPageIsDecodedWithoutADevice)
{
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 7);
    std::vector<uint8_t> good = fixtures::EncodePng(16, 16, rgba, PNG_FORMAT_RGBA), broken = good;
    std::memset(broken.data() + 41, 0xAB, broken.size() - 53);  // past IHDR, up to before IEND
    fixtures::DataFileWriter writer;
    fixtures::writeTexturePageChunk(writer, {{0, 0, 16, 16, 0, 0, 16, 16, 16, 16, 0}, {0, 0, 16, 16, 0, 0, 16, 16, 16, 16, 1}});
    fixtures::writeTextureChunk(writer, {{0, good}, {0, broken}});
    std::vector<uint8_t> file = writer.build();
    TexturePage_Reset();
    LogCapture log;
    ASSERT_TRUE(Runner_ProcessChunks(file.data(), file.size()));
    ASSERT_EQ(Texture_PageCount(), 2u);
    for (size_t page = 0; page < 2; ++page) EXPECT_EQ(Texture_PageId(page), -1) << page;
    EXPECT_TRUE(log.has("SetupD3DTexture failed - 8876086c")) << log.text();
    EXPECT_FALSE(log.has("bad PNG image")) << log.text();
    EXPECT_TRUE(log.has("Texture page 1 could not be made")) << log.text();
    TexturePage_Reset();
}

} // namespace
