// Every mission a player reaches from the front end, on the game's own file: a new campaign started from the
// title (the Mars campaign once its lock is open, the debug campaign by the campaign menu's hidden switch),
// the mission's region chosen on the map and its pop-up's launch pressed, the hangar's launch pressed, and
// then the mission flown room by room: each objective the controller lists is completed as play completes
// it, until the controller hands over to the next room of the mission and at last to the success screen.
// Back on the map the campaign must hold the win: the region owned and the campaign saved. Each test prints
// the mission's rooms, its objectives and their kinds, and the steps it took. It flies only the missions
// the campaign's played run does not win in order yet (Playable below).
#include "tests/game/harness/GameHarness.h"

#include "runner/input/InputState.h"
#include "runner/shell/RunnerGlobals.h"
#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "tests/game/missions/CampaignOrder.h"
#include "tests/game/missions/MissionSolver.h"
#include "tests/game/missions/MissionTable.h"
#include "tests/game/missions/OffTheFrontEnd.h"
#include "tests/game/rooms/PlayedInput.h"
#include "tests/game/rooms/RoomReaders.h"
#include "runner/shell/ShellState.h"

#include <cstdio>
#include <cstring>
#include <set>

namespace {

using namespace mission_solver;

constexpr int kMissionFrameLimit = 12000; // frames of the whole run, road and mission
constexpr int kCarryLook = 15, kCarryWait = 90; // steps between looks at a carry's progress; steps waited when held up

struct MissionRun {
    MissionRow row;
    int frame = 0, inRoom = 0;
    int32_t lastRoom = -1;
    PlayedInput input;
    std::vector<int32_t> rooms;            // every room entered, in order
    std::map<int32_t, std::string> names;  // their names
    std::vector<int32_t> missionRooms;     // the rooms of the mission, in order
    std::map<double, std::string> seen;    // every objective met: id, object and kind
    bool launched = false, succeeded = false, failed = false, backOnMap = false;
    int missionSteps = 0, mapFrames = 0;
    // The cargo being carried and where it goes.
    double lastX = 0, lastY = 0; // where the ship was at the last stall check
    int detourUntil = 0;         // while below it, the ship goes round the trigger zones
    int hoverFrames = 0;         // steps spent over a cargo's hook point
    double goalDistance = 0;     // from the ship to the objective it goes for
    double liftFrom = -1, lifted = -1; // where the ship hooked the cargo it lifts, and the cargo lifted
    // A carry held up: where the ship stood and how far it was from the drop-off at the last look, and
    // until when it waits back there.
    double carryX = 0, carryY = 0, carryDistance = -1;
    int carryWaitUntil = 0;
    double trigger = -1;       // the trigger zone being flown to
    std::set<double> visited;  // the trigger zones flown through
    std::string firstError; // where the first runtime error came
    std::string stuck; // why the solver could not go on
    std::map<double, int> armedAt; // each demolition charge set off, with the frame it was first seen armed
    std::string lateCharge;        // a charge still there well after its fuse ran out
    double ownedAfter = -1, regionOwnedAfter = -1;
    size_t successAt = std::string::npos; // where the console stood when the success screen came
    std::string* console = nullptr;
};
MissionRun* g_run = nullptr;

bool IsMenuRoom(int32_t room)
{
    using namespace assets;
    return room == rm_Splash_Back || room == rm_Splash || room == FrontEnd || room == rm_Cutscene ||
           room == rm_Camp_Ceres || room == rm_Camp_Mars || room == rm_Main_Screen || room == rm_Success ||
           room == rm_Failed || room == rm_Legal;
}

// The campaign menu's entry wanted now: the debug switch first for the debug campaign, then the campaign.
int CampaignEntry(const MissionRun& r)
{
    using namespace kit;
    if (r.row.campaign == MissionCampaign::CeresDebug && Value(variable_global_get("CAMP_DEBUG")).Real() <= 0.5) return 3;
    return r.row.campaign == MissionCampaign::Mars ? 1 : 0;
}

// Down the title's menus: the new-campaign entry, the campaign wanted, then the first save slot and the
// easy difficulty.
void TitleFrame(MissionRun& r)
{
    using namespace kit;
    // The Mars campaign opens once the Ceres campaign is won (its victory message sets the flag).
    if (r.inRoom == 2 && r.row.campaign == MissionCampaign::Mars) variable_global_set("CAN_MARS", 1);
    if (r.inRoom == 10) PlayedClick(r.input, 640, 360);
    if (r.inRoom < 16 || r.inRoom % 4 != 0) return;
    for (int32_t object : {obj_Menu_Save_Slot_Select, obj_Menu_Difficulty})
        if (PlayedMenuOn(object) != noone) return PlayedKey(r.input, vk_enter);
    Value campaign = PlayedMenuOn(obj_Menu_Campaign_Select);
    if (campaign != noone) {
        int at = int(Value(of(campaign)[selected]).Real() + Value(of(campaign)[menu_offset]).Real());
        int want = CampaignEntry(r);
        return PlayedKey(r.input, at < want ? vk_down : at > want ? vk_up : vk_enter);
    }
    Value main = PlayedMenuOn(obj_Main_Menu);
    if (main == noone) return;
    PlayedKey(r.input, Value(of(main)[selected]).Real() + Value(of(main)[menu_offset]).Real() == 1 ? vk_enter : vk_down);
}

// The map: the region made reachable (as owning a neighbour makes it) with the points its mission costs,
// chosen as its click chooses it, then its pop-up's launch.
void MapFrame(MissionRun& r)
{
    using namespace kit;
    if (r.succeeded) {
        if (++r.mapFrames == 20) {
            if (instance_exists(r.row.region).Int()) r.regionOwnedAfter = Var(instance_find(r.row.region, 0).Real(), "OWNED").Real();
            Value node = instance_exists(r.row.region).Int() ? Var(instance_find(r.row.region, 0).Real(), "node_num") : Value(-1);
            Value owned = of(obj_ControlPanel)[region_owned_ceres];
            r.ownedAfter = node.Real() >= 0 ? Value(owned[node.Int()]).Real() : -1;
            r.backOnMap = true;
            g_Shell.runner.run = false;
        }
        return;
    }
    if (r.inRoom < 10 || r.inRoom % 6 != 0) return;
    if (PlayedMissionPopUp(r.input)) {
        return;
    }
    if (!instance_exists(r.row.region).Int()) {
        r.stuck = "the region is not on the map";
        g_Shell.runner.run = false;
        return;
    }
    double region = instance_find(r.row.region, 0).Real();
    Value cost = Var(region, "mission_rp_cost");
    if (Value(of(obj_ControlPanel)[resource_points]).Real() < cost.Real()) of(obj_ControlPanel)[resource_points] = cost;
    if (Var(region, "AM_ON").Real() < 1) SetVar(region, "AM_ON", 1);
    // While the map's tutorial holds the map, a click moves it on; then the region's own choice.
    if (Value(variable_global_get("CAMP_MAP_ACTIVE")).Real() >= 1) WITH(region) { event_user(1); }
    else PlayedClick(r.input, Value(of(region)[x]).Int(), Value(of(region)[y]).Int());
}

void DismissMessages(MissionRun& r)
{
    if (r.missionSteps % 45 == 44 && r.input.keyHeld < 0) PlayedKey(r.input, kit::constants::vk_space);
}

// An objective the mission's triggers decide: the ship flown through the room's trigger zones, nearest first,
// each once.
void VisitTrigger(MissionRun& r, double ship)
{
    using namespace kit;
    if (r.trigger < 0 || !instance_exists(r.trigger).Int()) {
        r.trigger = -1;
        double best = 1e18;
        double sx = Value(of(ship)[x]).Real(), sy = Value(of(ship)[y]).Real();
        WITH(obj_Ai_Trigger_Parent)
        {
            double d = std::hypot(Value(x).Real() - sx, Value(y).Real() - sy);
            bool placed = Value(x).Real() != 0 || Value(y).Real() != 0; // one at the origin has no position
            if (placed && !r.visited.count(Value(id).Real()) && d < best) best = d, r.trigger = Value(id).Real();
        }
        if (r.trigger < 0) {
            if (r.stuck.empty()) r.stuck = "a signalled objective waits and no trigger is left to visit";
            return;
        }
    }
    double cx = (Value(of(r.trigger)[bbox_left]).Real() + Value(of(r.trigger)[bbox_right]).Real()) / 2;
    double cy = (Value(of(r.trigger)[bbox_top]).Real() + Value(of(r.trigger)[bbox_bottom]).Real()) / 2;
    if (FlyTo(ship, cx, cy)) {
        r.visited.insert(r.trigger);
        r.trigger = -1;
    }
}

// The cargo hooked: the ship brought down until the top of its chain meets the cargo's hook point (12 pixels
// below the ship), where the chain comes down and the hook's joint takes the cargo.
bool Hooked(MissionRun& r, double ship, double cargo)
{
    using namespace kit;
    if (Value(global.carried_object_id).Real() == cargo) {
        r.hoverFrames = 0;
        return true;
    }
    double hx = Value(of(cargo)[x]).Real(), hy = Value(of(cargo)[y]).Real() - 21;
    WITH(obj_HookPoint)
    {
        if (Var(Value(id).Real(), "parent_id").Real() == cargo) hx = Value(x).Real(), hy = Value(y).Real();
    }
    if (Value(global.carried_object_id).Real() > 0.5) {
        // Something else hangs on the hook: let it go first.
        if (r.input.keyHeld < 0) PlayedKey(r.input, vk_down);
        return false;
    }
    // A ship knocked over has its chain's top above it, not under: it is righted by its own spin, as its pilot
    // rights it, before it lets the chain down.
    WITH(ship)
    {
        double tilt = std::remainder(Value(phy_rotation).Real(), 360.0);
        if (std::fabs(tilt) > 90) phy_angular_velocity = std::clamp(-tilt * 2, -180.0, 180.0);
    }
    // A chain that does not come down over the point in three seconds is taken up (the release key) and
    // the ship tries again from above.
    if (++r.hoverFrames > 180) {
        if (r.input.keyHeld < 0) PlayedKey(r.input, vk_down);
        FlyTo(ship, hx, hy - 100, 4);
        if (r.hoverFrames > 260) r.hoverFrames = 0;
        return false;
    }
    FlyTo(ship, hx, hy - 12, 4);
    return false;
}

// The nearest instance of the kind to the instance.
double NearestTo(double from, int32_t kind)
{
    using namespace kit;
    Value near = noone;
    WITH(from) { near = instance_nearest(x, y, kind); }
    return near.Real();
}

// The drop-off a carried objective goes to.
double DropFor(double cargo)
{
    for (int32_t kind : DropKindsFor(cargo)) {
        if (kind == obj_Base && Var(cargo, "ALWAYS_DROP").Real() < 0.5) {
            // Cargo that is not always taken goes to the nearest base that takes drops.
            double best = 1e18, base = -4;
            double cx = Value(of(cargo)[x]).Real(), cy = Value(of(cargo)[y]).Real();
            WITH(obj_Base)
            {
                double d = std::hypot(Value(x).Real() - cx, Value(y).Real() - cy);
                if (Var(Value(id).Real(), "CAN_DROP").Real() > 0.5 && d < best) best = d, base = Value(id).Real();
            }
            if (base >= 0) return base;
            continue;
        }
        double drop = NearestTo(cargo, kind);
        if (drop >= 0) return drop;
    }
    return -4;
}

// The ids an instance's signals go to: its `target` queue, where it has one.
std::vector<double> SignalTargets(double from)
{
    using namespace kit;
    Value queue = Var(from, "target");
    if (queue.Raw()->kind != VALUE_REAL) return {};
    return RoomQueue(queue);
}

// The first instance of the kind whose signal queue holds the instance, or -4.
double SignalledBy(double objective, int32_t kind)
{
    using namespace kit;
    double from = -4;
    WITH(kind)
    {
        for (double t : SignalTargets(Value(id).Real()))
            if (from < 0 && t == objective) from = Value(id).Real();
    }
    return from;
}

// Whether a signal from the instance comes to the other, directly or passed on through the queues of those it
// signals (inverters and the like), a few hops deep.
bool SignalReaches(double from, double to, int hops = 3)
{
    using namespace kit;
    for (double t : SignalTargets(from))
        if (t == to || (hops > 0 && instance_exists(t).Int() && SignalReaches(t, to, hops - 1))) return true;
    return false;
}

// The unpowered node whose signal starts the carrier (through its start marker), or -4.
double NodeStarting(double carrier)
{
    using namespace kit;
    double start = -4, node = -4;
    WITH(obj_APC_Start)
    {
        if (Var(Value(id).Real(), "apc").Real() == carrier) start = Value(id).Real();
    }
    if (start < 0) return -4;
    WITH(obj_Power)
    {
        double self = Value(id).Real();
        if (node < 0 && Var(self, "HAS_POWER").Real() < 0.5 && SignalReaches(self, start)) node = self;
    }
    return node;
}

void Damage(double target);

// A live power node that signals a guard post whose barrier still stands, or -4.
double GuardPostNode()
{
    using namespace kit;
    double node = -4;
    WITH(obj_objective_guard_post_non_phy)
    {
        double post = Value(id).Real();
        if (node < 0 && instance_exists(Var(post, "barrier")).Int()) {
            double from = SignalledBy(post, obj_Power);
            if (from >= 0 && Var(from, "IS_DEAD").Real() < 0.5) node = from;
        }
    }
    return node;
}

// A cargo hooked and carried until it comes to where the drop-off takes it; where there is none yet, the
// ship lands on the nearest dispenser, which gives one.
void Carry(MissionRun& r, double ship, double cargo, double drop)
{
    using namespace kit;
    if (!instance_exists(drop).Int()) {
        r.stuck = "a cargo has no drop-off in the room";
        return;
    }
    if (!instance_exists(cargo).Int()) {
        double dispenser = NearestTo(drop, obj_Objective_Uranium_Dispenser);
        if (!instance_exists(dispenser).Int()) {
            r.stuck = "a drop-off has no cargo and no dispenser in the room";
            return;
        }
        if (Value(of(dispenser)[x]).Real() == 0 && Value(of(dispenser)[y]).Real() == 0)
            r.stuck = "the dispenser stands at the room origin: its placement has no position";
        LandOn(ship, dispenser);
        return;
    }
    if (IsA(cargo, obj_Marine_APC) && Var(cargo, "HAS_HOOK").Real() < 0.5 &&
        Value(global.carried_object_id).Real() != cargo) {
        // The carrier gets its hook point from the signal that starts it: where a power node sends that
        // signal, the node is powered first; a carrier on its way is followed from above until it stops.
        if (Var(cargo, "DRIVE").Real() > 0.5) {
            // A guard post's barrier across its road falls when the power node that signals the post is shot.
            if (double node = GuardPostNode(); node >= 0 && r.inRoom % 10 == 0) Damage(node);
            FlyTo(ship, Value(of(cargo)[x]).Real(), Value(of(cargo)[y]).Real() - 150, 4);
            return;
        }
        double node = NodeStarting(cargo);
        if (node >= 0) return Carry(r, ship, NearestTo(node, obj_Power_Unit), node);
        VisitTrigger(r, ship);
        return;
    }
    if (!Hooked(r, ship, cargo)) {
        r.liftFrom = -1;
        r.carryDistance = -1;
        r.carryWaitUntil = 0;
        return;
    }
    // Lifted straight up off the ground first, so that it is not dragged along it (cargo that knocks
    // against the walls while carried leaks and is lost).
    if (r.liftFrom < 0) r.liftFrom = Value(of(ship)[y]).Real();
    if (Value(of(ship)[y]).Real() > r.liftFrom - 80 && r.lifted != cargo) {
        FlyTo(ship, Value(of(ship)[x]).Real(), r.liftFrom - 90, 3);
        return;
    }
    r.lifted = cargo;
    auto [sx, sy] = SocketOf(drop);
    double off = Value(of(cargo)[y]).Real() - Value(of(ship)[y]).Real();
    // Held up on the way (a shut door, a ledge the ship presses on), the ship drops back to where it stood
    // at the last look and waits there a while, the cargo hanging clear, rather than pressing on while the
    // cargo knocks against the walls; a timed door opens meanwhile. Over the drop-off, where it comes down
    // slowly and may rest on purpose, it is never held up.
    double shipX = Value(of(ship)[x]).Real(), shipY = Value(of(ship)[y]).Real();
    if (r.missionSteps < r.carryWaitUntil) {
        FlyTo(ship, r.carryX, r.carryY, 3);
        return;
    }
    if (r.missionSteps % kCarryLook == 0) {
        double distance = std::hypot(sx - shipX, sy - off - shipY);
        if (r.carryDistance >= 0 && std::fabs(sx - shipX) > 30 && distance > r.carryDistance - kCarryLook * 0.5) {
            r.carryWaitUntil = r.missionSteps + kCarryWait;
            r.carryDistance = -1;
            return;
        }
        r.carryX = shipX, r.carryY = shipY, r.carryDistance = distance;
    }
    FlyDownTo(ship, sx, sy - off);
}

// Damage enough to end the target, left where a shot leaves it: in the hit point that takes the target's
// hits, where it has one, else in the target's own `my_damage`.
void Damage(double target)
{
    using namespace kit;
    double health = std::max(1.0, Var(target, "my_health").Real()) + 1;
    double receiver = target;
    WITH(obj_Hit_Point_Parent)
    {
        if (Var(Value(id).Real(), "parent").Real() == target) receiver = Value(id).Real();
    }
    SetVar(receiver, "my_damage", Var(receiver, "my_damage").Real() + health);
}

void SolveFrame(MissionRun& r, int32_t room)
{
    using namespace kit;
    if (r.missionRooms.empty() || r.missionRooms.back() != room) r.missionRooms.push_back(room);
    ++r.missionSteps;
    DismissMessages(r);
    if (r.inRoom < 15 || !instance_exists(obj_Player).Int()) return;
    double ship = instance_find(obj_Player, 0).Real();
    std::vector<double> list = Objectives();
    for (double o : list)
        if (!r.seen.count(o)) r.seen[o] = ObjectName(o) + " (" + NeedName(NeedOf(o)) + ")";
    if (list.empty()) return;
    // A ship that has not moved in two seconds is held by something the room's signals open (a closed door,
    // a barricade): it goes through the trigger zones for a while, then on to the objective again.
    double sx = Value(of(ship)[x]).Real(), sy = Value(of(ship)[y]).Real();
    if (r.missionSteps % 60 == 0) {
        // Held still on purpose (landed, hovering over a hook point) is no stall.
        bool stalled = std::hypot(sx - r.lastX, sy - r.lastY) < 2 && r.goalDistance > 60;
        r.lastX = sx, r.lastY = sy;
        if (stalled && r.missionSteps >= r.detourUntil) r.detourUntil = r.missionSteps + 400;
        else if (stalled && r.trigger >= 0) r.visited.insert(r.trigger), r.trigger = -1; // that zone is out of reach
    }
    if (r.missionSteps < r.detourUntil) {
        VisitTrigger(r, ship);
        return;
    }
    // The objective the HUD arrow points at when it is listed, else the list's first; one that stands at
    // the room's origin (a placement with no position) only when nothing else is left.
    auto atOrigin = [](double o) { return Value(of(o)[x]).Real() == 0 && Value(of(o)[y]).Real() == 0; };
    std::vector<double> open;
    for (double o : list)
        if (instance_exists(o).Int() && !atOrigin(o)) open.push_back(o);
    if (open.empty()) {
        r.stuck = ObjectName(list.front()) + " stands at the room origin: its placement has no position";
        open = list;
    }
    double target = open.front();
    double arrow = Value(global.nearest_objective_id).Real();
    if (std::find(open.begin(), open.end(), arrow) != open.end()) target = arrow;
    // A listed cargo on the hook stays the target until it is delivered, wherever the arrow turns meanwhile.
    double held = Value(global.carried_object_id).Real();
    if (std::find(open.begin(), open.end(), held) != open.end()) target = held;
    // An objective that another's signal completes (and no hacking pad works) waits until the others are done.
    auto waits = [](double o) { return NeedOf(o) == Need::Wait && SignalledBy(o, obj_Hack_Base) < 0; };
    if (waits(target))
        for (double o : open)
            if (!waits(o)) {
                target = o;
                break;
            }
    if (!instance_exists(target).Int()) return;
    r.goalDistance = std::hypot(Value(of(target)[x]).Real() - sx, Value(of(target)[y]).Real() - sy);
    if (getenv("VEXA_MISSION_TRACE") && r.missionSteps % 100 == 0)
        std::printf("step %d: %zu listed, target %s (%s) at %g,%g; ship at %g,%g; carried %g\n", r.missionSteps,
                    list.size(), ObjectName(target).c_str(), NeedName(NeedOf(target)), Value(of(target)[x]).Real(),
                    Value(of(target)[y]).Real(), Value(of(ship)[x]).Real(), Value(of(ship)[y]).Real(),
                    Value(global.carried_object_id).Real());
    switch (NeedOf(target)) {
    case Need::Damage:
        for (double o : list)
            if (NeedOf(o) == Need::Damage && r.inRoom % 10 == 0) Damage(o);
        break;
    case Need::Touch:
    case Need::Gate:
        FlyTo(ship, (Value(of(target)[bbox_left]).Real() + Value(of(target)[bbox_right]).Real()) / 2,
              (Value(of(target)[bbox_top]).Real() + Value(of(target)[bbox_bottom]).Real()) / 2);
        break;
    case Need::Hack: // set down on the pad and kept still until the hack is won
    case Need::Land:
        // A dispenser takes a landing once a signal has switched it on.
        if (IsA(target, obj_Objective_Uranium_Dispenser) && Var(target, "AM_ON").Real() < 1) VisitTrigger(r, ship);
        else LandOn(ship, target);
        break;
    case Need::Wait:
        // Signalled by a hacking pad: the hack is won on the pad; else the room's trigger zones signal it.
        if (double pad = SignalledBy(target, obj_Hack_Base); pad >= 0) LandOn(ship, pad);
        else VisitTrigger(r, ship);
        break;
    case Need::DropZone:
        // A return zone takes the carrier once a trigger zone has armed it: the ship flies there first.
        if (IsA(target, obj_APC_Return) && Var(target, "AM_ON").Real() < 1) {
            double arm = SignalledBy(target, obj_Ai_Trigger_Parent);
            if (arm >= 0 && !r.visited.count(arm)) r.trigger = arm;
            VisitTrigger(r, ship);
        } else
            Carry(r, ship, NearestTo(target, CargoKindFor(target)), target);
        break;
    case Need::Cargo: Carry(r, ship, target, DropFor(target)); break;
    case Need::Unknown:
        if (r.stuck.empty()) r.stuck = "no way known to complete " + ObjectName(target);
        break;
    }
}

// Whether a demolition charge is out in a mission room: its fuse runs down in its Draw, so the room's Draw
// events run while one is out (a charge set off in a bomb target is gone a fuse later, not carried on).
bool ChargeOut(const MissionRun& r, int32_t room)
{
    using namespace kit;
    return r.launched && !IsMenuRoom(room) && instance_exists(obj_Explosives).Int();
}

// A charge set off is gone once its fuse has run out: one still there a dozen frames later counts no
// longer (the room does not run its Draw), and a bomb target it lies in never sends its signal.
void WatchCharges(MissionRun& r)
{
    using namespace kit;
    WITH(obj_Explosives)
    {
        double charge = Value(id).Real();
        if (Value(DRAW_TIMER).Real() > 0.5 && !r.armedAt.count(charge)) r.armedAt[charge] = r.frame;
        if (r.armedAt.count(charge) && r.frame - r.armedAt[charge] > Value(bomb_time).Real() + 12 && r.lateCharge.empty())
            r.lateCharge = "charge " + std::to_string(int64_t(charge)) + " outlives its fuse";
    }
}

void MissionFrame()
{
    using namespace kit;
    MissionRun& r = *g_run;
    if (++r.frame > kMissionFrameLimit) {
        r.stuck = r.stuck.empty() ? "out of frames" : r.stuck;
        g_Shell.runner.run = false;
    }
    PlayedRelease(r.input);
    int32_t room = Room_CurrentIndex();
    if (room != r.lastRoom) {
        r.rooms.push_back(room);
        r.names[room] = Room_GetName(room) ? Room_GetName(room) : "?";
        r.lastRoom = room;
        r.inRoom = 0;
    }
    ++r.inRoom;
    const bool chargeOut = ChargeOut(r, room);
    g_Shell.globals.drawEventEnabled = room == rm_Cutscene || chargeOut;
    if (chargeOut) WatchCharges(r);
    if (room == FrontEnd) TitleFrame(r);
    else if (room == rm_Cutscene) {
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 640, 360);
    } else if (room == rm_Camp_Ceres || room == rm_Camp_Mars) MapFrame(r);
    else if (room == rm_Main_Screen) {
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 1136, 672), r.launched = true;
    } else if (room == rm_Success) {
        if (!r.succeeded && r.console) r.successAt = r.console->size();
        r.succeeded = true;
        if (r.inRoom % 10 == 0) PlayedClick(r.input, 640, 360);
    } else if (room == rm_Failed) {
        r.failed = true;
        g_Shell.runner.run = false;
    } else if (r.launched && !IsMenuRoom(room)) SolveFrame(r, room);
}

