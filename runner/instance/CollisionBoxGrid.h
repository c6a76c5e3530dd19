// A uniform grid over the boxes of one object's instances for the collision pass: it answers, for a box,
// the entries whose boxes may overlap it, in entry order. The answer is never short of an entry whose box
// overlaps (it may hold others, which the caller's exact test drops), so a pass walking the answer visits
// the same pairs in the same order as one walking every entry.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct CollisionBoxEntry {
    int32_t left, top, right, bottom;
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

private:
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    CellRange CellsOf(const CollisionBoxEntry& box) const;
    int32_t Column(int64_t x) const;
    int32_t Row(int64_t y) const;

    size_t count_ = 0;
    size_t changed_ = 0; // entries made loose by NoteChanged since the build
    int64_t originX_ = 0, originY_ = 0;
    int32_t shiftX_ = 0, shiftY_ = 0, columns_ = 1, rows_ = 1;
    std::vector<uint32_t> cellStart_; // columns_ * rows_ + 1 offsets into entries_
    std::vector<uint32_t> entries_;
    std::vector<uint32_t> loose_;
    std::vector<uint8_t> isLoose_;
    // The working arrays of Build, kept with their room from build to build.
    struct BuildScratch {
        std::vector<int32_t> lefts, rights, tops, bottoms;
        std::vector<int64_t> widths, heights;
        std::vector<CellRange> ranges;
        std::vector<uint32_t> cursor;
    } scratch_;
};
