// The pilot's eyes (the colours the game's art gives what a player must tell apart) and hands.
#include "tests/game/window/SightPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tools/gamedata/ArtPalette.h"

namespace {

using gamedata::ArtColour;
using Rgb = WindowPicture::Rgb;

bool Near(Rgb p, ArtColour c, int tolerance)
{
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

bool Hull(Rgb p) { return Near(p, gamedata::kShipHull, 20); }
bool Nose(Rgb p) { return p.r > 230 && p.g > 205 && p.g < 250 && p.b < 60; }
bool TargetWhite(Rgb p) { return p.r > 235 && p.g > 235 && p.b > 235; }
bool TargetRed(Rgb p) { return p.r > 200 && p.g < 75 && p.b < 85; }
bool Pointer(Rgb p) { return Near(p, gamedata::kObjectivePointer, 30); }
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
struct Box {
    int x1, y1, x2, y2;
};
constexpr Box kStarBoxes[] = {{40, 210, 400, 520}, {880, 160, 1240, 360}, {880, 400, 1240, 640}};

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

} // namespace

PilotSight Pilot_See(const WindowPicture& picture)
{
    PilotSight s;
    if (picture.width < 1000 || picture.height < 700) return s;
    int grey = 0, all = 0;
    std::vector<std::pair<int, int>> hull, nose, white, red, pointer;
    for (int y = 0; y < picture.height; y += 2)
        for (int x = 0; x < picture.width; x += 2) {
            Rgb p = picture.At(x, y);
            ++all;
            if (LightGrey(p)) ++grey;
            if (Hull(p)) hull.push_back({x, y});
            else if (Nose(p)) nose.push_back({x, y});
            else if (TargetWhite(p)) white.push_back({x, y});
            else if (TargetRed(p)) red.push_back({x, y});
            else if (Pointer(p)) pointer.push_back({x, y});
            else if ((x % 8 == 0) && (y % 8 == 0) && Wall(p)) s.walls.push_back({x, y});
        }
    s.resultScreen = grey * 3 > all;
    // The tutorial's box: its green frame's top edge along the bottom box or the top one.
    for (int top : {552, 64})
        if (picture.Count(48, top, 608, top + 2, [](int r, int g, int b) { return MessageGreen({r, g, b}); }) > 800)
            s.message = true;
    if (hull.size() >= 8 && nose.size() >= 3) {
        double hx = 0, hy = 0, nx = 0, ny = 0;
        for (auto [x, y] : hull) hx += x, hy += y;
        for (auto [x, y] : nose) nx += x, ny += y;
        hx /= double(hull.size()), hy /= double(hull.size()), nx /= double(nose.size()), ny /= double(nose.size());
        double d = std::hypot(nx - hx, ny - hy);
        if (d > 1 && d < 40) {
            s.ship = true;
            s.shipX = (hx * double(hull.size()) + nx * double(nose.size())) / double(hull.size() + nose.size());
            s.shipY = (hy * double(hull.size()) + ny * double(nose.size())) / double(hull.size() + nose.size());
            s.headingX = (nx - hx) / d;
            s.headingY = (ny - hy) / d;
        }
    }
    s.outOfFlight = !s.ship && !s.message;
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
    for (const Box& b : kStarBoxes)
        for (int y = b.y1; y < b.y2; ++y)
            for (int x = b.x1; x < b.x2; ++x)
                if (Star(picture, x, y)) s.stars.push_back({x, y});
    return s;
}

// The stars' shift since the last look: the offset near the last one that puts most of the last stars on
// stars now. Where the stars cannot be matched (explosions, bullets or a message across them) the view is
// taken to go on as it went, for a few looks.
void SightPilot::Track(const PilotSight& now)
{
    int shiftX = lastShiftX_, shiftY = lastShiftY_;
    bool matched = false;
    if (now.ship && now.stars.size() >= 20 && last_.stars.size() >= 20) {
        std::vector<uint8_t> here(1280 * 720, 0);
        for (auto [x, y] : now.stars)
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int px = x + dx, py = y + dy;
                    if (px >= 0 && py >= 0 && px < 1280 && py < 720) here[size_t(py) * 1280 + size_t(px)] = 1;
                }
        std::vector<std::pair<int, int>> before;
        for (size_t i = 0; i < last_.stars.size(); i += std::max<size_t>(1, last_.stars.size() / 200)) before.push_back(last_.stars[i]);
        int best = -1, reach = tracking_ ? 24 : 60;
        for (int oy = lastShiftY_ - reach; oy <= lastShiftY_ + reach; ++oy)
            for (int ox = lastShiftX_ - reach; ox <= lastShiftX_ + reach; ++ox) {
                int hits = 0;
                for (auto [x, y] : before) {
                    int px = x + ox, py = y + oy;
                    if (px >= 0 && py >= 0 && px < 1280 && py < 720) hits += here[size_t(py) * 1280 + size_t(px)];
                }
                if (hits > best) best = hits, shiftX = ox, shiftY = oy;
            }
        matched = best * 3 >= int(before.size());
    }
    if (matched) {
        if (!tracking_) trail_.clear(), goalKnown_ = false;
        tracking_ = true;
        guessed_ = 0;
    } else if (tracking_ && ++guessed_ <= 6) {
        shiftX = lastShiftX_, shiftY = lastShiftY_;
    } else {
        tracking_ = false;
        lastShiftX_ = lastShiftY_ = 0;
        return;
    }
    lastShiftX_ = shiftX, lastShiftY_ = shiftY;
    // A star that went left by d means the view went right by d.
    camX_ -= shiftX;
    camY_ -= shiftY;
}

