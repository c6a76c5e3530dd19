// A motion grid's areas: each column's runs of free cells, joined to the runs beside them in the column
// before through a union-find over the runs.
#include "runner/instance/MotionGridAreas.h"

#include <utility>

bool MotionGridAreas::Joined(const std::vector<int32_t>& cells, int32_t columns, int32_t rows, int32_t a, int32_t b)
{
    if (!known_ || runOf_.size() != cells.size()) Find(cells, columns, rows);
    const int32_t ra = runOf_[size_t(a)], rb = runOf_[size_t(b)];
    return ra >= 0 && rb >= 0 && Root(ra) == Root(rb);
}

void MotionGridAreas::Find(const std::vector<int32_t>& cells, int32_t columns, int32_t rows)
{
    runOf_.resize(cells.size());
    parent_.clear();
    previous_.clear();
    for (int32_t i = 0; i < columns; ++i) {
        const int32_t* column = cells.data() + size_t(i) * rows;
        int32_t* out = runOf_.data() + size_t(i) * rows;
        current_.clear();
        for (int32_t j = 0; j < rows;) {
            if (column[j] < 0) {
                out[j++] = -1;
                continue;
            }
            const int32_t begin = j, id = static_cast<int32_t>(parent_.size());
            parent_.push_back(id);
            while (j < rows && column[j] >= 0) out[j++] = id;
            current_.push_back({begin, j, id});
        }
        // Runs side by side share a row: both lists are in row order, and a run of the column before
        // that reaches past this run's end may meet the next run too.
        size_t p = 0;
        for (const Run& run : current_) {
            while (p < previous_.size() && previous_[p].end <= run.begin) ++p;
            for (size_t q = p; q < previous_.size() && previous_[q].begin < run.end; ++q) Join(previous_[q].id, run.id);
        }
        std::swap(previous_, current_);
    }
    known_ = true;
}

int32_t MotionGridAreas::Root(int32_t run)
{
    while (parent_[size_t(run)] != run) {
        parent_[size_t(run)] = parent_[size_t(parent_[size_t(run)])];
        run = parent_[size_t(run)];
    }
    return run;
}

void MotionGridAreas::Join(int32_t a, int32_t b)
{
    a = Root(a), b = Root(b);
    if (a == b) return;
    if (a > b) std::swap(a, b);
    parent_[size_t(b)] = a;
}
