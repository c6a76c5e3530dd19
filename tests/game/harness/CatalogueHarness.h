// The game-test harness on the game's own objects: the data file holds every object of the asset
// catalogue with its records, physics and compiled events, the catalogue's sprites (skeletons included)
// and sounds as the data builder makes them, and one harness room (a physics world and its size on
// request) holding the harness instance first and then the instances the test places.
#pragma once
#include "tests/game/harness/GameHarness.h"
#include "game/kit/Kit.h"
#include "tools/gamedata/GameData.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CatalogueHarness : public GameHarness {
protected:
    // Inside the Create: the settings globals as the start rooms and the settings loader (no file yet) leave
    // them before the front end makes the profile.
    static void StartSettings();
    // Inside the Create: the settings, the normal difficulty, the window's size and the control scheme as a
    // mission starts with them, the game running, and the harness instance standing in for the control panel with the
    // fire control shown; the front end's achievement monitor, its counts from 0.
    static void MissionSettings();
    // An instance of a catalogue object in the harness room, after the harness instance (scaled as a room
    // scales its blockout rock).
    void PlaceObject(int32_t object, int32_t x, int32_t y, float rotation = 0, float xscale = 1, float yscale = 1)
    {
        datafile::RoomInstanceDef d;
        d.object = object;
        d.x = x;
        d.y = y;
        d.rotation = rotation;
        d.xscale = xscale;
        d.yscale = yscale;
        objects_.push_back(d);
    }
    // Drawing() (the harness's) opens the window, so that the draw pass runs, and with it the skeletons'
    // animation updates.
    // A physics world in the harness room: no gravity unless asked, 0.1 metres per pixel.
    void PhysicsWorld(float gravityY = 0) { physics_ = true, gravity_ = gravityY; }

    // The harness room's size in pixels (the window's by default).
    void RoomSize(int32_t width, int32_t height) { width_ = width, height_ = height; }
    // The harness room's speed in steps per second (30 by default).
    void RoomSpeed(int32_t speed) { speed_ = speed; }
    // The harness instance lives on from room to room, so that the test's Step sees the rooms the game goes to.
    void PersistentHarness() { persistentHarness_ = true; }
    // A room of the data file at its catalogue index (the harness room is room 0 and the first one played);
    // the indices between are left empty.
    void AddRoom(int32_t index, datafile::RoomDef room) { extraRooms_[index] = std::move(room); }
    // A test-only object in the place of a catalogue object: its record without the game's events, and the
    // given events (type, number), each running the harness's stand-in callback.
    void StandIn(int32_t object, std::vector<std::pair<int32_t, int32_t>> events) { standIns_[object] = std::move(events); }
    void OnStandIn(std::function<void()> code) { harness::The().standIn = std::move(code); }

    // More rooms after the harness room (room order 0, 1, ...): each a copy of it with a harness instance of
    // its own (id 100090 + its index) and the same placed instances under the same ids, so that persistent
    // ones are matched when a room is entered. The edit, when given, changes every room (speed, size,
    // views) before the file is written.
    void Rooms(int count, std::function<void(int index, datafile::RoomDef&)> edit = {})
    {
        rooms_ = count;
        roomEdit_ = std::move(edit);
    }

    int RunCatalogue(int steps = 1);

private:
    static const gamedata::Catalogue& Loaded();

    // What tells one file from another: the plain harness room by its size and its physics world; any other
    // by a hash of its rooms as written (placed instances, copies and their edits, added rooms: size, speed,
    // physics, views), the stand-ins and the harness's persistence.
    std::string RoomKey() const;

    // Building takes seconds (the placeholder art) and every test runs in a process of its own: the file
    // is kept in the temporary folder under a name made from this program's build time and the room, so
    // that a rebuilt program makes it anew; the files of earlier builds are removed then.
    std::vector<uint8_t> Cached(const std::string& room) const;

    // The rooms of the data file: the harness room (the harness instance first, then the placed instances),
    // its copies (Rooms) with their edit, then the rooms added at their indices (AddRoom).
    std::vector<datafile::RoomDef> RoomDefs(int32_t harnessIndex) const;

    // The data file: the catalogue's objects and then the harness object, its two events after the game's
    // functions (Fill); one room holding the harness instance and then the placed instances.
    std::vector<uint8_t> Build() const;

    std::vector<datafile::RoomInstanceDef> objects_;
    std::map<int32_t, datafile::RoomDef> extraRooms_;
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> standIns_;
    bool persistentHarness_ = false;
    int32_t speed_ = 30;
    bool physics_ = false;
    float gravity_ = 0;
    int rooms_ = 1;
    std::function<void(int, datafile::RoomDef&)> roomEdit_;
    int32_t width_ = gamedata::kWindowWidth, height_ = gamedata::kWindowHeight;
};
