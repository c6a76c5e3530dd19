// Free-rectangle packing of images on texture pages.
#include "tools/gamedata/ArtPacking.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace gamedata {

namespace {

struct Rect {
    int32_t x, y, w, h;
    bool Contains(const Rect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
};

// One page being filled: the free rectangles, maximal and possibly overlapping.
struct Bin {
    int32_t page;
    std::vector<Rect> free;

    // The free rectangle whose shorter leftover side is least (then the longer), or false.
    bool Find(int32_t w, int32_t h, Rect* at) const
    {
        int32_t bestShort = INT32_MAX, bestLong = INT32_MAX;
        for (const Rect& f : free) {
            if (f.w < w || f.h < h) continue;
            int32_t a = f.w - w, b = f.h - h, s = std::min(a, b), l = std::max(a, b);
            if (s < bestShort || (s == bestShort && l < bestLong)) {
                bestShort = s, bestLong = l;
                *at = {f.x, f.y, w, h};
            }
        }
        return bestShort != INT32_MAX;
    }

    // Every free rectangle the placed one overlaps is cut into the parts around it; then the ones inside
    // another go.
    void Take(const Rect& used)
    {
        std::vector<Rect> next;
        for (const Rect& f : free) {
            if (used.x >= f.x + f.w || used.x + used.w <= f.x || used.y >= f.y + f.h || used.y + used.h <= f.y) {
                next.push_back(f);
                continue;
            }
            if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.h});
            if (used.x + used.w < f.x + f.w) next.push_back({used.x + used.w, f.y, f.x + f.w - used.x - used.w, f.h});
            if (used.y > f.y) next.push_back({f.x, f.y, f.w, used.y - f.y});
            if (used.y + used.h < f.y + f.h) next.push_back({f.x, used.y + used.h, f.w, f.y + f.h - used.y - used.h});
        }
        free.clear();
        for (size_t i = 0; i < next.size(); ++i) {
            bool inside = false;
            for (size_t j = 0; j < next.size() && !inside; ++j)
                inside = i != j && next[j].Contains(next[i]) && (!next[i].Contains(next[j]) || j < i);
            if (!inside) free.push_back(next[i]);
        }
    }
};

} // namespace

PackResult ArtPacking_Pack(const std::vector<PackItem>& items, int32_t bin)
{
    PackResult result;
    result.places.resize(items.size());
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const PackItem& p = items[a];
        const PackItem& q = items[b];
        if (p.group != q.group) return p.group < q.group;
        const int32_t pl = std::max(p.width, p.height), ql = std::max(q.width, q.height);
        if (pl != ql) return pl > ql;
        return std::min(p.width, p.height) > std::min(q.width, q.height);
    });
    std::vector<Bin> open;  // the pages of the group being packed
    int32_t group = INT32_MIN;
    auto grow = [&](int32_t page, const Rect& r) {
        PackPage& p = result.pages[size_t(page)];
        p.usedWidth = std::max(p.usedWidth, r.x + r.w);
        p.usedHeight = std::max(p.usedHeight, r.y + r.h);
    };
    for (size_t i : order) {
        const PackItem& item = items[i];
        const int32_t w = std::max(1, item.width), h = std::max(1, item.height);
        if (item.group != group) open.clear(), group = item.group;
        if (w > bin || h > bin) {
            // A page of its own, as large as the item: nothing else is made with it.
            result.places[i] = {int32_t(result.pages.size()), 0, 0};
            result.pages.push_back({w, h, w, h});
            continue;
        }
        Rect at{};
        Bin* chosen = nullptr;
        for (Bin& b : open)
            if (b.Find(w, h, &at)) {
                chosen = &b;
                break;
            }
        if (!chosen) {
            open.push_back({int32_t(result.pages.size()), {{0, 0, bin, bin}}});
            result.pages.push_back({bin, bin, 0, 0});
            chosen = &open.back();
            chosen->Find(w, h, &at);
        }
        chosen->Take(at);
        grow(chosen->page, at);
        result.places[i] = {chosen->page, at.x, at.y};
    }
    return result;
}

} // namespace gamedata
