// The sight pilot's look: the place found, then the walkthrough's step worked and its end read.
#include "tests/game/window/SightPilot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tests/game/window/SightWhere.h"

namespace {
constexpr int kShiplessForNewRoom = 12; // looks without a ship that mean a new ship
constexpr int kShiplessForNextRoom = 2; // after its last step: the fade to the next room
constexpr int kSure = 4;                // looks in a row a step's end must be seen
constexpr int kGunUnseen = 60;          // looks at a gun's place without its bar that mean it is down
constexpr int kSureGone = 30;           // looks in a row a moving target must be unseen where it moves
constexpr int kStuckLooks = 50;         // looks no nearer to a way point that mean the ship is held
constexpr int kBackLooks = 15;          // looks spent backing off from where it is held
constexpr int kMostUnsticks = 8;        // ways out tried on a step before the flight gives up
constexpr int kMostStepLooks = 1500;    // looks on one step (with the ship alive) before it gives up
constexpr int kMostMessageLooks = 300;  // looks a message may stay up
constexpr double kMostViewStep = 160;   // room pixels the view can go between two looks (a fast ship, a late look)
constexpr int kUnpinnedSlowing = 4;     // looks unpinned after which the guessed view slows down
constexpr double kViewSlack = 16;       // how far past the room's edge the view's place may be taken
constexpr int kLostLooks = 12;          // looks unpinned after which the view's place is searched for far round
constexpr int kLostEvery = 6;           // every so many looks
constexpr int kLostReach = 900;         // room pixels round the guess
constexpr int kMostShiplessLooks = 900; // looks without a ship, away from a result screen
constexpr int kHiddenClimb = 20;       // looks drawn over after which it climbs out
constexpr double kTurnPerFrame = 6;    // degrees the ship turns a frame while a turn key is held
constexpr double kFramesPerSecond = 30; // the mission rooms' speed
constexpr double kLastPlaceNear = 100; // room pixels from a room's last place that may have touched its zone
constexpr int kResultLooks = 10;       // looks in a row that make a result screen sure
constexpr int kUnplacedForNextRoom = 10; // looks in a row a done room's rock has not been seen
constexpr int kMostOverLooks = 80;     // looks a hook may spend getting over its cell
constexpr int kSettledLooks = 40;      // looks settled beside a pad, the landing not taken, before it tries again
constexpr double kFilledSocketNear = 30; // room pixels from a filled vault's socket where its own cell shows
constexpr int kUncarriedLooks = 100;   // looks in a row a carry sees no cell under the ship that mean it is lost
constexpr int kUncarriedLooseLooks = 40; // the same for a loose cell's carry
constexpr double kDroppedReach = 520;  // room pixels round where a dropped cell is sought that it may be seen
constexpr int kSearchLooks = 12;       // looks from a place where a dropped cell is sought before the next
constexpr double kOthersPlace = 50;    // room pixels from a loose cell's own place where a cell is that one
} // namespace

SightPilot::SightPilot(std::vector<RoomWay> rooms, const std::string& assetsFolder)
    : rooms_(std::move(rooms)), assets_(assetsFolder)
{
    EnterRoom();
}

void SightPilot::EnterRoom()
{
    step_ = via_ = resumeVia_ = 0;
    wayBack_.clear();
    closest_ = 1e9, stuck_ = unsticks_ = backLooks_ = 0;
    gunSeen_ = false, gunUnseen_ = 0;
    stepLooks_ = sure_ = phase_ = phaseLooks_ = 0;
    cellLow_ = -1e9;
    dropped_ = false;
    searches_.clear();
    placed_ = false;
    unplaced_ = 0;
    flight_.Lost();
    map_ = room_ < rooms_.size() ? RockMap::Read(assets_, rooms_[room_].room) : RockMap{};
}

void SightPilot::NextStep()
{
    ++step_;
    cellLow_ = -1e9;
    dropped_ = false;
    searches_.clear();
    carriedVia_ = 0;
    wayBack_.clear();
    // A carry whose loose cell was hooked again where it fell goes on from there, not from its start.
    via_ = step_ < rooms_[room_].steps.size() && rooms_[room_].steps[step_].kind == WayStep::Kind::Carry ? resumeVia_ : 0;
    resumeVia_ = 0;
    closest_ = 1e9, stuck_ = unsticks_ = backLooks_ = 0;
    gunSeen_ = false, gunUnseen_ = 0;
    stepLooks_ = sure_ = phase_ = phaseLooks_ = 0;
}

