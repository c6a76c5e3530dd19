// One sitting of a player at the game: the title, the campaign in the first save slot (new, or the saved
// one continued), the mission's region chosen on the map and launched from the hangar, the mission flown by
// the pilot to its success screen, back on the map until the game has saved, and out through the map's
// exit corner. It runs at each frame's end (the main loop's test seam) and, around each of the pilot's
// turns, holds the world's fingerprint (WorldGuard.h). In playback it only watches.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/missions/CampaignOrder.h"
#include "tests/game/missions/MissionPilot.h"
#include "tests/game/missions/MissionPlan.h"

namespace pilot {

struct SessionSetup {
    CampaignMission mission;
    bool resume = false;     // the first slot's saved campaign continued (else a new campaign)
    Cut cut;                 // controls cut (test-only)
    std::string apart;       // a run with nothing cut kept apart from the campaign's own (a cut's control): its
                             // folder's suffix; it never stands as the next mission's start
    int32_t frameLimit = 12000;
    int32_t stallLimit = 3600; // frames a mission may go with nothing done (no objective, no task of its
                               // plan) before the sitting ends
    bool watchOnly = false;  // a playback: no input, no checks of the pilot
    bool develop = false;    // a development run: the map's shortcuts may open the region (never a win)
    int32_t seed = -1;       // the random generator's seed set as the mission begins, a defence's also on the map (-1: the game's own)
    bool guard = true;       // the world's fingerprint held around every turn of the pilot
    std::string sketches;    // a folder for each mission room's picture, or none
    int32_t trace = 0;       // frames between lines of the ship's state logged with the tasks; 0: none
};

// A room entered and the frame it was entered on.
struct RoomEntry {
    int32_t room;
    int32_t frame;
    bool operator==(const RoomEntry&) const = default;
};

struct SessionResult {
    std::vector<RoomEntry> rooms;
    std::vector<int32_t> missionRooms;            // the rooms of the mission, in order
    std::map<int32_t, std::map<std::string, int32_t>> listedAtStart; // each mission room's objectives once it is
                                                                     // set up, by object and count
    std::map<double, std::string> objectives;     // every objective listed: id, object and kind
    int32_t missionSteps = 0;                     // frames from the mission's first room to the success screen
    int32_t frames = 0;                           // the sitting's frames
    bool won = false, failed = false, backOnMap = false, saved = false, exited = false, shortcut = false;
    std::vector<int32_t> givenUp; // on the road to the final defence: the defences abandoned, in order
    double regionOwned = -1, medal = -1, resourcesBefore = -1, resourcesAfter = -1;
    double node = -1; // a defence's campaign node, as its defend screen set it
    int32_t defencesWon = -1; // back on the map: the ordinary defences the campaign holds as won
    bool flewWonPick = false;  // a defence won before flown again: the Zuvaz could not spare the health to give it up
    double missionMs = -1, bronzeMs = -1; // the score board's mission time and the bronze medal's
    double primary = -1; // the primary weapon the ship flew the mission with (the game's weapon number)
    std::map<int32_t, std::string> roomNames;
    std::string stuck;      // why the session could not go on
    std::string firstError; // where the first runtime error came
    std::string guardBroken; // the first turn after which the world was not as before
    std::vector<std::string> taskLog; // each task the pilot took up, with the frame
};

class CampaignSession {
public:
    explicit CampaignSession(SessionSetup setup);
    // The frame-end seam's body.
    void Frame();
    // The console's lines, for the save and the errors.
    void Console(const char* text);
    const SessionResult& result() const { return result_; }
    const SessionSetup& setup() const { return setup_; }
    Pilot& pilot() { return pilot_; }

private:
    void Title(int32_t inRoom);
    void Map(int32_t inRoom);
    void Mission(int32_t room);
    void Shortcut();
    void Stop(const std::string& why = "");
    void Sketch();
    void NoteObjectives(int32_t room);

    SessionSetup setup_;
    SessionResult result_;
    Pilot pilot_;
    MissionPlan plan_;
    std::string task_;
    int32_t frame_ = 0, inRoom_ = 0, room_ = -1, successFrame_ = -1, mapFrames_ = 0;
    bool launched_ = false, leaving_ = false;
    bool givingUp_ = false; // in a defence to abandon, or on the failure screen after it
    bool pickWon_ = false;  // the defend screen's pick is a defence the campaign has won already
    size_t listed_ = 0, planDone_ = 0;
    int32_t doneSince_ = 0; // the frame of the last objective or task of the plan done
    size_t saveMark_ = 0;
    std::string console_;
};

} // namespace pilot
