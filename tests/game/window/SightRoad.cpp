// The road between missions, read from the window's pixels.
#include "tests/game/window/SightRoad.h"

#include "tests/game/window/SightEyes.h"
#include "tools/gamedata/PlaceholderArt.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>

namespace {
bool Blue(int r, int g, int b) { return b > r + 10 && b > g; }
// A lit button's face (not the dark blue-grey of the panels about it).
bool ButtonBlue(int r, int g, int b) { return b >= 120 && b > r + 60 && b > g + 40; }

// Where a result screen is clicked: on its title card, where the map that follows it has nothing (a click
// that comes as the map does must not open a region).
constexpr int kCardX = 700, kCardY = 190;
} // namespace

int Road_ResultCard(const WindowPicture& p, const char* card)
{
    uint8_t rgb[3];
    gamedata::PlaceholderArt_Colour(card, rgb);
    auto over = [](int c) { return (c * gamedata::kPlaceholderFillAlpha + 192 * (255 - gamedata::kPlaceholderFillAlpha)) / 255; };
    int r = over(rgb[0]), g = over(rgb[1]), b = over(rgb[2]);
    return p.Count(0, 0, p.width, p.height, [&](int pr, int pg, int pb) {
        return std::abs(pr - r) < 6 && std::abs(pg - g) < 6 && std::abs(pb - b) < 6;
    });
}

bool Road_TextGreen(int r, int g, int b) { return g > 100 && g > r + 60 && g > b + 60; }

int Road_TutorialText(const WindowPicture& p)
{
    if (p.Count(0, 0, p.width, 100, [](int r, int g, int b) { return r + g + b < 30; }) > p.width * 100 / 2) return 0;
    return p.Count(64, 592, 480, 712, Road_TextGreen);
}

bool Road_MissionPopUp(const WindowPicture& p) { return p.Count(650, 525, 880, 565, Blue) > 230 * 40 * 3 / 4; }

bool Road_HangarLaunch(const WindowPicture& p) { return p.Count(1006, 631, 1267, 714, Blue) > 261 * 83 * 3 / 4; }

RoadButton Road_BlueButton(const WindowPicture& p, int x1, int y1, int x2, int y2)
{
    int left = p.width, right = -1, top = -1, bottom = -1, rows = 0;
    for (int y = std::max(0, y1); y < std::min(p.height, y2); ++y) {
        int best = 0, bestAt = 0, run = 0;
        for (int x = std::max(0, x1); x < std::min(p.width, x2); ++x) {
            WindowPicture::Rgb c = p.At(x, y);
            run = ButtonBlue(c.r, c.g, c.b) ? run + 1 : 0;
            if (run > best) best = run, bestAt = x;
        }
        if (best < 150) continue;
        ++rows;
        left = std::min(left, bestAt - best + 1), right = std::max(right, bestAt);
        if (top < 0) top = y;
        bottom = y;
    }
    RoadButton button;
    if (rows >= 20) button.found = true, button.x = (left + right) / 2, button.y = (top + bottom) / 2;
    return button;
}

RoadButton Road_PopUpLaunch(const WindowPicture& p) { return Road_BlueButton(p, 0, 400, p.width, 660); }

RoadButton Road_HangarButton(const WindowPicture& p) { return Road_BlueButton(p, p.width * 2 / 3, p.height * 4 / 5, p.width, p.height); }

RoadAct SightRoad::Look(const WindowPicture& p, double seconds)
{
    seconds_ = seconds;
    ++looks_;
    ++stageLooks_;
    last_ = "waiting";
    RoadAct act;
    auto next = [&](Stage stage) { stage_ = stage, stageLooks_ = 0; };
    switch (stage_) {
    case Stage::Result:
        // Clicked on until it gives way (it takes clicks only once it has stood a while); a screen that
        // never shows (or has gone before the first look) is not waited for long.
        if (Road_ResultCard(p, "spr_MissionAccomplished") > 5000 || Road_ResultCard(p, "spr_MissionFailed") > 5000) {
            act.click = true, act.x = kCardX, act.y = kCardY;
            last_ = "the result screen clicked";
            resultSeen_ = true, stageLooks_ = 0;
        } else if (stageLooks_ > (resultSeen_ ? 2 : 25)) {
            next(Stage::Map);
        }
        break;
    case Stage::Map:
        if (RoadButton launch = Road_PopUpLaunch(p); launch.found) {
            act.click = true, act.x = launch.x, act.y = launch.y;
            last_ = "the pop-up's launch clicked";
            next(Stage::Hangar);
        } else if (Road_TutorialText(p) > 0) {
            act.space = true;
            last_ = "a map lesson read on";
        } else {
            // The region answers once the map has come in.
            act.click = true, act.x = regionX_, act.y = regionY_;
            last_ = "the region clicked";
        }
        break;
    case Stage::Hangar:
        if (Pilot_See(p).ship) {
            next(Stage::Flying);
            last_ = "the mission shows the ship";
        } else if (RoadButton launch = Road_HangarButton(p); launch.found) {
            // Pressed until the mission comes in.
            act.click = true, act.x = launch.x, act.y = launch.y;
            last_ = "the hangar's launch clicked";
        } else if (RoadButton again = Road_PopUpLaunch(p); again.found) {
            if (stageLooks_ % 5 == 0) act.click = true, act.x = again.x, act.y = again.y, last_ = "the pop-up's launch clicked again";
        } else if (stageLooks_ % 2 == 0) {
            // The button is dimmed while a lesson of the hangar talks: it is read on.
            act.space = true;
            last_ = "Space for a lesson";
        }
        break;
    case Stage::Flying: break;
    }
    return act;
}

std::string SightRoad::Status() const
{
    static const char* const names[] = {"on the result screen", "on the map", "to the hangar", "in the mission"};
    char line[200];
    std::snprintf(line, sizeof line, "road %s after %d looks (%.0f s): %s", names[int(stage_)], looks_, seconds_, last_.c_str());
    return line;
}