// The view's place: near the spawn at a room's start (the view follows the ship), else near where the last
// looks put it, gone on as it went.
void SightPilot::FindPlace(const WindowPicture& picture)
{
    double guessX, guessY;
    int reach;
    if (!placed_) {
        const RoomWay& way = rooms_[room_];
        WayPoint spawn = step_ >= way.respawnFrom ? way.respawn : way.spawn;
        guessX = spawn.x - sight_.shipX, guessY = spawn.y - sight_.shipY;
        lastViewX_ = guessX, lastViewY_ = guessY;
        reach = 160;
    } else {
        // On as it went at the last look: no faster than a ship flies between looks, and slowing down
        // after a few looks unpinned, so that a match that jumped does not run away with the guess.
        double goX = std::clamp(viewX_ - lastViewX_, -kMostViewStep, kMostViewStep);
        double goY = std::clamp(viewY_ - lastViewY_, -kMostViewStep, kMostViewStep);
        if (unplaced_ >= kUnpinnedSlowing) goX /= 2, goY /= 2;
        guessX = viewX_ + goX, guessY = viewY_ + goY;
        if (map_.Width() > 0) {
            // Where a view of the room can be.
            guessX = std::clamp(guessX, -kViewSlack, std::max(-kViewSlack, map_.Width() - 1280 + kViewSlack));
            guessY = std::clamp(guessY, -kViewSlack, std::max(-kViewSlack, map_.Height() - 720 + kViewSlack));
        }
        reach = 40 + 16 * std::min(unplaced_, 8);
    }
    // Unpinned for long, the guess may have gone far from the truth (a shaft whose walls look alike along
    // it): now and then the search looks much further round it, more coarsely.
    int step = 4;
    if (placed_ && unplaced_ >= kLostLooks && unplaced_ % kLostEvery == 0) reach = kLostReach, step = 12;
    ViewPlace place = Sight_Place(picture, map_, guessX, guessY, reach, step);
    // A far search can match rock beyond the room's edge (the map is rock all round): the view never
    // shows that.
    if (map_.Width() > 0 && (place.x < -kViewSlack || place.y < -kViewSlack || place.x > std::max(-kViewSlack, map_.Width() - 1280 + kViewSlack) ||
                             place.y > std::max(-kViewSlack, map_.Height() - 720 + kViewSlack)))
        place.found = false;
    lastViewX_ = placed_ ? viewX_ : guessX, lastViewY_ = placed_ ? viewY_ : guessY;
    agreement_ = place.agreement;
    if (place.found) {
        // Found again after long unpinned: how the view moves since is not known, so it is taken as still
        // (going on by the jump from the guess would throw the next look's search off at once).
        if (unplaced_ >= kLostLooks) lastViewX_ = place.x, lastViewY_ = place.y;
        viewX_ = place.x, viewY_ = place.y, unplaced_ = 0;
    } else {
        viewX_ = guessX, viewY_ = guessY, ++unplaced_;
    }
    placed_ = true;
}

