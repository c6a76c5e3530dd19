// Motion grid search against a plain breadth-first flood kept here: the same answer, the same path points
// and the same cells afterwards, over drawn grids and many seeded random ones, with and without diagonals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "runner/instance/MotionGrid.h"
#include "runner/instance/Path.h"

namespace {

struct PlainGrid {
    int32_t left = 0, top = 0, cellWidth = 1, cellHeight = 1, h = 0, v = 0;
    std::vector<int32_t> cells; // i * v + j
    int32_t At(int32_t i, int32_t j) const { return i >= 0 && i < h && j >= 0 && j < v ? cells[size_t(i) * v + j] : -1; }
    int32_t& Cell(int32_t i, int32_t j) { return cells[size_t(i) * v + j]; }
};

struct PlainResult {
    bool found = false;
    std::vector<std::pair<float, float>> points;
};

// The search as plainly as it can be written: flood until the goal is taken off the queue, every
// neighbour read through the edge check, the way back from the goal, then every cell swept clean.
PlainResult PlainSearch(PlainGrid g, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal)
{
    PlainResult out;
    auto cellOf = [&](int32_t x, int32_t y, int32_t* i, int32_t* j) {
        int64_t dx = int64_t(x) - g.left, dy = int64_t(y) - g.top;
        if (dx < 0 || dy < 0 || dx >= int64_t(g.cellWidth) * g.h || dy >= int64_t(g.cellHeight) * g.v) return false;
        *i = int32_t(dx / g.cellWidth), *j = int32_t(dy / g.cellHeight);
        return true;
    };
    int32_t si, sj, gi, gj;
    if (!cellOf(xs, ys, &si, &sj) || !cellOf(xg, yg, &gi, &gj) || g.At(si, sj) < 0 || g.At(gi, gj) < 0) return out;
    std::deque<std::pair<int32_t, int32_t>> queue{{si, sj}};
    g.Cell(si, sj) = 1;
    while (!queue.empty()) {
        auto [i, j] = queue.front();
        queue.pop_front();
        if (i == gi && j == gj) {
            out.found = true;
            break;
        }
        int32_t w = g.At(i, j);
        int32_t L = g.At(i - 1, j), R = g.At(i + 1, j), U = g.At(i, j - 1), D = g.At(i, j + 1);
        int32_t DL = g.At(i - 1, j + 1), UL = g.At(i - 1, j - 1), DR = g.At(i + 1, j + 1), UR = g.At(i + 1, j - 1);
        auto reach = [&](int32_t ni, int32_t nj) {
            g.Cell(ni, nj) = w + 1;
            queue.push_back({ni, nj});
        };
        if (L == 0) reach(i - 1, j);
        if (R == 0) reach(i + 1, j);
        if (U == 0) reach(i, j - 1);
        if (D == 0) reach(i, j + 1);
        if (diagonal) {
            if (DL == 0 && D == 0 && L == 0) reach(i - 1, j + 1);
            if (UL == 0 && U == 0 && L == 0) reach(i - 1, j - 1);
            if (DR == 0 && D == 0 && R == 0) reach(i + 1, j + 1);
            if (UR == 0 && U == 0 && R == 0) reach(i + 1, j - 1);
        }
    }
    if (out.found) {
        const int32_t steps[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};
        out.points.push_back({float(xg), float(yg)});
        int32_t i = gi, j = gj;
        while (i != si || j != sj) {
            int32_t k = 0;
            for (; k < (diagonal ? 8 : 4); ++k) {
                int32_t ni = i + steps[k][0], nj = j + steps[k][1];
                if (g.At(ni, nj) != g.At(i, j) - 1) continue;
                if (k >= 4 && (g.At(ni, j) < 0 || g.At(i, nj) < 0)) continue;
                break;
            }
            if (k == (diagonal ? 8 : 4)) break;
            i += steps[k][0], j += steps[k][1];
            if (i != si || j != sj)
                out.points.push_back({float(g.left + i * g.cellWidth + g.cellWidth / 2),
                                      float(g.top + j * g.cellHeight + g.cellHeight / 2)});
        }
        out.points.push_back({float(xs), float(ys)});
        std::reverse(out.points.begin(), out.points.end());
    }
    return out;
}

class GridSearchMatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        Path_Reset();
        MotionGrid_FreeAll();
        path = Path_Add();
        // A path the search must replace wholly: smooth, closed, with points of its own.
        Path_Data(path)->SetKind(1);
        Path_Data(path)->AddPoint(-7, -7, 50);
    }
    void TearDown() override
    {
        MotionGrid_FreeAll();
        Path_Free();
    }

    // Runs both searches on the grid and compares the answer, every path point and every cell afterwards.
    void ExpectSameSearch(const PlainGrid& plain, int32_t xs, int32_t ys, int32_t xg, int32_t yg, bool diagonal,
                          const std::string& what)
    {
        int32_t g = MotionGrid_Create(plain.left, plain.top, plain.h, plain.v, plain.cellWidth, plain.cellHeight);
        for (int32_t i = 0; i < plain.h; ++i)
            for (int32_t j = 0; j < plain.v; ++j)
                if (plain.At(i, j) < 0) MotionGrid_AddCell(g, i, j);
        ExpectSameSearchOn(g, plain, xs, ys, xg, yg, diagonal, what);
        MotionGrid_Destroy(g);
    }
    // The same on grid g, whose cells are plain's.
    void ExpectSameSearchOn(int32_t g, const PlainGrid& plain, int32_t xs, int32_t ys, int32_t xg, int32_t yg,
                            bool diagonal, const std::string& what)
    {
        SCOPED_TRACE(what + (diagonal ? " (diagonal)" : " (straight)"));
        CPath* p = Path_Data(path);
        std::vector<std::pair<float, float>> before;
        for (int32_t k = 0; k < p->PointCount(); ++k) before.push_back({p->GetPoint(k).x, p->GetPoint(k).y});

        PlainResult want = PlainSearch(plain, xs, ys, xg, yg, diagonal);
        bool found = MotionGrid_Path(g, path, xs, ys, xg, yg, diagonal);
        std::vector<std::pair<float, float>> got;
        for (int32_t k = 0; k < p->PointCount(); ++k) {
            got.push_back({p->GetPoint(k).x, p->GetPoint(k).y});
            if (found) {
                EXPECT_EQ(p->GetPoint(k).speed, 100);
            }
        }
        EXPECT_EQ(found, want.found);
        EXPECT_EQ(got, found ? want.points : before);
        if (found) {
            EXPECT_EQ(p->Kind(), 0);
            EXPECT_FALSE(p->Closed());
            float length = 0;
            for (size_t k = 1; k < got.size(); ++k)
                length += std::sqrt((got[k].first - got[k - 1].first) * (got[k].first - got[k - 1].first) +
                                    (got[k].second - got[k - 1].second) * (got[k].second - got[k - 1].second));
            EXPECT_FLOAT_EQ(p->Length(), length);
        }
        for (int32_t i = 0; i < plain.h; ++i)
            for (int32_t j = 0; j < plain.v; ++j)
                ASSERT_EQ(MotionGrid_GetCell(g, i, j), plain.At(i, j)) << i << "," << j;
    }
    int32_t path = -1;
};

