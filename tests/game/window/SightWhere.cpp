// The place search: samples of the picture on a grid, tried against the map at every offset near the
// guess, coarsely first and then pixel by pixel round the best coarse one.
#include "tests/game/window/SightWhere.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

namespace {

struct Sample {
    int x, y;
    bool rock;
};

std::vector<Sample> Samples(const WindowPicture& picture, int every)
{
    std::vector<Sample> samples;
    for (int y = every / 2; y < picture.height; y += every)
        for (int x = every / 2; x < picture.width; x += every) {
            Ground g = Sight_Ground(picture.At(x, y));
            if (g != Ground::Other) samples.push_back({x, y, g == Ground::Rock});
        }
    return samples;
}

int Score(const std::vector<Sample>& samples, const RockMap& map, int vx, int vy)
{
    int score = 0;
    for (const Sample& s : samples) score += map.Rock(s.x + vx, s.y + vy) == s.rock ? 1 : -1;
    return score;
}

} // namespace

Ground Sight_Ground(WindowPicture::Rgb p)
{
    // The rock's browns (its face and its lit rim).
    if ((p.r > p.g + 25 && p.g > p.b + 10 && p.r > 80 && p.r < 170) ||
        (std::abs(p.r - 226) <= 20 && std::abs(p.g - 170) <= 20 && std::abs(p.b - 110) <= 20))
        return Ground::Rock;
    // The sky, and its grey-blue stars.
    if (p.r + p.g + p.b < 70) return Ground::Sky;
    if (p.b >= 45 && p.b <= 165 && p.b >= p.r + 8 && p.b >= p.g && p.r < 150) return Ground::Sky;
    return Ground::Other;
}

ViewPlace Sight_Place(const WindowPicture& picture, const RockMap& map, double guessX, double guessY, int reach, int step)
{
    ViewPlace place;
    if (picture.width <= 0 || map.Width() <= 0) return place;
    std::vector<Sample> coarse = Samples(picture, 16), fine = Samples(picture, 6);
    size_t rock = size_t(std::count_if(coarse.begin(), coarse.end(), [](const Sample& s) { return s.rock; }));
    // Rock and sky both in sight, enough of each to have edges to match.
    if (rock < 40 || coarse.size() - rock < 40) return place;
    int gx = int(std::lround(guessX)), gy = int(std::lround(guessY));
    // The coarse places tried on a sparse grid of samples; the best few then pixel by pixel on a dense one
    // (the sparse grid's peak may lie a step or two off the true place, and a second hill may stand as
    // high as the first).
    std::vector<std::tuple<int, int, int>> coarseBest; // score, x, y
    step = std::clamp(step, 1, 16);
    for (int oy = -reach; oy <= reach; oy += step)
        for (int ox = -reach; ox <= reach; ox += step) coarseBest.emplace_back(Score(coarse, map, gx + ox, gy + oy), gx + ox, gy + oy);
    size_t keep = std::min<size_t>(3, coarseBest.size());
    std::partial_sort(coarseBest.begin(), coarseBest.begin() + long(keep), coarseBest.end(), std::greater<>());
    int best = -1 << 30, bx = gx, by = gy;
    for (size_t k = 0; k < keep; ++k) {
        auto [score, cx, cy] = coarseBest[k];
        const int around = std::max(9, step / 2 + 3);
        for (int oy = -around; oy <= around; ++oy)
            for (int ox = -around; ox <= around; ++ox) {
                int s = Score(fine, map, cx + ox, cy + oy);
                if (s > best) best = s, bx = cx + ox, by = cy + oy;
            }
    }
    place.x = bx, place.y = by;
    place.agreement = (double(best) / double(fine.size()) + 1) / 2;
    place.found = place.agreement > 0.9;
    return place;
}