PilotHands SightPilot::Look(const WindowPicture& picture, double seconds)
{
    ++looks_;
    lookSeconds_ = seconds > 0 ? seconds : 0.1;
    sinceSeen_ += lookSeconds_;
    sight_ = Pilot_See(picture);
    PilotHands hands;
    hands.mouseX = held_.mouseX, hands.mouseY = held_.mouseY;
    if (sight_.message) {
        // The game stands still under a message: let everything go and clear it.
        doing_ = "message";
        hands.dismiss = ++messageLooks_ % 3 == 1;
        if (messageLooks_ > kMostMessageLooks) Fail("a message stayed up however often Space was pressed");
        flight_.Lost();
        held_ = hands;
        return hands;
    }
    messageLooks_ = 0;
    // The ship drawn over (behind a machine's body) while the level is in view: its own health bar, drawn
    // over everything, shows where it is; its nose is taken as turned by the turn keys held since it was
    // last seen.
    bool hidden = false;
    const bool worked = room_ < rooms_.size() && step_ >= rooms_[room_].steps.size();
    if (!sight_.ship && sight_.shipBar && !worked && placed_ && room_ < rooms_.size()) {
        sight_.ship = true;
        if (int turn = int(held_.right) - int(held_.left)) {
            double a = std::atan2(seen_.headingX, -seen_.headingY) + turn * kTurnPerFrame * lookSeconds_ * kFramesPerSecond * M_PI / 180;
            seen_.headingX = std::sin(a), seen_.headingY = -std::cos(a);
        }
        sight_.shipX = sight_.barShipX, sight_.shipY = sight_.barShipY, sight_.headingX = seen_.headingX, sight_.headingY = seen_.headingY;
        hidden = true;
    }
    hiddenLooks_ = hidden ? hiddenLooks_ + 1 : 0;
    if (sight_.ship && !hidden) seen_ = sight_;
    if (!sight_.ship) {
        doing_ = sight_.resultScreen ? "result screen" : "no ship";
        // Gone out of flight with the ship down on the pad it was to land on: the landing was taken; near
        // the room's last place (a touch zone): the game took it on the way in, before the pilot was sure.
        if (shiplessLooks_ == 0 && ((Landing() && phase_ >= 1 && OnDeck()) || LastPlaceReached())) NextStep();
        ++shiplessLooks_, ++unseenLooks_;
        if (shiplessLooks_ > kMostShiplessLooks && !sight_.resultScreen) Fail("no ship seen for a long while");
        resultLooks_ = sight_.resultScreen ? resultLooks_ + 1 : 0;
        // In the last room the screen ends the walkthrough (the last target's end may not have been made
        // sure before the game went on): the screen says whether it was won. Before, the mission was lost.
        if (resultLooks_ >= kResultLooks && room_ + 1 == rooms_.size()) step_ = rooms_[room_].steps.size();
        else if (resultLooks_ >= kResultLooks && RoomsDone() < rooms_.size()) Fail("a result screen before the last room (the mission lost)");
        flight_.Lost();
        held_ = hands;
        return hands;
    }
    // Back in flight after a fade: the next room once this one's steps are done (a short fade), else a new
    // ship in this one (the ship lost: a longer wait).
    if (worked && shiplessLooks_ >= kShiplessForNextRoom && looks_ > shiplessLooks_ + 1) {
        ++room_;
        EnterRoom();
    } else if (!worked && !hidden && unseenLooks_ >= kShiplessForNewRoom && looks_ > unseenLooks_ + 1 && room_ < rooms_.size()) {
        // A ship long unseen: the same one if the view is still where it was (it was drawn over), else a
        // new one at the spawn.
        if (!placed_ || !Sight_Place(picture, map_, viewX_, viewY_, 80).found) {
            // A new ship at the spawn, the room as it was: the step from its start, a carry from its hook
            // (the cell went down with the ship).
            if (step_ > 0 && rooms_[room_].steps[step_].kind == WayStep::Kind::Carry) --step_;
            cellLow_ = -1e9;
            dropped_ = false;
            searches_.clear();
            resumeVia_ = 0;
            WayBack();
            gunSeen_ = false, gunUnseen_ = 0;
            via_ = 0, stepLooks_ = sure_ = phase_ = phaseLooks_ = stuck_ = unsticks_ = backLooks_ = 0;
            closest_ = 1e9;
            placed_ = false;
        }
    }
    shiplessLooks_ = 0;
    unseenLooks_ = hidden ? unseenLooks_ + 1 : 0;
    // A cross-fade can show a ship all through: the next room told by its rock, once this one's is not seen.
    if (room_ + 1 < rooms_.size() && step_ >= rooms_[room_].steps.size() && unplaced_ >= kUnplacedForNextRoom && looks_ % 5 == 0) {
        const RoomWay& next = rooms_[room_ + 1];
        if (nextMapRoom_ != room_ + 1) nextMap_ = RockMap::Read(assets_, next.room), nextMapRoom_ = room_ + 1;
        if (Sight_Place(picture, nextMap_, next.spawn.x - sight_.shipX, next.spawn.y - sight_.shipY, 160).found) {
            ++room_;
            EnterRoom();
        }
    }
    if (room_ >= rooms_.size()) {
        doing_ = "no walkthrough left";
        held_ = hands;
        return hands;
    }
    FindPlace(picture);
    flight_.Seen(viewX_ + sight_.shipX, viewY_ + sight_.shipY, sight_.headingX, sight_.headingY, sinceSeen_);
    sinceSeen_ = 0;
    if (hidden && hiddenLooks_ > kHiddenClimb) {
        // Long behind a machine's body (sunk behind it): up and out of it, where it shows again.
        doing_ = "up from behind a machine";
        flight_.Towards(hands, flight_.X(), flight_.Y() - 80, {80, 20, 100});
        held_ = hands;
        return hands;
    }
    Work(picture, hands);
    held_ = hands;
    return hands;
}

bool SightPilot::InView(WayPoint p, double margin) const
{
    double x = p.x - viewX_, y = p.y - viewY_;
    return x >= margin && y >= margin && x < 1280 - margin && y < 720 - margin;
}

void SightPilot::Aim(PilotHands& hands, WayPoint at) const
{
    hands.mouseX = int(std::lround(std::clamp(at.x - viewX_, 0.0, 1279.0)));
    hands.mouseY = int(std::lround(std::clamp(at.y - viewY_, 0.0, 719.0)));
}

