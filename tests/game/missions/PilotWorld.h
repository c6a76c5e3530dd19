// What the mission pilot may read of the running game: instances by id or object, their positions, boxes,
// bodies and variables, the globals, the room and the queues and lists that room codes fill. Every reader
// looks and never writes: no variable cell is made, no box recomputed, no structure allocated.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/kit/Value.h"

class CInstance;
class CPhysicsWorld;

namespace pilot {

struct Point {
    double x = 0, y = 0;
};

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    Point Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Half its longer side: how far round its centre it reaches, as near as one number tells.
    double Reach() const { return std::max(right - left, bottom - top) / 2; }
    bool Holds(Point p, double margin = 0) const
    {
        return p.x >= left - margin && p.x <= right + margin && p.y >= top - margin && p.y <= bottom + margin;
    }
};

double Distance(Point a, Point b);

// A live (not destroyed, not deactivated) instance by id, else null.
CInstance* Find(double id);
// The instance of the id also while the room has it deactivated (out of play until something wakes it).
CInstance* FindAsleep(double id);
bool Exists(double id);
double IdOf(const CInstance* instance);
int32_t ObjectOf(const CInstance* instance);
std::string NameOf(double id);
// Whether the instance is of the object or of one of its descendants.
bool InstanceOf(const CInstance* instance, int32_t object);
bool InstanceOf(double id, int32_t object);
// The live instances of the object and its descendants, in the room's order.
std::vector<CInstance*> All(int32_t object);
CInstance* First(int32_t object);
CInstance* Nearest(int32_t object, Point from);

Point At(const CInstance* instance);
// The box as the collision pass last computed it.
Box BoxOf(const CInstance* instance);

// A user variable by name (undefined where the instance has no value under it).
kit::Value Variable(const CInstance* instance, const char* name);
double Real(const CInstance* instance, const char* name, double otherwise = 0);
bool Has(const CInstance* instance, const char* name);
kit::Value Global(const char* name);
double GlobalReal(const char* name, double otherwise = 0);

// The values a ds_queue holds, front first, and a ds_list's in order (empty where there is none).
std::vector<double> QueueOf(const kit::Value& queue);
std::vector<double> ListOf(const kit::Value& list);
// An element of a one-dimensional array value (undefined past its end or for a value that is no array).
kit::Value ArrayItem(const kit::Value& array, int32_t index);
// A ds_map's value under a number key (undefined where there is none).
kit::Value MapValue(const kit::Value& map, double key);

// The current room.
int32_t RoomIndex();
std::string RoomName(int32_t room);
double RoomWidth();
double RoomHeight();
CPhysicsWorld* PhysicsWorld();

// An instance's body, in pixels, pixels a second and degrees (the phy_* variables' units); false when it
// has none.
struct Body {
    Point at, velocity;
    double rotation = 0, spin = 0;
};
bool BodyOf(CInstance* instance, Body* out);
// The box round an instance's body's fixtures in pixels (its box as the collision pass has it where it has
// no body).
Box BodyBox(CInstance* instance);
// What a shot or a landing aims at: the instance's box, or its body's where it has no box (a skeleton
// drawn with no bounds), or its position.
Box SightBox(const CInstance* instance);

} // namespace pilot
