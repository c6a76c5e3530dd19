// One sitting at the game, from the title to the mission's win and back out through the map's exit.
#include "tests/game/missions/CampaignSession.h"

#include "game/assets/AssetIndex.h"
#include "game/kit/VariableSlots.h"
#include "runner/core/ScriptValue.h"
#include "runner/core/EventNames.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/NameRegistry.h"
#include "runner/core/Random.h"
#include "runner/instance/Instance.h"
#include "runner/instance/Variables.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/shell/ShellState.h"
#include "runner/rooms/RoomTable.h"
#include "runner/core/ProcessState.h"
#include "tests/game/missions/DefenceRoad.h"
#include "tests/game/missions/WorldGuard.h"

#include <cstdio>
#include <cstring>

namespace pilot {

namespace {
bool MenuRoom(int32_t room)
{
    using namespace assets;
    for (int32_t menu : {rm_Splash_Back, rm_Splash, FrontEnd, rm_Cutscene, rm_Camp_Ceres, rm_Camp_Mars, rm_Main_Screen,
                         rm_Success, rm_Failed, rm_Legal})
        if (room == menu) return true;
    return false;
}

bool IsMap(int32_t room) { return room == assets::rm_Camp_Ceres || room == assets::rm_Camp_Mars; }

const char kSaved[] = "###### Saving Game #######";
const int32_t kFirstDefenceNode = 23; // the campaign nodes of the three ordinary defences: 23 to 25

// Whether the campaign's record holds the node as won.
bool NodeOwned(const CInstance* panel, double node)
{
    return node >= 0 && ArrayItem(Variable(panel, "region_owned_ceres"), int32_t(node)).Real() == 1;
}
} // namespace

CampaignSession::CampaignSession(SessionSetup setup) : setup_(std::move(setup)), pilot_(setup_.cut), plan_(PlanFor(setup_.mission.firstRoom)) {}

void CampaignSession::Stop(const std::string& why)
{
    if (!why.empty() && result_.stuck.empty()) result_.stuck = why;
    Sketch();
    g_Process.run.run = false;
}

void CampaignSession::Sketch()
{
    if (setup_.sketches.empty() || !pilot_.map.Built() || MenuRoom(room_)) return;
    for (double o : ListedObjectives())
        if (CInstance* objective = Find(o)) pilot_.sketch.Mark(BoxOf(objective).Centre(), 0xff4040);
    pilot_.sketch.Write(setup_.sketches + "/" + RoomName(room_) + ".png", pilot_.map, pilot_.Radius());
}

void CampaignSession::Console(const char* text)
{
    console_ += text;
    if (!result_.firstError.empty() || !strstr(text, "ERROR!!!")) return;
    const char* object = Names_Object(g_Core.execution.objectIndex);
    std::string where = std::string("object ") + (object ? object : "(none)");
    where += std::string(", event ") + Event_Name(g_Core.execution.eventType, g_Core.execution.eventNumber);
    const char* code = g_Core.execution.codeName;
    where += std::string(", function ") + (code ? code : "(none)");
    result_.firstError = where;
}

void CampaignSession::Frame()
{
    using namespace assets;
    result_.frames = ++frame_;
    if (frame_ > setup_.frameLimit) Stop("out of frames");
    int32_t room = Room_CurrentIndex();
    if (room != room_) {
        Sketch();
        pilot_.sketch.Clear();
        result_.rooms.push_back({room, frame_});
        result_.roomNames[room] = RoomName(room);
        room_ = room;
        inRoom_ = 0;
        if (!setup_.watchOnly) pilot_.Leave();
    }
    ++inRoom_;
    if (room == rm_Main_Screen) launched_ = true;
    // A defence the defend screen picks is given up when it is not the one to win: on the road to the final
    // defence every other one, else one the campaign has won already while the Zuvaz can spare the health
    // (the next attack brings another pick).
    if (IsMap(room)) givingUp_ = false;
    if (inRoom_ == 1 && launched_ && !MenuRoom(room) && setup_.mission.defence &&
        (setup_.mission.firstRoom >= 0 ? room != setup_.mission.firstRoom : pickWon_))
        givingUp_ = true, result_.givenUp.push_back(room);
    // The title seeds the generator itself (FrontEnd's code): a run's own seed is set as the mission begins.
    if (setup_.seed >= 0 && inRoom_ == 1 && launched_ && !MenuRoom(room) && !givingUp_ && result_.missionRooms.empty())
        Random_SetSeed(setup_.seed);
    // A defence's seed is set on the map too, before the exploits: it chooses whether they bring the attack
    // and which defence the defend screen picks.
    if (setup_.seed >= 0 && inRoom_ == 1 && setup_.mission.defence && IsMap(room) && !launched_) Random_SetSeed(setup_.seed);
    if (room == rm_Success && !result_.won) result_.won = true, successFrame_ = frame_, saveMark_ = console_.size();
    if (room == rm_Failed && !givingUp_) result_.failed = true;
    if (launched_ && !MenuRoom(room) && !givingUp_ && (result_.missionRooms.empty() || result_.missionRooms.back() != room)) {
        // A defence's mission is the one the defend screen picked: its plan is known once it is entered.
        if (setup_.mission.defence && setup_.mission.firstRoom < 0 && result_.missionRooms.empty()) plan_ = PlanFor(room);
        if (result_.missionRooms.empty())
            if (CInstance* profile = First(obj_Player_Info)) result_.primary = Real(profile, "turret_gun_num");
        result_.missionRooms.push_back(room);
    }
    if (setup_.watchOnly) return;

    if (setup_.develop && ((IsMap(room) && !result_.won && inRoom_ == 20) || (room == FrontEnd && inRoom_ == 1))) Shortcut();
    const uint64_t before = setup_.guard ? WorldFingerprint() : 0;
    pilot_.hands.EndFrame();
    if (room == FrontEnd) {
        if (leaving_ && inRoom_ > 30) result_.exited = true, Stop();
        else if (!leaving_) Title(inRoom_);
    } else if (room == rm_Cutscene) PlayCutscene(pilot_.hands, inRoom_);
    else if (IsMap(room)) Map(inRoom_);
    else if (room == rm_Main_Screen) {
        PlayHangar(pilot_.hands, inRoom_, setup_.mission.primary);
    } else if (room == rm_Success) {
        if (result_.missionSteps == 0 && !result_.missionRooms.empty())
            for (const RoomEntry& e : result_.rooms)
                if (e.room == result_.missionRooms.front()) {
                    result_.missionSteps = frame_ - e.frame;
                    break;
                }
        if (CInstance* board = First(obj_Score_Board); board && inRoom_ == 20)
            result_.missionMs = Real(board, "mission_ms", -1), result_.bronzeMs = Real(board, "bronze_ms", -1);
        PlayResult(pilot_.hands, inRoom_);
    } else if (room == rm_Failed) {
        if (!givingUp_) Stop("the mission was lost"); // a defence given up: the screen goes back to the map itself
    } else if (launched_ && !MenuRoom(room)) {
        if (givingUp_) AbandonMission(pilot_.hands, inRoom_);
        else Mission(room);
    }
    if (setup_.guard && WorldFingerprint() != before && result_.guardBroken.empty())
        result_.guardBroken = "frame " + std::to_string(frame_) + " in " + RoomName(room) + " (" + task_ + ")";
}

void CampaignSession::Title(int32_t inRoom)
{
    // The Mars campaign is offered once the Ceres campaign's victory has opened it (the settings keep that).
    if (setup_.mission.campaign == Campaign::Mars && !setup_.resume && GlobalReal("CAN_MARS") <= 0.5)
        if (CInstance* menu = First(assets::obj_Menu_Campaign_Select); menu && Real(menu, "AM_ON") == 1)
            return Stop("the title does not offer the Mars campaign: it is not open");
    PlayTitle(pilot_.hands, inRoom, setup_.resume, setup_.mission.campaign);
}

void CampaignSession::Map(int32_t inRoom)
{
    using namespace assets;
    CInstance* panel = First(obj_ControlPanel);
    if (!result_.won) {
        if (inRoom == 10 && panel) result_.resourcesBefore = Real(panel, "resource_points");
        if (setup_.mission.defence && panel && First(obj_Camp_Defend)) {
            result_.node = Real(panel, "current_node");
            // Giving up costs the Zuvaz a health point: one that would leave it at its last (where only the
            // final defence is offered) is not given, and the defence won before is flown again instead.
            const bool owned = NodeOwned(panel, result_.node), spare = Real(panel, "zuvaz_health") >= 3;
            pickWon_ = owned && spare;
            result_.flewWonPick = owned && !spare;
        }
        MapStep step = setup_.mission.defence ? PlayDefence(pilot_.hands, inRoom) : PlayMap(pilot_.hands, inRoom, setup_.mission.region);
        switch (step) {
        case MapStep::Unreachable:
            if (setup_.mission.defence) Stop("no owned region is left to exploit and no attack came");
            else if (!setup_.develop) Stop("the map does not offer " + setup_.mission.name + "'s region");
            break;
        case MapStep::Locked:
            if (!setup_.develop) Stop("the campaign cannot pay for " + setup_.mission.name);
            break;
        default: break;
        }
        return;
    }
    // Back after the win: the campaign's record read once the map has saved, then out by the exit corner.
    result_.backOnMap = true;
    ++mapFrames_;
    if (!result_.saved && console_.find(kSaved, saveMark_) != std::string::npos) result_.saved = true;
    if (mapFrames_ == 40 && panel) {
        CInstance* region = First(setup_.mission.region);
        double node = setup_.mission.defence ? result_.node : region ? Real(region, "node_num", -1) : -1;
        double campaign = Real(panel, "campaign_current");
        result_.regionOwned = node >= 0 ? ArrayItem(Variable(panel, "region_owned_ceres"), int32_t(node)).Real() : -1;
        result_.defencesWon = 0;
        for (int32_t defence = kFirstDefenceNode; defence < kFirstDefenceNode + 3; ++defence)
            result_.defencesWon += NodeOwned(panel, defence);
        kit::Value medal = MapValue(Variable(panel, "medals"), node + (campaign == 1 ? 100 : 0));
        result_.medal = medal.Raw()->kind == VALUE_REAL ? medal.Real() : -1;
        result_.resourcesAfter = Real(panel, "resource_points");
    }
    if (mapFrames_ >= 45 && result_.saved && !leaving_ && mapFrames_ % 10 == 5) {
        LeaveMap(pilot_.hands);
        leaving_ = Room_CurrentIndex() != FrontEnd;
    }
    if (mapFrames_ > 600) Stop("the map was not left");
}

// A development run's way past what the campaign does not offer yet: the Mars campaign opened on the title,
// the region made reachable and the points its mission costs given on the map (what the game's own rules
// would do only after earlier wins).
void CampaignSession::Shortcut()
{
    if (Room_CurrentIndex() == assets::FrontEnd) {
        if (setup_.mission.campaign != Campaign::Mars || GlobalReal("CAN_MARS") > 0.5) return;
        kit::Value open = 1;
        Value_Assign(Variable_GlobalObject()->GetVariableRef(kit::SlotOfName("CAN_MARS")), open.Raw());
        result_.shortcut = true;
        return;
    }
    CInstance* region = First(setup_.mission.region);
    CInstance* panel = First(assets::obj_ControlPanel);
    if (!region || !panel) return;
    result_.shortcut = true;
    kit::Value on = 1;
    if (Real(region, "AM_ON") < 1) Value_Assign(region->GetVariableRef(kit::SlotOfName("AM_ON")), on.Raw());
    kit::Value cost = Variable(region, "mission_rp_cost");
    if (Real(panel, "resource_points") < cost.Real())
        Value_Assign(panel->GetVariableRef(kit::SlotOfName("resource_points")), cost.Raw());
}

void CampaignSession::NoteObjectives(int32_t room)
{
    std::vector<double> listed = ListedObjectives();
    if (inRoom_ == 10)
        for (double o : listed) ++result_.listedAtStart[room][NameOf(o)];
    // An objective the room keeps deactivated is told by its kind once it wakes.
    for (double o : listed)
        if (!result_.objectives.count(o) && (Find(o) || !FindAsleep(o)))
            result_.objectives[o] = NameOf(o) + " (" + NeedLabel(ObjectiveNeed(o)) + ")";
}

void CampaignSession::Mission(int32_t room)
{
    if (inRoom_ == 10 || inRoom_ % 30 == 0) NoteObjectives(room);
    // A mission whose objective list stays as it is for too long, with no task of its plan done meanwhile (a
    // reactor fed that opens the way to the first objective), is not being won.
    size_t listed = ListedObjectives().size(), planDone = plan_.Done();
    if (inRoom_ == 1 || listed != listed_ || planDone != planDone_) listed_ = listed, planDone_ = planDone, doneSince_ = frame_;
    if (frame_ - doneSince_ > setup_.stallLimit)
        Stop("nothing done for " + std::to_string(setup_.stallLimit / 30) + " s, no objective and no task of the plan (" + task_ + ")");
    if (!pilot_.Begin(room)) return;
    std::string task = plan_.Run(pilot_, room);
    pilot_.Defend();
    if (task != task_) {
        task_ = task;
        result_.taskLog.push_back(std::to_string(frame_) + " " + task);
    }
    if (setup_.trace > 0 && frame_ % setup_.trace == 0) {
        Body b = pilot_.ShipBody();
        Box box = BoxOf(pilot_.Ship());
        char line[240];
        std::snprintf(line, sizeof line, "%d   ship %.0f,%.0f (box %.0f,%.0f-%.0f,%.0f) moving %.0f,%.0f nose %.0f health %.1f",
                      frame_, b.at.x, b.at.y, box.left, box.top, box.right, box.bottom, b.velocity.x, b.velocity.y, b.rotation,
                      g_Instance.builtins.health);
        std::string traced = line;
        // The cargo on the hook: where it hangs and what is left of its health.
        if (CInstance* cargo = Find(GlobalReal("carried_object_id", -4)); cargo && Has(cargo, "my_health")) {
            Box body = BodyBox(cargo);
            std::snprintf(line, sizeof line, "; cargo %.0f,%.0f (body %.0f,%.0f-%.0f,%.0f) health %.0f", double(cargo->x), double(cargo->y), body.left,
                          body.top, body.right, body.bottom, Real(cargo, "my_health"));
            traced += line;
        }
        result_.taskLog.push_back(traced);
    }
}

} // namespace pilot