// Most of the box's pixels in view are the sky: nothing stands there.
bool SightPilot::BoxClear(const WindowPicture& picture, const WayBox& box) const
{
    int sky = 0, all = 0;
    for (double y = box.top; y <= box.bottom; y += 3)
        for (double x = box.left; x <= box.right; x += 3) {
            int px = int(x - viewX_), py = int(y - viewY_);
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) continue;
            ++all;
            sky += Sight_Ground(picture.At(px, py)) == Ground::Sky;
        }
    return all > 20 && sky * 10 >= all * 7;
}

// A health bar's place shows its red and none of its green.
bool SightPilot::BarDrained(const WindowPicture& picture, const WayBox& box) const
{
    int red = 0, green = 0;
    for (double y = box.top; y <= box.bottom; ++y)
        for (double x = box.left; x <= box.right; ++x) {
            int px = int(x - viewX_), py = int(y - viewY_);
            if (px < 0 || py < 0 || px >= picture.width || py >= picture.height) return false;
            auto [r, g, b] = picture.At(px, py);
            red += r > 180 && g < 70 && b < 70;
            green += g > 180 && r < 70 && b < 70;
        }
    return red > 10 && green == 0;
}

bool SightPilot::TargetAt(WayPoint p) const
{
    for (auto [x, y] : sight_.targets)
        if (std::hypot(x + viewX_ - p.x, y + viewY_ - p.y) < 40) return true;
    return false;
}

// A gun in view whose health bar was seen this step and shows no more (or that never showed one while the
// ship waited where it fights: one shot down before).
bool SightPilot::GunDone(WayPoint p)
{
    bool bar = false;
    for (auto [x, y] : sight_.bars)
        if (std::hypot(x + viewX_ - p.x, y + viewY_ - p.y) < 60) bar = true;
    if (bar) gunSeen_ = true;
    return !bar && (gunSeen_ || ++gunUnseen_ > kGunUnseen);
}

// A cell's glow hanging under the ship: its room place.
bool SightPilot::CellUnderShip(double* x, double* y) const
{
    for (auto [cx, cy] : sight_.cells) {
        double dx = cx - sight_.shipX, dy = cy - sight_.shipY;
        if (dy > 15 && dy < 130 && std::fabs(dx) < 60) {
            *x = cx + viewX_, *y = cy + viewY_;
            return true;
        }
    }
    return false;
}

// Where a cell let go at `p` comes to lie: straight down to the rock under it.
WayPoint SightPilot::FallsTo(WayPoint p) const
{
    double y = p.y;
    while (y < p.y + 2000 && !map_.Rock(p.x, y + 10)) y += 2;
    return {p.x, y};
}

// A cell lying where a later step of the room hooks a loose cell of its own.
bool SightPilot::OthersCell(WayPoint c) const
{
    const RoomWay& way = rooms_[room_];
    for (size_t s = step_ + 1; s < way.steps.size(); ++s)
        if (way.steps[s].kind == WayStep::Kind::Hook && way.steps[s].loose &&
            std::hypot(c.x - way.steps[s].aim.x, c.y - way.steps[s].aim.y) < kOthersPlace)
            return true;
    return false;
}

// Not seen from where a dropped cell was sought: on to the next place (and the carry goes on from there once it
// is hooked); after the last, sought at its own place as at the start.
void SightPilot::NextSearch()
{
    searchLooks_ = phaseLooks_ = 0;
    closest_ = 1e9, stuck_ = 0;
    if (searches_.empty()) {
        dropped_ = false;
        return;
    }
    droppedAt_ = searches_.front().place;
    resumeVia_ = searches_.front().resumeVia;
    searches_.erase(searches_.begin());
}

void SightPilot::Fail(const std::string& why)
{
    if (failure_.empty()) failure_ = why + "; " + Status();
}

// No nearer to `goal` for some seconds: hung on a corner or sat on a ledge. Back to the way point before and
// on again; with none before, back towards where the step before ended, or up and away from the goal, for a
// moment, then on again. So many tries on one step and the flight gives up.
void SightPilot::Unstick(WayPoint goal)
{
    closest_ = 1e9, stuck_ = 0;
    if (++unsticks_ > kMostUnsticks) {
        char text[160];
        std::snprintf(text, sizeof text, "held short of the way point %.0f,%.0f after %d tries", goal.x, goal.y, kMostUnsticks);
        Fail(text);
        return;
    }
    if (via_ > 0) {
        --via_;
        return;
    }
    // Back to where the step before ended (the ship came from there), else up and away from the goal.
    const RoomWay& way = rooms_[room_];
    if (step_ > 0 && unsticks_ % 2 == 1) {
        const WayStep& before = way.steps[step_ - 1];
        back_ = before.kind == WayStep::Kind::Hook ? WayPoint{before.at.x, before.at.y - 60} : before.at;
        backLooks_ = 2 * kBackLooks;
        return;
    }
    double dx = goal.x - flight_.X(), dy = goal.y - flight_.Y(), d = std::max(1.0, std::hypot(dx, dy));
    back_ = {flight_.X() - 48 * dx / d, flight_.Y() - 64};
    backLooks_ = kBackLooks;
}

