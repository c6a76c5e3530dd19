// The game's state record: the running game function's self and other, the user events waiting for
// sleepers, the damaged files met by a whole load of a slot and the damaged INI files read.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CInstance;

namespace kit {

class Value;

// Self and other of a running game function.
struct Context {
    CInstance* self = nullptr;
    CInstance* other = nullptr;
};

// A user event signalled to a sleeping instance. The instance is known by its id and the pass that made it:
// a room entered again makes new instances under the old ids, which never answer an old room's signals.
struct KeptSignal {
    int32_t receiver;
    uint64_t made;
    int32_t n;
    int32_t sender;
};

struct GameState {
    // Self and other of the innermost running game function (a with-block changes them while it runs).
    Context context;
    // The signals waiting for sleepers; emptied by ForgetKeptSignals at every load of the game.
    std::vector<KeptSignal> keptSignals;
    // The damaged save files met by the whole load of a slot, or the look at the slots' headers, that runs
    // now: none is kept aside before the player has chosen. Null outside one.
    std::vector<Value>* damagedFound = nullptr;
    // The INI files read with values the game could not use, each kept aside before its next write (and
    // said once); emptied at every load of the game.
    std::vector<std::string> damagedFiles;
};
extern GameState g_Game;

} // namespace kit