// A grid drawn row by row: '#' blocked, '.' free, 'S' the start, 'G' the goal, 'B' both; the ends are
// given as points a little off their cells' corners.
struct DrawnGrid {
    const char* name;
    std::vector<std::string> rows;
};

TEST_F(GridSearchMatch, DrawnGridsGiveThePlainSearchsPathsAndCells)
{
    const std::vector<DrawnGrid> grids = {
        {"open", {"S....", ".....", "....G"}},
        {"start is the goal", {"...", ".B.", "..."}},
        {"goal blocked by walls all round", {"S.#..", "..#G#", "..###"}},
        {"goal on the far edge of a corridor", {"S#...", ".#.#.", ".#.#.", "...#G"}},
        {"corners blocked on every diagonal", {"S#.", "#.#", ".#G"}},
        {"one corner of two blocked", {"S#..", "....", "..#.", "...G"}},
        {"one column", {"S", ".", "#", "G"}},
        {"one row, wall between", {"S..#..G"}},
        {"one row, open", {"G.....S"}},
        {"goal in the first cell", {"G...", ".##.", "...S"}},
        {"ties at every step", {"......", "......", "S....G", "......", "......"}},
        {"spiral", {"S.........", "########.#", "#......#.#", "#.####.#.#", "#.#G.#.#.#", "#.#..#.#.#",
                    "#.####.#.#", "#......#.#", "########.#", ".........."}},
        {"path past a blocked corner first in order", {"...###", "......", "...#S.", "G#...."}},
    };
    for (const DrawnGrid& d : grids) {
        PlainGrid g;
        g.left = -30, g.top = 12, g.cellWidth = 10, g.cellHeight = 8;
        g.v = int32_t(d.rows.size()), g.h = int32_t(d.rows[0].size());
        g.cells.assign(size_t(g.h) * g.v, 0);
        int32_t xs = 0, ys = 0, xg = 0, yg = 0;
        for (int32_t j = 0; j < g.v; ++j)
            for (int32_t i = 0; i < g.h; ++i) {
                char c = d.rows[j][i];
                int32_t x = g.left + i * g.cellWidth, y = g.top + j * g.cellHeight;
                if (c == '#') g.Cell(i, j) = -1;
                if (c == 'S' || c == 'B') xs = x + 1, ys = y + 2;
                if (c == 'G' || c == 'B') xg = x + 9, yg = y + 7;
            }
        for (bool diagonal : {false, true}) ExpectSameSearch(g, xs, ys, xg, yg, diagonal, d.name);
    }
}