// A new ship starts at the spawn: it flies the way the walkthrough's earlier steps went (their way points
// and their places), which is open, the room being as the lost ship left it.
void SightPilot::WayBack()
{
    wayBack_.clear();
    const RoomWay& way = rooms_[room_];
    // Where the room has moved its spawn, the way from there: the steps' from the one that moved it.
    for (size_t s = step_ >= way.respawnFrom ? way.respawnFrom : 0; s < step_ && s < way.steps.size(); ++s) {
        const WayStep& earlier = way.steps[s];
        wayBack_.insert(wayBack_.end(), earlier.via.begin(), earlier.via.end());
        // Over a landing place, not on it.
        wayBack_.push_back(earlier.kind == WayStep::Kind::Hook ? WayPoint{earlier.at.x, earlier.at.y - 60} : earlier.at);
    }
}

// Through the way back (a new ship's) and the step's way points, then to its place; true once there
// (within `near` of it).
bool SightPilot::Travel(PilotHands& hands, const WayStep& step, const FlightPace& pace, double near)
{
    if (backLooks_ > 0) {
        --backLooks_;
        flight_.Towards(hands, back_.x, back_.y, pace);
        return false;
    }
    // Coming no nearer for some seconds, short of where it goes: a way out tried.
    auto held = [&](double d, WayPoint goal) {
        if (d < closest_ - 8) closest_ = d, stuck_ = 0;
        else if (++stuck_ > kStuckLooks) Unstick(goal);
    };
    while (!RouteDone(step)) {
        WayPoint v = via_ < wayBack_.size() ? wayBack_[via_] : step.via[via_ - wayBack_.size()];
        // Close by: the way points mark narrow passages, whose rock is close on both sides.
        double d = flight_.Towards(hands, v.x, v.y, pace);
        if (d <= 24) {
            ++via_, closest_ = 1e9, stuck_ = 0;
            continue;
        }
        held(d, v);
        return false;
    }
    double d = flight_.Towards(hands, step.at.x, step.at.y, pace);
    if (d < 40) return true;
    if (d > near) held(d, step.at);
    return false;
}

