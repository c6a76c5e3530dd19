// The grid's join: for every box of a second set, the grid's entries whose boxes overlap it, found from
// the copies of the boxes the grid keeps beside its cells, without the sorting of a query per box.
#include "runner/instance/CollisionBoxGrid.h"

#include <algorithm>

void CollisionBoxGrid::Join(const std::vector<CollisionBoxEntry>& boxes, const std::vector<CollisionBoxEntry>& filed,
                            CollisionBoxMeets& out)
{
    const size_t count = boxes.size();
    out.begin.resize(count);
    out.end.resize(count);
    std::vector<uint32_t>& met = out.met;
    size_t n = 0; // met's entries in use; met is larger, so that an answer can be written before it is known
    auto room = [&met, &n](size_t more) {
        if (n + more > met.size()) met.resize(2 * (n + more) + 64);
    };

    // The boxes come in list order, at random places in the grid. They are met in the order of their top
    // rows instead (a counting sort that keeps list order within a row, the boxes copied in that order), so
    // that each box reads cells of the band of rows the boxes just before it read, not a random part of the
    // whole grid.
    std::vector<uint32_t>& order = joinOrder_;
    std::vector<uint32_t>& rowStart = joinRowStart_;
    rowStart.assign(size_t(rows_) + 1, 0);
    for (size_t k = 0; k < count; ++k) ++rowStart[size_t(Row(boxes[k].top)) + 1];
    for (size_t r = 1; r <= size_t(rows_); ++r) rowStart[r] += rowStart[r - 1];
    order.resize(count);
    std::vector<CollisionBoxEntry>& sorted = joinBoxes_;
    sorted.resize(count);
    for (size_t k = 0; k < count; ++k) {
        const uint32_t at = rowStart[size_t(Row(boxes[k].top))]++;
        order[at] = uint32_t(k);
        sorted[at] = boxes[k];
    }

    for (size_t j = 0; j < count; ++j) {
        const uint32_t k = order[j];
        const size_t first = n;
        out.begin[k] = uint32_t(first);
        const CollisionBoxEntry a = sorted[j];
        const CellRange r = CellsOf(a);
        if (Inverted(a) || int64_t(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kQueryCells) {
            room(count_);
            for (size_t i = 0; i < count_; ++i)
                if (CollisionBoxesOverlap(a, filed[i])) met[n++] = uint32_t(i);
            out.end[k] = uint32_t(n);
            continue;
        }
        // Two boxes that overlap share a rectangle of cells and are met only in its top left one: the cell
        // is in the first column of one of them and in the first row of one of them. The answer is written
        // whether or not the boxes meet: with scattered boxes the branch would be a coin toss.
        for (int32_t y = r.y0; y <= r.y1; ++y)
            for (int32_t x = r.x0; x <= r.x1; ++x) {
                const size_t cell = size_t(y) * columns_ + x;
                const uint32_t begin = cellStart_[cell], end = cellStart_[cell + 1];
                room(end - begin);
                const uint32_t ownColumn = x == r.x0 ? kFirstColumn : 0, ownRow = y == r.y0 ? kFirstRow : 0;
                uint32_t* into = met.data();
                for (uint32_t f = begin; f < end; ++f) {
                    const uint32_t entry = entries_[f] | ownColumn | ownRow;
                    const bool first = (entry & kFirstColumn) && (entry & kFirstRow);
                    into[n] = entry & kIndex;
                    n += CollisionBoxesOverlap(a, entryBoxes_[f]) & first;
                }
            }
        // An entry changed since the build is loose and its copy stale: it is met with its box as it is now.
        if (changed_ > 0) {
            size_t kept = first;
            for (size_t at = first; at < n; ++at)
                if (!isLoose_[met[at]]) met[kept++] = met[at];
            n = kept;
        }
        room(loose_.size());
        for (uint32_t i : loose_)
            if (CollisionBoxesOverlap(a, filed[i])) met[n++] = i;
        if (n - first > 1) std::sort(met.begin() + std::ptrdiff_t(first), met.begin() + std::ptrdiff_t(n));
        out.end[k] = uint32_t(n);
    }
}
