// Texture pages in a run with no device: the walk reads the chunks but no page image is decoded, so a
// page whose pixels are broken behind a sound header fails as every page does, without its decoding reason,
// and the log says once that no texture is made.
#include <gtest/gtest.h>

#include "runner/graphics/GraphicsReset.h"
#include "runner/graphics/TextureTable.h"
#include "runner/graphics/texture/TexturePage.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/shell/gameload/GameRun.h"
#include "tools/datafile/ImageWriter.h"
#include "tools/datafile/TexturePageChunkWriter.h"
#include "tests/gamefile/LogCapture.h"

#include <png.h>

#include <cstring>

namespace {

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(HeadlessPages, NoPageIsDecodedWithoutADevice)
{
    std::vector<uint8_t> rgba(16 * 16 * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = uint8_t(i * 7);
    std::vector<uint8_t> good = datafile::EncodePng(16, 16, rgba, PNG_FORMAT_RGBA), broken = good;
    std::memset(broken.data() + 41, 0xAB, broken.size() - 53);  // past IHDR, up to before IEND
    datafile::DataFileWriter writer;
    datafile::writeTexturePageChunk(writer, {{0, 0, 16, 16, 0, 0, 16, 16, 16, 16, 0}, {0, 0, 16, 16, 0, 0, 16, 16, 16, 16, 1}});
    datafile::writeTextureChunk(writer, {{0, good}, {0, broken}});
    std::vector<uint8_t> file = writer.build();
    Graphics_Reset();
    LogCapture log;
    ASSERT_TRUE(Runner_ProcessChunks(file.data(), file.size()));
    ASSERT_EQ(Texture_PageCount(), 2u);
    for (size_t page = 0; page < 2; ++page) EXPECT_EQ(Texture_PageId(page), -1) << page;
    // One line for the whole run, not one or two per texture.
    EXPECT_EQ(Count(log.text(), "Textures are not made in a head-less run"), 1u) << log.text();
    EXPECT_FALSE(log.has("bad PNG image")) << log.text();
    EXPECT_FALSE(log.has("SetupD3DTexture failed")) << log.text();
    EXPECT_FALSE(log.has("could not be made")) << log.text();
    int blank = Texture_CreateBlank(8, 8, false, false, 0); // no device texture, but a record of its size
    EXPECT_GE(blank, 0);
    Texture_Delete(blank);
    EXPECT_FALSE(log.has("CreateTexture failed")) << log.text();
    EXPECT_EQ(Count(log.text(), "Textures are not made in a head-less run"), 1u);
    Graphics_Reset();
}

} // namespace