void SightPilot::Work(const WindowPicture& picture, PilotHands& hands)
{
    const RoomWay& way = rooms_[room_];
    if (step_ >= way.steps.size()) {
        // The room's work done: hold still where the ship is until the game moves on (on a pad it landed
        // on, engine off).
        doing_ = "done";
        if (way.steps.empty() || way.steps.back().kind != WayStep::Kind::Land) flight_.Follow(hands, 0, 0);
        return;
    }
    const WayStep& step = way.steps[step_];
    doing_ = step.name;
    // A cell showing in the socket of a vault the walkthrough has filled is the vault's, not one to hook.
    std::erase_if(sight_.cells, [&](std::pair<double, double> c) {
        for (size_t s = 0; s < step_; ++s)
            if (way.steps[s].kind == WayStep::Kind::Carry &&
                std::hypot(c.first + viewX_ - way.steps[s].aim.x, c.second + viewY_ - way.steps[s].aim.y) < kFilledSocketNear)
                return true;
        return false;
    });
    if (++stepLooks_ > kMostStepLooks) Fail("the step was not done in " + std::to_string(kMostStepLooks) + " looks");
    bool ended = false;
    switch (step.kind) {
    case WayStep::Kind::Go:
        ended = Travel(hands, step, {});
        break;
    case WayStep::Kind::Wait:
        Travel(hands, step, {});
        ended = RouteDone(step) && BoxClear(picture, step.box);
        break;
    case WayStep::Kind::Shoot: {
        bool there = Travel(hands, step, {}, 160) || (RouteDone(step) && std::hypot(flight_.X() - step.at.x, flight_.Y() - step.at.y) < 160);
        if (step.moving) {
            // The nearest target seen where it moves about.
            bool seen = false;
            double best = 1e9;
            WayPoint aim = step.aim;
            for (auto [x, y] : sight_.targets) {
                double tx = x + viewX_, ty = y + viewY_;
                if (tx < step.box.left - 30 || tx > step.box.right + 30 || ty < step.box.top - 30 || ty > step.box.bottom + 30) continue;
                if (double d = std::hypot(tx - flight_.X(), ty - flight_.Y()); d < best) best = d, aim = {tx, ty}, seen = true;
            }
            // Led by where it goes: its speed from the last look, over a shot's flight (shots cross about
            // 600 pixels a second).
            double dt = lookSeconds_;
            if (seen && movingSeen_ && std::hypot(aim.x - movingX_, aim.y - movingY_) < 40) {
                double lead = std::hypot(aim.x - flight_.X(), aim.y - flight_.Y()) / 600;
                WayPoint ahead{aim.x + (aim.x - movingX_) / dt * lead, aim.y + (aim.y - movingY_) / dt * lead};
                movingX_ = aim.x, movingY_ = aim.y;
                aim = ahead;
            } else {
                movingX_ = aim.x, movingY_ = aim.y;
            }
            movingSeen_ = seen;
            Aim(hands, aim);
            // Fired only from close to its place: the guns' kick pushes the ship off it, and from elsewhere
            // the rock may stand between.
            hands.fire = seen && RouteDone(step) && std::hypot(flight_.X() - step.at.x, flight_.Y() - step.at.y) < 50;
            ended = there && !seen && InView(step.aim, 40);
            break;
        }
        Aim(hands, step.aim);
        hands.fire = there && InView(step.aim);
        if (step.bar) ended = there && BarDrained(picture, step.box);
        else if (step.boxed) ended = there && BoxClear(picture, step.box);
        else if (step.gun) ended = there && InView(step.aim, 40) && GunDone(step.aim);
        else ended = there && InView(step.aim, 40) && !TargetAt(step.aim);
        break;
    }
    case WayStep::Kind::Hook: {
        // Landed still on the dispenser's left end (`at`) it hands out a cell on its pad (`aim`): up off it,
        // over the cell and low, until its hook point meets the chain's top, then up: done once the cell
        // hangs under the ship.
        // A loose cell dropped on a carry is sought where it fell (straight down from where it was last seen
        // under the ship), then where it was last seen and back along the carry's way to its own place: the
        // nearest cell seen round the place sought is taken (not one lying on another cell's place), and
        // followed as it rolls.
        const bool dropped = step.loose && dropped_;
        WayPoint ref = dropped ? droppedAt_ : step.aim, at = dropped ? droppedAt_ : step.at;
        double cx = 0, cy = 0, best = dropped ? kDroppedReach : step.loose ? 240 : 90;
        bool cell = false;
        for (auto [x, y] : sight_.cells) {
            WayPoint c{x + viewX_, y + viewY_};
            if (dropped && OthersCell(c)) continue;
            if (double d = std::hypot(c.x - ref.x, c.y - ref.y); d < best) best = d, cx = c.x, cy = c.y, cell = true;
        }
        if (dropped && cell && phase_ == 0) droppedAt_ = {cx, cy};
        // Where the cell lay: a cell seen under the ship is hooked only once it has risen from there (one
        // lying on the floor under a ship hovering over it is not).
        if (cell) cellLow_ = std::max(cellLow_, cy);
        double hx = 0, hy = 0;
        auto hooked = [&] { return CellUnderShip(&hx, &hy) && hy - flight_.Y() > 40 && hy < cellLow_ - 20; };
        // A cell lying about may have been caught on the way (the chain hangs under the ship), and one
        // sought over may have been caught before the ship came down to it: then it is carried already.
        if ((step.loose || phase_ >= 3) && hooked()) {
            hang_ = hy - flight_.Y();
            ended = true;
            break;
        }
        ++phaseLooks_;
        auto next = [&](int phase) { phase_ = phase, phaseLooks_ = 0, closest_ = 1e9, stuck_ = 0; };
        if (phase_ == 0) {
            // Over the landing place.
            // Back from a lost carry the way back is the carry's own, which ends where the hook was done:
            // not the hook's way in again.
            if (Travel(hands, {WayStep::Kind::Go, {}, dropped_ ? std::vector<WayPoint>{} : step.via, {at.x, at.y - 60}, {}, {}, false}, {})) {
                if (cell) next(3);
                else if (!dropped) next(1);
                else if (++searchLooks_ > kSearchLooks) NextSearch();
            }
        } else if (phase_ == 1) {
            // Down onto it slowly, the engine cut only once the ship no longer drifts sideways (it would slide
            // off the end, or rest on its edge, where the dispenser does not take it as landed).
            double left = flight_.Towards(hands, step.at.x, step.at.y - 20, {50, 15, 60});
            if ((left < 12 && std::fabs(flight_.SpeedX()) < 15) || phaseLooks_ > 60) next(2);
        } else if (phase_ == 2) {
            // Engine off, nose up: set down and still until the cell shows.
            flight_.Follow(hands, 0, 0, {0, 0, 0});
            hands.thrust = false;
            if (cell && phaseLooks_ > 4) next(3);
            else if (phaseLooks_ > 60) next(0);
            // Set down off its landing place: slid off the end, up over it again; on its edge, up a little and
            // down onto it again.
            else if (!step.loose && phaseLooks_ > 8 && flight_.Y() > step.at.y + 15) next(0);
            else if (!step.loose && phaseLooks_ > 8 && std::fabs(flight_.X() - step.at.x) > 24) next(1);
        } else if (phase_ == 3) {
            if (flight_.Towards(hands, at.x, at.y - 80, {80, 25, 100}) < 16) next(cell ? 4 : 0);
        } else if (phase_ == 4) {
            // Over the cell (held off it by the rock for long: down to it from where the ship is).
            if (!cell) next(0);
            else if (flight_.Towards(hands, cx, cy - 90, {100, 25, 100}) < 12 || phaseLooks_ > kMostOverLooks) next(5);
        } else if (phase_ == 5) {
            flight_.Towards(hands, cell ? cx : flight_.X(), (cell ? cy : flight_.Y() + 38) - 38, {50, 15, 60});
            if (phaseLooks_ > 30) next(6);
        } else {
            flight_.Towards(hands, flight_.X(), (cell ? cy : flight_.Y()) - 130, {80, 25, 100});
            if (hooked()) {
                hang_ = hy - flight_.Y();
                ended = true;
            } else if (phaseLooks_ > 30) {
                next(4);
                hands.letGo = true;
            }
        }
        break;
    }
    case WayStep::Kind::Land:
        // Its end is the screen going out of flight with the ship down (Look).
        WorkLanding(hands, step);
        return;
    case WayStep::Kind::Carry: {
        double hx = 0, hy = 0;
        bool carried = CellUnderShip(&hx, &hy);
        if (carried) hang_ = 0.8 * hang_ + 0.2 * (hy - flight_.Y()), droppedAt_ = {hx, hy}, carriedVia_ = via_;
        // Gently, the velocity changed slowly: a jerk stretches the chain from the ship until it snaps.
        FlightPace gentle{130, 30, 100, 150};
        if (phase_ == 0) {
            if (Travel(hands, step, gentle)) phase_ = 1, phaseLooks_ = 0;
        }
        if (phase_ >= 1) {
            ++phaseLooks_;
            // The cell's middle let down slowly through the socket, the ship over it; up and down again.
            double over = step.aim.x - (carried ? hx - flight_.X() : 0);
            // Never lower than clear of the socket's machine: its top stands about 20 pixels under the
            // socket, the hull reaches about 18 under the ship's middle.
            double down = std::min(phase_ == 1 ? step.aim.y - hang_ - 40 : step.aim.y - hang_ + 8, step.aim.y - 44);
            flight_.Towards(hands, over, down, {60, 20, 80, 150});
            if (phase_ == 1 && phaseLooks_ > 12) phase_ = 2, phaseLooks_ = 0;
            if (phase_ == 2 && phaseLooks_ > 30) phase_ = 1, phaseLooks_ = 0;
        }
        ended = BoxClear(picture, step.box);
        if (ended) hands.letGo = true;
        // The cell knocked off the hook on the way: back to the hook step for another, the way the carry
        // came. Over the socket the cell may hang behind the vault's body: unseen there is not yet lost.
        // On a quick way down the cell rides up beside the ship. The ship's own exhaust can hide a cell under
        // it for some seconds while it climbs or hovers: a cell from a dispenser (another is handed out) is
        // given up only after a long while unseen, a loose one sooner, to be sought where it fell.
        bool behind = std::fabs(flight_.X() - step.aim.x) < 60 && flight_.Y() + hang_ > step.aim.y - 40;
        bool beside = false;
        for (auto [cx, cy] : sight_.cells)
            beside = beside || (std::fabs(cx - sight_.shipX) < 70 && cy - sight_.shipY > -50 && cy - sight_.shipY < 130);
        uncarried_ = carried || beside || ended ? 0 : uncarried_ + (behind ? looks_ % 4 == 0 : 1);
        if (step_ > 0 && way.steps[step_ - 1].kind == WayStep::Kind::Hook &&
            uncarried_ > (way.steps[step_ - 1].loose ? kUncarriedLooseLooks : kUncarriedLooks)) {
            // Back the way it came: to a dispenser the whole way, to a loose cell only as far as where it was
            // last seen.
            auto passed = [&](size_t via) { return std::min(via > wayBack_.size() ? via - wayBack_.size() : 0, step.via.size()); };
            const WayStep& hook = way.steps[step_ - 1];
            size_t from = hook.loose ? std::min(passed(carriedVia_), passed(via_)) : 0;
            std::vector<WayPoint> back(step.via.begin() + long(from), step.via.begin() + long(passed(via_)));
            std::reverse(back.begin(), back.end());
            resumeVia_ = from;
            if (hook.loose) {
                // Sought first where it fell, then where it was last seen, then at the carry's way points
                // back to the cell's own place; each where the carry goes on from once it is hooked again.
                searches_ = {{droppedAt_, from}};
                for (size_t v = from; v-- > 0;) searches_.push_back({step.via[v], v});
                searches_.push_back({hook.aim, 0});
                droppedAt_ = FallsTo(droppedAt_);
                searchLooks_ = 0;
            }
            --step_;
            cellLow_ = -1e9;
            dropped_ = true;
            wayBack_ = back;
            via_ = 0, stepLooks_ = sure_ = phase_ = phaseLooks_ = stuck_ = uncarried_ = unsticks_ = backLooks_ = 0;
            closest_ = 1e9;
            hands.letGo = true;
            return;
        }
        break;
    }
    }
    sure_ = ended ? sure_ + 1 : 0;
    if (sure_ >= (step.moving ? kSureGone : kSure)) NextStep();
}