TEST_F(GridSearchMatch, SeededRandomGridsGiveThePlainSearchsPathsAndCells)
{
    // Sizes from one cell to 24 a side, from open to mostly blocked, ends anywhere in or just beyond the
    // grid (so some fall on blocked cells or outside and both searches refuse them).
    std::mt19937 random(20261220);
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
    for (int32_t round = 0; round < 400; ++round) {
        PlainGrid g;
        g.left = pick(-50, 50), g.top = pick(-50, 50), g.cellWidth = pick(1, 12), g.cellHeight = pick(1, 12);
        g.h = pick(1, 24), g.v = pick(1, 24);
        int32_t blocked = pick(0, 60);
        g.cells.resize(size_t(g.h) * g.v);
        for (int32_t& c : g.cells) c = pick(0, 99) < blocked ? -1 : 0;
        int32_t width = g.h * g.cellWidth, height = g.v * g.cellHeight;
        int32_t xs = g.left + pick(-1, width), ys = g.top + pick(-1, height);
        int32_t xg = g.left + pick(-1, width), yg = g.top + pick(-1, height);
        ExpectSameSearch(g, xs, ys, xg, yg, round % 2 == 1, "round " + std::to_string(round));
    }
}

// One grid searched again and again between edits: a search that failed or found a path before answers the
// same while the grid stays as it was, and a cell, rectangle or the whole grid set or cleared since (a wall
// opened or closed) is searched anew. Walls of three columns keep many ends apart; ends come from a few
// cells, at points that move within them, so the same cells are searched again between other points.
TEST_F(GridSearchMatch, SearchesBetweenEditsOfOneGridGiveThePlainSearchsAnswers)
{
    std::mt19937 random(20261229);
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
    PlainGrid plain;
    plain.left = -20, plain.top = 4, plain.cellWidth = 4, plain.cellHeight = 3, plain.h = 18, plain.v = 12;
    plain.cells.assign(size_t(plain.h) * plain.v, 0);
    const int32_t g = MotionGrid_Create(plain.left, plain.top, plain.h, plain.v, plain.cellWidth, plain.cellHeight);
    auto set = [&](int32_t i, int32_t j, bool blocked) {
        plain.Cell(i, j) = blocked ? -1 : 0;
        if (blocked) MotionGrid_AddCell(g, i, j);
        else MotionGrid_ClearCell(g, i, j);
    };
    for (int32_t wall : {4, 9, 14})
        for (int32_t j = 0; j < plain.v; ++j) set(wall, j, true);
    auto point = [&](int32_t i, int32_t j) {
        return std::pair<int32_t, int32_t>{plain.left + i * plain.cellWidth + pick(0, plain.cellWidth - 1),
                                           plain.top + j * plain.cellHeight + pick(0, plain.cellHeight - 1)};
    };
    for (int32_t round = 0; round < 600; ++round) {
        const int32_t what = pick(0, 14);
        if (what == 2 && round % 7 == 0) { // the whole grid cleared, the walls put back
            MotionGrid_ClearAll(g);
            plain.cells.assign(plain.cells.size(), 0);
            for (int32_t wall : {4, 9, 14})
                for (int32_t j = 0; j < plain.v; ++j) set(wall, j, true);
        } else if (what <= 2) { // a cell of a wall opened or closed
            set(std::vector<int32_t>{4, 9, 14}[size_t(pick(0, 2))], pick(0, plain.v - 1), pick(0, 1) == 1);
        } else if (what == 3) { // a rectangle blocked or cleared
            const int32_t i = pick(0, plain.h - 3), j = pick(0, plain.v - 3);
            const bool blocked = pick(0, 2) != 0;
            const auto [x1, y1] = point(i, j);
            const auto [x2, y2] = point(i + 1, j + 1);
            if (blocked) MotionGrid_AddRectangle(g, x1, y1, x2, y2);
            else MotionGrid_ClearRectangle(g, x1, y1, x2, y2);
            for (int32_t a = 0; a < plain.h; ++a)
                for (int32_t b = 0; b < plain.v; ++b) plain.Cell(a, b) = MotionGrid_GetCell(g, a, b);
        } else {
            const auto [xs, ys] = point(pick(0, 2) * 5 + 2, pick(0, 1) * 5 + 3);
            const auto [xg, yg] = point(pick(0, 3) * 5, pick(0, 1) * 5 + 5);
            ExpectSameSearchOn(g, plain, xs, ys, xg, yg, (round / 100) % 2 == 1, "round " + std::to_string(round));
        }
    }
    MotionGrid_Destroy(g);
}

