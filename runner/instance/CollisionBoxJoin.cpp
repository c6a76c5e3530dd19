// The grid's join: for every box of a second set, the grid's entries whose boxes overlap it, found from
// the copies of the boxes the grid keeps beside its cells, without the sorting of a query per box.
#include "runner/instance/CollisionBoxGrid.h"

#include <algorithm>

void CollisionBoxGrid::Join(const std::vector<CollisionBoxEntry>& boxes, const std::vector<CollisionBoxEntry>& filed,
                            CollisionBoxMeets& out)
{
    const size_t count = boxes.size();
    out.start.resize(count + 1);
    std::vector<uint32_t>& met = out.met;
    size_t n = 0; // met's entries in use; met is larger, so that an answer can be written before it is known
    auto room = [&met, &n](size_t more) {
        if (n + more > met.size()) met.resize(2 * (n + more) + 64);
    };
    // The boxes come in list order, at random places in the grid: the offsets of the cells of a box some
    // turns ahead start loading, and once they are in, the copies of the boxes filed there.
    constexpr size_t kAhead = 8;
    const size_t cells = size_t(columns_) * size_t(rows_);
    auto topLeft = [this, &boxes](size_t k) { return size_t(Row(boxes[k].top)) * columns_ + Column(boxes[k].left); };
    for (size_t k = 0; k < count; ++k) {
        if (k + 2 * kAhead < count) {
            const size_t cell = topLeft(k + 2 * kAhead);
            __builtin_prefetch(cellStart_.data() + cell);
            __builtin_prefetch(cellStart_.data() + std::min(cell + columns_, cells));
        }
        if (k + kAhead < count) {
            const size_t cell = topLeft(k + kAhead);
            for (uint32_t at : {cellStart_[cell], cellStart_[std::min(cell + columns_, cells)]}) {
                __builtin_prefetch(entryBoxes_.data() + at);
                __builtin_prefetch(entries_.data() + at);
            }
        }
        const size_t first = n;
        out.start[k] = uint32_t(first);
        const CollisionBoxEntry a = boxes[k];
        const CellRange r = CellsOf(a);
        if (Inverted(a) || int64_t(r.x1 - r.x0 + 1) * (r.y1 - r.y0 + 1) > kQueryCells) {
            room(count_);
            for (size_t i = 0; i < count_; ++i)
                if (CollisionBoxesOverlap(a, filed[i])) met[n++] = uint32_t(i);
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
    }
    out.start[count] = uint32_t(n);
}