// Where the first error line came: the room, the object, the event and the game function.
void MissionListen(const char* text, void* self)
{
    std::string& console = *static_cast<std::string*>(self);
    console += text;
    if (!g_run || !g_run->firstError.empty() || !strstr(text, "ERROR!!!")) return;
    const ErrorNameLookups& names = g_CoreUpCalls.errorNames;
    const char* object = names.objectName ? names.objectName(g_Core.execution.objectIndex) : nullptr;
    std::string where = std::string("object ") + (object ? object : "(none)");
    if (names.eventDisplayName) where += ", event " + names.eventDisplayName(g_Core.execution.eventType, g_Core.execution.eventNumber);
    where += std::string(", function ") + (g_Core.execution.codeName ? g_Core.execution.codeName.Get() : "(none)");
    g_run->firstError = where;
}

std::string Names(const MissionRun& r, const std::vector<int32_t>& rooms)
{
    std::string out;
    for (int32_t room : rooms) out += (out.empty() ? "" : " > ") + (r.names.count(room) ? r.names.at(room) : "?");
    return out;
}

// The missions this solver still flies: those the campaign's played run (CampaignTest.cpp) does not win in
// order yet. The solver writes the ship's motion and the objectives' damage to reach a win, so a mission the
// played run wins is left to it. Under the sanitizers none: the played run's first mission covers them there.
std::vector<MissionRow> Playable()
{
    std::vector<MissionRow> rows;
#ifndef VEXA_MISSIONS_FIRST_ONLY
    std::set<std::string> played;
    for (const pilot::CampaignMission& mission : pilot::WonInOrder()) played.insert(mission.name);
    for (const MissionRow& row : MissionRows())
        if (row.expect != MissionExpect::Unreachable && !played.count(row.name)) rows.push_back(row);
#endif
    return rows;
}

} // namespace

