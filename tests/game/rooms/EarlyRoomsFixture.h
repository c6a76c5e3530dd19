// A tour of rooms on the game's own file, shared by the trial and menu rooms' tests: from the title room to
// each room in turn, a reader run at the end of each of the first frames there; and readers of a level
// object's queue or list.
#pragma once
#include "tests/game/harness/GameHarness.h"
#include "tests/game/rooms/RoomReaders.h"

#include "runner/rooms/RoomTable.h"
#include "tests/game/harness/TestVariables.h"
#include "runner/shell/ShellState.h"
#include "runner/core/ProcessState.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace early_rooms {

struct Tour {
    std::vector<int32_t> rooms;
    int frames = 1;                                      // frames read in each room
    std::function<void(int32_t room, int frame)> read;  // frame from 1, its end
    std::vector<int32_t> visited;
    size_t next = 0;
    int inRoom = 0, total = 0;
    bool atTitle = false;
};
inline Tour* g_tour = nullptr;

inline void TourFrame()
{
    Tour& t = *g_tour;
    if (++t.total > 400 * int(t.rooms.size() + 1)) g_Process.run.run = false;
    int32_t room = Room_CurrentIndex();
    if (!t.atTitle) {
        if (room != assets::FrontEnd) return;
        t.atTitle = true;
        g_Core.pendingRoom = t.rooms[0];
        return;
    }
    if (t.next >= t.rooms.size() || room != t.rooms[t.next]) return;
    if (t.inRoom == 0) t.visited.push_back(room);
    t.read(room, ++t.inRoom);
    if (t.inRoom < t.frames) return;
    t.inRoom = 0;
    if (++t.next >= t.rooms.size()) g_Process.run.run = false;
    else g_Core.pendingRoom = t.rooms[t.next];
}

// Each queued or listed id as its object and placed position, for links made to instances the room
// data places without a given id.
struct Placed {
    double object, x, y;
    bool operator==(const Placed&) const = default;
};
inline std::vector<Placed> PlacedOf(const std::vector<double>& ids)
{
    using namespace kit;
    std::vector<Placed> out;
    for (double i : ids) {
        Value inst = i;
        out.push_back({Value(of(inst)[object_index]).Real(), Value(of(inst)[xstart]).Real(), Value(of(inst)[ystart]).Real()});
    }
    return out;
}

inline void ExpectNoRuntimeErrors(const std::string& console)
{
    for (const char* error : {"ERROR", "FATAL", "unset", "does not exist"})
        EXPECT_EQ(console.find(error), std::string::npos) << error << "\n" << console.substr(0, 4000);
}

} // namespace early_rooms

namespace early_rooms {

// A variable of a placed instance and the value it should hold.
struct Expect {
    double instance;
    kit::InstanceVar var;
    const char* name;
    double value;
};
#define TRIAL_EXPECT(instance, var, value) early_rooms::Expect{double(instance), kit::vars::var, #var, double(value)}

inline void ExpectSettings(const std::vector<Expect>& table, const char* room)
{
    using namespace kit;
    for (const Expect& e : table) {
        Value inst = e.instance;
        ASSERT_TRUE(instance_exists(inst).Int()) << room << " " << e.instance;
        EXPECT_EQ(Value(of(inst)[e.var]).Real(), e.value) << room << " " << e.instance << " " << e.name;
    }
}

} // namespace early_rooms