// Every observable part of a path, as a list of numbers: the points with their speeds, kind, closed flag,
// precision, length and computed points.
std::vector<float> PathSeen(const CPath& p)
{
    std::vector<float> seen = {float(p.PointCount()), float(p.Kind()), p.Closed() ? 1.0f : 0.0f,
                               float(p.Precision()), p.Length(), p.Time()};
    for (int32_t k = 0; k < p.PointCount(); ++k) seen.insert(seen.end(), {p.GetPoint(k).x, p.GetPoint(k).y, p.GetPoint(k).speed});
    for (const PathComputedPoint& c : p.Computed()) seen.insert(seen.end(), {c.x, c.y, c.speed, c.distance});
    return seen;
}

// Searches leave their paths to be made later: in any order of searches, reads, changes and deletions of
// the paths, and edits, destruction and re-creation of the grids, every path reads as the same path given
// the plain search's points at the moment of its search would. Two grids, four paths; a path is read at
// once, after later searches on other paths, after the grid's cells have changed, after a failed search
// on it, after another grid's search on it, or never (deleted unread).
TEST_F(GridSearchMatch, PathsReadInAnyOrderAfterTheirSearchesMatchThePlainSearch)
{
    std::mt19937 random(20261229);
    auto pick = [&](int32_t lo, int32_t hi) { return std::uniform_int_distribution<int32_t>(lo, hi)(random); };
    struct Side {
        PlainGrid plain;
        int32_t grid = -1;
    };
    Side sides[2];
    auto make = [&](Side& s, int32_t left, int32_t top) {
        s.plain = {};
        s.plain.left = left, s.plain.top = top, s.plain.cellWidth = 4, s.plain.cellHeight = 3;
        s.plain.h = 16, s.plain.v = 10;
        s.plain.cells.assign(size_t(s.plain.h) * s.plain.v, 0);
        s.grid = MotionGrid_Create(left, top, s.plain.h, s.plain.v, 4, 3);
        for (int32_t wall : {5, 10})
            for (int32_t j = 0; j < s.plain.v; ++j)
                if (pick(0, 3) != 0) s.plain.Cell(wall, j) = -1, MotionGrid_AddCell(s.grid, wall, j);
    };
    make(sides[0], -20, 4);
    make(sides[1], 3, -9);
    // Each path beside a model path that every search's answer is given to at once.
    constexpr int32_t kPaths = 4;
    int32_t paths[kPaths];
    CPath models[kPaths];
    for (int32_t& p : paths) p = Path_Add();
    auto point = [&](const PlainGrid& g) {
        return std::pair<int32_t, int32_t>{g.left + pick(0, g.h * g.cellWidth - 1), g.top + pick(0, g.v * g.cellHeight - 1)};
    };
    auto expectCells = [&](const Side& s) {
        for (int32_t i = 0; i < s.plain.h; ++i)
            for (int32_t j = 0; j < s.plain.v; ++j) ASSERT_EQ(MotionGrid_GetCell(s.grid, i, j), s.plain.At(i, j));
    };
    int32_t found = 0, failed = 0;
    for (int32_t round = 0; round < 3000; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int32_t what = pick(0, 19), k = pick(0, kPaths - 1);
        Side& side = sides[pick(0, 3) == 0 ? 1 : 0];
        if (what <= 7) { // a search, its path not read
            const auto [xs, ys] = point(side.plain);
            const auto [xg, yg] = point(side.plain);
            const bool diagonal = pick(0, 1) == 1;
            PlainResult want = PlainSearch(side.plain, xs, ys, xg, yg, diagonal);
            ASSERT_EQ(MotionGrid_Path(side.grid, paths[k], xs, ys, xg, yg, diagonal), want.found);
            if (want.found) {
                std::vector<PathPoint> points;
                for (auto [x, y] : want.points) points.push_back({x, y, 100});
                models[k].Replace(points, 0, false);
            }
            ++(want.found ? found : failed);
            expectCells(side);
        } else if (what <= 10) { // a path read
            ASSERT_EQ(PathSeen(*Path_Data(paths[k])), PathSeen(models[k]));
        } else if (what <= 13) { // a wall's cell opened or closed, or a rectangle blocked or cleared
            const int32_t i = pick(0, 1) == 0 ? 5 : 10, j = pick(0, side.plain.v - 1);
            if (what == 13) {
                const auto [x1, y1] = point(side.plain);
                const bool blocked = pick(0, 3) == 0;
                if (blocked) MotionGrid_AddRectangle(side.grid, x1, y1, x1 + 5, y1 + 5);
                else MotionGrid_ClearRectangle(side.grid, x1, y1, x1 + 5, y1 + 5);
                for (int32_t a = 0; a < side.plain.h; ++a)
                    for (int32_t b = 0; b < side.plain.v; ++b) side.plain.Cell(a, b) = MotionGrid_GetCell(side.grid, a, b);
            } else if (side.plain.At(i, j) < 0) {
                side.plain.Cell(i, j) = 0, MotionGrid_ClearCell(side.grid, i, j);
            } else {
                side.plain.Cell(i, j) = -1, MotionGrid_AddCell(side.grid, i, j);
            }
        } else if (what == 14) { // the path deleted, maybe unread, and a new one in its place
            ASSERT_TRUE(Path_Delete(paths[k]));
            paths[k] = Path_Add();
            models[k] = CPath();
        } else if (what == 15) { // the path changed: its precision, its kind, a point added
            CPath* p = Path_Data(paths[k]);
            const int32_t change = pick(0, 2), value = pick(0, 8);
            for (CPath* q : {p, &models[k]}) {
                if (change == 0) q->SetPrecision(value);
                else if (change == 1) q->SetKind(value % 2);
                else q->AddPoint(1, 2, 50);
            }
        } else if (what == 16) { // one path copied into another, or duplicated
            const int32_t to = (k + 1) % kPaths;
            if (pick(0, 1) == 0) {
                ASSERT_TRUE(Path_Assign(paths[to], paths[k]));
            } else {
                ASSERT_TRUE(Path_Delete(paths[to]));
                paths[to] = Path_Duplicate(paths[k]);
            }
            models[to].Assign(models[k]);
        } else if (what == 17) { // the whole grid cleared, or destroyed and made again
            if (pick(0, 1) == 0) {
                MotionGrid_ClearAll(side.grid);
                side.plain.cells.assign(side.plain.cells.size(), 0);
            } else {
                MotionGrid_Destroy(side.grid);
                make(side, side.plain.left, side.plain.top);
            }
        } else { // another path's search
            const auto [xs, ys] = point(side.plain);
            const int32_t extra = Path_Add();
            const bool reached = MotionGrid_Path(side.grid, extra, xs, ys, side.plain.left, side.plain.top, true);
            EXPECT_EQ(reached, PlainSearch(side.plain, xs, ys, side.plain.left, side.plain.top, true).found);
            Path_Delete(extra);
        }
    }
    for (int32_t k = 0; k < kPaths; ++k) EXPECT_EQ(PathSeen(*Path_Data(paths[k])), PathSeen(models[k])) << k;
    // Both kinds of search were made often enough to mean something.
    EXPECT_GT(found, 300);
    EXPECT_GT(failed, 100);
    for (Side& s : sides) MotionGrid_Destroy(s.grid);
}

} // namespace
