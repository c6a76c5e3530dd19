// The game's state record.
#include "game/kit/GameCodeState.h"

namespace kit {
GameState g_Game; // state: its parts are put back by their own code (scopes, the game's load, a whole load)
}
