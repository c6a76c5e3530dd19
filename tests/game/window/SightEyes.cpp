// The pilot's eyes: what a picture of the window shows, told by the colours the game's art gives what a
// player must tell apart.
#include "tests/game/window/SightEyes.h"

#include <algorithm>
#include <cmath>

#include "tools/gamedata/ArtPalette.h"

namespace {

using gamedata::ArtColour;
using Rgb = WindowPicture::Rgb;

bool Near(Rgb p, ArtColour c, int tolerance)
{
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

// A colour as it shows through a power vault's see-through housing, which is drawn over the ship.
ArtColour ThroughGlass(ArtColour c)
{
    auto mix = [](int under, int glass) { return uint8_t(std::lround(under + (glass - under) * gamedata::kVaultGlass.a / 255.0)); };
    return {mix(c.r, gamedata::kVaultGlass.r), mix(c.g, gamedata::kVaultGlass.g), mix(c.b, gamedata::kVaultGlass.b), 255};
}
const ArtColour kHullThroughGlass = ThroughGlass(gamedata::kShipHull);
const ArtColour kNoseThroughGlass = ThroughGlass(gamedata::kShipNose);

bool Hull(Rgb p) { return Near(p, gamedata::kShipHull, 20); }
bool Nose(Rgb p) { return p.r > 230 && p.g > 205 && p.g < 250 && p.b < 60; }
bool HullThroughGlass(Rgb p) { return Near(p, kHullThroughGlass, 12); }
bool NoseThroughGlass(Rgb p) { return Near(p, kNoseThroughGlass, 12); }
bool TargetWhite(Rgb p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool TargetRed(Rgb p) { return p.r > 200 && p.g < 75 && p.b < 85; }
bool Pointer(Rgb p) { return Near(p, gamedata::kObjectivePointer, 30); }
bool BarGreen(Rgb p) { return p.g > 240 && p.r < 40 && p.b < 40; }
bool LampGreen(Rgb p) { return Near(p, gamedata::kLampOn, 12); }
bool MessageGreen(Rgb p) { return p.r < 30 && p.g > 195 && p.g < 235 && p.b < 30; }
bool StarLight(Rgb p) { return p.b >= 45 && p.b <= 165 && p.b >= p.r + 8 && p.b >= p.g && p.r < 150; }
bool Sky(Rgb p) { return p.r + p.g + p.b < 70; }
bool Wall(Rgb p) { return (p.r > p.g + 25 && p.g > p.b + 10 && p.r > 80 && p.r < 170) || Near(p, {226, 170, 110, 255}, 20); }
bool LightGrey(Rgb p) { return p.r > 170 && std::abs(p.r - p.g) < 8 && std::abs(p.g - p.b) < 8; }

// A star: a light pixel of the sky's own, one or two pixels across, with sky all round it (a shot, a puff or
// an explosion is larger).
bool Star(const WindowPicture& picture, int x, int y)
{
    if (!StarLight(picture.At(x, y))) return false;
    return Sky(picture.At(x - 3, y)) && Sky(picture.At(x + 3, y)) && Sky(picture.At(x, y - 3)) && Sky(picture.At(x, y + 3));
}

// Where the stars are looked for: the view's corners, clear of the ship (near the middle), the radar (top
// middle) and the tutorial's boxes (bottom and top left).
struct StarBox {
    int x1, y1, x2, y2;
};
constexpr StarBox kStarBoxes[] = {{40, 210, 400, 520}, {880, 160, 1240, 360}, {880, 400, 1240, 640}};

// Points within `reach` of one another, as the mean of each group.
std::vector<std::pair<double, double>> Groups(const std::vector<std::pair<int, int>>& points, double reach, size_t least)
{
    std::vector<std::pair<double, double>> sums;
    std::vector<size_t> counts;
    for (auto [x, y] : points) {
        size_t k = 0;
        for (; k < sums.size(); ++k)
            if (std::hypot(sums[k].first / double(counts[k]) - x, sums[k].second / double(counts[k]) - y) < reach) break;
        if (k == sums.size()) sums.push_back({0, 0}), counts.push_back(0);
        sums[k].first += x, sums[k].second += y, ++counts[k];
    }
    std::vector<std::pair<double, double>> groups;
    for (size_t k = 0; k < sums.size(); ++k)
        if (counts[k] >= least) groups.push_back({sums[k].first / double(counts[k]), sums[k].second / double(counts[k])});
    return groups;
}

// The ship's health bar: its segments in the machines' green lamp colour, a row of them up to 80 pixels
// across and 7 high (a lamp is a round spot, a pad's landing mark a thin line). The sampled pixels (every
// other one) of a row of segments lie at most two samples apart; the bar's middle stands 44 pixels over
// the ship's, and it fills from its left end, 40 pixels left of the ship.
struct ShipBar {
    bool found = false;
    double x = 0, y = 0; // the ship's place under it
};
ShipBar FindShipBar(std::vector<std::pair<int, int>> lamp)
{
    constexpr int kLeast = 30, kMost = 84, kGap = 4, kRows = 3;
    std::sort(lamp.begin(), lamp.end(), [](auto a, auto b) { return a.second != b.second ? a.second < b.second : a.first < b.first; });
    struct Run {
        int left, right, y;
    };
    std::vector<Run> runs;
    for (size_t i = 0; i < lamp.size();) {
        size_t j = i;
        while (j + 1 < lamp.size() && lamp[j + 1].second == lamp[i].second && lamp[j + 1].first - lamp[j].first <= kGap) ++j;
        int width = lamp[j].first - lamp[i].first;
        if (width >= kLeast && width <= kMost) runs.push_back({lamp[i].first, lamp[j].first, lamp[i].second});
        i = j + 1;
    }
    // Rows of runs that start together, one under another.
    for (size_t i = 0; i < runs.size(); ++i) {
        int rows = 1, bottom = runs[i].y;
        for (size_t j = i + 1; j < runs.size() && runs[j].y <= bottom + 2; ++j)
            if (std::abs(runs[j].left - runs[i].left) <= 2) ++rows, bottom = runs[j].y;
        if (rows >= kRows) return {true, runs[i].left + 40.0, (runs[i].y + bottom) / 2.0 + 44};
    }
    return {};
}

} // namespace

PilotSight Pilot_See(const WindowPicture& picture)
{
    PilotSight s;
    if (picture.width < 1000 || picture.height < 700) return s;
    int grey = 0, all = 0;
    std::vector<std::pair<int, int>> hull, nose, hullGlass, noseGlass, white, red, pointer, glow, bar, lamp;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2) {
            Rgb p = picture.At(x, y);
            ++all;
            if (LightGrey(p)) ++grey;
            if (Hull(p)) hull.push_back({x, y});
            else if (Nose(p)) nose.push_back({x, y});
            else if (HullThroughGlass(p)) hullGlass.push_back({x, y});
            else if (NoseThroughGlass(p)) noseGlass.push_back({x, y});
            else if (TargetWhite(p)) white.push_back({x, y});
            else if (TargetRed(p)) red.push_back({x, y});
            else if (BarGreen(p)) bar.push_back({x, y});
            else if (Pointer(p)) pointer.push_back({x, y});
            else if (Near(p, gamedata::kCellGlow, 30)) glow.push_back({x, y});
            else if (LampGreen(p)) lamp.push_back({x, y});
            else if ((x % 8 == 0) && (y % 8 == 0) && Wall(p)) s.walls.push_back({x, y});
        }
    s.resultScreen = grey * 3 > all;
    // The tutorial's box: its green frame's top edge along the bottom box or the top one.
    for (int top : {552, 64})
        if (picture.Count(48, top, 608, top + 2, [](int r, int g, int b) { return MessageGreen({r, g, b}); }) > 800)
            s.message = true;
    // The ship in the open; else partly or wholly behind a power vault's see-through housing (the glass's
    // tints are looked for only then: the chain's snap sparks come near the nose's).
    auto ship = [&](const std::vector<std::pair<int, int>>& body, const std::vector<std::pair<int, int>>& front) {
        if (body.size() < 8 || front.size() < 3) return false;
        double hx = 0, hy = 0, nx = 0, ny = 0;
        for (auto [x, y] : body) hx += x, hy += y;
        for (auto [x, y] : front) nx += x, ny += y;
        hx /= double(body.size()), hy /= double(body.size()), nx /= double(front.size()), ny /= double(front.size());
        double d = std::hypot(nx - hx, ny - hy);
        if (d <= 1 || d >= 40) return false;
        s.ship = true;
        s.shipX = (hx * double(body.size()) + nx * double(front.size())) / double(body.size() + front.size());
        s.shipY = (hy * double(body.size()) + ny * double(front.size())) / double(body.size() + front.size());
        s.headingX = (nx - hx) / d;
        s.headingY = (ny - hy) / d;
        return true;
    };
    if (!ship(hull, nose) && (!hullGlass.empty() || !noseGlass.empty())) {
        hullGlass.insert(hullGlass.end(), hull.begin(), hull.end());
        noseGlass.insert(noseGlass.end(), nose.begin(), nose.end());
        ship(hullGlass, noseGlass);
    }
    if (ShipBar bar = FindShipBar(lamp); bar.found) s.shipBar = true, s.barShipX = bar.x, s.barShipY = bar.y;
    // A live target: its white rings with its red ones about them.
    for (auto [cx, cy] : Groups(white, 20, 6)) {
        int around = 0;
        for (auto [x, y] : red)
            if (std::hypot(x - cx, y - cy) < 18) ++around;
        if (around >= 6) s.targets.push_back({cx, cy});
    }
    // The pointer stands 128 pixels from the ship towards the objective; the marker over the objective.
    if (s.ship)
        for (auto [px, py] : Groups(pointer, 40, 10)) {
            double d = std::hypot(px - s.shipX, py - s.shipY);
            if (std::fabs(d - 128) < 30) s.pointer = true, s.pointerX = px, s.pointerY = py;
            else s.marker = true, s.markerX = px, s.markerY = py;
        }
    s.cells = Groups(glow, 24, 2);
    s.bars = Groups(bar, 30, 2);
    for (const StarBox& b : kStarBoxes)
        for (int y = b.y1; y < b.y2; ++y)
            for (int x = b.x1; x < b.x2; ++x)
                if (Star(picture, x, y)) s.stars.push_back({x, y});
    return s;
}

