// The hub set's pieces on the catalogue harness: the test's code on every step, the room-code runner, and
// readers for an instance's variables and the console's lines.
#pragma once
#include <cmath>
#include <sstream>

#include "runner/instance/RoomInstances.h"

#include "tests/game/frontend/FrontEndFixture.h"

void rux_Room_rm_Bar_Create(CInstance* self, CInstance* other);
void rux_Room_rm_Bar2_Create(CInstance* self, CInstance* other);

class HubSetTest : public FrontEndTest {
public:
    static double Real(const kit::Value& instance, const kit::InstanceVar& var)
    {
        return kit::Value(kit::of(instance)[var]).Real();
    }
    static std::string Text(const kit::Value& instance, const kit::InstanceVar& var)
    {
        return kit::Value(kit::of(instance)[var]).String();
    }
    // The console's lines that start with `prefix`.
    std::vector<std::string> Lines(const std::string& prefix) const
    {
        std::vector<std::string> found;
        std::istringstream in(console);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0) found.push_back(line);
        return found;
    }
    std::vector<std::string> Rooms() const
    {
        std::vector<std::string> rooms;
        for (const auto& args : CallsOf("room_goto")) rooms.push_back(args.empty() ? "" : args[0]);
        return rooms;
    }
    static void Settings() { StartSettings(); }
    // Inside a callback: a click at a room position, turned into window pixels (the window may be held
    // smaller than the room).
    static void ClickRoom(double x, double y)
    {
        double w = kit::Value(window_get_width()).Real(), h = kit::Value(window_get_height()).Real();
        double sx = w > 0 ? w / 1280 : 1, sy = h > 0 ? h / 720 : 1;
        Click(int(std::lround(x * sx)), int(std::lround(y * sy)));
    }
    // Runs a room's creation code with the harness instance as self.
    static void RunRoomCode(void (*code)(CInstance*, CInstance*))
    {
        CInstance* self = Instance_FindById(kit::Value(id).Int());
        code(self, self);
    }
};