class Missions : public GameHarness, public ::testing::WithParamInterface<MissionRow> {};

TEST_P(Missions, AreWonThroughTheirObjectives)
{
    const MissionRow& row = GetParam();
    setenv("LP_NUM_THREADS", "0", 0);
    setenv("LP_NO_RAST", "1", 0);
    MissionRun run;
    run.row = row;
    run.console = &console;
    g_run = &run;
    Console_SetListenerTestSeam(MissionListen, &console);
    Drawing();
    g_MainLoopTestSeam.frameEnd = MissionFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_Shell.globals.drawEventEnabled = true;
    g_run = nullptr;
    std::map<std::string, int> kinds; // each object and kind met, with how many
    std::vector<std::string> order;
    for (const auto& [id, what] : run.seen)
        if (kinds[what]++ == 0) order.push_back(what);
    std::string objectives;
    for (const std::string& what : order)
        objectives += (objectives.empty() ? "" : ", ") + what + (kinds[what] > 1 ? " x" + std::to_string(kinds[what]) : "");
    std::printf("mission %s: rooms %s; objectives %s; %d steps%s%s\n", row.name.c_str(), Names(run, run.missionRooms).c_str(),
                objectives.empty() ? "(none)" : objectives.c_str(), run.missionSteps,
                run.succeeded ? ", won" : ", not won", run.succeeded || run.stuck.empty() ? "" : (": " + run.stuck).c_str());
    if (!run.firstError.empty()) std::printf("  first error: %s\n", run.firstError.c_str());
    ASSERT_FALSE(run.missionRooms.empty()) << row.name << " was not entered; rooms: " << Names(run, run.rooms);
    EXPECT_EQ(run.missionRooms.front(), row.firstRoom) << Names(run, run.rooms);
    EXPECT_TRUE(run.succeeded) << row.name << " not won (" << run.stuck << "); rooms: " << Names(run, run.rooms)
                               << "\n" << console.substr(console.size() > 3000 ? console.size() - 3000 : 0);
    EXPECT_EQ(run.lateCharge, "");
    if (!run.succeeded) return;
    EXPECT_TRUE(run.backOnMap) << Names(run, run.rooms);
    EXPECT_EQ(run.ownedAfter, 1) << "the campaign does not hold the region as owned";
    EXPECT_GT(run.regionOwnedAfter, 0.5) << "the map's region is not owned";
    EXPECT_NE(console.find("###### Saving Game #######", run.successAt), std::string::npos) << "no save after the win";
    for (const char* error : {"ERROR", "FATAL"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 3000);
}

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Missions);
INSTANTIATE_TEST_SUITE_P(All, Missions, ::testing::ValuesIn(Playable()),
                         [](const ::testing::TestParamInfo<MissionRow>& info) { return info.param.name; });