int SightPilot::CarryingCell() const
{
    if (room_ >= rooms_.size() || step_ >= rooms_[room_].steps.size() || rooms_[room_].steps[step_].kind != WayStep::Kind::Carry) return -1;
    double x = 0, y = 0;
    if (!CellUnderShip(&x, &y)) return -1;
    int carries = 0;
    for (size_t s = 0; s < step_; ++s) carries += rooms_[room_].steps[s].kind == WayStep::Kind::Carry;
    return carries;
}

bool SightPilot::LastPlaceReached() const
{
    if (room_ >= rooms_.size() || step_ + 1 != rooms_[room_].steps.size()) return false;
    const WayStep& step = rooms_[room_].steps[step_];
    return step.kind == WayStep::Kind::Go && RouteDone(step) && std::hypot(flight_.X() - step.at.x, flight_.Y() - step.at.y) < kLastPlaceNear;
}

bool SightPilot::Landing() const
{
    return room_ < rooms_.size() && step_ < rooms_[room_].steps.size() && rooms_[room_].steps[step_].kind == WayStep::Kind::Land;
}

// The ship (the middle of what shows of it) down on the landing step's deck, slow.
bool SightPilot::OnDeck() const
{
    const WayStep& step = rooms_[room_].steps[step_];
    return std::hypot(flight_.X() - step.aim.x, flight_.Y() - step.aim.y) < 30 && std::hypot(flight_.SpeedX(), flight_.SpeedY()) < 40;
}

