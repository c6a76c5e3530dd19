// The relative flag around one action call.
#include "game/kit/Relative.h"

#include "game/kit/Kit.h"
#include "runner/instance/Event.h"

namespace kit {

void AddScore(double amount)
{
    bool before = g_Core.argumentRelative;
    g_Core.argumentRelative = true;
    action_set_score(amount);
    g_Core.argumentRelative = before;
}

} // namespace kit
