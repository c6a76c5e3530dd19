// Who hears of an instance's move besides its box going stale: a collision pass under way, the collision tree.
#pragma once
#include <cstdint>

struct MoveWatch;
// The innermost collision pass's watch of moved instances (CollisionPass.cpp); null while no pass watches.
extern MoveWatch* g_MoveWatch;

// Who listens, as the one word a move tests: MOVES_WATCHED while a collision pass watches, MOVES_TREED while
// the collision tree is on. Not a bool, so that the box's stale mark a move writes just before it is never
// taken for a write of it, and a second move's test follows from the first's.
enum : uint32_t { MOVES_WATCHED = 1u, MOVES_TREED = 2u };
extern uint32_t g_MoveListeners;

// Whether a move must be noted past the instance's own stale box.
inline bool Instance_MovesNoted() { return g_MoveListeners != 0; }

// The collision tree's switch of the instances' options (g_Instance.options, the only one): it reads as a
// bool, and every write of it sets its listener too.
class CollisionTreeSwitch {
public:
    constexpr CollisionTreeSwitch() = default;
    constexpr CollisionTreeSwitch(const CollisionTreeSwitch&) = default;
    CollisionTreeSwitch& operator=(const CollisionTreeSwitch& other) { return *this = other.on_; }
    CollisionTreeSwitch& operator=(bool on)
    {
        on_ = on;
        Tell();
        return *this;
    }
    constexpr operator bool() const { return on_; }

private:
    void Tell() const { g_MoveListeners = on_ ? g_MoveListeners | MOVES_TREED : g_MoveListeners & ~MOVES_TREED; }
    bool on_ = false;
};
