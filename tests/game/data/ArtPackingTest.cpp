// Images on texture pages: apart from each other, groups on pages of their own, an image larger than the bin
// on a page of exactly its size, each page reaching only as far as its images; a backdrop's ring repeats its
// edge texels.
#include <gtest/gtest.h>

#include "tools/gamedata/ArtPacking.h"
#include "tools/gamedata/PlaceholderArt.h"

#include <random>

namespace {

using namespace gamedata;

TEST(ArtPacking, ItemsLieApartOnThePagesOfTheirGroupWithinWhatThePageKeeps)
{
    std::mt19937 random(3);
    std::vector<PackItem> items;
    for (int i = 0; i < 300; ++i)
        items.push_back({1 + int(random() % 120), 1 + int(random() % 90), int(random() % 3)});
    items.push_back({700, 40, 1});   // wider than the bin
    items.push_back({30, 1500, 2});  // taller
    const int32_t bin = 256;
    const PackResult packed = ArtPacking_Pack(items, bin);
    ASSERT_EQ(packed.places.size(), items.size());
    std::vector<int> groupOfPage(packed.pages.size(), -1);
    for (size_t i = 0; i < items.size(); ++i) {
        const PackPlace& p = packed.places[i];
        ASSERT_LT(size_t(p.page), packed.pages.size());
        const PackPage& page = packed.pages[size_t(p.page)];
        EXPECT_LE(p.x + items[i].width, page.usedWidth);
        EXPECT_LE(p.y + items[i].height, page.usedHeight);
        EXPECT_LE(page.usedWidth, page.width);
        EXPECT_LE(page.usedHeight, page.height);
        if (items[i].width > bin || items[i].height > bin) {
            // A page of its own, of its size.
            EXPECT_EQ(page.width, items[i].width);
            EXPECT_EQ(page.height, items[i].height);
        } else {
            EXPECT_EQ(page.width, bin);
        }
        int& group = groupOfPage[size_t(p.page)];
        if (group < 0) group = items[i].group;
        EXPECT_EQ(group, items[i].group) << "page " << p.page;
        for (size_t j = i + 1; j < items.size(); ++j) {
            const PackPlace& q = packed.places[j];
            const bool apart = p.page != q.page || p.x + items[i].width <= q.x || q.x + items[j].width <= p.x ||
                               p.y + items[i].height <= q.y || q.y + items[j].height <= p.y;
            ASSERT_TRUE(apart) << i << " and " << j;
        }
    }
    // Packed tighter than shelves: the items fill most of what the bin pages keep.
    int64_t held = 0, kept = 0;
    for (size_t i = 0; i < items.size(); ++i) held += int64_t(items[i].width) * items[i].height;
    for (const PackPage& page : packed.pages) kept += int64_t(page.usedWidth) * page.usedHeight;
    EXPECT_GT(double(held) / double(kept), 0.75);
}

TEST(ArtPacking, ABackdropsRingRepeatsItsEdge)
{
    std::vector<ArtImage> images = {{.name = "bg_Back", .width = 4, .height = 3}, {.name = "spr_Dot", .width = 2, .height = 2}};
    images[0].look = ArtLook::Backdrop;
    images[0].rgba.resize(4 * 3 * 4);
    for (size_t i = 0; i < images[0].rgba.size(); ++i) images[0].rgba[i] = uint8_t(i * 7 + 1);
    const ArtPages pages = PlaceholderArt_Pack(images, 64);
    const ArtImage& b = images[0];
    ASSERT_GE(b.x, 1);
    ASSERT_GE(b.y, 1);
    const std::vector<uint8_t>& page = pages.pixels[size_t(b.page)];
    const int32_t stride = pages.widths[size_t(b.page)];
    auto at = [&](int32_t x, int32_t y) { return &page[(size_t(y) * size_t(stride) + size_t(x)) * 4]; };
    for (int32_t y = -1; y <= b.height; ++y)
        for (int32_t x = -1; x <= b.width; ++x) {
            const int32_t ix = std::clamp(x, 0, b.width - 1), iy = std::clamp(y, 0, b.height - 1);
            const uint8_t* want = &b.rgba[(size_t(iy) * size_t(b.width) + size_t(ix)) * 4];
            EXPECT_TRUE(std::equal(want, want + 4, at(b.x + x, b.y + y))) << x << "," << y;
        }
    // What a data file keeps of the page reaches past the ring and no further.
    const std::vector<uint8_t> used = PlaceholderArt_UsedPart(pages, size_t(b.page));
    EXPECT_EQ(used.size(), size_t(pages.usedWidths[size_t(b.page)]) * size_t(pages.usedHeights[size_t(b.page)]) * 4);
    EXPECT_GE(pages.usedWidths[size_t(b.page)], b.x + b.width + 1);
}

} // namespace
