// Opaque rectangles of a texture's pixels: runs of opaque texels row by row, a run that goes on unchanged in
// the next row growing its rectangle downwards.
#include "runner/graphics/texture/OpaqueTexels.h"

#include <algorithm>
#include <cstring>

namespace {

// Runs of opaque texels shorter than this are not kept: they hold too little to be drawn on their own.
constexpr int kShortestRun = 4;

struct Run {
    int x0, x1;
};

// The runs of alpha 255 in one row.
void RowRuns(const uint8_t* row, int width, std::vector<Run>* runs)
{
    runs->clear();
    int x = 0;
    while (x < width) {
        uint32_t p;
        std::memcpy(&p, row + size_t(x) * 4, 4);
        if ((p >> 24) != 0xFF) {
            ++x;
            continue;
        }
        int start = x;
        do {
            ++x;
            if (x == width) break;
            std::memcpy(&p, row + size_t(x) * 4, 4);
        } while ((p >> 24) == 0xFF);
        if (x - start >= kShortestRun) runs->push_back({start, x});
    }
}

struct Open {
    int x0, x1, y0;
};

void Index(OpaqueTexels* table, int height)
{
    std::sort(table->rects.begin(), table->rects.end(), [](const OpaqueRect& a, const OpaqueRect& b) {
        return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
    });
    const int bands = (height + kOpaqueBand - 1) / kOpaqueBand;
    std::vector<uint32_t> count(size_t(bands) + 1, 0);
    for (const OpaqueRect& r : table->rects)
        for (int b = r.y0 / kOpaqueBand; b <= (r.y1 - 1) / kOpaqueBand; ++b) ++count[size_t(b) + 1];
    for (int b = 0; b < bands; ++b) count[size_t(b) + 1] += count[size_t(b)];
    table->bandStart = count;
    table->bandRects.assign(count.back(), 0);
    for (uint32_t i = 0; i < table->rects.size(); ++i) {
        const OpaqueRect& r = table->rects[i];
        for (int b = r.y0 / kOpaqueBand; b <= (r.y1 - 1) / kOpaqueBand; ++b) table->bandRects[count[size_t(b)]++] = i;
    }
}

} // namespace

OpaqueTexels OpaqueTexels_Of(const uint8_t* pixels, int width, int height, size_t pitch)
{
    OpaqueTexels table;
    if (!pixels || width <= 0 || height <= 0 || width > 65535 || height > 65535) return table;
    std::vector<Open> open, next;
    std::vector<Run> runs;
    auto close = [&](const Open& o, int y) {
        table.rects.push_back({uint16_t(o.x0), uint16_t(o.y0), uint16_t(o.x1), uint16_t(y)});
    };
    for (int y = 0; y <= height; ++y) {
        if (y < height) RowRuns(pixels + size_t(y) * pitch, width, &runs);
        else runs.clear();
        // Both lists run left to right: a run that matches an open rectangle exactly carries it on.
        next.clear();
        size_t o = 0;
        for (const Run& run : runs) {
            while (o < open.size() && open[o].x0 < run.x0) close(open[o++], y);
            if (o < open.size() && open[o].x0 == run.x0 && open[o].x1 == run.x1) {
                next.push_back(open[o++]);
            } else {
                next.push_back({run.x0, run.x1, y});
            }
        }
        while (o < open.size()) close(open[o++], y);
        open.swap(next);
    }
    Index(&table, height);
    return table;
}

namespace {

constexpr size_t kMostAnswers = 4096;

bool Covered(const OpaqueTexels& table, int x0, int y0, int x1, int y1)
{
    const int64_t area = int64_t(x1 - x0) * (y1 - y0);
    int64_t covered = 0;
    const int first = y0 / kOpaqueBand;
    for (int b = first; b <= (y1 - 1) / kOpaqueBand; ++b) {
        for (uint32_t k = table.bandStart[size_t(b)]; k < table.bandStart[size_t(b) + 1]; ++k) {
            const OpaqueRect& r = table.rects[table.bandRects[k]];
            // A rectangle in several bands counts once: in the first band that both reach.
            if (std::max(int(r.y0) / kOpaqueBand, first) != b) continue;
            const int ix0 = std::max(x0, int(r.x0)), ix1 = std::min(x1, int(r.x1));
            const int iy0 = std::max(y0, int(r.y0)), iy1 = std::min(y1, int(r.y1));
            if (ix1 > ix0 && iy1 > iy0) covered += int64_t(ix1 - ix0) * (iy1 - iy0);
        }
    }
    return covered == area;
}

} // namespace

bool OpaqueTexels_Covers(const OpaqueTexels& table, int x0, int y0, int x1, int y1)
{
    if (x1 <= x0 || y1 <= y0 || x0 < 0 || y0 < 0 || table.bandStart.size() < 2) return false;
    const int bands = int(table.bandStart.size()) - 1;
    if ((y1 - 1) / kOpaqueBand >= bands || x1 > 0xFFFF) return false;
    const uint64_t key = uint64_t(x0) | uint64_t(y0) << 16 | uint64_t(x1) << 32 | uint64_t(y1) << 48;
    if (auto found = table.answers.find(key); found != table.answers.end()) return found->second;
    if (table.answers.size() >= kMostAnswers) table.answers.clear();
    const bool covered = Covered(table, x0, y0, x1, y1);
    table.answers.emplace(key, covered);
    return covered;
}
