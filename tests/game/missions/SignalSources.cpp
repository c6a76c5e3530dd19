// The hacking bases' target queues searched for an objective they signal.
#include "tests/game/missions/SignalSources.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

#include <algorithm>

namespace pilot {

double HackBaseFor(double objective)
{
    for (CInstance* base : All(assets::obj_Hack_Base)) {
        // A base that has hacked once is off until signalled again.
        if (Real(base, "HACK_ON") < 0.5) continue;
        std::vector<double> targets = QueueOf(Variable(base, "target"));
        if (std::find(targets.begin(), targets.end(), objective) != targets.end()) return IdOf(base);
    }
    return -4;
}

} // namespace pilot