PilotHands SightPilot::Look(const WindowPicture& picture)
{
    ++looks_;
    PilotSight now = Pilot_See(picture);
    PilotHands hands;
    hands.mouseX = held_.mouseX, hands.mouseY = held_.mouseY;
    if (now.message) {
        // The game stands still under a message: let everything go and clear it.
        sight_ = now;
        doing_ = "message";
        hands.dismiss = ++messageLooks_ % 3 == 1;
        held_ = hands;
        return hands;
    }
    messageLooks_ = 0;
    Track(now);
    last_ = now;
    sight_ = now;
    if (!now.ship || !tracking_) {
        doing_ = now.resultScreen ? "result screen" : "no ship";
        held_ = hands;
        return hands;
    }
    trail_.push_back({now.shipX + camX_, now.shipY + camY_});
    if (trail_.size() > 8) trail_.erase(trail_.begin());
    Fly(hands);
    held_ = hands;
    return hands;
}

void SightPilot::Fly(PilotHands& hands)
{
    const PilotSight& s = sight_;
    double px = trail_.back().first, py = trail_.back().second;
    // The speed in room pixels a frame, over the last two looks.
    double vx = 0, vy = 0;
    if (trail_.size() >= 3) {
        vx = (px - trail_[trail_.size() - 3].first) / (2 * framesPerLook_);
        vy = (py - trail_[trail_.size() - 3].second) / (2 * framesPerLook_);
    }
    double gx = px, gy = py;
    doing_ = "hover";
    if (!s.targets.empty()) {
        auto nearest = *std::min_element(s.targets.begin(), s.targets.end(), [&](auto a, auto b) {
            return std::hypot(a.first - s.shipX, a.second - s.shipY) < std::hypot(b.first - s.shipX, b.second - s.shipY);
        });
        double tx = nearest.first + camX_, ty = nearest.second + camY_;
        // A hovering point above the target and to the ship's side of it, the guns on it.
        gx = tx + (px < tx ? -140 : 140);
        gy = ty - 160;
        hands.mouseX = int(nearest.first), hands.mouseY = int(nearest.second);
        hands.fire = std::hypot(nearest.first - s.shipX, nearest.second - s.shipY) < 600;
        doing_ = "target";
    } else if (s.marker) {
        goalKnown_ = true;
        goalX_ = s.markerX + camX_, goalY_ = s.markerY + camY_;
        gx = goalX_, gy = goalY_;
        doing_ = "marker";
    } else if (s.pointer) {
        double dx = s.pointerX - s.shipX, dy = s.pointerY - s.shipY, d = std::max(1.0, std::hypot(dx, dy));
        gx = px + dx / d * 400, gy = py + dy / d * 400;
        goalKnown_ = false;
        doing_ = "pointer";
    } else if (goalKnown_) {
        gx = goalX_, gy = goalY_;
        doing_ = "remembered";
    }
    // The push wanted: towards the goal, against the speed and up against the fall, and away from a wall
    // close by.
    double ex = std::clamp(gx - px, -400.0, 400.0), ey = std::clamp(gy - py, -400.0, 400.0);
    double ax = ex * 0.03 - vx * 0.5, ay = ey * 0.03 - vy * 0.5 - 1.0;
    double wallD = 1e9, wx = 0, wy = 0;
    for (auto [x, y] : s.walls) {
        double d = std::hypot(x - s.shipX, y - s.shipY);
        if (d < wallD) wallD = d, wx = x, wy = y;
    }
    if (wallD < 110) {
        double push = (110 - wallD) / 110 * 3;
        ax += (s.shipX - wx) / std::max(1.0, wallD) * push;
        ay += (s.shipY - wy) / std::max(1.0, wallD) * push;
    }
    double want = std::clamp(std::atan2(ax, -ay) * 180 / M_PI, -60.0, 60.0);
    double heading = std::atan2(s.headingX, -s.headingY) * 180 / M_PI;
    double err = std::remainder(want - heading, 360.0);
    hands.right = err > 4;
    hands.left = err < -4;
    hands.thrust = std::fabs(err) < 35 && ay < 0.3;
}

std::string SightPilot::Status() const
{
    char text[320];
    std::snprintf(text, sizeof text,
                  "look %d: %s; ship %s at %.0f,%.0f heading %.2f,%.2f; %zu targets; pointer %d marker %d; %zu stars; "
                  "view travel %.0f,%.0f%s",
                  looks_, doing_.c_str(), sight_.ship ? "seen" : "unseen", sight_.shipX, sight_.shipY, sight_.headingX,
                  sight_.headingY, sight_.targets.size(), int(sight_.pointer), int(sight_.marker), sight_.stars.size(),
                  camX_, camY_, tracking_ ? "" : " (not tracking)");
    return text;
}
