// The PNG writer: what it writes decodes with libpng to the same RGBA bytes, alpha kept.
#include "runner/graphics/draw/PngWriter.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<uint8_t> Decode(const std::string& path, int* width, int* height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> out(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) return {};
    *width = int(image.width);
    *height = int(image.height);
    return out;
}

std::string TempFolder()
{
    return (std::filesystem::temp_directory_path() / ("gfx_png_" + std::to_string(getpid()))).string();
}
std::string TempName(const char* leaf) { return TempFolder() + "/" + leaf; }

// The temporary folder stands as the save area: written pictures go there, and it goes with the test.
struct SaveArea {
    SaveArea() { Files_SetFolders(TempFolder().c_str(), nullptr); }
    ~SaveArea()
    {
        Files_Reset();
        std::filesystem::remove_all(TempFolder());
    }
};

TEST(GfxPngWriter, WritesTheBytesAsRgba)
{
    SaveArea area;
    struct Case {
        int width, height;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 2}, Case{17, 5}}) {
        std::vector<uint8_t> pixels(size_t(c.width) * c.height * 4);
        for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t(i * 37 + 11);  // alpha varies too
        std::string path = TempName(("out_" + std::to_string(c.width) + ".png").c_str());
        ASSERT_TRUE(write_png_file(path.c_str(), pixels.data(), c.width, c.height));  // folders made on the way
        int w = 0, h = 0;
        EXPECT_EQ(Decode(path, &w, &h), pixels) << c.width;
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        std::remove(path.c_str());
    }
}

TEST(GfxPngWriter, RefusedNamesAndBadInput)
{
    SaveArea area;
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_FALSE(write_png_file("/proc/no/such/place.png", pixel, 1, 1));
    EXPECT_FALSE(write_png_file(TempName("zero.png").c_str(), pixel, 0, 1));
    EXPECT_FALSE(write_png_file(nullptr, pixel, 1, 1));
    // A relative name lands in the save area; one that climbs out of it is refused.
    EXPECT_FALSE(write_png_file("../../refused.png", pixel, 1, 1));
    ASSERT_TRUE(write_png_file("redirected.png", pixel, 1, 1));
    int w = 0, h = 0;
    EXPECT_EQ(Decode(TempName("redirected.png"), &w, &h), std::vector<uint8_t>(pixel, pixel + 4));
    std::remove(TempName("redirected.png").c_str());
}

} // namespace
