// The collision pass's grid of boxes: cells a power of two wide and high, about the size of a typical box.
#include "runner/instance/CollisionBoxGrid.h"

#include <algorithm>

void CollisionBoxGrid::Build(const std::vector<CollisionBoxEntry>& boxes)
{
    count_ = boxes.size();
    changed_ = 0;
    loose_.clear();
    isLoose_.assign(count_, 0);
    entries_.clear();

    // Cells are as wide as the median box and as high as the median box, so that a few large boxes keep
    // the rest apart. The grid spans the boxes but the outermost 1/32 on each side, so that a few instances
    // far away do not make the cells coarse; boxes beyond its edge are filed in its edge cells. The median
    // and the edges are taken from an even sample of at most kSample boxes: any cells give the same answers,
    // and the selections over every box of a large object cost as much as filing them.
    constexpr size_t kSample = 1024;
    auto& lefts = scratch_.lefts;
    auto& rights = scratch_.rights;
    auto& tops = scratch_.tops;
    auto& bottoms = scratch_.bottoms;
    auto& widths = scratch_.widths;
    auto& heights = scratch_.heights;
    lefts.clear(), rights.clear(), tops.clear(), bottoms.clear(), widths.clear(), heights.clear();
    const size_t step = std::max<size_t>(1, count_ / kSample);
    for (size_t i = 0; i < count_; i += step) {
        const CollisionBoxEntry& b = boxes[i];
        if (Inverted(b)) continue;
        lefts.push_back(b.left), rights.push_back(b.right), tops.push_back(b.top), bottoms.push_back(b.bottom);
        widths.push_back(int64_t(b.right) - b.left + 1);
        heights.push_back(int64_t(b.bottom) - b.top + 1);
    }
    const size_t normal = lefts.size();
    shiftX_ = 0, shiftY_ = 0, columns_ = 1, rows_ = 1, originX_ = 0, originY_ = 0;
    if (normal > 0) {
        auto at = [](auto& v, size_t k) {
            std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(k), v.end());
            return int64_t(v[k]);
        };
        const size_t low = normal / 32, high = normal - 1 - normal / 32;
        const int64_t minX = at(lefts, low), maxX = std::max(minX, at(rights, high));
        const int64_t minY = at(tops, low), maxY = std::max(minY, at(bottoms, high));
        originX_ = minX, originY_ = minY;
        const int64_t width = at(widths, normal / 2), height = at(heights, normal / 2);
        while ((int64_t(1) << shiftX_) < width) ++shiftX_;
        while ((int64_t(1) << shiftY_) < height) ++shiftY_;
        const int64_t spanX = maxX - minX, spanY = maxY - minY;
        const int64_t limit = std::max<int64_t>(64, int64_t(count_) * 2);
        while ((spanX >> shiftX_) >= limit) ++shiftX_;
        while ((spanY >> shiftY_) >= limit) ++shiftY_;
        // Too many cells: coarsen the direction with more of them.
        while (((spanX >> shiftX_) + 1) * ((spanY >> shiftY_) + 1) > limit) {
            if ((spanX >> shiftX_) >= (spanY >> shiftY_)) ++shiftX_;
            else ++shiftY_;
        }
        columns_ = static_cast<int32_t>((spanX >> shiftX_) + 1);
        rows_ = static_cast<int32_t>((spanY >> shiftY_) + 1);
    }

    // Counting sort of the filed entries by cell; each cell lists its entries in entry order. Each cell's
    // offset moves on as its entries are filed, to the next cell's start, and all move back by one after.
    const size_t cells = size_t(columns_) * size_t(rows_);
    cellStart_.assign(cells + 1, 0);
    for (size_t i = 0; i < count_; ++i) {
        const CollisionBoxEntry& b = boxes[i];
        const CellRange r = CellsOf(b);
        if (Inverted(b) || int64_t(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kWideCells) {
            isLoose_[i] = 1;
            loose_.push_back(static_cast<uint32_t>(i));
            continue;
        }
        for (int32_t y = r.y0; y <= r.y1; ++y)
            for (int32_t x = r.x0; x <= r.x1; ++x) ++cellStart_[size_t(y) * columns_ + x + 1];
    }
    for (size_t c = 1; c <= cells; ++c) cellStart_[c] += cellStart_[c - 1];
    entries_.resize(cellStart_[cells]);
    entryBoxes_.resize(cellStart_[cells]);
    for (size_t i = 0; i < count_; ++i) {
        if (isLoose_[i]) continue;
        const CollisionBoxEntry& b = boxes[i];
        const CellRange r = CellsOf(b);
        for (int32_t y = r.y0; y <= r.y1; ++y)
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                const uint32_t at = cellStart_[size_t(y) * columns_ + x]++;
                entries_[at] = static_cast<uint32_t>(i) | (x == r.x0 ? kFirstColumn : 0) | (y == r.y0 ? kFirstRow : 0);
                entryBoxes_[at] = b;
            }
    }
    for (size_t c = cells; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

void CollisionBoxGrid::NoteChanged(size_t index)
{
    if (index >= count_ || isLoose_[index]) return;
    isLoose_[index] = 1;
    loose_.push_back(static_cast<uint32_t>(index));
    ++changed_;
}

void CollisionBoxGrid::Candidates(const CollisionBoxEntry& box, size_t from, std::vector<uint32_t>& out) const
{
    out.clear();
    CellRange r = CellsOf(box);
    if (Inverted(box) || int64_t(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kQueryCells) {
        for (size_t i = from; i < count_; ++i) out.push_back(static_cast<uint32_t>(i));
        return;
    }
    for (int32_t y = r.y0; y <= r.y1; ++y)
        for (int32_t x = r.x0; x <= r.x1; ++x) {
            size_t cell = size_t(y) * columns_ + x;
            for (uint32_t at = cellStart_[cell]; at < cellStart_[cell + 1]; ++at)
                if ((entries_[at] & kIndex) >= from) out.push_back(entries_[at] & kIndex);
        }
    for (uint32_t i : loose_)
        if (i >= from) out.push_back(i);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
}
