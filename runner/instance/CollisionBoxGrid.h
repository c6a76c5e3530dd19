// A uniform grid over the boxes of one object's instances for the collision pass: it answers, for a box,
// the entries whose boxes may overlap it, in entry order. The answer is never short of an entry whose box
// overlaps (it may hold others, which the caller's exact test drops), so a pass walking the answer visits
// the same pairs in the same order as one walking every entry.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

struct CollisionBoxEntry {
    int32_t left, top, right, bottom;
};

// Whether two boxes overlap (edges included), the test the pass and the grid's join share.
inline bool CollisionBoxesOverlap(const CollisionBoxEntry& a, const CollisionBoxEntry& b)
{
    // Non-short-circuit: with scattered boxes each comparison is a coin toss the branch predictor loses.
    return (b.left <= a.right) & (a.left <= b.right) & (b.top <= a.bottom) & (a.top <= b.bottom);
}

// For each box of one set, the boxes of another that overlap it: met[begin[k] .. end[k]) are the entries
// of the other set whose boxes overlap box k, ascending (the boxes' runs lie in met in the order they were
// met, not in box order).
struct CollisionBoxMeets {
    std::vector<uint32_t> begin, end;
    std::vector<uint32_t> met;

    std::span<const uint32_t> Of(size_t k) const { return {met.data() + begin[k], end[k] - begin[k]}; }
};

class CollisionBoxGrid {
public:
    // Files every entry under the cells its box covers; boxes that are inverted or cover many cells are
    // kept loose (a candidate of every query).
    void Build(const std::vector<CollisionBoxEntry>& boxes);
    // The entry's box changed after Build: it is a candidate of every query from now on.
    void NoteChanged(size_t index);
    // So many entries are loose that a new Build pays off.
    bool Crowded() const { return changed_ > 8 && changed_ * 64 > count_; }
    // The entries at or after from whose boxes may overlap box, ascending and without repeats.
    void Candidates(const CollisionBoxEntry& box, size_t from, std::vector<uint32_t>& out) const;
    // For each of boxes, the entries whose boxes overlap it; filed holds the entries' boxes as they are
    // now (an entry changed since the build is tested against every box). The boxes are met row by row of
    // the grid, so that the cells one box reads are mostly still in the cache for the next.
    void Join(const std::vector<CollisionBoxEntry>& boxes, const std::vector<CollisionBoxEntry>& filed,
              CollisionBoxMeets& out);

private:
    // A box covering more cells than kWideCells is kept loose rather than filed in every cell; a query
    // covering more than kQueryCells walks every entry instead.
    static constexpr int64_t kWideCells = 16, kQueryCells = 64;
    static bool Inverted(const CollisionBoxEntry& b) { return b.left > b.right || b.top > b.bottom; }
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    int32_t Column(int64_t x) const
    {
        const int64_t c = (x - originX_) >> shiftX_;
        return static_cast<int32_t>(c < 0 ? 0 : c >= columns_ ? columns_ - 1 : c);
    }
    int32_t Row(int64_t y) const
    {
        const int64_t r = (y - originY_) >> shiftY_;
        return static_cast<int32_t>(r < 0 ? 0 : r >= rows_ ? rows_ - 1 : r);
    }
    CellRange CellsOf(const CollisionBoxEntry& box) const
    {
        return {Column(box.left), Row(box.top), Column(box.right), Row(box.bottom)};
    }

    size_t count_ = 0;
    size_t changed_ = 0; // entries made loose by NoteChanged since the build
    int64_t originX_ = 0, originY_ = 0;
    int32_t shiftX_ = 0, shiftY_ = 0, columns_ = 1, rows_ = 1;
    std::vector<uint32_t> cellStart_; // columns_ * rows_ + 1 offsets into entries_
    // The entries filed in each cell, with two marks: the cell is in the first column or the first row of
    // the entry's cells. Beside them, each entry's box as it was built.
    static constexpr uint32_t kFirstColumn = 1u << 31, kFirstRow = 1u << 30, kIndex = kFirstRow - 1;
    std::vector<uint32_t> entries_;
    std::vector<CollisionBoxEntry> entryBoxes_;
    std::vector<uint32_t> loose_;
    std::vector<uint8_t> isLoose_;
    // The working arrays of Build, kept with their room from build to build.
    struct BuildScratch {
        std::vector<int32_t> lefts, rights, tops, bottoms;
        std::vector<int64_t> widths, heights;
    } scratch_;
    // The join's order of the boxes (by their top rows), the rows' offsets into it and the boxes copied in
    // that order, kept with their room from join to join.
    std::vector<uint32_t> joinOrder_, joinRowStart_;
    std::vector<CollisionBoxEntry> joinBoxes_;
};