namespace {

// The regions of a map that can ever become reachable: from those on at the start, through each region's
// list of the regions its ownership opens.
struct MapReach {
    MissionCampaign campaign;
    int32_t map;
    std::set<int32_t> reachable; // object indices
    std::set<std::string> launched; // the missions (first rooms) of the regions that can become reachable
    std::set<std::string> rooms;    // every room of the game
    bool read = false;
    int frame = 0, inRoom = 0;
    int32_t lastRoom = -1;
    PlayedInput input;
};
MapReach* g_reach = nullptr;

void ReachFrame()
{
    using namespace kit;
    MapReach& m = *g_reach;
    if (++m.frame > 3000) g_Shell.runner.run = false;
    PlayedRelease(m.input);
    int32_t room = Room_CurrentIndex();
    if (room != m.lastRoom) m.lastRoom = room, m.inRoom = 0;
    ++m.inRoom;
    g_Shell.globals.drawEventEnabled = room == rm_Cutscene;
    if (room == FrontEnd) {
        MissionRun title;
        title.row.campaign = m.campaign;
        title.inRoom = m.inRoom;
        title.input = m.input;
        TitleFrame(title);
        m.input = title.input;
    } else if (room == rm_Cutscene) {
        if (m.inRoom % 10 == 0) PlayedClick(m.input, 640, 360);
    } else if (room == m.map && m.inRoom == 10) {
        std::vector<double> open;
        WITH(obj_Region_Parent)
        {
            if (Value(AM_ON).Real() >= 1 || Value(OWNED).Real() > 0.5) open.push_back(Value(id).Real());
        }
        std::set<double> seen(open.begin(), open.end());
        while (!open.empty()) {
            double region = open.back();
            open.pop_back();
            // An owned region opens the way on but offers no mission.
            if (Var(region, "OWNED").Real() <= 0.5) {
                m.reachable.insert(Value(of(region)[object_index]).Int());
                if (const char* name = Room_GetName(Var(region, "mission").Int())) m.launched.insert(name);
            }
            for (double next : RoomQueue(Var(region, "target_list")))
                if (seen.insert(next).second && instance_exists(next).Int()) open.push_back(next);
        }
        for (int32_t index = 0; index < Room_Number(); ++index)
            if (const char* name = Room_GetName(index)) m.rooms.insert(name);
        m.read = true;
        g_Shell.runner.run = false;
    }
}

} // namespace

