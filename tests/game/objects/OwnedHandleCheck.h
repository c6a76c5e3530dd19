// For the tests of what an instance frees when its room ends: the handles an instance holds, read by
// their variables and kinds, and whether each still names a live data structure or emitter.
#pragma once
#include "game/kit/Kit.h"
#include "tests/game/harness/TestVariables.h"

#include <string>
#include <vector>

namespace owned_check {

// A handle's kind: a map, a queue or a sound emitter.
enum class Kind { Map, Queue, Sound };

struct Owned {
    Kind kind;
    kit::InstanceVar variable;
};

struct Held {
    Kind kind;
    kit::Value handle;
};

// The handles the instance holds now, by the variables named.
inline std::vector<Held> HeldBy(const kit::Value& instance, const std::vector<Owned>& owned)
{
    std::vector<Held> held;
    for (const Owned& o : owned) held.push_back({o.kind, kit::of(instance)[o.variable]});
    return held;
}

// How many of the handles still name a live structure or emitter.
inline int Live(const std::vector<Held>& held)
{
    using namespace kit;
    int live = 0;
    for (const Held& h : held) {
        switch (h.kind) {
        case Kind::Map: live += ds_exists(h.handle, ds_type_map) > 0.5; break;
        case Kind::Queue: live += ds_exists(h.handle, ds_type_queue) > 0.5; break;
        case Kind::Sound: live += audio_emitter_exists(h.handle) > 0.5; break;
        }
    }
    return live;
}

} // namespace owned_check