// Over the pad, then down onto it slowly, and the engine off once just above the deck: the hull settles on
// it and keeps still. Knocked off it (a bounce, a hit), up over it and down again.
void SightPilot::WorkLanding(PilotHands& hands, const WayStep& step)
{
    ++phaseLooks_;
    auto next = [&](int phase) { phase_ = phase, phaseLooks_ = 0; };
    double off = std::hypot(flight_.X() - step.aim.x, flight_.Y() - step.aim.y);
    if (phase_ == 0) {
        if (Travel(hands, step, {}) && std::hypot(flight_.SpeedX(), flight_.SpeedY()) < 30) next(1);
    } else if (phase_ == 1) {
        double left = flight_.Towards(hands, step.aim.x, step.aim.y - 6, {40, 10, 40});
        if (left < 8 || phaseLooks_ > 80) next(2);
        // The pad may take the landing as the hull meets it, before the engine is off.
        else if (OnDeck()) phase_ = 2;
    } else {
        flight_.Follow(hands, 0, 0, {0, 0, 0});
        hands.thrust = false;
        // Knocked off, or settled off the pad where the landing is not taken (the hull come to rest on the
        // rock beside it): up over it and down again.
        if (off > 50 || (off > 30 && phaseLooks_ > kSettledLooks)) via_ = wayBack_.size() + step.via.size(), next(0);
    }
}

std::string SightPilot::Status() const
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "look %d: room %zu (%s) step %zu %s via %zu phase %d; ship %s at window %.0f,%.0f room %.0f,%.0f speed %.0f,%.0f; "
                  "view %.0f,%.0f (agreement %.3f%s); %zu targets, %zu cells",
                  looks_, room_, room_ < rooms_.size() ? rooms_[room_].room.c_str() : "-", step_, doing_.c_str(), via_, phase_,
                  sight_.ship ? "seen" : "unseen", sight_.shipX, sight_.shipY, flight_.X(), flight_.Y(), flight_.SpeedX(),
                  flight_.SpeedY(), viewX_, viewY_, agreement_, unplaced_ ? ", guessed" : "", sight_.targets.size(), sight_.cells.size());
    return text;
}