class MissionsOffTheMap : public GameHarness, public ::testing::WithParamInterface<MissionCampaign> {};

// The missions whose pop-up the map never offers: no region of the map as placed opens their region, or the
// campaign starts with it owned. The map's own lists and owners say so; every other region of the campaign
// can be reached, and none of those launches a room of the list of rooms the front end never reaches.
TEST_P(MissionsOffTheMap, AreThoseTheMapNeverOffers)
{
#ifdef VEXA_MISSIONS_FIRST_ONLY
    GTEST_SKIP() << "read in the optimised build only";
#endif
    MapReach reach;
    reach.campaign = GetParam();
    reach.map = GetParam() == MissionCampaign::Mars ? assets::rm_Camp_Mars : assets::rm_Camp_Ceres;
    g_reach = &reach;
    Drawing();
    g_MainLoopTestSeam.frameEnd = ReachFrame;
    RunFile(VEXA_BINARY_DIR "/game/data.win");
    g_Shell.globals.drawEventEnabled = true;
    g_reach = nullptr;
    ASSERT_TRUE(reach.read) << "the map was not reached";
    for (const MissionRow& row : MissionRows()) {
        if (row.campaign != GetParam()) continue;
        bool listed = reach.reachable.count(row.region) > 0;
        std::printf("mission %s: %s\n", row.name.c_str(),
                    listed ? "reachable on the map" : ("not reachable: " + row.reason).c_str());
        EXPECT_EQ(listed, row.expect != MissionExpect::Unreachable) << row.name;
    }
    // No region the map can offer launches a room of the list of those the front end never reaches.
    for (const OffTheFrontEnd& off : MissionsOffTheFrontEnd()) {
        EXPECT_EQ(reach.rooms.count(off.room), 1u) << off.room << " is no room of the game";
        EXPECT_EQ(reach.launched.count(off.room), 0u) << off.room << " is launched from the map, yet listed: " << off.why;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MissionsOffTheMap, ::testing::Values(MissionCampaign::Ceres, MissionCampaign::Mars, MissionCampaign::CeresDebug),
                         [](const ::testing::TestParamInfo<MissionCampaign>& info) {
                             return info.param == MissionCampaign::Mars    ? "Mars"
                                    : info.param == MissionCampaign::Ceres ? "Ceres"
                                                                           : "CeresDebug";
                         });
